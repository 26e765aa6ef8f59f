#!/usr/bin/python3
"""zel line's cited fittings, the user's items and standard-flow gas lines, checked against Debian's python3-fluids.

Usage: tools/line_items_check.py path/to/zel

1. Fittings: the butterfly valve and the 90 degree long radius welded elbow (Hooper's 2-K, fluids.fittings.Hooper2K
   on the inside diameter) and the 45 degree long radius welded elbow (Darby's 3-K row, fluids.fittings.Darby3K on
   the nominal size; both take inches), each K zel line answers over pipe sizes and flows from laminar to fully turbulent, to 1e-9.
2. Valves: the Cv and Kv items' drops in water lines; fluids.control_valve.size_control_valve_l (IEC 60534-2-1,
   turbulent and not choked) must size the valve that passes the flow at zel's drop as the Kv given, to 1e-5 (its
   reference density, 999.1033 kg/m3, against zel's 999.1), and a Cv through fluids' Kv_to_Cv, whose factor 1.156
   has four figures, to 1e-4.
3. Fixed items: a dP item comes back as given in its own unit and converted by fluids.constants in another, to 1e-9.
4. Gas lines in standard and molar flows: the mass flow by the ideal gas at the unit's reference state (computed
   here from fluids.constants, whose R is N_A k, 8.31446261815, where zel's is CODATA's 8.314462618: 2e-11
   apart), and the outlet pressure by fluids.compressible.isothermal_gas for that mass flow and
   zel's friction factor, to 1e-7.
One FAIL line a fault, a summary line; exit status 1 on any fault.
"""
import json
import subprocess
import sys

from fluids import constants as C
from fluids.compressible import isothermal_gas
from fluids.control_valve import Kv_to_Cv, size_control_valve_l
from fluids.fittings import Darby, Darby3K, Hooper, Hooper2K

ZEL = sys.argv[1] if len(sys.argv) > 1 else "zel"
faults = 0
checked = 0
largest = {}  # the largest relative difference of each group of figures


def check(what, got, want, tolerance, group):
    global faults, checked
    checked += 1
    largest[group] = max(largest.get(group, 0), abs(got - want) / abs(want))
    if not abs(got - want) <= tolerance * abs(want):
        faults += 1
        print(f"FAIL {what}: zel {got!r}, python3-fluids {want!r}")


def batch(rows, *options):
    """zel line over CSV rows, one JSON answer a row."""
    text = "\n".join(",".join(f'"{v}"' for v in row) for row in rows) + "\n"
    run = subprocess.run([ZEL, "line", "--input", "-", "--json", *options], input=text, capture_output=True,
                         text=True)
    if run.returncode != 0:
        sys.exit(f"FAIL zel line: {run.stderr.strip()}")
    return [json.loads(line) for line in run.stdout.splitlines()]


INCH = C.inch
GPM = C.gallon / C.minute  # m3/s

# 1. Fittings over sizes and flows: water (62.3 lb/ft3, 1 cP) from 0.05 to 2000 gpm.
SIZES = ["1/2", "1", "2", "4", "8", "12", "24"]
FLOWS = [0.05, 1, 20, 200, 2000]
FITTINGS = "butterfly valve;90 elbow long radius welded;45 elbow long radius welded"
rows = [["size", "flow", "fittings"]] + [[s, q, FITTINGS] for s in SIZES for q in FLOWS]
answers = batch(rows, "--length", "10", "--density", "62.3", "--viscosity", "1", "--flow-unit", "gpm")
for (size, flow, _), a in zip(rows[1:], answers):
    re, di = a["reynolds"], a["inside_diameter_in"]
    nps = {"1/2": 0.5}.get(size, None) or float(size)
    k = {p["name"]: p["k"] for p in a["parts"]}
    where = f"{size} in, {flow} gpm (Re {re:.4g})"
    check(f"butterfly valve, {where}", k["butterfly valve"], Hooper2K(Di=di, Re=re, name="Valve, Butterfly,"), 1e-9,
          "fitting K")
    check(f"90 elbow long radius welded, {where}", k["90 elbow long radius welded"],
          Hooper2K(Di=di, Re=re, name="Elbow, 90°, Long-radius (R/D = 1.5), All types"), 1e-9, "fitting K")
    check(f"45 elbow long radius welded, {where}", k["45 elbow long radius welded"],
          Darby3K(NPS=nps, Re=re, name="Elbow, 45°, long radius, (r/D = 1.5)"), 1e-9, "fitting K")
assert Hooper["Valve, Butterfly,"] == (800.0, 0.25) and Darby["Elbow, 45°, long radius, (r/D = 1.5)"][0] == 500.0

# 2. Valves: water at 20 degC in 4 in schedule 40.
RHO, MU, PSAT, PC = 998.2, 1.0016e-3, 2339.2, 22.064e6
cases = [(kind, value, gpm) for kind, value in (("Kv", 25), ("Kv", 160), ("Cv", 40), ("Cv", 300))
         for gpm in (50, 150, 400)]
