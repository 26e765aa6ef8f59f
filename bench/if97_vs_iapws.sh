#!/usr/bin/env bash
# IF97 property sets with viscosity and conductivity at (p, T), and found from (p, h) and (p, s): the engine (Google
# Benchmark) against Debian's python3-iapws on the same states, side by side in one run, with the ratio for each.
# Usage: bench/if97_vs_iapws.sh [build folder]
set -euo pipefail
build=${1:-build}
/usr/bin/python3 -c 'import iapws' 2>/dev/null || { echo "needs python3-iapws (apt-get install python3-iapws)"; exit 1; }
engine=$("$build/bench/engine_bench" --benchmark_filter=If97 --benchmark_format=csv 2>/dev/null | awk -F, 'NR > 1 { print $1, $3 }')
ENGINE="$engine" /usr/bin/python3 - <<'PY'
import os
import timeit
from iapws import IAPWS97
engine = dict(line.rsplit(" ", 1) for line in os.environ["ENGINE"].splitlines())
engine = {k.strip('"'): float(v) for k, v in engine.items()}
cases = [("BM_If97StateWithTransport/%d" % i, dict(P=p, T=t)) for i, (p, t) in enumerate([(3, 300), (1, 600), (25, 650)])]
cases += [("BM_If97FromPH/%d" % i, dict(P=p, h=h)) for i, (p, h) in enumerate([(3, 500), (1, 3000), (1, 2000), (25, 2000)])]
cases += [("BM_If97FromPS/%d" % i, dict(P=p, s=s)) for i, (p, s) in enumerate([(3, 1.5), (1, 7), (1, 5), (25, 4.3)])]
print(f"{'state':40} {'engine ns':>10} {'iapws ns':>12} {'times':>8}")
for name, args in cases:
    n = 100
    theirs = timeit.timeit(lambda: IAPWS97(**args), number=n) / n * 1e9  # it computes everything it gives at once
    mine = engine[name]
    state = ", ".join(f"{k}={v}" for k, v in args.items())
    print(f"{state:40} {mine:10.0f} {theirs:12.0f} {theirs / mine:8.0f}")
PY
