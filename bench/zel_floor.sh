#!/usr/bin/env bash
# zel against the floor of what it does, side by side in one run (hyperfine, interleaved, a throwaway warm-up):
# one call against a static program that writes one line, and a batch of 100,000 conversions against a static
# program that reads and writes the same lines. Prints each ratio beside its target (1.2 and 5).
# Usage: bench/zel_floor.sh [build folder]
set -euo pipefail
build=${1:-build}
command -v hyperfine >/dev/null || { echo "hyperfine is not installed (apt-get install hyperfine)"; exit 1; }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
zel=$build/bin/zel
hello=$build/bench/hello_static
echo_lines=$build/bench/echo_lines
awk 'BEGIN { srand(1); for (i = 0; i < 100000; i++) printf "%.6g\n", rand() * 1000 }' > "$dir/values.txt"
run() { hyperfine --warmup 20 --runs "$1" --export-json "$dir/$2.json" "${@:3}" >/dev/null; }
mean() { /usr/bin/python3 -c "import json,sys; print(json.load(open(sys.argv[1]))['results'][int(sys.argv[2])]['mean']*1e3)" "$dir/$1.json" "$2"; }
run 300 call -N "$hello" "$zel convert 12 in ft"
# Through a shell, whose own start hyperfine measures and takes off.
run 30 batch "$echo_lines < $dir/values.txt > /dev/null" "$zel convert - in ft < $dir/values.txt > /dev/null"
/usr/bin/python3 - "$(mean call 0)" "$(mean call 1)" "$(mean batch 0)" "$(mean batch 1)" <<'PY'
import sys
h, z, e, b = map(float, sys.argv[1:])
print(f"one call:   static hello {h:.3f} ms, zel convert 12 in ft {z:.3f} ms: {z / h:.2f} times (target 1.2)")
print(f"100,000 values: read and write {e:.1f} ms, zel convert - in ft {b:.1f} ms: {b / e:.2f} times (target 5)")
PY
