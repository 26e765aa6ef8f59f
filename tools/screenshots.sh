#!/usr/bin/env bash
# Starts the desktop program's pages under Xvfb and saves a PNG of each in docs/: light and dark, at scale 1
# and 2 (page-dark.png, page@2x.png, page-dark@2x.png), and the message box, About box and help window.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build build --target zel_screenshots -j2
shoot() { xvfb-run -a -s "-screen 0 1280x800x24 -dpi 96" env "$@"; }
shoot build/tools/zel_screenshots docs
shoot build/tools/zel_screenshots docs --dark
shoot QT_SCALE_FACTOR=2 build/tools/zel_screenshots docs --light @2x
shoot QT_SCALE_FACTOR=2 build/tools/zel_screenshots docs --dark @2x
ls -l docs/*.png
