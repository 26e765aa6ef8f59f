#!/usr/bin/env python3
"""Runs a fixed table of zel commands and batches with two builds of zel and fails on any byte of difference in
standard output, standard error or exit status: the Windows zel.exe (through Wine) must answer as the Linux zel does.

    compare_outputs.py REFERENCE-ZEL OTHER-ZEL    (each a program, or a wrapper that runs one)

The batches cover every unit name each quantity lists (both ways, in text and at full precision), the forms the
vocabulary reads beyond the list, 750 IF97 states from every pair, steam states and lines; the commands cover each
command's options and refusals, and the calculator's powers.
"""
import itertools
import subprocess
import sys

REFERENCE, OTHER = sys.argv[1:3] if len(sys.argv) == 3 else sys.exit(__doc__)


def run(program, args, data=b""):
    p = subprocess.run([program, *args], input=data, capture_output=True, timeout=600)
    return p.returncode, p.stdout, p.stderr


def names(quantity):
    """Every name `zel units QUANTITY --all` lists: the display name and each alias in parentheses."""
    out = run(REFERENCE, ["units", quantity, "--all"])[1].decode()
    found = []
    for line in out.splitlines():
        head = line.split("  =")[0]
        name, _, rest = head.partition("  (")
        found.append(name.strip())
        if rest:
            found += [a.strip() for a in rest.rstrip(")").split(", ")]
    return [n for n in found if n and "," not in n]


def vocabulary_batch():
    lines = []
    quantities = run(REFERENCE, ["units", "--all"])[1].decode().splitlines()
    for q in quantities:
        listed = names(q)
        for n in listed:
            for value in ("1.2345", "-40", "1e-7", "987654.321"):
                lines += [f"{value},{n},{listed[0]}", f"{value},{listed[0]},{n}"]
    # Forms read beyond the lists: symbols with their own signs, exponents, English words, per, prefixes, gauges.
    extra = [("1", "°F", "°C"), ("3", "m³/h", "gpm"), ("25", "µm", "mil"), ("2", "kg/m^3", "lb/ft3"),
             ("5", "cubic feet per minute", "m3/h"), ("7", "square meters", "sq ft"), ("1", "MMscfd", "Nm3/h"),
             ("150", "psig", "barg"), ("0", "psig", "kPa"), ("100", "kPa", "psi"), ("1", "Btu/lb-F", "kJ/kg-K"),
             ("4", "kcal/h-m-C", "W/m-K"), ("9", "lb/in2 g", "kPa"), ("2.5", "kWh", "BTU"), ("1", "hp", "kW"),
             ("60", "mph", "m/s"), ("12", "kg/cm2g", "psig"), ("3", "cSt", "m2/s"), ("1", "N.m", "ft.lbf"),
             ("1", "inH2O", "Pa"), ("8", "t/h", "lb/s"), ("1", "m-1", "ft-1"), ("2", "per second", "per hour")]
    lines += [",".join(e) for e in extra]
    return ("\n".join(lines) + "\n").encode()


def if97_batches():
    """750 states: (p, T) across regions 1, 2, 3 and 5, then (p, h), (p, s), (h, s), (p, x) and (T, x)."""
    pt = [f"{p} {t}" for p, t in itertools.product(
        (0.001, 0.1, 1, 3, 5, 10, 16.5, 20, 22, 25, 30, 40, 60, 80, 100),
        (280, 300, 350, 400, 450, 500, 550, 600, 620, 630, 640, 650, 660, 680, 700, 750, 800, 900, 1000))]
    pt += [f"{p} {t}" for p, t in itertools.product((0.01, 1, 10, 30, 50), (1100, 1500, 2000, 2273.15))]
    ph = [f"{p} {h}" for p, h in itertools.product((0.01, 0.5, 3, 10, 20, 40, 70, 100), range(200, 4000, 150))]
    ps = [f"{p} {s}" for p, s in itertools.product((0.01, 0.5, 3, 10, 20, 40, 70, 100), (0.5, 1.5, 2.5, 3.5, 4.5,
                                                                                         5.5, 6.5, 7.5, 8.5))]
    hs = [f"{h} {s}" for h, s in itertools.product(range(300, 3900, 300), (1, 2, 3, 4, 5, 5.5, 6, 6.5, 7, 8, 9))]
    px = [f"{p} {x}" for p, x in itertools.product((0.001, 0.05, 0.5, 2, 8, 15, 21, 22), (0, 0.25, 0.5, 0.9, 1))]
    tx = [f"{t} {x}" for t, x in itertools.product((273.16, 300, 373.15, 450, 550, 600, 640, 647), (0, 0.3, 1))]
    count = len(pt) + len(ph) + len(ps) + len(hs) + len(px) + len(tx)
    assert count >= 750, count
    text = lambda rows: ("\n".join(rows) + "\n").encode()
    return [(["--p", "-", "--T", "-"], text(pt)), (["--p", "-", "--h", "-"], text(ph)),
            (["--p", "-", "--s", "-"], text(ps)), (["--h", "-", "--s", "-"], text(hs)),
            (["--p", "-", "--x", "-"], text(px)), (["--T", "-", "--x", "-"], text(tx))]


