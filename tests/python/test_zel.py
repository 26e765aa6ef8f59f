"""The zel package against the zel command: the same engine, so the same numbers, over tables of cases; arrays of
every shape and dtype; refusals as NaN with one warning; errors in zel's words; and a dask array's blocks."""
import json
import os
import subprocess
import sys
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


def zel_status(*args):
    return subprocess.run([ZEL, *args], capture_output=True, text=True)


# Values that zel refuses (exit 2) or whose computation the engine traps (exit 1): in Python each is NaN with one
# warning, and the good value beside it is zel's answer. MW to W goes the one-factor way, the others value by value.
CONVERT_NO_ANSWER = [
    (-500, "C", "K", {}, [], 2, "a temperature below absolute zero"),
    (-1, "K", "C", {}, [], 2, "a temperature below absolute zero"),
    (-460, "F", "R", {}, [], 2, "a temperature below absolute zero"),
    (1e306, "MW", "W", {}, [], 1, "a result out of range"),
    (1e306, "MW", "W", {"rounded": False}, [], 1, "a result out of range"),
    (1e306, "MW", "W", {"exact": True}, ["--exact"], 2, "a result out of range"),
    (1e306, "MW", "W", {"digits": 3}, ["--digits", "3"], 2, "a result out of range"),
    (1e308, "bar", "psig", {}, [], 1, r"the engine trapped error 6 in UConGUI : GetUCFinalValue"),
    (1e308, "kPa", "psig", {}, [], 1, r"the engine trapped error 6 in Vocabulary : Convert"),
    (1e308, "psig", "kPa", {}, [], 1, r"the engine trapped error 6"),
]


@pytest.mark.parametrize("value,src,dst,kwargs,options,status,reason", CONVERT_NO_ANSWER)
def test_convert_gives_nan_where_zel_gives_no_answer(value, src, dst, kwargs, options, status, reason):
    assert zel_status("convert", str(value), src, dst, *options).returncode == status
    good = zel_json("convert", "1", src, dst, *options)["result_value"]
    with pytest.warns(RuntimeWarning, match=r"^1 value refused \(NaN\): " + reason) as caught:
        out = zel.convert([value, 1], src, dst, **kwargs)
    assert len(caught) == 1 and np.isnan(out[0]) and out[1] == good
    with pytest.warns(RuntimeWarning, match=reason):
        assert np.isnan(zel.convert(value, src, dst, **kwargs))
    with pytest.warns(RuntimeWarning, match=reason):
        assert zel.convert(value, src, dst, text=True, **kwargs) == ""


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


# The compiled functions read each array up to the first one's length: a shorter one is a ValueError, never a read
# past its end (run apart: before, the interpreter died).
SHORT_ARRAYS = [
    "_zel.if97('pT', np.ones(3), np.ones(2), 'MPa', 'K', 'kJ/kg', 'kJ/kg-K')",
    "_zel.if97('pT', np.ones(1), np.ones(100000), 'MPa', 'K', 'kJ/kg', 'kJ/kg-K')",
    "_zel.steam('superheated', np.full(3, 650.0), np.full(2, 250.0), 'F', 'psia', 'english', None)",
    "_zel.steam('pressure', np.full(100000, 14.7), np.ones(0), 'F', 'psia', 'english', None)",
    "_zel.pdrop(np.ones(3), np.ones(3), np.ones(2), np.ones(3), None, None, 'inches', 'lb/hr', 'lb/cft', "
    "'Centipoises', 'ft/s', 'psi/100 ft')",
    "_zel.pdrop(np.ones(1), np.ones(1), np.ones(1), np.ones(100000), None, None, 'inches', 'lb/hr', 'lb/cft', "
    "'Centipoises', 'ft/s', 'psi/100 ft')",
    "_zel.convert(np.ones((2, 2)), 'in', 'ft', None, False, 0, False, 101325.0, True)",
]


def run_python(code, timeout=60):
    return subprocess.run([sys.executable, "-c", code], capture_output=True, text=True, timeout=timeout,
                          env=dict(os.environ))


@pytest.mark.parametrize("call", SHORT_ARRAYS)
def test_arrays_of_different_lengths_are_refused(call):
    done = run_python(f"""
import numpy as np
from zel import _zel
try:
    {call}
except ValueError as e:
    print("ValueError:", e)
""")
    assert done.returncode == 0, done.stderr
    assert done.stdout.startswith("ValueError:") and ("one length" in done.stdout or "flat array" in done.stdout)


