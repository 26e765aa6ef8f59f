#!/usr/bin/python3
"""The unit names of datasheets, each with what it means in pint's terms: the names engineers write (from
datasheets, plant historians and the two references' definitions), every SI prefix on the SI units of each
quantity in symbol and full-name form, compound units written with each product sign and exponent form, and
every per-time unit with each spelling of its time base.

datasheet()    [(name, pint expression, gauge)], no name twice
MUST_REFUSE    names that mean two units or none, with why
"""
import itertools

from unit_names_vocab import INTJ, NM3, SCF, SM3

# Names from datasheets and plant historians: name -> pint expression; a trailing "|g" marks a gauge pressure.
NAMED = {
    "KPa": "kPa", "KPA": "kPa", "KW": "kW", "kPaG": "kPa|g", "GPa": "GPa", "GW": "GW", "kN/m2": "kN/m**2",
    "mmH2O": "mm*water*g_0", "mm H2O": "mm*water*g_0", "mmWC": "mm*water*g_0", "mH2O": "m*water*g_0",
    "m H2O": "m*water*g_0", "cmH2O": "cm*water*g_0", "inWC": "inch*water*g_0", "in WC": "inch*water*g_0",
    "in H2O": "inch*water*g_0", "ftH2O": "ft*water*g_0", "ft H2O": "ft*water*g_0", "inHg": "inch*Hg*g_0",
    "cmHg": "cm*Hg*g_0", "psf": "lbf/ft**2", "Gcal/h": "Gcal/hour", "MBH": "1e3*Btu_it/hour", "therm": "1e5*Btu_it",
    "MMBtu/h": "1e6*Btu_it/hour", "MMBtu/hr": "1e6*Btu_it/hour", "kBtu/h": "1e3*Btu_it/hour",
    "g/s": "g/s", "kg/sec": "kg/s", "cm/s": "cm/s", "m/sec": "m/s", "km/hr": "km/hour", "m3/min": "m**3/minute",
    "Nm3/min": NM3 + "/minute", "m3/hr": "m**3/hour", "MT/h": "metric_ton/hour", "TPH": "metric_ton/hour",
    "psi a": "psi", "psi g": "psi|g", "psia": "psi", "psig": "psi|g", "bar(g)": "bar|g", "bar(a)": "bar",
    "barg": "bar|g", "bara": "bar", "lbf/in2": "psi", "lb/in2": "psi", "lbf/ft2": "lbf/ft**2",
    "meter": "m", "meters": "m", "metre": "m", "metres": "m", "inch": "inch", "inches": "inch", "foot": "ft",
    "feet": "ft", "yard": "yard", "mile": "mile", "kelvin": "K", "Celsius": "degC", "celsius": "degC",
    "Fahrenheit": "degF", "Rankine": "degR", "degree Celsius": "degC", "degrees Fahrenheit": "degF",
    "watt": "W", "watts": "W", "kilowatt": "kW", "horsepower": "hp", "joule": "J", "calorie": "calorie",
    "kilocalorie": "kilocalorie", "pascal": "Pa", "bar": "bar", "bars": "bar", "atmosphere": "atm",
    "pound": "lb", "pounds": "lb", "tonne": "metric_ton", "tonnes": "metric_ton", "metric ton": "metric_ton",
    "gallon": "gallon", "gallons": "gallon", "barrel": "oil_barrel", "barrels": "oil_barrel",
    "cubic foot": "ft**3", "cubic feet": "ft**3", "British thermal unit": "Btu_it", "centipoise": "centipoise",
    "poise": "poise", "stokes": "stokes", "centistokes": "centistokes",
    "m³": "m**3", "m^3": "m**3", "kg/m³": "kg/m**3", "kg/m^3": "kg/m**3", "kg/cm²": "kgf/cm**2",
    "ft·lb/s": "ft*lbf/s", "cal/(g·K)": "calorie/(g*K)", "μm": "um", "µm": "um", "um": "um",
    "kcal(IT)/h": "kcal_it/hour", "kcal/s": "kilocalorie/s", "ML": "megaliter", "Mm": "megameter",
    "ug": "ug", "mPa": "mPa", "lb/day": "lb/day", "at": "technical_atmosphere", "ksi": "ksi",
    "kg·m^-3": "kg/m**3", "kg·m⁻³": "kg/m**3", "W·m⁻²·K⁻¹": "W/(m**2*K)", "W m^-1 K^-1": "W/(m*K)",
    "m³/h": "m**3/hour", "m³·s⁻¹": "m**3/s", "J·kg⁻¹·K⁻¹": "J/(kg*K)",
    "kg/m3": "kg/m**3", "kg/h": "kg/hour", "Nm3/h": NM3 + "/hour", "Sm3/d": SM3 + "/day",
    "MMscfd": "1e6*" + SCF + "/day", "kmol/h": "kmol/hour",
    "kilograms per hour": "kg/hour", "kilogram per hour": "kg/hour", "cubic metres per hour": "m**3/hour",
    "cubic meters per hour": "m**3/hour", "metres per second": "m/s", "meters per second": "m/s",
    "kilometres per hour": "km/hour", "gallons per minute": "gallon/minute", "pounds per hour": "lb/hour",
    "kilojoules per kilogram": "kJ/kg", "watts per square metre": "W/m**2", "watts per square meter": "W/m**2",
    "watts per metre kelvin": "W/(m*K)", "watts per meter kelvin": "W/(m*K)",
    "kilograms per cubic metre": "kg/m**3", "kilograms per cubic meter": "kg/m**3",
    "pounds per square inch": "psi", "pounds per cubic foot": "lb/ft**3", "tonnes per hour": "metric_ton/hour",
    "litres per minute": "liter/minute", "liters per minute": "liter/minute", "cubic feet per minute": "ft**3/minute",
    "barrels per day": "oil_barrel/day", "kilocalories per hour": "kilocalorie/hour",
    "British thermal units per hour": "Btu_it/hour", "inches of water": "inch*water*g_0",
    "millimetres of mercury": "mm*Hg*g_0", "feet of water": "ft*water*g_0",
}
MUST_REFUSE = {
    "kg/m^-3": "kg·m³ (an exponent read with its sign): no quantity",
    "MM": "mm or Mm", "M": "mega, molar or a thousand, never metres", "G": "giga or gauss, never grams",
    "T": "tera or tesla, never tonnes", "MPA": "MPa or mPa", "Mw": "MW or mW", "mw": "MW or mW",
    "MBtu": "a thousand Btu (M as in MBH) or a million (mega)",
}

