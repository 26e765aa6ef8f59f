#!/usr/bin/python3
"""zel convert --exact against GNU units, over every pair of units within each quantity of zel's vocabulary.

Usage: tools/units_check.py path/to/zel
Every unit zel lists with 'zel units P --all' must have a GNU units expression below (gauge pressures and
standard gas volumes excepted: GNU units has neither; the engine's tests check them by their definitions).
Agreement is 1e-12 relative where both programs use the same definition; the few units GNU units defines
otherwise carry the tolerance and the reason.
"""
import itertools
import json
import subprocess
import sys

# zel's name -> GNU units expression.
GNU = {
    # Length
    "Inches": "inch", "Feet": "ft", "Yards": "yard", "Miles": "mile", "Microns": "micron", "Millimeters": "mm",
    "Centimeters": "cm", "Meters": "m", "Kilometers": "km", "mil": "mil",
    # Area
    "Square Inches": "in^2", "Square Feet": "ft^2", "Square Yards": "yd^2", "Acres": "acre",
    "Square Centimeters": "cm^2", "Square Meters": "m^2", "mm2": "mm^2", "km2": "km^2", "ha": "hectare",
    "yd2": "yd^2",
    # Volume
    "Fluid Ounces (US)": "usfloz", "Quarts (US)": "quart", "Gallons (US)": "gallon", "Imperial Gallons": "brgallon",
    "Barrels (Oil)": "42 gallon", "Cubic Inches": "in^3", "Cubic Feet": "ft^3", "Cubic Yards": "yd^3",
    "Liters": "liter", "Cubic Centimeters": "cm^3", "Cubic Meters": "m^3", "mL": "mL", "dm3": "dm^3",
    "yd3": "yd^3", "gal(imp)": "brgallon",
    # Mass
    "Grains": "grain", "Ounces (Avoir)": "ounce", "Pound (Avoir)": "lb", "Ounces (Troy)": "troyounce",
    "Pound (Troy)": "troypound", "Tons (Short)": "shortton", "Tons (Long)": "longton", "Grams": "g",
    "Kilograms": "kg", "Metric Tons": "tonne", "mg": "mg", "tonne": "tonne", "klb": "1000 lb", "gr": "grain",
    # Density
    "g/cu cm": "g/cm^3", "lb/cu in.": "lb/in^3", "lb/cu ft": "lb/ft^3", "lb/gal (US)": "lb/gallon",
    "kg/cu m": "kg/m^3", "kg/m3": "kg/m^3", "g/cm3": "g/cm^3", "kg/L": "kg/liter", "g/L": "g/liter",
    "lb/ft3": "lb/ft^3", "lb/in3": "lb/in^3", "lb/gal": "lb/gallon",
    # Pressure
    "dynes/sq cm": "dyne/cm^2", "Bars": "bar", "Atmospheres": "atm", "kg/sq cm": "kgf/cm^2",
    "mm Hg at 0 C": "mmHg", "in. Hg at 32 F": "inHg", "lb[force]/sq in.": "psi", "ft H2O at 39.2 F": "ft water",
    "Pascals": "Pa", "kPa": "kPa", "MPa": "MPa", "hPa": "hPa", "mbar": "mbar", "bara": "bar", "ksi": "ksi",
    "kgf/cm2": "kgf/cm^2", "atm a": "atm", "Torr": "torr", "inH2O": "in water",
    # Temperature: functions, below
    # Flow rate
    "gal(US)/min": "gallon/min", "gal(US)/hr": "gallon/hr", "cu ft/sec": "ft^3/s", "cu ft/min": "ft^3/min",
    "bbl(42)/hr": "42 gallon/hr", "bbl(42)/day": "42 gallon/day", "liters/sec": "liter/s", "cu m/hr": "m^3/hr",
    "m3/s": "m^3/s", "m3/d": "m^3/day", "L/min": "liter/min", "L/h": "liter/hr", "ft3/s": "ft^3/s",
    "ft3/min": "ft^3/min", "ft3/h": "ft^3/hr", "gal/min": "gallon/min", "gal/h": "gallon/hr",
    "bbl/d": "42 gallon/day", "bbl/h": "42 gallon/hr",
    # Kinematic viscosity
    "sq ft/hr": "ft^2/hr", "sq ft/sec": "ft^2/s", "sq m/hr": "m^2/hr", "sq cm/sec (Stokes)": "stokes",
    "Centistokes": "centistokes", "m2/s": "m^2/s", "mm2/s": "mm^2/s", "cm2/s": "cm^2/s", "ft2/s": "ft^2/s",
    "ft2/h": "ft^2/hr", "m2/h": "m^2/hr",
    # Absolute viscosity
    "lb/sec-ft": "lb/(s ft)", "lb/hr-ft": "lb/(hr ft)", "lb[force]-sec/sq ft": "lbf s/ft^2",
    "Centipoises": "centipoise", "kg/hr-m": "kg/(hr m)", "Pa.s": "Pa s", "mPa.s": "mPa s", "poise": "poise",
    "lb/ft-s": "lb/(s ft)", "lb/ft-h": "lb/(hr ft)", "lbf-s/ft2": "lbf s/ft^2", "kg/m-h": "kg/(hr m)",
    "kg/m-s": "kg/(m s)",
    # Energy
    "Absolute Joules": "J", "KiloJoules": "kJ", "International Joules": "intjoule", "Calories": "cal_th",
    "KiloCalories": "kilo cal_th", "I.T. Calories": "cal_IT", "British Thermal Units": "btu",
    "Absolute KiloWatt-Hours": "kWh", "Horsepower-Hours": "hp hr", "Foot-Pounds[Force]": "ft lbf",
    "cu ft-lb[Force]/sq in.": "ft^3 lbf/in^2", "Liter Atmospheres": "liter atm", "Centigrade Heat Units": "chu",
    "MJ": "MJ", "GJ": "GJ", "Wh": "W hr", "MWh": "MW hr", "MMBtu": "1e6 btu", "ft-lbf": "ft lbf",
    "hp-h": "hp hr",
    # Power
    "Btu/min": "btu/min", "Btu/hr": "btu/hr", "ft-lb/sec": "ft lbf/s", "ft-lb/min": "ft lbf/min",
    "Horsepower": "hp", "Metric Horsepower": "metrichorsepower", "Watts (Absolute)": "W", "cal/sec": "cal_th/s",
    "I.T. cal/sec": "cal_IT/s", "joules (abs)/sec": "J/s", "kW": "kW", "MW": "MW", "MMBtu/h": "1e6 btu/hr",
    "kcal/h": "kilo cal_th/hr", "kcal(IT)/h": "kilo cal_IT/hr", "TR": "tonref", "PS": "metrichorsepower",
    # Specific energy
    "joules(abs)/g": "J/g", "joules(int)/g": "intjoule/g", "cal/g": "cal_th/g", "I.T. cal/g": "cal_IT/g",
    "Btu/lb": "btu/lb", "kJ/kg": "kJ/kg", "J/kg": "J/kg", "MJ/kg": "MJ/kg", "J/g": "J/g", "kcal/kg": "kilo cal_th/kg",
    # Specific energy per degree
    "joules(abs)/g-K": "J/(g K)", "joules(int)/g-K": "intjoule/(g K)", "cal/g-K": "cal_th/(g K)",
    "I.T. cal/g-K": "cal_IT/(g K)", "Btu/lb-\u00b0F": "btu/(lb degF)", "kJ/kg-K": "kJ/(kg K)",
    "J/kg-K": "J/(kg K)", "J/g-K": "J/(g K)", "kcal/kg-K": "kilo cal_th/(kg K)", "Btu/lb-R": "btu/(lb degR)",
    # Heat flux
    "Btu/hr-sq ft": "btu/(hr ft^2)", "cal/sec-sq cm": "cal_th/(s cm^2)", "kg-cal/hr-sq m": "kilo cal_th/(hr m^2)",
    "watts (abs)/sq cm": "W/cm^2", "joules (abs)/sec-sq m": "W/m^2", "W/m2": "W/m^2", "kW/m2": "kW/m^2",
    "W/cm2": "W/cm^2", "Btu/h-ft2": "btu/(hr ft^2)", "kcal/h-m2": "kilo cal_th/(hr m^2)",
    # Heat transfer coefficient
    "Btu/hr-sq ft-\u00b0F": "btu/(hr ft^2 degF)", "cal/sec-sq cm-K": "cal_th/(s cm^2 K)",
    "kg-cal/hr-sq m-K": "kilo cal_th/(hr m^2 K)", "watts (abs)/sq cm-K": "W/(cm^2 K)",
    "joules (abs)/sec-sq m-K": "W/(m^2 K)", "W/m2-K": "W/(m^2 K)", "kW/m2-K": "kW/(m^2 K)",
    "Btu/h-ft2-F": "btu/(hr ft^2 degF)", "kcal/h-m2-K": "kilo cal_th/(hr m^2 K)",
    # Thermal conductivity
    "Btu/hr-sq ft-\u00b0F per in.": "btu in/(hr ft^2 degF)", "Btu/hr-sq ft-\u00b0F per ft": "btu/(hr ft degF)",
    "cal/sec-sq cm-K per cm": "cal_th/(s cm K)", "kg-cal/hr-sq m-K per m": "kilo cal_th/(hr m K)",
    "watts (abs)/sq cm-K per cm": "W/(cm K)", "joules (abs)/sec-sq m-K per m": "W/(m K)", "W/m-K": "W/(m K)",
    "Btu/h-ft-F": "btu/(hr ft degF)", "Btu-in/h-ft2-F": "btu in/(hr ft^2 degF)",
    "kcal/h-m-K": "kilo cal_th/(hr m K)", "W/cm-K": "W/(cm K)",
    # Mass flow
    "kg/s": "kg/s", "kg/min": "kg/min", "kg/h": "kg/hr", "t/h": "tonne/hr", "t/d": "tonne/day", "lb/s": "lb/s",
    "lb/min": "lb/min", "lb/h": "lb/hr", "klb/h": "1000 lb/hr",
    # Velocity
    "m/s": "m/s", "km/h": "km/hr", "ft/s": "ft/s", "ft/min": "ft/min", "in/s": "in/s", "mph": "mph",
}
TEMPERATURES = {"\u00b0F": "tempF", "\u00b0C": "tempC", "\u00b0R": "tempR", "\u00b0K": "tempK"}

