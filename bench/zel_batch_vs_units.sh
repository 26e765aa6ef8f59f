#!/usr/bin/env bash
# 10,000 conversions in one process: `zel convert - in ft` reading the values on standard input against GNU
# units -t reading the same 10,000 pairs, side by side in one hyperfine run; then one call of each against
# /bin/true (the cost of starting a process).
# Usage: bench/zel_batch_vs_units.sh [path-to-zel] [values]
set -euo pipefail
zel=${1:-build/bin/zel}
n=${2:-10000}
for tool in units hyperfine; do command -v $tool >/dev/null || { echo "needs $tool (apt-get install $tool)"; exit 1; }; done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
awk -v n="$n" 'BEGIN { srand(1); for (i = 0; i < n; i++) printf "%.4f\n", rand() * 1000 }' > "$work/values"
awk '{ print $1 " in"; print "ft" }' "$work/values" > "$work/pairs"
# The same answers, so both do the whole work.
"$zel" convert - in ft < "$work/values" > "$work/zel.out"
units -t < "$work/pairs" > "$work/units.out"
[ "$(wc -l < "$work/zel.out")" -eq "$n" ] && [ "$(wc -l < "$work/units.out")" -eq "$n" ] || { echo "line counts differ"; exit 1; }
# hyperfine 1.15 has no --input: through the shell, whose start hyperfine measures and takes off.
hyperfine --warmup 3 --runs 20 "$zel convert - in ft < $work/values" "units -t < $work/pairs" |
  grep -E 'Benchmark|Time|faster'
hyperfine -N --warmup 20 --runs 300 /bin/true "$zel convert 12 in ft" "units -t '12 in' ft" | grep -E 'Benchmark|Time|faster'