PREFIXES = [("T", "tera"), ("G", "giga"), ("M", "mega"), ("k", "kilo"), ("h", "hecto"), ("d", "deci"),
            ("c", "centi"), ("m", "milli"), ("u", "micro"), ("µ", "micro"), ("μ", "micro"), ("n", "nano")]
# SI units of each quantity: symbol with {p} for the prefix, full names with {P}, pint with {P}.
SI_FORMS = [
    ("{p}m", ["{P}meter", "{P}metre"], "{P}meter"),
    ("{p}m2", ["square {P}meter", "square {P}metre"], "{P}meter**2"),
    ("{p}m3", ["cubic {P}meter", "cubic {P}metre"], "{P}meter**3"),
    ("{p}L", ["{P}liter", "{P}litre"], "{P}liter"),
    ("{p}g", ["{P}gram"], "{P}gram"),
    ("{p}Pa", ["{P}pascal"], "{P}pascal"),
    ("{p}N/m2", [], "{P}newton/meter**2"),
    ("{p}J", ["{P}joule"], "{P}joule"),
    ("{p}Wh", ["{P}watt-hour", "{P}watt hour"], "{P}watt*hour"),
    ("{p}W", ["{P}watt"], "{P}watt"),
    ("{p}K", ["{P}kelvin"], "{P}kelvin"),
    ("{p}Pa.s", [], "{P}pascal*second"),
    ("{p}J/kg", [], "{P}joule/kilogram"),
    ("{p}J/kg-K", [], "{P}joule/(kilogram*kelvin)"),
    ("{p}W/m2", [], "{P}watt/meter**2"),
    ("{p}W/m2-K", [], "{P}watt/(meter**2*kelvin)"),
    ("{p}W/m-K", [], "{P}watt/(meter*kelvin)"),
    ("{p}g/s", [], "{P}gram/second"),
    ("{p}m/s", [], "{P}meter/second"),
    ("{p}m3/s", [], "{P}meter**3/second"),
    ("{p}L/s", [], "{P}liter/second"),
    ("{p}mol/s", [], "{P}mole/second"),
]
# Compound units, written below with each product sign and exponent form.
COMPOUNDS = {
    "W/m2-K": "W/(m**2*K)", "kW/m2-K": "kW/(m**2*K)", "W/m-K": "W/(m*K)", "kW/m-K": "kW/(m*K)",
    "kJ/kg-K": "kJ/(kg*K)", "J/kg-K": "J/(kg*K)", "Btu/h-ft2-F": "Btu_it/(hour*ft**2*delta_degF)",
    "Btu/lb-F": "Btu_it/(lb*delta_degF)", "Btu-in/h-ft2-F": "Btu_it*inch/(hour*ft**2*delta_degF)",
    "Btu/h-ft-F": "Btu_it/(hour*ft*delta_degF)", "kcal/h-m2-K": "kilocalorie/(hour*m**2*K)",
    "kcal/kg-K": "kilocalorie/(kg*K)", "Pa-s": "Pa*s", "mPa-s": "mPa*s", "N-s/m2": "N*s/m**2", "ft-lbf": "ft*lbf",
    "ft-lbf/s": "ft*lbf/s", "N-m": "N*m", "kW-h": "kW*hour", "kg/m-s": "kg/(m*s)", "lb/ft-h": "lb/(ft*hour)",
    "kW/m2": "kW/m**2", "Btu/h-ft2": "Btu_it/(hour*ft**2)", "kg/m3": "kg/m**3", "lb/ft3": "lb/ft**3",
    "kg/cm2": "kgf/cm**2", "lbf/in2": "psi", "kN/m2": "kN/m**2", "m3/h": "m**3/hour", "ft3/min": "ft**3/minute",
    "cm2/s": "cm**2/s", "mm2/s": "mm**2/s",
}
# Units by a time: what comes before the slash, and each spelling of the time.
PER_TIME = {
    "m3": "m**3", "L": "liter", "ft3": "ft**3", "gal": "gallon", "bbl": "oil_barrel", "kg": "kg", "g": "g",
    "t": "metric_ton", "lb": "lb", "klb": "1e3*lb", "Nm3": NM3, "Sm3": SM3, "scf": SCF, "kmol": "kmol",
    "mol": "mol", "m": "m", "km": "km", "ft": "ft", "cm": "cm", "mm": "mm", "kcal": "kilocalorie", "kJ": "kJ",
    "MJ": "MJ", "Btu": "Btu_it", "MMBtu": "1e6*Btu_it", "J": "J", "Gcal": "Gcal",
}
TIMES = {"s": "second", "sec": "second", "min": "minute", "h": "hour", "hr": "hour", "d": "day", "day": "day"}
_SUPERSCRIPT = {"2": "²", "3": "³"}


