#!/usr/bin/env bash
# Start-up time (process start to the window painted) and resident memory 2 s after start, for the desktop
# program and for a bare Qt Widgets window, side by side in one run under Xvfb; and the memory of a Qt window with
# the program's kinds of controls and no code of ours (bench/controls_window.cpp), the floor for such a window.
# Usage: bench/startup.sh [build folder] [runs]
set -euo pipefail
build=${1:-build}
runs=${2:-20}
app=$build/bin/zel-assistant
bare=$build/bench/bare_window
controls=$build/bench/controls_window

# Under Xvfb, and inside a D-Bus session as on any desktop (the notification-area check asks the session bus).
if [ -z "${DISPLAY:-}" ]; then exec xvfb-run -a -s "-screen 0 1280x800x24 -dpi 96" "$0" "$@"; fi
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] && command -v dbus-run-session >/dev/null; then exec dbus-run-session -- "$0" "$@"; fi
export XDG_RUNTIME_DIR=$(mktemp -d)

# Time from launch to the window's first paint, both programs in turn (which one first alternates) so that drift
# affects them alike. The first command of a round measures slow whatever it is: each round starts with a
# throwaway run.
times=$(for ((i = 0; i < runs; i++)); do
  ZEL_QUIT_WHEN_SHOWN=$(date +%s%N) "$bare" >/dev/null 2>&1
  if ((i % 2)); then order=(bare app); else order=(app bare); fi
  for who in "${order[@]}"; do
    [ "$who" = bare ] && program=$bare || program=$app
    echo "$who $(ZEL_QUIT_WHEN_SHOWN=$(date +%s%N) "$program" 2>/dev/null)"
  done
done)
median_ms() { echo "$times" | awk -v who="$1" '$1 == who { print $2 }' | sort -n | awk '{ v[NR] = $1 } END { printf "%.1f", (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Resident memory 2 s after start, and its two parts: the program's own (heap, stacks, written data) and the
# mapped pages of files (libraries' code and data, shared with every program that uses them, mapped in runs of
# pages around each first touch).
rss_mib() {
  "$1" >/dev/null 2>&1 &
  local pid=$!
  sleep 2
  local line
  line=$(awk '/^(VmRSS|RssAnon|RssFile|RssShmem):/ { kb[$1] = $2 } END {
    printf "%.1f MiB (own %.1f, files %.1f)", kb["VmRSS:"] / 1024, (kb["RssAnon:"] + kb["RssShmem:"]) / 1024, kb["RssFile:"] / 1024 }' /proc/$pid/status)
  kill $pid; wait $pid 2>/dev/null || true
  echo "$line"
}

ZEL_QUIT_WHEN_SHOWN=0 "$bare" >/dev/null 2>&1; ZEL_QUIT_WHEN_SHOWN=0 "$app" >/dev/null 2>&1  # warm the caches
b=$(median_ms bare)
a=$(median_ms app)
echo "start-up, bare Qt window : ${b} ms (median of $runs)"
echo "start-up, ZEL Assistant  : ${a} ms (median of $runs)"
awk -v a="$a" -v b="$b" 'BEGIN { printf "ratio                    : %.2f (target at most 1.2)\n", a / b }'
echo "memory 2 s after start, bare Qt window           : $(rss_mib "$bare")"
echo "memory 2 s after start, Qt window, same controls : $(rss_mib "$controls")"
echo "memory 2 s after start, ZEL Assistant            : $(rss_mib "$app") (target at most 32)"
