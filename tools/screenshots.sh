#!/usr/bin/env bash
# Starts the desktop program's pages under Xvfb and saves a PNG of each in docs/.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build build --target zel_screenshots -j2
xvfb-run -a -s "-screen 0 1280x800x24 -dpi 96" build/tools/zel_screenshots docs
ls -l docs/*.png
