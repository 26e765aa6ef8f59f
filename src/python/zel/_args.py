"""What the zel functions take, checked before the engine sees it: real numbers (Python's and NumPy's integers and
floats, Decimal and Fraction), names as str, flags as bool. Anything else is a TypeError naming the argument, as
NumPy would otherwise take a bool, a date, a complex or a string of digits for a number without a word. And what
every function does around the engine: arrays broadcast and flattened for it, its results shaped back, its one
warning for the elements it refused."""
import decimal
import math
import numbers as _numbers
import warnings

import numpy as np


def _real(v):
    return isinstance(v, (_numbers.Real, decimal.Decimal)) and not isinstance(v, (bool, np.bool_))


def _float(v):
    try:
        return float(v)
    except OverflowError:  # an integer or fraction past the double range, as float(Decimal) gives it
        return math.inf if v > 0 else -math.inf


_ALL_REAL = object()


def numbers(value, name):
    """value as a float64 array of its shape, or TypeError."""
    if type(value) is float:  # the most common argument, at the cost of one test
        return np.asarray(value)
    array = np.asarray(value)
    kind = array.dtype.kind
    if kind in "iuf" and isinstance(value, (list, tuple)):
        array = np.asarray(value, dtype=object)  # NumPy makes [1.0, True] two floats: each element is looked at
        kind = "O"
    if kind in "iuf":
        return array.astype(np.float64, copy=False)
    if kind == "O":
        bad = next((v for v in array.flat if not _real(v)), _ALL_REAL)
        if bad is _ALL_REAL:
            return np.fromiter((_float(v) for v in array.flat), np.float64, count=array.size).reshape(array.shape)
        what = type(bad).__name__
    elif array.ndim == 0:
        what = array.dtype.type.__name__ if isinstance(value, np.ndarray) else type(value).__name__
    else:
        what = f"an array of {array.dtype.type.__name__}"
    raise TypeError(f"{name} takes real numbers (a number or an array of them), not {what}")


def number(value, name):
    """value as one float, or TypeError; ValueError for NaN and the infinities, which no page's box can be given (zel
    refuses them as text)."""
    array = numbers(value, name)
    if array.ndim != 0:
        raise TypeError(f"{name} takes one real number, not an array")
    if not np.isfinite(array):
        raise ValueError(f"{name} must be a finite number, not {float(array)}")
    return float(array)


def pressure(value, what):
    """A pressure as zel's --atm takes it: a str (with its unit, or a bare number in the function's pressure unit), or
    one real number for the bare number; None stays None. Anything else is a TypeError."""
    if value is None or isinstance(value, str):
        return name(value, what, optional=True)
    try:
        return number(value, what)
    except TypeError:
        raise TypeError(f"{what} takes a pressure (a str such as \"14.2 psia\") or one real number, "
                        f"not {type(value).__name__}") from None


def flat(**values):
    """The named values broadcast against each other: their shape, and each as a flat contiguous float64 array."""
    arrays = np.broadcast_arrays(*[numbers(v, name) for name, v in values.items()])
    return arrays[0].shape, [np.ascontiguousarray(a).reshape(-1) for a in arrays]


def shaped(columns, shape):
    """A function's flat result arrays in the shape of its arguments."""
    return {key: np.asarray(column).reshape(shape) for key, column in columns.items()}


def name(value, what, optional=False):
    """A name, as str (None too where optional), or TypeError. A lone surrogate, which has no UTF-8, is written out
    as \\udXXX so that the name is refused in zel's words."""
    if type(value) is str and value.isascii():
        return value
    if value is None and optional:
        return None
    if not isinstance(value, str):
        raise TypeError(f"{what} must be a name (str){' or None' if optional else ''}, not {type(value).__name__}")
    return value.encode("utf-8", "backslashreplace").decode("utf-8")


def flag(value, name):
    """True or False, or TypeError (the string "False" would otherwise be true)."""
    if value is not True and value is not False and not isinstance(value, np.bool_):
        raise TypeError(f"{name} must be True or False, not {type(value).__name__}")
    return bool(value)


def refused(count, why, one, many):
    """The call's one warning for its elements left NaN, from the public function's caller."""
    if count:
        warnings.warn(f"{count} {one if count == 1 else many} refused (NaN): {why}", RuntimeWarning, stacklevel=3)
