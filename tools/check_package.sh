#!/usr/bin/env bash
# Makes the Debian package from a Release build, installs it with apt-get, uses it, removes it, and checks
# that nothing of it is left. Needs root (apt-get). Usage: tools/check_package.sh BUILD-FOLDER
set -euo pipefail
build=$(cd "${1:?usage: tools/check_package.sh BUILD-FOLDER}" && pwd)
source=$(cd "$(dirname "$0")/.." && pwd)
fail() { echo "check_package: $*" >&2; exit 1; }
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls -t "$build"/zel-assistant_*.deb | head -1)
depends=$(dpkg-deb -f "$deb" Depends)
echo "check_package: $(basename "$deb"), Depends: $depends"
grep -q 'libqt6widgets6' <<<"$depends" || fail "Depends lacks the Qt 6 libraries"

export DEBIAN_FRONTEND=noninteractive
apt-get install -y "$deb" >/dev/null
files=$(dpkg -L zel-assistant)
cd /
[[ $(command -v zel) == /usr/bin/zel ]] || fail "zel is not on PATH"
[[ $(zel convert 12 in ft) == 0.999996 ]] || fail "installed zel does not convert"
# Debian's own interpreter, the one the package is built for (a python3 earlier on PATH may be another).
[[ $(/usr/bin/python3 -c "import zel; print(zel.convert(12, 'in', 'ft'))") == 0.999996 ]] || fail "import zel does not convert"
bash "$source/tools/capi_installed.sh" /usr || fail "the C library from the package"
home=$(mktemp -d)
out=$(HOME=$home XDG_RUNTIME_DIR=$home QT_QPA_PLATFORM=offscreen zel-assistant --check-files) \
  || fail "installed program misses its pages"
! grep -q "error log: */usr/" <<<"$out" || fail "the installed program would write beside itself in /usr/bin: $out"
entry=$(grep -l '^Exec=zel-assistant' /usr/share/applications/*.desktop) || fail "no menu entry"
rm -rf "$home"
# Calc finds the spreadsheet functions the package installs among LibreOffice's bundled extensions, for every user.
if command -v soffice >/dev/null; then
  work=$(mktemp -d)
  /usr/bin/python3 "$source/tools/calc_check.py" /usr/bin/zel - - - "$work" || fail "Calc does not compute the installed functions"
  rm -rf "$work"
fi

apt-get remove -y zel-assistant >/dev/null
left=$(while IFS= read -r f; do if [[ -f $f || -L $f ]]; then echo "$f"; fi; done <<<"$files")
[[ -e /usr/share/zel-assistant ]] && left+=" /usr/share/zel-assistant/"
[[ -e /usr/lib/libreoffice/share/extensions/zel-assistant ]] && left+=" /usr/lib/libreoffice/share/extensions/zel-assistant/"
[[ -z $left ]] || fail "left behind after removal: $left"
if dpkg -s zel-assistant 2>/dev/null | grep -q '^Status: install'; then fail "still installed"; fi
echo "check_package: installed, ran ($entry), removed cleanly"
