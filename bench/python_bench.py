#!/usr/bin/python3
"""The zel package against its floors, side by side in one run: a million conversions against a plain NumPy multiply
of the same array (the memory-bandwidth floor), IAPWS-IF97 states over 100,000 (p, T) against python3-iapws one
state at a time, and dask's threaded scheduler on two threads against one (the engine runs without the GIL).
Usage: PYTHONPATH=build-release/python bench/python_bench.py
"""
import timeit

import numpy as np

import zel


def best(fn, number=5):
    return min(timeit.repeat(fn, number=1, repeat=number))


values = np.random.default_rng(1).uniform(0, 1000, 1_000_000)
factor = 0.083333
multiply = best(lambda: values * factor)
raw = best(lambda: zel.convert(values, "in", "ft", rounded=False))
shown = best(lambda: zel.convert(values, "in", "ft"))
print(f"10^6 values: NumPy multiply {multiply * 1e3:7.2f} ms")
print(f"             zel.convert(rounded=False) {raw * 1e3:7.2f} ms: {raw / multiply:5.1f} times (target 3)")
print(f"             zel.convert, as the page shows {shown * 1e3:7.2f} ms: {shown / multiply:5.1f} times")

n = 100_000
rng = np.random.default_rng(2)
p, t = rng.uniform(0.01, 50, n), rng.uniform(300, 1000, n)
engine = best(lambda: zel.if97.state(p=p, T=t), number=3) / n
try:
    from iapws import IAPWS97
    sample = 300
    theirs = best(lambda: [IAPWS97(P=float(p[i]), T=float(t[i])) for i in range(sample)], number=1) / sample
    print(f"IF97 (p, T) with mu and k: zel.if97.state {engine * 1e6:7.2f} us a state over 10^5, python3-iapws "
          f"{theirs * 1e6:8.1f} us: {theirs / engine:6.0f} times (target 300)")
except ImportError:
    print(f"IF97 (p, T): zel.if97.state {engine * 1e6:.2f} us a state (python3-iapws not installed)")

try:
    import dask.array as da

    def threaded(workers, lazy):
        return best(lambda: lazy.compute(scheduler="threads", num_workers=workers), number=3)

    pressures = da.from_array(np.random.default_rng(3).uniform(0, 1000, 10_000_000), chunks=500_000)
    temperatures = da.from_array(np.random.default_rng(4).uniform(300, 1000, 1_000_000), chunks=50_000)
    for what, lazy in (("10^7 zel.convert", pressures.map_blocks(zel.convert, "psi", "kPa", dtype=float)),
                       ("10^6 zel.if97.state (p, T)",
                        temperatures.map_blocks(lambda t: zel.if97.state(p=10, T=t)["h"], dtype=float))):
        one, two = threaded(1, lazy), threaded(2, lazy)
        print(f"dask threads, {what}: 1 thread {one * 1e3:7.1f} ms, 2 threads {two * 1e3:7.1f} ms: "
              f"{one / two:4.2f} times as fast")
except ImportError:
    print("dask threads: python3-dask not installed")
