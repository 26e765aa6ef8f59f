#!/usr/bin/env bash
# Times `zel convert 12 in ft` against GNU units doing the same conversion, side by side in one run,
# and prints the ratio. Usage: bench/zel_vs_units.sh [path-to-zel] [runs]
set -euo pipefail
zel=${1:-build/bin/zel}
runs=${2:-200}
command -v units >/dev/null || { echo "GNU units is not installed (apt-get install units)"; exit 1; }

time_runs() {  # prints the mean wall time of one run in microseconds
  local start end
  start=$(date +%s%N)
  for ((i = 0; i < runs; i++)); do "$@" >/dev/null; done
  end=$(date +%s%N)
  echo $(((end - start) / runs / 1000))
}

"$zel" convert 12 in ft >/dev/null  # warm the file cache for both
units -t '12 in' ft >/dev/null
z=$(time_runs "$zel" convert 12 in ft)
u=$(time_runs units -t '12 in' ft)
echo "zel convert 12 in ft : ${z} us per run ($runs runs)"
echo "units -t '12 in' ft  : ${u} us per run ($runs runs)"
awk -v z="$z" -v u="$u" 'BEGIN { printf "units / zel          : %.1f times\n", u / z }'
