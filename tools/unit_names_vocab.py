#!/usr/bin/python3
"""The vocabulary of unit names, without zel: pint's registry (Debian 12's pint 0.19) beside the names engineers
write that pint lacks or defines otherwise, each with its reason; the catalogue's own entries as pint writes
them; where two definitions are in use, how far apart they are.

A Reading is the size of one unit in SI with its zero (a temperature scale's, a gauge pressure's atmosphere) and
the spreads of definitions it leans on. unit_names_ref.py reads names with this vocabulary.
"""
import dataclasses
import os
import re

import pint

UREG = pint.UnitRegistry()
ATM = 101325.0  # the atmosphere zel adds to a gauge pressure unless told otherwise

# Where two definitions of a unit are in use, the spread between them, why, and the definitions it spans (the check
# holds each spread to them): a reading that leans on one of these is compared within it.
SPREAD = {
    "water": (3e-5, "a water column with no temperature: conventional water (1000 kg/m3, pint, GNU units, NIST's "
                    "conventional mmH2O) or water at 4 °C (999.972 kg/m3, the catalogue's ft H2O at 39.2 F)",
              ("inch*water*g_0", "inch*water_39F*g_0")),
    "therm": (5e-6, "therm: 100,000 Btu (IT), 105.5055853 MJ; the EC therm 105.506 MJ; pint's 105.5056 MJ",
              ("1e5*Btu_it", "105.506e6*J", "therm")),
    "gas constant": (3e-11, "standard gas volumes: the gas constant N_A k, 8.31446261815324 J/(mol K) (pint), or "
                            "CODATA's 8.314462618 rounded", ("molar_gas_constant", "8.314462618*J/(mol*K)")),
    "intjoule": (3e-8, "international joule: the catalogue's 1.000165 J; pint's from its volt and ampere, "
                       "1.000165027 J", ("1.000165*J", "US_international_volt*US_international_ampere*second")),
}

# The SI unit of each of zel's quantities, as pint and as zel write it.
SI_UNITS = {
    "Length": ("m", "m"), "Area": ("m**2", "m2"), "Volume": ("m**3", "m3"), "Mass": ("kg", "kg"),
    "Density": ("kg/m**3", "kg/m3"), "Pressure": ("Pa", "Pa"), "Temperature": ("K", "K"),
    "Flow Rate": ("m**3/s", "m3/s"), "Kinematic Viscosity": ("m**2/s", "m2/s"), "Absolute Viscosity": ("Pa*s", "Pa.s"),
    "Energy": ("J", "J"), "Power": ("W", "W"), "Specific Energy": ("J/kg", "J/kg"),
    "Specific Energy per Degree": ("J/(kg*K)", "J/kg-K"), "Heat Flux": ("W/m**2", "W/m2"),
    "Heat Transfer Coefficient": ("W/(m**2*K)", "W/m2-K"), "Thermal Conductivity": ("W/(m*K)", "W/m-K"),
    "Mass Flow": ("kg/s", "kg/s"), "Velocity": ("m/s", "m/s"), "Standard Gas Flow": ("mol/s", "mol/s"),
}
SI = {q: pint_unit for q, (pint_unit, _) in SI_UNITS.items()}


@dataclasses.dataclass(frozen=True)
class Reading:
    dims: tuple           # ((base dimension, exponent), ...) sorted
    factor: float         # SI value of one unit (above its zero)
    offset: float = 0.0   # SI value of the unit's zero: a temperature scale's, a gauge pressure's atmosphere
    spread: frozenset = frozenset()  # keys of SPREAD it leans on

    def si(self, value):
        return value * self.factor + self.offset

    @property
    def tolerance(self):
        return max([1e-12] + [SPREAD[s][0] for s in self.spread])

    def times(self, other, exponent=1):
        dims = dict(self.dims)
        for d, e in other.dims:
            dims[d] = dims.get(d, 0) + e * exponent
        return Reading(tuple(sorted((d, e) for d, e in dims.items() if e)), self.factor * other.factor ** exponent,
                       0.0, self.spread | other.spread)

    def same(self, other, tol=None):
        """The same unit: same dimensions, size and zero, within the definitions' spread (or tol)."""
        tol = tol if tol is not None else max(self.tolerance, other.tolerance)
        return (self.dims == other.dims and abs(self.factor - other.factor) <= tol * abs(other.factor)
                and abs(self.offset - other.offset) <= tol * max(abs(self.offset), abs(other.offset), self.factor))


