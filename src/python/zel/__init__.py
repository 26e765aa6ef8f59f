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

__all__ = ["convert", "units", "if97", "steam", "pdrop", "line", "pipes", "fittings"]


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
          density_unit="lb/cft", viscosity_unit="Centipoises", velocity_unit="ft/s", pdrop_unit="psi/100 ft",
          rounded=True):
    """The Pressure Drop page's pass, as `zel pdrop` makes it, over arrays of its four numbers.

    Returns a dict of arrays "velocity", "pressure_drop", "reynolds" and "friction_factor", as the page shows them;
    rounded=False gives the same figures before the page rounds them (a drop the page shows as "Too high..." too).
    roughness (feet) goes with no material or with material "User Defined". A set of values the page refuses, or
    whose pass the engine trapped (a pipe too narrow to divide by, a drop past the double range: the page shows 0s
    there, zel no answer), gives NaN, with one warning.

    >>> round(float(pdrop(2, 10000, 62.4, 1, material="Commercial Pipe")["pressure_drop"]), 3)
    0.429
    >>> float(pdrop(2, 10000, 62.4, 1, rounded=False)["reynolds"]) != 31580
    True
    """
    shape, flat = _args.flat(id=id, flow=flow, density=density, viscosity=viscosity)
    names = dict(id_unit=id_unit, flow_unit=flow_unit, density_unit=density_unit, viscosity_unit=viscosity_unit,
                 velocity_unit=velocity_unit, pdrop_unit=pdrop_unit)
    columns, count, why = _zel.pdrop(*flat, _args.name(material, "material", optional=True),
                                     None if roughness is None else _args.number(roughness, "roughness"),
                                     *[_args.name(v, what) for what, v in names.items()],
                                     _args.flag(rounded, "rounded"))
    _args.refused(count, why, "set of values", "sets of values")
    return _args.shaped(columns, shape)


_LINE_NUMBERS = ("id", "flow", "density", "viscosity", "length", "elevation", "molecular_weight", "temperature",
                 "inlet_pressure", "outlet_pressure", "z")


