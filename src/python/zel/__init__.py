"""ZEL Assistant's engine in Python: unit conversion with the Units page's factors and IAPWS-IF97 steam states,
vectorised over NumPy arrays.

Each function takes a real number (an int, a float, a NumPy integer or float, Decimal, Fraction) or an array of
them (any shape; arrays broadcast against each other) and returns a float, or an array of the broadcast shape.
Anything else (a bool, a string, a complex number, a date) raises TypeError naming the argument. Names and words are
taken as the zel command takes them; bad values raise ValueError with zel's reason, naming the Python argument
(to_unit, atm, flow_unit ...) where zel names its option. Inside an array, a value that is refused, or whose
computation the engine trapped (an overflow, a division by zero), becomes NaN, and the call warns once, naming how
many and why. The work runs without the GIL, so threads (dask's threaded scheduler) compute side by side, and
Ctrl+C ends a long call at once.

>>> import zel
>>> zel.convert(12, "in", "ft")
0.999996
>>> zel.convert([1, 2], "bar", "psi")
array([14.504, 29.008])
>>> zel.convert(100, "kPa", "psi", exact=True)
14.50377377302092
>>> zel.convert(12, "in", "ft", text=True)
'0.999996'
>>> round(float(zel.if97.state(p=10, h=3000)["T"]), 6)
643.486114
"""
import numpy as np

from . import _zel
from . import if97
from . import _args

__all__ = ["convert", "units", "if97", "steam", "pdrop"]


def convert(value, from_unit, to_unit, property=None, *, exact=False, digits=None, text=False, atm=None,
            rounded=True):
    """Convert value from from_unit to to_unit, as `zel convert` does.

    Units are named as zel takes them: the Units page's names and aliases, symbols (psi, bar, cP, gpm ...) and
    the units beyond the page's (kPa, kW, kg/m3, psig, kg/h, Nm3/h ...); `units()` lists them. property names the
    property when from_unit alone would pick another. Without exact or digits a pair of the page's units is the
    Units page's answer and any other unit converts by its definition (the page's tables' factors or the
    definitions, and the number the page shows: fifteen significant digits, as `zel convert --json` gives it;
    text=True gives the page's own text; rounded=False gives the product unrounded, at the speed of a NumPy
    multiply). exact=True takes every factor from its definition (the nearest double, in full); digits=N rounds
    that to N significant digits. atm is the atmosphere of a gauge pressure (1 atm when None), as zel convert --atm
    takes it: a pressure with its unit ("14.2 psia"), or a number in the gauge unit's absolute unit; only a pair with
    a gauge unit takes it.

    >>> convert(-40, "C", "F")
    -40.0
    >>> convert(0, "psig", "kPa", exact=True, atm="90 kPa")
    90.0
    >>> convert([[1], [2]], "MW", "hp").shape
    (2, 1)
    """
    from_unit, to_unit = _args.name(from_unit, "from_unit"), _args.name(to_unit, "to_unit")
    property = _args.name(property, "property", optional=True)
    exact, as_text, rounded = _args.flag(exact, "exact"), _args.flag(text, "text"), _args.flag(rounded, "rounded")
    if digits is not None:
        if not isinstance(digits, (int, np.integer)) or isinstance(digits, bool):
            raise TypeError(f"digits must be a whole number from 1 to 17 or None, not {type(digits).__name__}")
        if not 1 <= digits <= 17:
            raise ValueError("digits must be a whole number from 1 to 17")
    atm = _args.pressure(atm, "atm")
    scalar = np.ndim(value) == 0
    array = _args.numbers(value, "value")
    out, count, why = _zel.convert(np.ascontiguousarray(array).reshape(-1), from_unit, to_unit, property,
                                   exact, int(digits or 0), as_text, atm, rounded)
    _args.refused(count, why, "value", "values")
    if as_text:
        texts = np.array(out, dtype=object).reshape(array.shape)
        return texts.item() if scalar else texts
    result = np.asarray(out).reshape(array.shape)
    return float(result) if scalar else result


def steam(mode, first, second=None, *, temperature_unit="F", pressure_unit="psia", units="english", atm=None):
    """The Steam page's calculation, as `zel steam` makes it: "pressure" (first is the pressure), "temperature"
    (first is the temperature) or "superheated" (first the temperature, second the pressure).

    Words and units as `zel steam` takes them, letter case and blanks ignored (F, C, R, K; psia, psig, bar, barg,
    kPa ...; english, si or metric output). atm, for a gauge pressure_unit only, as zel steam --atm takes it: a number
    in the unit's absolute unit (psia for psig), or a pressure with its unit ("101.3 kPa").
    Returns a dict of arrays in the page's output units, as the page shows them: "saturation" (the number of its
    sentence: the saturation temperature, or the pressure for "temperature"), and "h", "rho", "cp", "mu", "k" each
    with "_liquid" and "_vapor" (NaN where the page shows "T > Tsat" or "T < Tsat"). A value the page refuses (out of
    its range), or whose calculation the engine trapped, gives NaN everywhere in its place, with one warning.

    >>> float(steam("pressure", 14.696)["saturation"])
    212.0
    >>> steam("superheated", [650, 700], 250)["h_vapor"].shape
    (2,)
    """
    mode = _args.name(mode, "mode")
    shape, values = _args.flat(first=first) if second is None else _args.flat(first=first, second=second)
    columns, count, why = _zel.steam(mode, values[0], values[1] if len(values) > 1 else None,
                                     _args.name(temperature_unit, "temperature_unit"),
                                     _args.name(pressure_unit, "pressure_unit"), _args.name(units, "units"),
                                     _args.pressure(atm, "atm"))
    _args.refused(count, why, "value", "values")
    return _args.shaped(columns, shape)


def pdrop(id, flow, density, viscosity, *, material=None, roughness=None, id_unit="inches", flow_unit="lb/hr",
          density_unit="lb/cft", viscosity_unit="Centipoises", velocity_unit="ft/s", pdrop_unit="psi/100 ft"):
    """The Pressure Drop page's pass, as `zel pdrop` makes it, over arrays of its four numbers.

    Returns a dict of arrays "velocity", "pressure_drop", "reynolds" and "friction_factor", as the page shows them.
    roughness (feet) goes with no material or with material "User Defined". A set of values the page refuses, or
    whose pass the engine trapped (a pipe too narrow to divide by, a drop past the double range: the page shows 0s
    there, zel no answer), gives NaN, with one warning.

    >>> round(float(pdrop(2, 10000, 62.4, 1, material="Commercial Pipe")["pressure_drop"]), 3)
    0.429
    """
    shape, flat = _args.flat(id=id, flow=flow, density=density, viscosity=viscosity)
    names = dict(id_unit=id_unit, flow_unit=flow_unit, density_unit=density_unit, viscosity_unit=viscosity_unit,
                 velocity_unit=velocity_unit, pdrop_unit=pdrop_unit)
    columns, count, why = _zel.pdrop(*flat, _args.name(material, "material", optional=True),
                                     None if roughness is None else _args.number(roughness, "roughness"),
                                     *[_args.name(v, what) for what, v in names.items()])
    _args.refused(count, why, "set of values", "sets of values")
    return _args.shaped(columns, shape)


def units(property=None):
    """The twenty properties, or the units of one (the Units page's, then those zel adds).

    >>> units()[:3]
    ['Length', 'Area', 'Volume']
    >>> "kPa" in units("pressure")
    True
    """
    return _zel.units(_args.name(property, "property", optional=True))