# Units GNU units defines otherwise, with the relative tolerance that covers it.
OTHERWISE = {
    "International Joules": (2e-4, "GNU units: 0.999998 J; here the US (1948) international joule, 1.000165 J"),
    "joules(int)/g": (2e-4, "the international joule, as above"),
    "joules(int)/g-K": (2e-4, "the international joule, as above"),
    "Centigrade Heat Units": (7e-4, "GNU units: 1 lb water by 1 degC in thermochemical calories; here 1.8 Btu (IT)"),
    "ft H2O at 39.2 F": (3e-5, "GNU units: water of 1000 kg/m3; here water at 39.2 degF, 999.972 kg/m3"),
    "inH2O": (3e-5, "water at 39.2 degF, as above"),
}
SKIPPED = {"Standard Gas Flow"}


def zel_json(zel, *args):
    return json.loads(subprocess.run([zel, *args, "--json"], check=True, capture_output=True, text=True).stdout)


def main():
    zel = sys.argv[1]
    quantities = zel_json(zel, "units", "--all")["properties"]
    failures, pairs = [], 0
    for q in quantities:
        if q in SKIPPED:
            continue
        listing = zel_json(zel, "units", q, "--all")
        names = listing["units"] + [u["name"] for u in listing.get("added", []) if not u["gauge"]]
        missing = [n for n in names if n not in GNU and n not in TEMPERATURES]
        if missing:
            failures.append(f"{q}: no GNU units name for {missing}")
            continue
        todo = list(itertools.product(names, names))
        value = 100 if q == "Temperature" else 1
        # GNU units, one process for the whole quantity: a "You have" and a "You want" line a pair.
        lines = []
        for a, b in todo:
            lines += ([f"{TEMPERATURES[a]}({value})", TEMPERATURES[b]] if a in TEMPERATURES
                      else [f"{value} {GNU[a]}", GNU[b]])
        out = subprocess.run(["units", "-t", "-d", "max"], input="\n".join(lines) + "\n", capture_output=True,
                             text=True).stdout.split("\n")
        for (a, b), gnu in zip(todo, out):
            mine = subprocess.run([zel, "convert", str(value), a, b, "--property", q, "--exact"], capture_output=True,
                                  text=True).stdout.strip()
            pairs += 1
            tol = max([1e-12] + [OTHERWISE[n][0] for n in (a, b) if n in OTHERWISE])
            try:
                x, y = float(mine), float(gnu)
            except ValueError:
                failures.append(f"{q}: {a} -> {b}: zel '{mine}', GNU units '{gnu}'")
                continue
            if abs(x - y) > tol * max(abs(x), abs(y), 1e-300) and not (abs(x) < 1e-12 and abs(y) < 1e-12):
                failures.append(f"{q}: {value} {a} -> {b}: zel {mine}, GNU units {gnu} (tolerance {tol:g})")
    for f in failures:
        print("FAIL", f)
    print(f"{pairs} pairs of units compared with GNU units; {len(failures)} disagreements")
    for n, (tol, why) in OTHERWISE.items():
        print(f"  {n}: within {tol:g} ({why})")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
