#!/usr/bin/env bash
# Rewrites the accuracy table of the help's Steam page from the engine itself (the same figures as
# `zel steam --compare`, over a grid of the page's range).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build build --target steam_accuracy -j2
build/tools/steam_accuracy resources/help/steam.html
