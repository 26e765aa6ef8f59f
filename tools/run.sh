#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DZEL_BUILD_TESTS=OFF
cmake --build build -j2
zel=build/src/zel
echo "== zel units"; "$zel" units
echo "== zel convert 12 in ft"; "$zel" convert 12 in ft
echo "== zel convert -40 C F --json"; "$zel" convert -40 C F --json