def of_pint(expr, spread=()):
    q = UREG.parse_expression(expr)
    base = q.to_base_units()
    dims = tuple(sorted((d, e) for d, e in dict(base.dimensionality).items()))
    if q._is_multiplicative:
        return Reading(dims, float(base.magnitude), 0.0, frozenset(spread))
    # a temperature scale: its degree, and its zero in kelvin
    degree = UREG.Quantity(1, "delta_" + str(q.units)).to_base_units().magnitude
    zero = UREG.Quantity(0, q.units).to_base_units().magnitude
    return Reading(dims, float(degree), float(zero), frozenset(spread))


def gauge(r):
    return dataclasses.replace(r, offset=ATM)


ONE = Reading((), 1.0)
G0 = of_pint("g_0")
ZEL_DIMS = {of_pint(expr).dims: q for q, expr in SI.items()}
PRESSURE = of_pint("Pa").dims
HTC, LENGTH = of_pint(SI["Heat Transfer Coefficient"]).dims, of_pint("m").dims
# The quantities a force makes: a mass in place of the force (kg/cm2) is read as its weight.
BY_FORCE = {of_pint(SI[q]).times(G0, -1).dims for q in ("Pressure", "Energy", "Power", "Absolute Viscosity")}

INTJ = "US_international_volt*US_international_ampere*second"  # the international joule, from pint's volt and ampere
NM3 = "atm*m**3/(molar_gas_constant*273.15*kelvin)"  # normal cubic metre: 0 °C, 1 atm
SM3 = "atm*m**3/(molar_gas_constant*288.15*kelvin)"  # standard cubic metre: 15 °C, 1 atm
SCF = "14.696*psi*ft**3/(molar_gas_constant*(459.67+60)/1.8*kelvin)"  # standard cubic foot: 60 °F, 14.696 psia
ACRE = "43560*ft**2"  # of international feet, as GNU units (pint: the US survey acre)


def gas(expr):
    """A standard gas volume's amount, which leans on the gas constant."""
    return (expr, "gas constant")


