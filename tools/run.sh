#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake -S . -B build-run -DCMAKE_BUILD_TYPE=Release -DZEL_WERROR=OFF -DZEL_BUILD_TESTS=OFF -DZEL_BUILD_BENCH=OFF
cmake --build build-run -j2
app=build-run/bin/zel-assistant
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "There is no display here (DISPLAY is not set), so the desktop program cannot open its window."
  echo "It is built at $app; start it from a desktop session. Meanwhile, the command line:"
  build-run/bin/zel convert 12 in ft
  build-run/bin/zel steam pressure 14.696
  exit 0
fi
exec "$app"
