"""zel.steam against zel steam: the Steam page's numbers, its refusals as NaN, its words and units as zel takes them."""
import numpy as np
import pytest

import zel
from zel_command import zel_json


STEAM = [
    (("pressure", 14.696), {}, ["pressure", "14.696"]),
    (("temperature", 100), {"temperature_unit": "C", "pressure_unit": "bar", "units": "si"},
     ["temperature", "100", "--temperature-unit", "C", "--pressure-unit", "bar", "--units", "si"]),
    (("superheated", 650, 250), {}, ["superheated", "650", "250"]),
    (("superheated", 200, 100), {}, ["superheated", "200", "100"]),
    (("pressure", 0), {"pressure_unit": "psig", "atm": 14.7}, ["pressure", "0", "--pressure-unit", "psig", "--atm", "14.7"]),
    # The words as users type them: zel takes them, so Python does.
    (("Pressure", 14.696), {"units": "SI"}, ["Pressure", "14.696", "--units", "SI"]),
    ((" Super heated ", 650, 250), {"units": "Metric Units", "temperature_unit": "f"},
     [" Super heated ", "650", "250", "--units", "Metric Units", "--temperature-unit", "f"]),
    (("TEMPERATURE", 100), {"temperature_unit": "c", "pressure_unit": "bars a"},
     ["TEMPERATURE", "100", "--temperature-unit", "c", "--pressure-unit", "bars a"]),
    (("pressure", 10), {"pressure_unit": "kPag", "atm": 101.3},
     ["pressure", "10", "--pressure-unit", "kPag", "--atm", "101.3"]),
]


@pytest.mark.parametrize("args,kwargs,cli", STEAM)
def test_steam_equals_zel(args, kwargs, cli):
    expected = zel_json("steam", *cli)
    got = zel.steam(*args, **kwargs)
    assert float(got["saturation"]) == float(expected["sentence"].split("= ")[1].split()[0])
    for row, key in zip(expected["rows"], ("h", "rho", "cp", "mu", "k")):
        for side in ("liquid", "vapor"):
            value = row[f"{side}_value"]
            assert (np.isnan(got[f"{key}_{side}"]) if value is None else float(got[f"{key}_{side}"]) == value), key


def test_steam_refusals_and_errors():
    with pytest.warns(RuntimeWarning, match="1 value refused .*Valid Range"):
        out = zel.steam("pressure", [14.696, 5000])
    assert not np.isnan(out["saturation"][0]) and np.isnan(out["saturation"][1])
    with pytest.raises(ValueError, match="'MPa' is not in the page's pressure_unit list"):
        zel.steam("pressure", 1, pressure_unit="MPa")
    with pytest.raises(ValueError, match="takes a temperature and a pressure"):
        zel.steam("superheated", 650)
