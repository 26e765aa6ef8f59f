"""zel.pdrop against zel pdrop: the Pressure Drop page's numbers, refusals and trapped passes as NaN, the rules on
its inputs in Python's words."""
import numpy as np
import pytest

import zel
from zel_command import in_python_words, zel_error, zel_json, zel_status


PDROP = [
    ((2, 10000, 62.4, 1), {"material": "Commercial Pipe"},
     ["--id", "2", "--flow", "10000", "--density", "62.4", "--viscosity", "1", "--material", "Commercial Pipe"]),
    ((52.5, 100, 1000, 1), {"id_unit": "mm", "flow_unit": "m3/h", "density_unit": "kg/m3", "viscosity_unit": "mPa.s"},
     ["--id", "52.5", "--id-unit", "mm", "--flow", "100", "--flow-unit", "m3/h", "--density", "1000",
      "--density-unit", "kg/m3", "--viscosity", "1", "--viscosity-unit", "mPa.s"]),
    ((2.067, 100, 62.4, 1), {"flow_unit": "gpm", "roughness": 0.00015},
     ["--id", "2.067", "--flow", "100", "--flow-unit", "gpm", "--density", "62.4", "--viscosity", "1",
      "--roughness", "0.00015"]),
]


@pytest.mark.parametrize("args,kwargs,cli", PDROP)
def test_pdrop_equals_zel(args, kwargs, cli):
    expected = zel_json("pdrop", *cli)
    got = zel.pdrop(*args, **kwargs)
    for key in ("velocity", "pressure_drop", "reynolds", "friction_factor"):
        assert float(got[key]) == expected[f"{key}_value"], key


def test_pdrop_over_arrays_and_refusals():
    out = zel.pdrop(np.array([1.5, 2.0, 3.0]), 10000, 62.4, 1)
    assert out["velocity"].shape == (3,) and out["velocity"][0] > out["velocity"][2]
    with pytest.warns(RuntimeWarning, match=r"refused \(NaN\): flow must be above 0$"):
        assert np.isnan(zel.pdrop(2, [10000, -1], 62.4, 1)["pressure_drop"][1])
    with pytest.raises(ValueError, match="^unknown flow_unit 'gpn'"):
        zel.pdrop(2, 1, 62, 1, flow_unit="gpn")


# Sets of values whose pass the engine traps (a division by zero, an overflow): zel answers none of them (exit 1),
# the page shows 0s.
PDROP_TRAPPED = [
    ((1e-300, 10000, 62.4, 1), "error 11 in Pressure Drop: PipeVelocity"),
    ((2, 1e300, 62.4, 1), "error 6 in Pressure Drop: SinglePhaseLineDrop"),
    ((2, 10000, 1e-300, 1), "error 6 in Pressure Drop: SinglePhaseLineDrop"),
    ((1e300, 10000, 62.4, 1), "error 11 in Pressure Drop: FrictionFactor"),
]


@pytest.mark.parametrize("values,reason", PDROP_TRAPPED)
def test_pdrop_gives_nan_where_the_engine_trapped(values, reason):
    flags = [f"--{name}" for name in ("id", "flow", "density", "viscosity")]
    assert zel_status("pdrop", *[a for pair in zip(flags, map(str, values)) for a in pair]).returncode == 1
    expected = zel_json("pdrop", "--id", "2", "--flow", "10000", "--density", "62.4", "--viscosity", "1")
    # The trapped set between two good ones: the page's state after it does not leak into the next.
    columns = [np.array([good, v, good]) for good, v in zip((2, 10000, 62.4, 1), values)]
    with pytest.warns(RuntimeWarning, match=r"^1 set of values refused \(NaN\): the engine trapped " + reason):
        out = zel.pdrop(*columns)
    for key in ("velocity", "pressure_drop", "reynolds", "friction_factor"):
        assert np.isnan(out[key][1]) and out[key][0] == out[key][2] == expected[f"{key}_value"], key
    with pytest.warns(RuntimeWarning, match="trapped"):
        assert np.isnan(zel.pdrop(*values)["pressure_drop"])



# The rules on the page's inputs live once, in the engine: Python refuses what zel refuses, in zel's sentence with
# the Python arguments for the options, and with the forms zel takes (letter case in a material, not its blanks).
PDROP_REFUSED = [
    ({"roughness": -1}, ["--roughness", "-1"]),
    ({"roughness": -1, "material": "Concrete"}, ["--roughness", "-1", "--material", "Concrete"]),
    ({"roughness": 0.001, "material": "concrete"}, ["--roughness", "0.001", "--material", "concrete"]),
    ({"material": "user defined"}, ["--material", "user defined"]),
    ({"material": "concret"}, ["--material", "concret"]),
    ({"material": "CommercialPipe"}, ["--material", "CommercialPipe"]),
    ({"flow_unit": "gpn"}, ["--flow-unit", "gpn"]),
    ({"flow_unit": "MPa"}, ["--flow-unit", "MPa"]),
    ({"id_unit": "cm"}, ["--id-unit", "cm"]),
    ({"density_unit": "kg/m"}, ["--density-unit", "kg/m"]),
    ({"viscosity_unit": "Pa"}, ["--viscosity-unit", "Pa"]),
    ({"velocity_unit": "km/h"}, ["--velocity-unit", "km/h"]),
    ({"pdrop_unit": "kPa/100m"}, ["--pdrop-unit", "kPa/100m"]),
]


@pytest.mark.parametrize("kwargs,options", PDROP_REFUSED)
def test_pdrop_refuses_what_zel_refuses_naming_the_arguments(kwargs, options):
    message = zel_error("pdrop", "--id", "2", "--flow", "10000", "--density", "62.4", "--viscosity", "1", *options)
    with pytest.raises(ValueError) as raised:
        zel.pdrop(2, 10000, 62.4, 1, **kwargs)
    assert str(raised.value) == in_python_words(message)
    assert "--" not in str(raised.value) and "zel" not in str(raised.value)


@pytest.mark.parametrize("name", ["id", "flow", "density", "viscosity"])
def test_a_number_not_above_0_is_refused_naming_its_argument(name):
    values = {"id": 2, "flow": 10000, "density": 62.4, "viscosity": 1}
    message = zel_error("pdrop", *[a for key, v in values.items() for a in (f"--{key}", str(0 if key == name else v))])
    with pytest.warns(RuntimeWarning) as caught:
        out = zel.pdrop(**{**values, name: [values[name], 0, np.nan]})
    assert [str(w.message) for w in caught] == [f"2 sets of values refused (NaN): {in_python_words(message)}"]
    assert not np.isnan(out["pressure_drop"][0]) and np.isnan(out["pressure_drop"][1:]).all()