# What is not a real number is refused, naming the argument; NumPy would take each of these for a number.
NOT_NUMBERS = [True, np.bool_(False), [1.0, True], "12", b"12", np.array(["1.5"]), [1, "2"], 1 + 2j,
               np.array([1 + 0j]), np.datetime64("2024-01-01"), np.array(["2024-01-01"], dtype="datetime64[D]"),
               np.timedelta64(5, "s"), [1, None], {1: 2}]


@pytest.mark.parametrize("bad", NOT_NUMBERS, ids=repr)
def test_what_is_not_a_real_number_is_a_type_error_naming_the_argument(bad):
    calls = [
        ("value", lambda: zel.convert(bad, "in", "ft")),
        ("first", lambda: zel.steam("pressure", bad)),
        ("second", lambda: zel.steam("superheated", 650, bad)),
        ("atm", lambda: zel.steam("pressure", 10, pressure_unit="psig", atm=bad)),
        ("density", lambda: zel.pdrop(2, 10000, bad, 1)),
        ("roughness", lambda: zel.pdrop(2, 10000, 62.4, 1, roughness=bad)),
        ("T", lambda: zel.if97.state(p=1, T=bad)),
        ("x", lambda: zel.if97.state(p=1, x=bad)),
    ]
    for name, call in calls:
        with pytest.raises(TypeError, match=rf"^{name} takes "):
            call()


def test_every_real_number_is_taken():
    from decimal import Decimal
    from fractions import Fraction
    expected = zel_json("convert", "2", "in", "mm")["result_value"]
    for two in (2, 2.0, np.int8(2), np.uint64(2), np.float16(2), np.float32(2), np.longdouble(2), Decimal("2"),
                Fraction(6, 3), np.array(2, dtype=np.int16), [Decimal(2), Fraction(2)], np.array([2], dtype=object)):
        assert np.all(zel.convert(two, "in", "mm") == expected), repr(two)
    assert float(zel.pdrop(2, 10000, 62.4, 1, roughness=Fraction(3, 20000))["pressure_drop"]) == \
        zel_json("pdrop", "--id", "2", "--flow", "10000", "--density", "62.4", "--viscosity", "1",
                 "--roughness", "0.00015")["pressure_drop_value"]
    # Past the double range, as float(Decimal) gives it: infinite, so refused as a value.
    with pytest.warns(RuntimeWarning, match="not a number"):
        assert np.isnan(zel.convert([10**400, -Fraction(10**400)], "in", "mm")).all()


@pytest.mark.parametrize("call,name", [
    (lambda: zel.convert(None, "in", "ft"), "value"),
    (lambda: zel.pdrop(2, None, 62, 1), "flow"),
    (lambda: zel.convert(1, "in", "ft", digits=True), "digits"),
    (lambda: zel.convert(1, "in", "ft", digits=2.0), "digits"),
    (lambda: zel.convert(1, "in", "ft", exact="no"), "exact"),
    (lambda: zel.convert(1, "in", "ft", text=1), "text"),
    (lambda: zel.convert(1, "in", "ft", rounded=None), "rounded"),
    (lambda: zel.convert(1, "psig", "kPa", atm=14.7), "atm"),
    (lambda: zel.convert(1, b"in", "ft"), "from_unit"),
    (lambda: zel.convert(1, "in", "ft", property=3), "property"),
    (lambda: zel.steam(0, 1), "mode"),
    (lambda: zel.steam("pressure", 1, pressure_unit=None), "pressure_unit"),
    (lambda: zel.pdrop(2, 1, 62, 1, material=1), "material"),
    (lambda: zel.pdrop(2, 1, 62, 1, flow_unit=["gpm"]), "flow_unit"),
    (lambda: zel.if97.state(p=1, T=300, T_unit=1), "T_unit"),
    (lambda: zel.units(1), "property"),
])
def test_options_of_the_wrong_type_are_type_errors_naming_them(call, name):
    with pytest.raises(TypeError, match=rf"^{name} "):
        call()


