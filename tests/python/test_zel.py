"""The zel package against the zel command: the same engine, so the same numbers, over tables of cases; arrays of
every shape and dtype; refusals as NaN with one warning; errors in zel's words; and a dask array's blocks."""
import json
import os
import subprocess
import warnings

import numpy as np
import pytest

import zel

ZEL = os.environ.get("ZEL", "zel")


def zel_json(*args):
    out = subprocess.run([ZEL, *args, "--json"], capture_output=True, text=True)
    assert out.returncode == 0, out.stderr
    return json.loads(out.stdout)


def zel_error(*args):
    out = subprocess.run([ZEL, *args], capture_output=True, text=True)
    assert out.returncode == 2
    return out.stderr.strip().removeprefix("zel: ")


CONVERSIONS = [
    (12, "in", "ft", []), (100, "psi", "bar", []), (-40, "C", "F", []), (37.5, "degC", "K", []),
    (5, "BTU", "kJ", []), (1, "cP", "lb/sec-ft", []), (250, "gpm", "m3/h", []), (100, "kPa", "psi", []),
    (2, "MW", "hp", []), (1000, "kg/h", "lb/h", []), (150, "psig", "barg", []), (0, "psig", "kPa", []),
    (1, "MMscfd", "Nm3/h", []), (3.7, "W/m2-K", "Btu/h-ft2-F", []), (1, "kg/m3", "lb/ft3", []),
    (100, "kPa", "psi", ["--exact"]), (1, "psi", "Pa", ["--exact"]), (12, "in", "ft", ["--exact"]),
    (1, "MMscfd", "Nm3/h", ["--digits", "6"]), (0, "psig", "kPa", ["--exact", "--atm", "90 kPa"]),
    (1, "atm", "Bars", ["--property", "pressure"]),
]


@pytest.mark.parametrize("value,src,dst,options", CONVERSIONS)
def test_convert_equals_zel(value, src, dst, options):
    expected = zel_json("convert", str(value), src, dst, *options)
    kwargs = {}
    if "--exact" in options:
        kwargs["exact"] = True
    if "--digits" in options:
        kwargs["digits"] = int(options[options.index("--digits") + 1])
    if "--atm" in options:
        kwargs["atm"] = options[options.index("--atm") + 1]
    if "--property" in options:
        kwargs["property"] = options[options.index("--property") + 1]
    assert zel.convert(value, src, dst, **kwargs) == expected["result_value"]
    assert zel.convert(value, src, dst, text=True, **kwargs) == expected["result"]
    # An array gives each element the same.
    assert np.array_equal(zel.convert(np.full(3, value), src, dst, **kwargs), np.full(3, expected["result_value"]))


def test_arrays_of_every_shape_and_dtype():
    base = np.arange(12, dtype=np.float64).reshape(3, 4)
    expected = np.vectorize(lambda v: zel.convert(float(v), "in", "mm"))(base)
    for value in (base, base.astype(np.float32), base.astype(np.int64), base.tolist()):
        out = zel.convert(value, "in", "mm")
        assert out.dtype == np.float64 and out.shape == (3, 4)
        assert np.array_equal(out, expected)
    assert np.array_equal(zel.convert(base[:, ::2], "in", "mm"), expected[:, ::2])  # not contiguous
    assert zel.convert(np.array(2.0), "in", "mm") == 50.8  # 0-d
    assert isinstance(zel.convert(2, "in", "mm"), float)
    assert zel.convert(np.zeros((0, 3)), "in", "mm").shape == (0, 3)
    texts = zel.convert([[1, 2]], "in", "ft", text=True)
    assert texts.shape == (1, 2) and texts[0, 1] == zel_json("convert", "2", "in", "ft")["result"]
    # Unrounded, the product itself.
    assert zel.convert(12, "in", "ft", rounded=False) == 12 * 0.083333


def test_refused_values_are_nan_and_said_once():
    with pytest.warns(RuntimeWarning, match=r"2 values refused \(NaN\): a pressure below vacuum"):
        out = zel.convert([-20, 10, -30], "psig", "psia")
    assert np.isnan(out[0]) and np.isnan(out[2]) and out[1] == zel_json("convert", "10", "psig", "psia")["result_value"]
    with pytest.warns(RuntimeWarning, match="not a number"):
        assert np.isnan(zel.convert([np.nan], "in", "ft")[0])
    with warnings.catch_warnings():
        warnings.simplefilter("error")
        zel.convert([1, 2], "in", "ft")  # nothing refused: no warning