def line(*, size=None, schedule=None, id=None, flow=None, density=None, viscosity=None, length=None, elevation=None,
         fittings=(), material=None, roughness=None, gas=False, molecular_weight=None, temperature=None,
         inlet_pressure=None, outlet_pressure=None, z=None, id_unit="inches", flow_unit="lb/hr",
         density_unit="lb/cft", viscosity_unit="Centipoises", velocity_unit="ft/s", length_unit="ft",
         pressure_unit="psi", temperature_unit="F", atm=None):
    """A whole line, as `zel line` solves it: straight pipe, fittings and valves, elevation; a liquid, or a gas
    (gas=True) by the isothermal flow equation.

    The pipe is size (2, 1.5, "1-1/2") with schedule (40 by default; see pipes()), or id, its inside diameter in
    id_unit. fittings is a list of names as fittings() lists them, or items of your own ("K=1.5", "Cv=120 (control
    valve)", "Kv=100", "dP=0.5 psi"), each with its count after a colon if more than one ("90 elbow:4").
    Every number (id, flow, density, viscosity, length, elevation, molecular_weight, temperature, inlet_pressure,
    outlet_pressure, z) takes an array: they broadcast against each other, a line each. Units and words as zel line
    takes them: length and elevation in length_unit; drops and a gas's pressures in pressure_unit (a gauge unit from
    atm, as zel line --atm takes it; the drops of psig in psi; a liquid's drops also as head, "ft liquid"). A liquid
    needs flow, density, viscosity and length; a gas molecular_weight, temperature, inlet_pressure and flow (for the
    outlet pressure) or outlet_pressure (for the flow), and no density: it follows from the gas's state (a volume flow
    is at the inlet; flow_unit may also be a standard or molar flow, Nm3/h, scfm, kmol/h ...).

    Returns a dict of float64 arrays in the units asked for: "inside_diameter_in", "reynolds", "friction_factor",
    "elevation" and "total"; a liquid's "velocity", "pressure_drop_per_100_ft", "straight_pipe" and "fittings"; a gas's
    "flow", "inlet_pressure", "outlet_pressure", "choked_outlet_pressure", "inlet_velocity", "outlet_velocity",
    "incompressible" (the incompressible figure at the inlet density) and "incompressible_within_10_percent" (1.0 or
    0.0), and for a standard or molar flow the "mass_flow_lb_per_hr" it was taken as. And "parts": the straight pipe, then each fitting in the order given, a dict each with its "name" and "count"
    and arrays of its "k" (one fitting's; the pipe's fL/D) and "pressure_drop" (all of them). A line zel refuses for
    its numbers (a flow the line cannot pass, a length out of range) gives NaN, with one warning; a name, a unit, or an
    input missing or given where it does not go raises ValueError.

    >>> out = line(size=2, flow=100, flow_unit="gpm", density=62.4, viscosity=1, length=100, fittings=["90 elbow:2"])
    >>> round(float(out["total"]), 4), out["parts"][1]["name"]
    (6.4555, '90 elbow')
    >>> line(size=2, flow=[50, 100], flow_unit="gpm", density=62.4, viscosity=1, length=100)["total"].shape
    (2,)
    """
    numbers = {key: value for key, value in zip(_LINE_NUMBERS, (id, flow, density, viscosity, length, elevation,
                                                                molecular_weight, temperature, inlet_pressure,
                                                                outlet_pressure, z)) if value is not None}
    shape, flat = _args.flat(**numbers) if numbers else ((), [])
    if size is not None and not isinstance(size, str):
        size = repr(_args.number(size, "size"))
    names = dict(size=size, schedule=schedule, material=material, id_unit=id_unit, flow_unit=flow_unit,
                 density_unit=density_unit, viscosity_unit=viscosity_unit, velocity_unit=velocity_unit,
                 length_unit=length_unit, pressure_unit=pressure_unit, temperature_unit=temperature_unit)
    names = {key: _args.name(v, key, optional=key in ("size", "schedule", "material")) for key, v in names.items()}
    if isinstance(fittings, str) or not isinstance(fittings, (list, tuple)):
        raise TypeError(f"fittings must be a list of names (str), not {type(fittings).__name__}")
    fittings = [_args.name(f, "fittings") for f in fittings]
    columns, count, why, parts = _zel.line(dict(zip(numbers, flat)), names, fittings,
                                           None if roughness is None else _args.number(roughness, "roughness"),
                                           _args.flag(gas, "gas"), _args.pressure(atm, "atm"))
    _args.refused(count, why, "line", "lines")
    out = _args.shaped({key: v for key, v in columns.items() if not key.startswith("part")}, shape)
    out["parts"] = [{"name": name, "count": n,
                     "k": np.asarray(columns[f"part{i}k"]).reshape(shape),
                     "pressure_drop": np.asarray(columns[f"part{i}pressure_drop"]).reshape(shape)}
                    for i, (name, n) in enumerate(parts)]
    return out


def pipes(schedule=None):
    """The pipes line() takes by size and schedule, as `zel pipes --json` lists them: a dict a pipe, with its
    "schedule", "standard", "size" ("1-1/2"), "nominal_in", "outside_mm", "wall_mm", "inside_mm" and "inside_in";
    those of one schedule ("40", "sch 80", "10S") when given.

    >>> [round(p["inside_mm"], 2) for p in pipes("40") if p["size"] == "2"]
    [52.48]
    """
    return _zel.pipes(_args.name(schedule, "schedule", optional=True))


def fittings():
    """The fittings and valves line() takes, as `zel fittings --json` lists them: a dict each with its "name" and
    "description"; those of the 3-K method with their "k1", "ki" and "kd"; the entrance, exit, contraction and
    expansion whether they are named with a ratio after them ("needs_ratio": "sudden contraction 0.5"); those of other
    tables with their "source" and the 3-K row's coefficients or their 2-K "k1" and "kinf".

    >>> fittings()[0]["name"]
    '90 elbow threaded'
    """
    return _zel.fittings()


def units(property=None):
    """The twenty properties, or the units of one (the Units page's, then those zel adds).

    >>> units()[:3]
    ['Length', 'Area', 'Volume']
    >>> "kPa" in units("pressure")
    True
    """
    return _zel.units(_args.name(property, "property", optional=True))
