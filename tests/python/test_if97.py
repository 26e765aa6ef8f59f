"""zel.if97.state against zel if97: every pair, arrays broadcast, states outside the standard as NaN."""
import numpy as np
import pytest

import zel
from zel_command import zel_json


STATES = [
    ({"p": 10, "h": 3000}, ["--p", "10", "--h", "3000"]),
    ({"p": 1, "h": 2000}, ["--p", "1", "--h", "2000"]),
    ({"p": 3, "T": 300}, ["--p", "3", "--T", "300"]),
    ({"p": 25, "s": 4.3}, ["--p", "25", "--s", "4.3"]),
    ({"h": 3000, "s": 7}, ["--h", "3000", "--s", "7"]),
    ({"p": 0.101325, "x": 0.5}, ["--p", "0.101325", "--x", "0.5"]),
    ({"T": 373.15, "x": 1}, ["--T", "373.15", "--x", "1"]),
    ({"p": 30, "T": 1500}, ["--p", "30", "--T", "1500"]),
    ({"p": 150, "p_unit": "psia", "T": 650, "T_unit": "F", "h_unit": "Btu/lb"},
     ["--p", "150", "--p-unit", "psia", "--T", "650", "--T-unit", "F", "--h-unit", "Btu/lb"]),
    # A unit system for every quantity, given and shown (v as one over the system's density), a unit asked beating it.
    ({"p": 14.696, "x": 1, "units": "english"}, ["--p", "14.696", "--x", "1", "--units", "english"]),
    ({"p": 10, "T": 300, "units": "SI"}, ["--p", "10", "--T", "300", "--units", "SI"]),
    ({"p": 50, "h": 600, "units": "metric", "h_unit": "kJ/kg"},
     ["--p", "50", "--h", "600", "--units", "metric", "--h-unit", "kJ/kg"]),
]


@pytest.mark.parametrize("kwargs,args", STATES)
def test_if97_equals_zel(kwargs, args):
    expected = zel_json("if97", *args)
    got = zel.if97.state(**kwargs)
    for key in ("T", "p", "h", "s", "u", "v", "rho", "cp", "cv", "w", "mu", "k", "x", "region"):
        if expected[key] is None:
            assert np.isnan(got[key]), key
        else:
            assert float(got[key]) == expected[key], key


@pytest.mark.parametrize("kwargs,words", [
    ({"units": "imperial"}, "imperial"),
    ({"p_unit": " "}, "p_unit"),
])
def test_if97_refuses_a_unit_system_or_unit_zel_refuses(kwargs, words):
    with pytest.raises(ValueError, match=words):
        zel.if97.state(p=1, T=400, **kwargs)


def test_if97_arrays_refusals_and_errors():
    got = zel.if97.state(p=np.array([[1.0], [10.0]]), T=np.array([400.0, 500.0, 600.0]))
    assert got["T"].shape == (2, 3)
    assert np.isnan(got["h"][0, 0]) is np.False_ and got["region"][1, 0] == 1
    with pytest.warns(RuntimeWarning, match=r"1 state refused \(NaN\): p = 150 MPa is outside"):
        out = zel.if97.state(p=[10, 150], T=500)
    assert np.isnan(out["h"][1]) and not np.isnan(out["h"][0])
    with pytest.raises(ValueError, match="give two of p, T, h, s and x"):
        zel.if97.state(p=1)
    # A gauge pressure is measured from the atmosphere given, and shown as given.
    gauge = zel.if97.state(p=135.3, p_unit="psig", T=650, T_unit="F", atm="14.7 psia")
    absolute = zel.if97.state(p=150, p_unit="psia", T=650, T_unit="F")
    assert gauge["h"] == pytest.approx(absolute["h"], rel=1e-12) and gauge["p"] == 135.3

