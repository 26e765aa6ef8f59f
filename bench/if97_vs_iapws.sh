#!/usr/bin/env bash
# IF97 property sets at (p, T) with viscosity and conductivity: the engine (Google Benchmark) against Debian's
# python3-iapws on the same three states, side by side in one run. Usage: bench/if97_vs_iapws.sh [build folder]
set -euo pipefail
build=${1:-build}
/usr/bin/python3 -c 'import iapws' 2>/dev/null || { echo "needs python3-iapws (apt-get install python3-iapws)"; exit 1; }
"$build/bench/engine_bench" --benchmark_filter=If97 --benchmark_format=csv 2>/dev/null |
  awk -F, 'NR > 1 { printf "engine  %-32s %10.0f ns\n", $1, $3 }'
/usr/bin/python3 - <<'PY'
import timeit
from iapws import IAPWS97
for i, (p, t) in enumerate([(3, 300), (1, 600), (25, 650)]):
    n = 200
    s = timeit.timeit(lambda: (IAPWS97(P=p, T=t).k), number=n) / n
    print(f"iapws   IAPWS97(P={p}, T={t}).k            {s * 1e9:10.0f} ns")
PY
