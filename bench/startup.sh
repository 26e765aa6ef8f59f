#!/usr/bin/env bash
# Start-up time (process start to the window painted) and resident memory 2 s after start, for the desktop
# program and for a bare Qt Widgets window, side by side in one run under Xvfb.
# Usage: bench/startup.sh [build folder] [runs]
set -euo pipefail
build=${1:-build}
runs=${2:-20}
app=$build/src/ZELAssistant
bare=$build/bench/bare_window

if [ -z "${DISPLAY:-}" ]; then exec xvfb-run -a -s "-screen 0 1280x800x24 -dpi 96" "$0" "$@"; fi
export XDG_RUNTIME_DIR=$(mktemp -d)

mean_ms() {  # mean time from launch to the window's first paint over $runs runs, in milliseconds
  for ((i = 0; i < runs; i++)); do
    ZEL_QUIT_WHEN_SHOWN=$(date +%s%N) "$1" 2>/dev/null
  done | awk '{ s += $1; n++ } END { printf "%.1f", s / n }'
}

rss_mib() {  # resident memory 2 s after start
  "$1" >/dev/null 2>&1 &
  local pid=$!
  sleep 2
  local kb
  kb=$(awk '/VmRSS/ {print $2}' /proc/$pid/status)
  kill $pid; wait $pid 2>/dev/null || true
  awk -v kb="$kb" 'BEGIN { printf "%.1f", kb / 1024 }'
}

"$bare" >/dev/null 2>&1 & sleep 0.5; kill $! 2>/dev/null || true  # warm the caches for both
b=$(mean_ms "$bare")
a=$(mean_ms "$app")
echo "start-up, bare Qt window : ${b} ms (mean of $runs)"
echo "start-up, ZEL Assistant  : ${a} ms (mean of $runs)"
awk -v a="$a" -v b="$b" 'BEGIN { printf "ratio                    : %.2f (target at most 1.5)\n", a / b }'
echo "memory 2 s after start, bare Qt window : $(rss_mib "$bare") MiB"
echo "memory 2 s after start, ZEL Assistant  : $(rss_mib "$app") MiB (target at most 40)"