rows = [["flow", "fittings"]] + [[gpm, f"{kind}={value}"] for kind, value, gpm in cases]
answers = batch(rows, "--size", "4", "--length", "0", "--density", f"{RHO}", "--density-unit", "kg/m3",
                "--viscosity", f"{MU * 1000}", "--flow-unit", "gpm", "--pressure-unit", "Pa")
for (kind, value, gpm), a in zip(cases, answers):
    drop = a["parts"][1]["pressure_drop"]
    # The flow zel read: the page's gallon (0.133680556 ft3) differs from the US gallon in the seventh figure.
    q = gpm * 0.133680556 * C.foot ** 3 / C.minute
    p1 = 3 * drop + 10e5  # far from choking
    kv = size_control_valve_l(rho=RHO, Psat=PSAT, Pc=PC, mu=MU, P1=p1, P2=p1 - drop, Q=q)
    if kind == "Kv":
        check(f"Kv={value} at {gpm} gpm", value, kv, 1e-5, "Kv")
    else:
        check(f"Cv={value} at {gpm} gpm", value, Kv_to_Cv(kv), 1e-4, "Cv")

# 3. Fixed items, in their own unit and in another.
for item, unit, pascals in (("dP=5 kPa", "kPa", 5e3), ("dP=0.5 psi", "psi", 0.5 * C.psi),
                            ("dP=1.5 bar", "bar", 1.5e5), ("dP=3 psi", "kPa", 3 * C.psi)):
    a = batch([["fittings"], [item]], "--size", "2", "--flow", "100", "--flow-unit", "gpm", "--length", "10",
              "--density", "62.3", "--viscosity", "1", "--pressure-unit", unit)[0]
    scale = {"kPa": 1e3, "psi": C.psi, "bar": 1e5}[unit]
    check(f"{item} in {unit}", a["parts"][1]["pressure_drop"], pascals / scale, 1e-9, "fixed drop")

# 4. Gas lines: natural gas (M 17.4) and air at 60 degF from 100 psia through 5000 ft of 6 in schedule 40.
REFERENCES = {  # K, Pa, m3 of one volume
    "Nm3": (273.15, C.atm, 1.0), "Sm3": (288.15, C.atm, 1.0),
    "scf": ((60 + 459.67) * 5 / 9, 14.696 * C.psi, C.foot ** 3),
}
UNITS = [("Nm3/h", "Nm3", C.hour, 1), ("Nm3/d", "Nm3", C.day, 1), ("Sm3/h", "Sm3", C.hour, 1),
         ("scfm", "scf", C.minute, 1), ("scfh", "scf", C.hour, 1), ("MMSCFD", "scf", C.day, 1e6),
         ("kmol/h", None, C.hour, 1000), ("lbmol/h", None, C.hour, C.pound * 1000), ("mol/s", None, 1, 1)]
SIZE_OF = {"Nm3/h": 3000, "Nm3/d": 70000, "Sm3/h": 3000, "scfm": 1800, "scfh": 110000, "MMSCFD": 2.5,
           "kmol/h": 130, "lbmol/h": 290, "mol/s": 36}
T1, P1, L = (60 + 459.67) * 5 / 9, 100 * C.psi, 5000 * C.foot
for mw in (17.4, 28.9647):
    rows = [["flow", "flow-unit"]] + [[SIZE_OF[u[0]], u[0]] for u in UNITS]
    answers = batch(rows, "--gas", "--size", "6", "--length", "5000", "--viscosity", "0.011",
                    "--molecular-weight", f"{mw}", "--temperature", "60", "--inlet-pressure", "100",
                    "--material", "Commercial Pipe")
    for (unit, volume, seconds, amount), a in zip(UNITS, answers):
        flow = SIZE_OF[unit]
        if volume:
            t, p, m3 = REFERENCES[volume]
            mol_per_s = flow * amount * m3 * p / (C.R * t) / seconds
        else:
            mol_per_s = flow * amount / seconds
        kg_per_s = mol_per_s * mw / 1000
        check(f"mass flow of {flow} {unit}, M {mw}", a["mass_flow_lb_per_hr"], kg_per_s * C.hour / C.pound, 1e-10,
              "standard flow as mass flow")
        rho1 = P1 * mw / 1000 / (C.R * T1)
        p2 = isothermal_gas(rho=rho1, fd=a["friction_factor"], P1=P1, L=L, D=a["inside_diameter_in"] * INCH,
                            m=kg_per_s)
        check(f"outlet pressure for {flow} {unit}, M {mw}", a["outlet_pressure"], p2 / C.psi, 1e-7,
              "gas outlet pressure")
        if volume and not a["flow_taken_as"].startswith("standard volume at"):
            print(f"FAIL {unit}: the answer states '{a['flow_taken_as']}'")
            faults += 1

for group, worst in largest.items():
    print(f"{group}: largest relative difference {worst:.2g}")
print(f"{checked} figures of zel line's items and standard flows beside python3-fluids: {faults} faults")
sys.exit(1 if faults else 0)
