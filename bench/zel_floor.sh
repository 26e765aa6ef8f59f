#!/usr/bin/env bash
# zel against the floor of what it does, side by side in one run: one call against a static program that writes
# one line, and a batch of 100,000 conversions against a static program that reads and writes the same lines. Each
# pair runs in turn, round after round, and medians are compared (bench/interleaved.py): timed one command after
# the other, a drifting machine moved the ratios by a fifth. Prints each ratio beside its target (1.2 and 5).
# Usage: bench/zel_floor.sh [build folder]
set -euo pipefail
build=${1:-build}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
# Each program copied the same way, stripped as the package installs it: here the same program linked in place and
# written anew differed by a tenth in one call's time (how its pages came into the cache).
for p in bin/zel bench/hello_static bench/echo_lines; do strip -o "$dir/$(basename "$p")" "$build/$p"; done
zel=$dir/zel
hello=$dir/hello_static
echo_lines=$dir/echo_lines
awk 'BEGIN { srand(1); for (i = 0; i < 100000; i++) printf "%.6g\n", rand() * 1000 }' > "$dir/values.txt"
interleaved() { /usr/bin/python3 "$(dirname "$0")/interleaved.py" "$@" | awk '{ print $1 }'; }
call=$(interleaved 600 "$hello" "$zel convert 12 in ft")
batch=$(interleaved --stdin "$dir/values.txt" 30 "$echo_lines" "$zel convert - in ft")
/usr/bin/python3 - $call $batch <<'PY'
import sys
h, z, e, b = map(float, sys.argv[1:])
print(f"one call:   static hello {h:.3f} ms, zel convert 12 in ft {z:.3f} ms: {z / h:.2f} times (target 1.2)")
print(f"100,000 values: read and write {e:.1f} ms, zel convert - in ft {b:.1f} ms: {b / e:.2f} times (target 5)")
PY