CASES = [
    (["units"], b""), (["units", "pressure"], b""), (["units", "--all"], b""), (["units", "pressure", "--all"], b""),
    (["convert", "12", "in", "ft"], b""), (["convert", "-40", "C", "F"], b""),
    (["convert", "1", "atm", "bars", "--property", "pressure", "--json"], b""),
    (["convert", "100", "kPa", "psi", "--exact"], b""), (["convert", "150", "psig", "barg"], b""),
    (["convert", "0", "psig", "kPa", "--exact", "--atm", "12.2 psia"], b""),
    (["convert", "1", "MMscfd", "Nm3/h", "--digits", "6"], b""), (["convert", "1", "°F", "°C", "--json"], b""),
    (["convert", "1", "Milimeters", "in"], b""), (["convert", "1", "MPA", "psi"], b""),
    (["convert", "-", "psi", "bar"], b"1\n2.5\n-3\nabc\n1e308\n"),
    (["convert", "-", "in", "mm", "--csv"], b"1\r\n2\r\n3\r\n"),
    (["steam", "pressure", "14.696"], b""),
    (["steam", "temperature", "100", "--temperature-unit", "C", "--pressure-unit", "bars a", "--units", "si"], b""),
    (["steam", "superheated", "650", "250", "--json"], b""),
    (["steam", "pressure", "0", "--pressure-unit", "psig", "--atm", "14.7"], b""),
    (["steam", "pressure", "14.696", "--compare"], b""),
    (["steam", "superheated", "650", "250", "--reference", "--json"], b""),
    (["steam", "pressure", "-", "--units", "si", "--json"], ("\n".join(str(p) for p in range(1, 3000, 37)) + "\n").encode()),
    (["steam", "temperature", "-", "--csv"], ("\n".join(str(t) for t in range(33, 705, 11)) + "\n").encode()),
    (["steam", "superheated", "-", "--reference", "--json"],
     ("\n".join(f"{t} {p}" for t, p in itertools.product(range(300, 1500, 97), (1, 14.7, 100, 500, 2000)))
      + "\n").encode()),
    (["pdrop", "--id", "2", "--flow", "10000", "--density", "62.4", "--viscosity", "1", "--material",
      "Commercial Pipe"], b""),
    (["pdrop", "--id", "50.8", "--id-unit", "millimeters", "--flow", "10", "--flow-unit", "m3/hr", "--density", "998",
      "--density-unit", "kg/m3", "--viscosity", "1", "--roughness", "0.00015", "--pdrop-unit", "kPa/100 m", "--json"],
     b""),
    (["pdrop", "--id", "-", "--flow", "-", "--density", "62.4", "--viscosity", "1", "--csv"],
     ("\n".join(f"{d} {q}" for d, q in itertools.product((0.5, 1, 2, 4, 8, 12), (1, 50, 1000, 30000))) + "\n").encode()),
    (["line", "--size", "2", "--flow", "100", "--flow-unit", "gpm", "--density", "62.3", "--viscosity", "1",
      "--material", "Commercial Pipe", "--length", "350", "--elevation", "20", "--fitting", "90 elbow:4",
      "--fitting", "gate valve:2", "--fitting", "exit"], b""),
    (["line", "--gas", "--size", "4", "--flow", "5000", "--viscosity", "0.018", "--material", "Commercial Pipe",
      "--length", "10000", "--molecular-weight", "28.96", "--temperature", "60", "--inlet-pressure", "100",
      "--pressure-unit", "psig", "--json"], b""),
    (["line", "--size", "3", "--flow", "250", "--flow-unit", "gpm", "--density", "62.3", "--viscosity", "1",
      "--length", "1000", "--fitting", "90 elbow:6", "--json"], b""),
    (["pipes"], b""), (["fittings"], b""),
    (["calc", "2", "+", "3", "X", "4", "="], b""), (["calc", "1 / 3 = X 3 =", "--json"], b""),
    (["if97", "--p", "10", "--h", "3000", "--json"], b""), (["if97", "--h", "3000", "--s", "7"], b""),
    (["if97", "--p", "150", "--p-unit", "psia", "--x", "1", "--T-unit", "F", "--h-unit", "Btu/lb"], b""),
    (["if97", "--p", "135", "--p-unit", "psig", "--atm", "14.2", "--T", "500", "--units", "english", "--mu-unit",
      "Pa.s", "--json"], b""),
    (["if97", "--p", "200", "--T", "300"], b""),
    (["--help"], b""), (["convert", "--help"], b""), (["nonsense"], b""), (["convert", "1", "ft"], b""),
]
# The calculator's powers: whole exponents small and large, negative, fractional, and an overflow.
for keys in ("1.0000001 x^y 2000000 =", "2 x^y 10 =", "1.5 x^y -3 =", "10 x^y 0.5 =", "2 +/- x^y 3 =",
             "1.01 x^y 365 =", "0.999 x^y 100000 =", "7 x^y 1000 =", "3.7 x^y 2.2 ="):
    CASES.append((["calc", *keys.split(), "--json"], b""))
CASES.append((["convert", "-", "--json", "--exact"], vocabulary_batch()))
CASES.append((["convert", "-"], vocabulary_batch()))
for args, data in if97_batches():
    CASES.append((["if97", *args, "--json"], data))
    CASES.append((["if97", *args, "--units", "english", "--csv"], data))

failed = 0
for args, data in CASES:
    want, got = run(REFERENCE, args, data), run(OTHER, args, data)
    if want != got:
        failed += 1
        print(f"DIFFERS: zel {' '.join(args)}")
        for what, a, b in zip(("status", "stdout", "stderr"), want, got):
            if a != b:
                if isinstance(a, int):
                    print(f"  status {a} != {b}")
                    continue
                la, lb = a.splitlines(), b.splitlines()
                for i, (x, y) in enumerate(itertools.zip_longest(la, lb)):
                    if x != y:
                        print(f"  {what} line {i + 1}:\n    {x!r}\n    {y!r}")
                        break
lines = sum(d.count(b"\n") for _, d in CASES)
print(f"compare_outputs: {len(CASES) - failed} of {len(CASES)} commands alike byte for byte ({lines} batch lines)")
sys.exit(1 if failed else 0)