# Names pint lacks or reads otherwise, letter case as written; each is what engineers mean by it.
ATOMS = {
    # pint's Btu is ISO 31's rounded 1055.056 J; engineering, NIST SP 811 and GNU units use the IT Btu
    "Btu": "Btu_it", "BTU": "Btu_it", "btu": "Btu_it", "MMBtu": "1e6*Btu_it", "MMBTU": "1e6*Btu_it",
    "MBH": "1e3*Btu_it/hour",  # M for a thousand, as in Mscf: thousands of Btu an hour
    "therm": ("1e5*Btu_it", "therm"), "therms": ("1e5*Btu_it", "therm"), "thm": ("1e5*Btu_it", "therm"),
    "TR": "12e3*Btu_it/hour",  # ton of refrigeration (pint: teramolar gas constant)
    "PS": "metric_horsepower",  # pint: petasiemens
    # the 42 gal barrel of oil, as refineries mean it (pint: the 31.5 gal liquid barrel)
    "bbl": "oil_barrel", "barrel": "oil_barrel", "barrels": "oil_barrel",
    "mil": "1e-3*inch", "mils": "1e-3*inch",  # a thousandth of an inch (pint: the angular mil)
    "MT": "metric_ton",  # pint: megatesla
    "TPH": "metric_ton/hour",  # tonnes an hour, as process plants write it
    "psf": "lbf/ft**2",
    "gpm": "gallon/minute", "gph": "gallon/hour", "lpm": "liter/minute", "fpm": "ft/minute",
    "cfm": "ft**3/minute", "cfs": "ft**3/s", "cfh": "ft**3/hour", "cft": "ft**3",  # pint: cft a centifoot
    "bpd": "oil_barrel/day", "bph": "oil_barrel/hour",
    "lbm": "lb", "gm": "g", "gms": "g", "kgs": "kg", "lbs": "lb", "Lt": "liter", "Lts": "liter",
    "Pas": "Pa*s", "mPas": "mPa*s",  # pint: the plural of pascal
    "Nm3": gas(NM3), "Sm3": gas(SM3), "scf": gas(SCF), "MMscf": gas("1e6*" + SCF),
    "scfm": gas(SCF + "/minute"), "scfh": gas(SCF + "/hour"), "scfd": gas(SCF + "/day"),
    "MMscfd": gas("1e6*" + SCF + "/day"), "MMSCFD": gas("1e6*" + SCF + "/day"),
    "hph": "hp*hour", "acre": ACRE, "acres": ACRE, "klb": "1e3*lb",  # klb: the steam tables' thousand pounds
}
# Symbols of temperature: a scale's point alone, a difference inside a compound (kJ/kg-C). pint reads C, F and R as
# coulomb, farad and the gas constant.
TEMPERATURES = {
    "°F": "F", "F": "F", "degF": "F", "°C": "C", "C": "C", "degC": "C", "°R": "R", "R": "R", "degR": "R",
    "°K": "K", "K": "K", "degK": "K", "Celsius": "C", "Fahrenheit": "F", "Rankine": "R",
}
SCALES = {"F": ("degF", "delta_degF"), "C": ("degC", "delta_degC"), "R": ("degR", "degR"), "K": ("K", "K")}
# Names that mean two sizes in use: a thousand (M as in MBH, Mscf) or a million (SI mega) Btu.
AMBIGUOUS = {"MBtu": ("1e3*Btu_it", "1e6*Btu_it"), "MBTU": ("1e3*Btu_it", "1e6*Btu_it")}
# Qualifiers written after a unit: gal(US), kcal(IT), W (Abs) ...
QUALIFIED = {
    ("gal", "imp"): "imperial_gallon", ("cal", "IT"): "cal_it", ("kcal", "IT"): "kcal_it",
    ("calories", "IT"): "cal_it", ("bbl", "42"): "oil_barrel", ("joules", "int"): INTJ, ("j", "int"): INTJ,
    ("Ounces", "Troy"): "troy_ounce", ("Pound", "Troy"): "troy_pound", ("Tons", "Short"): "short_ton",
    ("Tons", "Long"): "long_ton",
}
QUALIFIED_LOWER = {(n.lower(), q.lower()): e for (n, q), e in QUALIFIED.items()}
NEUTRAL = {"US", "abs", "Abs", "Absolute", "Avoir", "Oil", "Stokes", "42"}

# Phrases read as one unit, word case ignored; water and mercury columns with their temperature.
LEN_WORDS = r"(mm|millimet(?:er|re)s?|cm|centimet(?:er|re)s?|m|met(?:er|re)s?|in\.?|inch(?:es)?|ft|feet|foot)"
COLUMN = (r"(?<![A-Za-z])" + LEN_WORDS + r"\s*(?:of\s+)?(H2O|WC|W\.C\.|water|Hg|mercury)"
           r"(?:\s+at\s+([\d.]+)\s*°?\s*([CF]))?")
# The fluid of a column at the temperature it names: a column of water or mercury with none is conventional.
FLUIDS = {("water", None): "water", ("water", "39.2F"): "water_39F", ("water", "4C"): "water_39F",
           ("water", "60F"): "water_60F", ("Hg", None): "Hg", ("Hg", "0C"): "Hg", ("Hg", "32F"): "Hg",
           ("Hg", "60F"): "Hg_60F"}
COLUMN_LEN = {"mm": "mm", "cm": "cm", "m": "m", "in": "inch", "inch": "inch", "inches": "inch", "ft": "ft",
               "feet": "ft", "foot": "ft", "millimet": "mm", "centimet": "cm", "met": "m"}
PHRASES = [
    (r"ton(?:s)? of refrigeration", "12e3*Btu_it/hour"), (r"metric (?:hp|horsepower)", "metric_horsepower"),
    (r"metric tons?|metric tonnes?", "metric_ton"), (r"(?:imperial|imp\.?) gal(?:lon)?s?", "imperial_gallon"),
    (r"I\.T\. cal(?:orie)?s?", "cal_it"), (r"kg-cal", "kilocalorie"), (r"(?:lb|pounds?)\[force\]", "lbf"),
    (r"fluid ounces?", "fluid_ounce"), (r"British thermal units?", "Btu_it"),
    (r"international joules?", (INTJ, "intjoule")),
    (r"(?:degrees?|deg) (Celsius|Fahrenheit|Rankine)", None),
]