@pytest.mark.parametrize("typed,shown", [
    ("in\x00zz", r"in\x00zz"), ("in\nzz", r"in\nzz"), ("in\u202ezz", r"in\u202ezz"), ("in\x9bzz", r"in\u009bzz"),
    ("in\ud800zz", r"in\ud800zz"),
])
def test_a_control_character_in_a_name_is_shown_escaped_in_the_whole_message(typed, shown):
    with pytest.raises(ValueError) as raised:
        zel.convert(1, typed, "ft")
    assert str(raised.value) == f"'{shown}' is not a unit of any property"
    with pytest.raises(ValueError) as raised:
        zel.convert(1, "in", "ft", property="length" + typed)
    assert str(raised.value).startswith(f"unknown property 'length{shown}'")


# Big enough to run for seconds when nothing stops it, so the ticker and Ctrl+C meet it mid-call.
LONG_CALLS = {
    "convert": "zel.convert(np.linspace(0, 100, 8_000_000), 'psig', 'kPa')",
    "if97": "zel.if97.state(p=np.linspace(1, 50, 1_500_000), T=700)",
    "steam": "zel.steam('superheated', np.linspace(400, 700, 200_000), 100)",
    "pdrop": "zel.pdrop(np.linspace(1, 10, 300_000), 10000, 62.4, 1)",
}


@pytest.mark.parametrize("name", LONG_CALLS)
def test_a_long_call_lets_other_threads_run_and_ends_on_ctrl_c(name):
    # A ticker thread is the clock: it advances only while the call has given up the GIL. Ctrl+C comes 0.5 s into
    # a call of seconds.
    done = run_python(f"""
import os, signal, threading, time
import numpy as np
import zel
ticks, at_signal, stop = [0], [0], threading.Event()
def ticker():
    while not stop.is_set():
        ticks[0] += 1
        time.sleep(0.001)
def interrupt():
    at_signal[0] = ticks[0]
    os.kill(os.getpid(), signal.SIGINT)
thread = threading.Thread(target=ticker)
thread.start()
time.sleep(0.05)
start = ticks[0]
threading.Timer(0.5, interrupt).start()
try:
    {LONG_CALLS[name]}
    print("finished", end=" ")
except KeyboardInterrupt:
    print("interrupted", end=" ")
print(at_signal[0] - start, ticks[0] - at_signal[0])
stop.set()
thread.join()
""", timeout=120)
    assert done.returncode == 0, done.stderr
    what, before, after = done.stdout.split()
    assert what == "interrupted"
    assert int(before) > 20  # held, the GIL stops the ticker for the whole call: 0 or 1 ticks
    # The interrupt ends the call within a chunk of its work, not once the call has run to its end.
    assert int(after) < int(before)


def test_threads_keep_their_own_refusals_and_traps():
    # Trapped, refused and good elements at different places in each thread: a trap counted for the whole process
    # would mark another thread's good element NaN.
    from concurrent.futures import ThreadPoolExecutor
    rng = np.random.default_rng(3)
    ids = [np.where(rng.random(20_000) < 0.01, 1e-300, rng.uniform(0.5, 6, 20_000)) for _ in range(4)]
    flows = [np.where(rng.random(20_000) < 0.01, -1, 10000.0) for _ in range(4)]
    pressures = [np.where(rng.random(200_000) < 0.01, 1e308, rng.uniform(0, 100, 200_000)) for _ in range(4)]
    units = ("inches", "lb/hr", "lb/cft", "Centipoises", "ft/s", "psi/100 ft")
    work = [lambda i=i: zel._zel.pdrop(ids[i], flows[i], np.full(20_000, 62.4), np.ones(20_000), None, None, *units)
            for i in range(4)]
    work += [lambda i=i: zel._zel.convert(pressures[i], "bar", "psig", None, False, 0, False, 101325.0, True)
             for i in range(4)]
    serial = [w() for w in work]
    with ThreadPoolExecutor(4) as pool:
        for _ in range(3):
            threaded = list(pool.map(lambda w: w(), work))
            for (a, ca, wa), (b, cb, wb) in zip(serial, threaded):
                assert (ca, wa) == (cb, wb)
                for x, y in ((a, b),) if isinstance(a, np.ndarray) else zip(a.values(), b.values()):
                    assert np.array_equal(x, y, equal_nan=True)
