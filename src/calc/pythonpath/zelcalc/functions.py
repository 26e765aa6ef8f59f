"""The spreadsheet functions over the zel package, with no UNO in sight: arguments come as Calc hands them to an
add-in (a float, a str, None for an argument left out, a tuple of row tuples for a cell range or an array, where an
empty cell is "") and answers go back as a list of row lists, the shape Calc takes as an array (one element for a
single cell). A refused call raises Refused with zel's reason; inside an array a refused element is REFUSED, a
number the page does not show is NOT_SHOWN (#N/A) and an empty cell stays empty (None).

The rules (which names a unit has, which values are refused, how a number is rounded) are zel's, in its engine;
here arguments are only converted."""
import math
import struct
import warnings

import numpy as np

import zel

from . import version

# Calc keeps an error inside an array as a NaN whose low bits carry the error's number: 502 is "Invalid argument",
# the code a refused scalar call gets too.
def _error(code):
    return struct.unpack("<d", struct.pack("<Q", 0x7FF8000000000000 | code))[0]


REFUSED = _error(502)
NOT_SHOWN = _error(32767)  # #N/A


class Refused(Exception):
    """The whole call is refused, with zel's reason."""


class _Cells:
    """A value argument: one number, or a grid with its empty and non-numeric cells marked."""

    def __init__(self, arg, name):
        self.grid = isinstance(arg, tuple)
        if not self.grid:
            if arg is None:
                raise Refused(f"{name} is missing")
            if isinstance(arg, str):
                raise Refused(f"{name} must be a number, not the text '{arg}'")
            self.values, self.empty, self.text = np.asarray(float(arg)), np.asarray(False), np.asarray(False)
            return
        width = max((len(row) for row in arg), default=0)
        rows = [tuple(row) + (None,) * (width - len(row)) for row in arg]
        cells = np.array(rows, dtype=object).reshape(len(rows), width)
        self.empty = np.vectorize(lambda v: v is None or v == "", otypes=[bool])(cells)
        self.text = np.vectorize(lambda v: isinstance(v, str) and v != "", otypes=[bool])(cells)
        self.values = np.where(self.empty | self.text, 1.0, cells).astype(np.float64)


def _one(arg, name, default=None):
    """An optional argument of one value, a name (str) or a number (float) as the zel package takes it; default
    where it is left out or empty."""
    if arg is None or arg == "":
        return default
    if isinstance(arg, tuple):
        raise Refused(f"{name} must be one value, not a range")
    return arg


def _call(compute, key, cells):
    """Runs compute over the cells' values (each a _Cells, broadcast together), picks key from a dict answer, and
    shapes the answer as Calc takes it. An element that comes back NaN is asked again alone: a refusal there (zel's
    warning) is REFUSED, a number the page does not show (no warning) is #N/A."""
    def run(values):
        with warnings.catch_warnings(record=True) as caught:
            warnings.simplefilter("always")
            try:
                answer = compute(*values)
            except (ValueError, TypeError) as e:
                raise Refused(str(e)) from None
        if key is not None:
            if key not in answer:
                raise Refused(f"'{key}' is not one of {', '.join(answer)}")
            answer = answer[key]
        why = next((str(w.message).split(": ", 1)[-1] for w in caught if issubclass(w.category, RuntimeWarning)),
                   None)
        return np.asarray(answer, dtype=np.float64), why

    if not any(c.grid for c in cells):
        answer, why = run([c.values for c in cells])
        if why:
            raise Refused(why)
        value = float(answer)
        return [[NOT_SHOWN if math.isnan(value) else value]]
    shape = np.broadcast_shapes(*[c.values.shape for c in cells])
    values = [np.broadcast_to(c.values, shape) for c in cells]
    skip = np.zeros(shape, bool)
    bad = np.zeros(shape, bool)
    for c in cells:
        skip |= np.broadcast_to(c.empty, shape)
        bad |= np.broadcast_to(c.text, shape)
    answer, why = run(values)
    answer = np.array(answer, dtype=object).reshape(shape)
    for i in zip(*np.nonzero(bad)):
        answer[i] = REFUSED
    for i in zip(*np.nonzero(skip & ~bad)):
        answer[i] = None
    for i in zip(*np.nonzero(~skip & ~bad)):
        if math.isnan(answer[i]):
            _, refused = run([v[i] for v in values]) if why else (None, None)
            answer[i] = REFUSED if refused else NOT_SHOWN
    return answer.tolist()


def convert(value, from_unit, to_unit, atm=None, quantity=None):
    return _call(lambda v: zel.convert(v, from_unit, to_unit, _one(quantity, "property"), atm=_one(atm, "atm")),
                 None, [_Cells(value, "value")])