def column(m):
    length = m.group(1).lower().rstrip(".")
    length = COLUMN_LEN.get(length) or COLUMN_LEN[re.sub(r"(er|re)s?$", "", length)]
    fluid = "Hg" if m.group(2).lower() in ("hg", "mercury") else "water"
    fluid = FLUIDS.get((fluid, m.group(3) and m.group(3) + m.group(4).upper()))
    spread = ["water"] if fluid == "water" else []
    return fluid and of_pint(f"{length}*{fluid}*g_0", spread)


def _constants():
    """pint's physical constants (c, e, k, R ...): no datasheet writes them as units."""
    out = set()
    with open(os.path.join(os.path.dirname(pint.__file__), "constants_en.txt"), encoding="utf-8") as f:
        for line in f:
            parts = [p.strip() for p in line.split("#")[0].split("=")]
            if len(parts) > 1 and parts[0] != "standard_atmosphere":
                out |= {parts[0]} | {p for p in parts[2:] if p != "_"}
    return out


CONSTANTS = _constants()
# The units that take SI prefixes on datasheets; pint puts them on any unit (a mega-inch in gal/Min), which none
# writes.
METRIC = {"meter", "gram", "liter", "pascal", "bar", "joule", "watt", "watt_hour", "calorie", "international_calorie",
          "newton", "second", "mole", "kelvin", "poise", "stokes", "dyne", "metric_ton", "hertz", "erg", "force_gram",
          "ampere", "volt", "ohm", "siemens", "tesla", "gauss", "molar", "year"}
def atom_value(value):
    expr, spread = value if isinstance(value, tuple) else (value, ())
    return of_pint(expr, [spread] if spread else [])