def _plural(name):
    return name + ("s" if not name.endswith(("s", "x")) else "")


def _prefixed():
    for sym, fulls, expr in SI_FORMS:
        if sym == "{p}K":  # kelvins take no prefix in zel: a temperature of a process is never a kilokelvin
            continue
        for p, full in PREFIXES:
            # hecto as a symbol only in hPa and hL: hg or hm would be misread more often than meant
            if p != "h" or sym in ("{p}Pa", "{p}L"):
                yield sym.format(p=p), expr.format(P=full)
            for f in fulls:
                yield f.format(P=full), expr.format(P=full)
                yield _plural(f.format(P=full)), expr.format(P=full)


def _written(compound):
    """A compound with each product sign, exponent form and parentheses around its denominator."""
    def exponents(s, style):
        out, prev = [], ""
        for c in s:
            out.append(style(c) if c in "23" and prev.isalpha() else c)
            prev = c
        return "".join(out)
    forms = {compound.replace("-", sep) for sep in ("-", ".", "·", "*", " ")}
    forms |= {exponents(compound.replace("-", "·"), style) for style in (lambda c: "^" + c, _SUPERSCRIPT.get)}
    num, _, den = compound.partition("/")
    if "-" in den:
        forms |= {f"{num}/({den.replace('-', sep)})" for sep in ("·", " ", "*")}
    return sorted(forms)


def datasheet():
    names = dict(NAMED)
    names.update(_prefixed())
    for c, expr in COMPOUNDS.items():
        for form in _written(c):
            names.setdefault(form, expr)
    for (num, nexpr), (t, texpr) in itertools.product(PER_TIME.items(), TIMES.items()):
        names.setdefault(f"{num}/{t}", f"({nexpr})/{texpr}")
    out = []
    for name, expr in names.items():
        expr, _, marker = expr.partition("|")
        out.append((name, expr, marker == "g"))
    return out
