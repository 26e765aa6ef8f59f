"""ZEL Assistant's engine in Python: unit conversion with the Units page's factors and IAPWS-IF97 steam states,
vectorised over NumPy arrays.

Each function takes a number or anything NumPy makes an array of (any shape; arrays broadcast against each other)
and returns a float, or an array of the broadcast shape. Bad arguments raise ValueError with the message the zel
command prints; inside an array, a value that is refused becomes NaN, and the call warns once, naming how many
and why.

>>> import zel
>>> zel.convert(12, "in", "ft")
0.999996
>>> zel.convert([1, 2], "kPa", "psi")
array([0.14504, 0.29008])
>>> zel.convert(100, "kPa", "psi", exact=True)
14.50377377302092
>>> zel.convert(12, "in", "ft", text=True)
'0.999996'
>>> round(float(zel.if97.state(p=10, h=3000)["T"]), 6)
643.486114
"""
import warnings

import numpy as np

from . import _zel
from . import if97

__all__ = ["convert", "units", "if97"]


def _refused(count, why, what):
    if count:
        warnings.warn(f"{count} {what} refused (NaN): {why}", RuntimeWarning, stacklevel=3)


def convert(value, from_unit, to_unit, property=None, *, exact=False, digits=None, text=False, atm="1 atm",
            rounded=True):
    """Convert value from from_unit to to_unit, as `zel convert` does.

    Units are named as zel takes them: the Units page's names and aliases, symbols (psi, bar, cP, gpm ...) and
    the units beyond the page's (kPa, kW, kg/m3, psig, kg/h, Nm3/h ...); `units()` lists them. property names the
    property when from_unit alone would pick another. Without exact or digits the result is the Units page's (its
    tables' factors, and the number the page shows: fifteen significant digits, as `zel convert --json` gives it;
    text=True gives the page's own text; rounded=False gives the product unrounded, at the speed of a NumPy
    multiply). exact=True takes every factor from its definition (the nearest double, in full); digits=N rounds
    that to N significant digits. atm is the atmosphere of a gauge pressure, with its unit.

    >>> convert(-40, "C", "F")
    -40.0
    >>> convert(0, "psig", "kPa", exact=True, atm="90 kPa")
    90.0
    >>> convert([[1], [2]], "MW", "hp").shape
    (2, 1)
    """
    if not isinstance(from_unit, str) or not isinstance(to_unit, str):
        raise TypeError("from_unit and to_unit must be unit names (str)")
    if property is not None and not isinstance(property, str):
        raise TypeError("property must be a property name (str) or None")
    if digits is not None and not (isinstance(digits, (int, np.integer)) and 1 <= digits <= 17):
        raise ValueError("digits must be a whole number from 1 to 17")
    atm_pa = _zel.pressure_pa(str(atm))
    scalar = np.ndim(value) == 0
    array = np.asarray(value, dtype=np.float64)
    out, count, why = _zel.convert(np.ascontiguousarray(array).reshape(-1), from_unit, to_unit, property,
                                   bool(exact), int(digits or 0), bool(text), float(atm_pa), bool(rounded))
    _refused(count, why, "value" if count == 1 else "values")
    if text:
        texts = np.array(out, dtype=object).reshape(array.shape)
        return texts.item() if scalar else texts
    result = np.asarray(out).reshape(array.shape)
    return float(result) if scalar else result


def units(property=None):
    """The twenty properties, or the units of one (the Units page's, then those zel adds).

    >>> units()[:3]
    ['Length', 'Area', 'Volume']
    >>> "kPa" in units("pressure")
    True
    """
    return _zel.units(property)
