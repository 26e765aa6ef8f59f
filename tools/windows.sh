#!/usr/bin/env bash
# zel for 64-bit Windows, cross-built on Debian (MinGW-w64) and tested under Wine, in build-windows/:
#   tools/windows.sh [LINUX-BUILD-FOLDER]
# builds the engine, zel.exe and the engine and command-line tests as Windows programs, runs them under Wine (headless,
# the Wine prefix in build-windows/wine), runs the Linux command-line tests against zel.exe and compares zel.exe's
# answers with the Linux zel's byte for byte, and packs build-windows/zel-<version>-windows-x86_64.zip.
# The Linux build (default build/) gives the Linux zel and cli_tests; it is configured without the desktop program
# when it does not exist yet.
set -euo pipefail
cd "$(dirname "$0")/.."
native=${1:-build}
cross=build-windows
start=$SECONDS

if [ ! -f "$native/CMakeCache.txt" ]; then
  cmake -S . -B "$native" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZEL_WERROR=ON -DZEL_BUILD_APP=OFF \
    -DZEL_BUILD_PYTHON=OFF -DZEL_BUILD_BENCH=OFF
fi
cmake --build "$native" -j2 --target zel cli_tests

cmake -S . -B "$cross" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZEL_WERROR=ON -DZEL_BUILD_APP=OFF -DZEL_BUILD_PYTHON=OFF -DZEL_BUILD_BENCH=OFF \
  -DZEL_NATIVE_BUILD="$(realpath "$native")"
cmake --build "$cross" -j2
built=$SECONDS
ctest --test-dir "$cross" --output-on-failure -j2
WINEPREFIX="$PWD/$cross/wine" wineserver -k 2>/dev/null || true  # the Wine server of the build's prefix ends with them
echo "windows.sh: built in $((built - start)) s, tested under Wine in $((SECONDS - built)) s: $(ls "$cross"/zel-*-windows-x86_64.zip)"