# The catalogue's own entries by their display names, as pint writes each (the page's units, not parsed).
CATALOGUE = {
    # Length
    "Inches": "inch", "Feet": "ft", "Yards": "yard", "Miles": "mile", "Microns": "micron", "Millimeters": "mm",
    "Centimeters": "cm", "Meters": "m", "Kilometers": "km",
    # Area
    "Square Inches": "inch**2", "Square Feet": "ft**2", "Square Yards": "yard**2", "Acres": ACRE,
    "Square Centimeters": "cm**2", "Square Meters": "m**2",
    # Volume
    "Fluid Ounces (US)": "fluid_ounce", "Quarts (US)": "quart", "Gallons (US)": "gallon",
    "Imperial Gallons": "imperial_gallon", "Barrels (Oil)": "oil_barrel", "Cubic Inches": "inch**3",
    "Cubic Feet": "ft**3", "Cubic Yards": "yard**3", "Liters": "liter", "Cubic Centimeters": "cm**3",
    "Cubic Meters": "m**3",
    # Mass
    "Grains": "grain", "Ounces (Avoir)": "ounce", "Pound (Avoir)": "lb", "Ounces (Troy)": "troy_ounce",
    "Pound (Troy)": "troy_pound", "Tons (Short)": "short_ton", "Tons (Long)": "long_ton", "Grams": "g",
    "Kilograms": "kg", "Metric Tons": "metric_ton",
    # Density
    "g/cu cm": "g/cm**3", "lb/cu in.": "lb/inch**3", "lb/cu ft": "lb/ft**3", "lb/gal (US)": "lb/gallon",
    "kg/cu m": "kg/m**3",
    # Pressure
    "dynes/sq cm": "dyne/cm**2", "Bars": "bar", "Atmospheres": "atm", "kg/sq cm": "kgf/cm**2",
    "mm Hg at 0 C": "mm*Hg*g_0", "in. Hg at 32 F": "inch*Hg*g_0", "lb[force]/sq in.": "psi",
    "ft H2O at 39.2 F": "ft*water_39F*g_0", "Pascals": "Pa",
    # Temperature
    "°F": "degF", "°C": "degC", "°R": "degR", "°K": "K",
    # Flow rate
    "gal(US)/min": "gallon/minute", "gal(US)/hr": "gallon/hour", "cu ft/sec": "ft**3/s", "cu ft/min": "ft**3/minute",
    "bbl(42)/hr": "oil_barrel/hour", "bbl(42)/day": "oil_barrel/day", "liters/sec": "liter/s",
    "cu m/hr": "m**3/hour",
    # Kinematic viscosity
    "sq ft/hr": "ft**2/hour", "sq ft/sec": "ft**2/s", "sq m/hr": "m**2/hour", "sq cm/sec (Stokes)": "stokes",
    "Centistokes": "centistokes",
    # Absolute viscosity
    "lb/sec-ft": "lb/(s*ft)", "lb/hr-ft": "lb/(hour*ft)", "lb[force]-sec/sq ft": "lbf*s/ft**2",
    "Centipoises": "centipoise", "kg/hr-m": "kg/(hour*m)",
    # Energy
    "Absolute Joules": "J", "KiloJoules": "kJ", "International Joules": (INTJ, "intjoule"), "Calories": "calorie",
    "KiloCalories": "kilocalorie", "I.T. Calories": "cal_it", "British Thermal Units": "Btu_it",
    "Absolute KiloWatt-Hours": "kWh", "Horsepower-Hours": "hp*hour", "Foot-Pounds[Force]": "ft*lbf",
    "cu ft-lb[Force]/sq in.": "ft**3*lbf/inch**2", "Liter Atmospheres": "liter*atm",
    "Centigrade Heat Units": "1.8*Btu_it",  # a pound of water by a degree Celsius; pint has no name for it
    # Power
    "Btu/min": "Btu_it/minute", "Btu/hr": "Btu_it/hour", "ft-lb/sec": "ft*lbf/s", "ft-lb/min": "ft*lbf/minute",
    "Horsepower": "hp", "Metric Horsepower": "metric_horsepower", "Watts (Absolute)": "W", "cal/sec": "calorie/s",
    "I.T. cal/sec": "cal_it/s", "joules (abs)/sec": "J/s",
    # Specific energy
    "joules(abs)/g": "J/g", "joules(int)/g": (INTJ + "/g", "intjoule"), "cal/g": "calorie/g",
    "I.T. cal/g": "cal_it/g", "Btu/lb": "Btu_it/lb",
    # Specific energy per degree
    "joules(abs)/g-K": "J/(g*K)", "joules(int)/g-K": (INTJ + "/(g*K)", "intjoule"), "cal/g-K": "calorie/(g*K)",
    "I.T. cal/g-K": "cal_it/(g*K)", "Btu/lb-°F": "Btu_it/(lb*delta_degF)",
    # Heat flux
    "Btu/hr-sq ft": "Btu_it/(hour*ft**2)", "cal/sec-sq cm": "calorie/(s*cm**2)",
    "kg-cal/hr-sq m": "kilocalorie/(hour*m**2)", "watts (abs)/sq cm": "W/cm**2", "joules (abs)/sec-sq m": "W/m**2",
    # Heat transfer coefficient
    "Btu/hr-sq ft-°F": "Btu_it/(hour*ft**2*delta_degF)", "cal/sec-sq cm-K": "calorie/(s*cm**2*K)",
    "kg-cal/hr-sq m-K": "kilocalorie/(hour*m**2*K)", "watts (abs)/sq cm-K": "W/(cm**2*K)",
    "joules (abs)/sec-sq m-K": "W/(m**2*K)",
    # Thermal conductivity: a coefficient "per" a thickness
    "Btu/hr-sq ft-°F per in.": "Btu_it*inch/(hour*ft**2*delta_degF)",
    "Btu/hr-sq ft-°F per ft": "Btu_it/(hour*ft*delta_degF)",
    "cal/sec-sq cm-K per cm": "calorie/(s*cm*K)", "kg-cal/hr-sq m-K per m": "kilocalorie/(hour*m*K)",
    "watts (abs)/sq cm-K per cm": "W/(cm*K)", "joules (abs)/sec-sq m-K per m": "W/(m*K)",
}
# The page's own aliases that pint and GNU units read as another unit or not at all, with what the page means.
LEGACY = {
    "Btu/m": "Btu_it/minute", "ft-lb/m": "ft*lbf/minute",  # m for minute, beside Btu/min on the page's list
}


def catalogue(name):
    value = CATALOGUE.get(name) or LEGACY.get(name)
    return value and atom_value(value)