@pytest.mark.parametrize("args", [
    ("1", "kw", "hp"), ("1", "psi", "kg"), ("1", "Milimeters", "ft"), ("1", "in", "ft", "--property", "lenght"),
])
def test_errors_in_zels_words(args):
    message = zel_error("convert", *args)
    kwargs = {"property": args[4]} if len(args) > 3 else {}
    with pytest.raises(ValueError) as raised:
        zel.convert(float(args[0]), args[1], args[2], **kwargs)
    assert str(raised.value) == message


def test_type_errors():
    with pytest.raises(TypeError):
        zel.convert(1, 3, "ft")
    with pytest.raises(ValueError):
        zel.convert(1, "in", "ft", digits=40)
    with pytest.raises(ValueError):
        zel.convert(1, "psig", "kPa", atm="14.7")


def test_units():
    assert zel.units() == zel_json("units", "--all")["properties"]
    listing = zel_json("units", "pressure", "--all")
    assert zel.units("pressure") == listing["units"] + [u["name"] for u in listing["added"]]
    with pytest.raises(ValueError, match="unknown property 'pressur'; did you mean 'Pressure'"):
        zel.units("pressur")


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


def test_if97_arrays_refusals_and_errors():
    got = zel.if97.state(p=np.array([[1.0], [10.0]]), T=np.array([400.0, 500.0, 600.0]))
    assert got["T"].shape == (2, 3)
    assert np.isnan(got["h"][0, 0]) is np.False_ and got["region"][1, 0] == 1
    with pytest.warns(RuntimeWarning, match=r"1 state refused \(NaN\): p = 150 MPa is outside"):
        out = zel.if97.state(p=[10, 150], T=500)
    assert np.isnan(out["h"][1]) and not np.isnan(out["h"][0])
    with pytest.raises(ValueError, match="give two of p, T, h, s and x"):
        zel.if97.state(p=1)
    with pytest.raises(ValueError, match="gauge pressure needs an atmosphere"):
        zel.if97.state(p=1, T=300, p_unit="psig")


def test_dask_blocks_run_the_same_functions():
    da = pytest.importorskip("dask.array")
    values = np.linspace(0, 1000, 10_000)
    lazy = da.from_array(values, chunks=1_000)
    converted = lazy.map_blocks(zel.convert, "psi", "kPa", dtype=np.float64)
    assert np.array_equal(converted.compute(scheduler="synchronous"), zel.convert(values, "psi", "kPa"))
    temperatures = da.from_array(np.linspace(300, 800, 4_000), chunks=500)
    enthalpy = temperatures.map_blocks(lambda t: zel.if97.state(p=1, T=t)["h"], dtype=np.float64)
    assert np.array_equal(enthalpy.compute(), zel.if97.state(p=1, T=np.linspace(300, 800, 4_000))["h"])


def test_the_shown_number_is_the_pages_text_read_back():
    # The fast rounding to fifteen significant digits against the text, over values of every size and the products
    # of the tables' factors: the same double each time.
    rng = np.random.default_rng(7)
    values = np.concatenate([rng.uniform(-1e6, 1e6, 200_000), 10 ** rng.uniform(-12, 18, 200_000),
                             rng.integers(1, 10**7, 100_000) * 0.083333,
                             [0.9999960000000001, 1e15 - 0.5, 123456789012345.5, 99999999999999.95, 1 / 3]])
    assert zel._zel.shown_disagreements(values) == 0


STEAM = [
    (("pressure", 14.696), {}, ["pressure", "14.696"]),
    (("temperature", 100), {"temperature_unit": "C", "pressure_unit": "bar", "units": "si"},
     ["temperature", "100", "--temperature-unit", "C", "--pressure-unit", "bar", "--units", "si"]),
    (("superheated", 650, 250), {}, ["superheated", "650", "250"]),
    (("superheated", 200, 100), {}, ["superheated", "200", "100"]),
    (("pressure", 0), {"pressure_unit": "psig", "atm": 14.7}, ["pressure", "0", "--pressure-unit", "psig", "--atm", "14.7"]),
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
    with pytest.raises(ValueError, match="'MPa' is not in the page's pressure unit list"):
        zel.steam("pressure", 1, pressure_unit="MPa")
    with pytest.raises(ValueError, match="takes a temperature and a pressure"):
        zel.steam("superheated", 650)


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
    with pytest.warns(RuntimeWarning, match="--flow must be above 0"):
        assert np.isnan(zel.pdrop(2, [10000, -1], 62.4, 1)["pressure_drop"][1])
    with pytest.raises(ValueError, match="unknown --flow-unit"):
        zel.pdrop(2, 1, 62, 1, flow_unit="gpn")