def convert_exact(value, from_unit, to_unit, digits=None, atm=None, quantity=None):
    if digits is not None:
        if isinstance(digits, tuple) or isinstance(digits, str) or not float(digits).is_integer():
            raise Refused("digits must be a whole number from 1 to 17")
        digits = int(digits)
    return _call(lambda v: zel.convert(v, from_unit, to_unit, _one(quantity, "property"), exact=digits is None,
                                       digits=digits, atm=_one(atm, "atm")),
                 None, [_Cells(value, "value")])


def if97(what, name1, value1, name2, value2, units=None):
    names = (name1.strip(), name2.strip())
    if names[0] == names[1]:
        raise Refused(f"give two different values of p, T, h, s and x, not {names[0]} twice")
    keys = {"p", "T", "h", "s", "x"}
    for n in names:
        if n not in keys:
            raise Refused(f"'{n}' is not one of p, T, h, s and x")
    units = _one(units, "unit system")
    return _call(lambda a, b: zel.if97.state(**{names[0]: a, names[1]: b}, units=units),
                 what.strip(), [_Cells(value1, "value1"), _Cells(value2, "value2")])


def steam(mode, what, value1, value2=None, units=None, temperature_unit=None, pressure_unit=None, atm=None):
    options = dict(units=_one(units, "unit system", "english"),
                   temperature_unit=_one(temperature_unit, "temperature unit", "F"),
                   pressure_unit=_one(pressure_unit, "pressure unit", "psia"), atm=_one(atm, "atm"))
    cells = [_Cells(value1, "value")] + ([] if value2 is None else [_Cells(value2, "pressure")])
    return _call(lambda *v: zel.steam(mode, *v, **options), what.strip(), cells)


PDROP_UNITS = ("id_unit", "flow_unit", "density_unit", "viscosity_unit", "velocity_unit", "pdrop_unit")


def pdrop(what, id, flow, density, viscosity, material=None, roughness=None, *units):
    options = {k: _one(u, k) for k, u in zip(PDROP_UNITS, units) if _one(u, k) is not None}
    options.update(material=_one(material, "material"), roughness=_one(roughness, "roughness"))
    cells = [_Cells(v, n) for v, n in ((id, "inside diameter"), (flow, "flow"), (density, "density"),
                                         (viscosity, "viscosity"))]
    return _call(lambda *v: zel.pdrop(*v, **options), what.strip(), cells)


LINE_UNITS = ("id_unit", "flow_unit", "density_unit", "viscosity_unit", "velocity_unit", "length_unit",
              "pressure_unit", "atm")


def _count(value):
    return str(int(value)) if float(value).is_integer() else repr(float(value))


def _fittings(arg):
    """The fittings as zel line takes them ("90 elbow:4"): from a text, separated by ';' as in zel line's batch
    column; from a cell range, each text cell a fitting and a number right after it that fitting's count. Empty
    cells are skipped; a name or a count the line does not take is the engine's to refuse."""
    if arg is None or arg == "":
        return []
    if isinstance(arg, str):
        return [item.strip() for item in arg.split(";") if item.strip()]
    if not isinstance(arg, tuple):
        raise Refused(f"fittings must be names, as a text or a cell range, not the number {arg:g}")
    out = []
    for row in arg:
        counted = True  # whether the row's last fitting has its count already
        for v in row:
            if v is None or v == "":
                continue
            if isinstance(v, str):
                out.append(v.strip())
                counted = False
            elif counted:
                raise Refused(f"fittings: the count {v:g} has no fitting before it")
            else:
                out[-1] += ":" + _count(v)
                counted = True
    return out


def line(what, pipe, flow, density, viscosity, length, fittings=None, elevation=None, schedule=None, material=None,
         roughness=None, *units):
    options = {k: _one(u, k) for k, u in zip(LINE_UNITS, units) if _one(u, k) is not None}
    options.update(fittings=_fittings(fittings), material=_one(material, "material"),
                   roughness=_one(roughness, "roughness"))
    schedule = _one(schedule, "schedule")
    if isinstance(schedule, float):
        schedule = _count(schedule)
    names = ["flow", "density", "viscosity", "length"]
    cells = [_Cells(flow, "flow"), _Cells(density, "density"), _Cells(viscosity, "viscosity"),
             _Cells(length, "length")]
    if elevation is not None and elevation != "":
        names.append("elevation")
        cells.append(_Cells(elevation, "elevation"))
    if isinstance(schedule, str) and schedule.strip().lower() == "id":
        names.append("id")
        cells.append(_Cells(pipe, "inside diameter"))
    else:
        # A nominal size names a row of the pipe tables: one value, a number or its text ("1-1/2").
        size = _one(pipe, "size")
        if size is None:
            raise Refused("size is missing")
        options.update(size=size, schedule=schedule)
    # The parts are a list beside the line's figures, not a figure a cell shows.
    return _call(lambda *v: {k: a for k, a in zel.line(**dict(zip(names, v)), **options).items() if k != "parts"},
                 what.strip(), cells)


def version_text():
    return version.VERSION
