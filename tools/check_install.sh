#!/usr/bin/env bash
# Installs a build into a temporary root and checks the installed tree as a user meets it: zel converts
# from any folder, the desktop program finds its pages from /, the menu entry and metainfo validate.
# Usage: tools/check_install.sh BUILD-FOLDER
set -euo pipefail
build=${1:?usage: tools/check_install.sh BUILD-FOLDER}
tools=$(cd "$(dirname "$0")" && pwd)
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
fail() { echo "check_install: $*" >&2; exit 1; }

usr=$root/usr
id=$(basename "$usr"/share/applications/*.desktop .desktop)
for f in bin/zel bin/zel-assistant lib/zel-assistant/zel-network.so share/zel-assistant/help/index.html share/zel-assistant/banner/zel.htm \
         share/zel-assistant/banner/zelgg.htm share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
         share/icons/hicolor/48x48/apps/$id.png share/icons/hicolor/256x256/apps/$id.png \
         share/man/man1/zel.1.gz share/bash-completion/completions/zel lib/python3/dist-packages/zel/__init__.py \
         lib/python3/dist-packages/zel/py.typed lib/libreoffice/share/extensions/zel-assistant/CalcAddIns.xcu \
         share/zel-assistant/zel-assistant.oxt include/zel.h lib/libzel.so.1 lib/libzel.a lib/pkgconfig/zel.pc \
         lib/cmake/zel/zelConfig.cmake; do
  [[ -e $usr/$f ]] || [[ $f == *.1.gz && -e $usr/${f%.gz} ]] || fail "missing $f"
done

# The network libraries come with the banner's first web page, not with the window's start.
ldd "$usr/bin/zel-assistant" | grep -q libQt6Network && fail "the desktop program links the network libraries"
cd /
[[ $("$usr/bin/zel" convert 12 in ft) == 0.999996 ]] || fail "installed zel does not convert"
[[ $(PYTHONPATH=$usr/lib/python3/dist-packages /usr/bin/python3 -c "import zel; print(zel.convert(12, 'in', 'ft'))") == 0.999996 ]] \
  || fail "the installed Python package does not convert"
# The C library as a program's build finds it: pkg-config and find_package, shared and static, against zel.
bash "$tools/capi_installed.sh" "$usr" || fail "the installed C library"
out=$(HOME=$root/home XDG_RUNTIME_DIR=$root QT_QPA_PLATFORM=offscreen "$usr/bin/zel-assistant" --check-files) \
  || fail "installed program misses its pages: $out"
grep -q "help: *$usr/share/zel-assistant/help/index.html" <<<"$out" || fail "help looked up elsewhere: $out"
# Installed, even where its folder is writable (as root), the program keeps its files in the user's data folder.
! grep -q "settings: *$usr/" <<<"$out" || fail "an installed program keeps its settings beside itself: $out"
desktop-file-validate "$usr/share/applications/$id.desktop"
grep -q '^Exec=zel-assistant' "$usr/share/applications/$id.desktop" || fail "Exec does not name the program"
appstreamcli validate --no-net "$usr/share/metainfo/$id.metainfo.xml" >/dev/null || fail "metainfo does not validate"
bash -c "source $usr/share/bash-completion/completions/zel && complete -p zel" >/dev/null || fail "completion"
# Completion offers only names zel takes: "Inches" and "in", never the listing's "Inches  (in)".
offered=$(PATH=$usr/bin:$PATH bash -c 'source "$1"; COMP_WORDS=(zel convert 1 In); COMP_CWORD=3; _zel; printf "%s\n" "${COMPREPLY[@]}"' _ \
  "$usr/share/bash-completion/completions/zel")
grep -qx 'Inches' <<<"$offered" || fail "completion does not offer Inches: $offered"
grep -q '(' <<<"$offered" && fail "completion offers a listing line: $offered"
# And the units beyond the page's (kPa), but never a listing's note.
offered=$(PATH=$usr/bin:$PATH bash -c 'source "$1"; COMP_WORDS=(zel convert 1 ""); COMP_CWORD=3; _zel; printf "%s\n" "${COMPREPLY[@]}"' _ \
  "$usr/share/bash-completion/completions/zel")
grep -qx 'kPa' <<<"$offered" || fail "completion does not offer kPa"
grep -q '^#\|^Standard gas' <<<"$offered" && fail "completion offers a note line"
PATH=$usr/bin:$PATH zel convert 12 "$(grep -x 'in' <<<"$(PATH=$usr/bin:$PATH bash -c 'source "$1"; COMP_WORDS=(zel convert 1 in); COMP_CWORD=3; _zel; printf "%s\n" "${COMPREPLY[@]}"' _ "$usr/share/bash-completion/completions/zel")")" ft >/dev/null \
  || fail "a completed name is refused"
echo "check_install: the installed tree under $usr is complete and works from /"
