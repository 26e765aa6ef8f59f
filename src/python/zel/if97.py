"""Water and steam by IAPWS-IF97, from any two of p, T, h, s and x, as `zel if97` gives them.

>>> from zel import if97
>>> s = if97.state(p=1, h=2000)
>>> round(float(s["x"]), 7), int(s["region"]), str(s["phase"])
(0.6142249, 4, 'two-phase')
>>> if97.state(p=[1, 10], T=500)["h"].shape
(2,)
"""
import numpy as np

from . import _zel
from . import _args

__all__ = ["state"]

_ORDER = ("p", "T", "h", "s", "x")


def state(*, p=None, T=None, h=None, s=None, x=None, p_unit=None, T_unit=None, h_unit=None, s_unit=None, units=None,
          atm=None):
    """The standard's states from two of p, T, h, s and x (vapour quality, 0 to 1).

    Returns a dict of arrays (0-d for numbers): float64 keyed "T", "p", "h", "s", "u", "v", "rho", "cp", "cv", "w",
    "mu", "k", "x" and "region", and str keyed "phase" ("liquid", "vapour", "two-phase" or "supercritical", as zel
    if97 names it; "" where the state is refused): T, p, h, s, u, cp and cv in the units asked for (SI by default:
    MPa, K, kJ/kg, kJ/kg-K), v in m3/kg, rho in kg/m3, w in m/s, mu in Pa s, k in W/(m K); units ("english", "si" or
    "metric") gives and takes every quantity in that unit system, as zel if97 --units does, a unit asked for beating
    it. A mixture has no cp, cv, w, mu or k (NaN), a single phase no x (NaN). A state outside the standard's range is
    NaN, with one warning, worded in the units asked for. A gauge p_unit (psig, barg ...) is measured from atm, as zel
    if97 --atm takes it (1 atm when None): a pressure with its unit ("14.2 psia"), or a number in p_unit's absolute
    unit.

    >>> round(float(state(p=10, T=700)["h"]), 4)
    3177.2988
    >>> state(p=100, p_unit="bar", T=300, T_unit="C")["region"]
    array(1.)
    >>> round(float(state(p=14.696, x=1, units="english")["v"]), 4)
    26.8035
    """
    given = {name: value for name, value in zip(_ORDER, (p, T, h, s, x)) if value is not None}
    names = [_args.name(u, what, optional=True) for u, what in ((p_unit, "p_unit"), (T_unit, "T_unit"),
                                                                 (h_unit, "h_unit"), (s_unit, "s_unit"))]
    # The pairs are the engine's: any other number of values names no pair, which it refuses before reading them.
    shape, values = _args.flat(**given) if len(given) == 2 else ((), [np.empty(0)] * 2)
    columns, count, why = _zel.if97("".join(given), *values, *names, _args.name(units, "units", optional=True),
                                    _args.pressure(atm, "atm"))
    _args.refused(count, why, "state", "states")
    phases = np.array(_zel.if97_phases() + [""])
    code = columns["phase"]
    columns["phase"] = phases[np.where(np.isnan(code), len(phases) - 1, code).astype(np.intp)]
    return _args.shaped(columns, shape)
