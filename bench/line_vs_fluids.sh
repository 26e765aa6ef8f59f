#!/usr/bin/env bash
# A whole line with ten fittings: the engine (Google Benchmark) against Debian's python3-fluids computing the same
# line the way its documentation shows (friction factor, each fitting's 3-K K, the isothermal gas equation), side by
# side in one run, with the ratio for each.
# Usage: bench/line_vs_fluids.sh [build folder]
set -euo pipefail
build=${1:-build}
/usr/bin/python3 -c 'import fluids' 2>/dev/null || { echo "needs python3-fluids (apt-get install python3-fluids)"; exit 1; }
engine=$("$build/bench/engine_bench" --benchmark_filter=LineTenFittings --benchmark_format=csv 2>/dev/null | awk -F, 'NR > 1 { print $1, $3 }')
ENGINE="$engine" /usr/bin/python3 - <<'PY'
import os
import timeit
from math import pi
from fluids import Darby3K, friction_factor, nearest_pipe
from fluids.compressible import isothermal_gas
from fluids.fittings import Darby

engine = {k.strip('"'): float(v) for k, v in (line.rsplit(" ", 1) for line in os.environ["ENGINE"].splitlines())}
keys = list(Darby)
names = [keys[2], keys[1], keys[10], keys[21], keys[18], "Valve, Gate valve, standard, β = 1",
         "Valve, Globe valve, standard, β = 1", "Valve, Swing check", "Valve, Ball valve, standard, β = 1"]
ft, lb, g = 0.3048, 0.45359237, 9.80665


def liquid():
    _, D, _, _ = nearest_pipe(NPS=2, schedule="40")
    rho, mu, m = 62.3 * lb / ft**3, 1e-3, 50000 * lb / 3600
    v = m / rho / (pi * D * D / 4)
    Re = rho * v * D / mu
    fd = friction_factor(Re=Re, eD=0.00015 * ft / D)
    K = fd * 350 * ft / D + sum(Darby3K(NPS=2, Re=Re, name=n) for n in names) + 1.0
    return K * rho * v * v / 2 + rho * g * 20 * ft


def gas():
    _, D, _, _ = nearest_pipe(NPS=4, schedule="40")
    m, mu, P1 = 5000 * lb / 3600, 0.018e-3, 114.696 * 6894.757293168361
    rho = P1 * 28.96 / (8314.462618 * 288.70555555555)
    Re = 4 * m / (pi * D * mu)
    fd = friction_factor(Re=Re, eD=0.00015 * ft / D)
    K = sum(Darby3K(NPS=4, Re=Re, name=n) for n in names) + 1.0
    return isothermal_gas(rho, fd, P1=P1, L=10000 * ft + K * D / fd, D=D, m=m)


print(f"{'line':34} {'engine ns':>10} {'fluids ns':>12} {'times':>8}")
for name, fn in [("BM_LiquidLineTenFittings", liquid), ("BM_GasLineTenFittings", gas)]:
    n = 2000
    theirs = timeit.timeit(fn, number=n) / n * 1e9
    mine = engine[name]
    print(f"{name:34} {mine:10.0f} {theirs:12.0f} {theirs / mine:8.0f}")
PY
