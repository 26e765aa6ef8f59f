#!/usr/bin/env bash
# Builds the C library's check program (tests/capi/capi_check.c) as a user of an installed tree would, by pkg-config
# and by CMake's find_package, with the shared library and the static one, and holds each against zel.
# Usage: tools/capi_installed.sh PREFIX   (the installed tree's prefix: /usr, or a temporary root's usr)
set -euo pipefail
prefix=$(cd "${1:?usage: tools/capi_installed.sh PREFIX}" && pwd)
source=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "capi_installed: $*" >&2; exit 1; }
lib=$(dirname "$(find "$prefix/lib" -maxdepth 2 -name 'libzel.so' | head -1)")
[[ -f $prefix/include/zel.h && -f $lib/libzel.a ]] || fail "zel.h or libzel.a missing under $prefix"
export PKG_CONFIG_PATH=$lib/pkgconfig
[[ $(pkg-config --modversion zel) == "$("$prefix/bin/zel" --version | cut -d' ' -f2)" ]] || fail "pkg-config zel"
cc -o "$work/pc_shared" "$source/tests/capi/capi_check.c" $(pkg-config --cflags --libs zel) -lpthread
cc -o "$work/pc_static" "$source/tests/capi/capi_check.c" -DZEL_STATIC $(pkg-config --cflags zel) "$lib/libzel.a" \
  -lstdc++ -lm -lpthread
cmake -S "$source/tests/capi/consumer" -B "$work/cmake" -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build "$work/cmake" >/dev/null
# The shared library from where it is installed; a static program needs no library at all.
ldd "$work/cmake/capi_check_static" | grep -q libzel && fail "the static program links libzel.so"
for program in pc_shared pc_static cmake/capi_check_shared cmake/capi_check_static; do
  LD_LIBRARY_PATH=$lib /usr/bin/python3 "$source/tools/capi_check.py" "$work/$program" "$prefix/bin/zel" >"$work/out" \
    || { cat "$work/out"; fail "$program"; }
done
echo "capi_installed: pkg-config and find_package(zel), shared and static: $(tail -1 "$work/out" | sed 's/^capi_check: //')"
