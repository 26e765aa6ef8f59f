"""The package as a whole: what it takes for a number and a name, arrays of different lengths, dask's blocks,
threads and Ctrl+C during a long call."""
import numpy as np
import pytest

import zel
from zel_command import run_python, zel_json


def test_dask_blocks_run_the_same_functions():
    da = pytest.importorskip("dask.array")
    values = np.linspace(0, 1000, 10_000)
    lazy = da.from_array(values, chunks=1_000)
    converted = lazy.map_blocks(zel.convert, "psi", "kPa", dtype=np.float64)
    assert np.array_equal(converted.compute(scheduler="synchronous"), zel.convert(values, "psi", "kPa"))
    temperatures = da.from_array(np.linspace(300, 800, 4_000), chunks=500)
    enthalpy = temperatures.map_blocks(lambda t: zel.if97.state(p=1, T=t)["h"], dtype=np.float64)
    assert np.array_equal(enthalpy.compute(), zel.if97.state(p=1, T=np.linspace(300, 800, 4_000))["h"])


# The compiled functions read each array up to the first one's length: a shorter one is a ValueError, never a read
# past its end (run apart: before, the interpreter died).
SHORT_ARRAYS = [
    "_zel.if97('pT', np.ones(3), np.ones(2), 'MPa', 'K', 'kJ/kg', 'kJ/kg-K', None, None)",
    "_zel.if97('pT', np.ones(1), np.ones(100000), 'MPa', 'K', 'kJ/kg', 'kJ/kg-K', None, None)",
    "_zel.steam('superheated', np.full(3, 650.0), np.full(2, 250.0), 'F', 'psia', 'english', None)",
    "_zel.steam('pressure', np.full(100000, 14.7), np.ones(0), 'F', 'psia', 'english', None)",
    "_zel.pdrop(np.ones(3), np.ones(3), np.ones(2), np.ones(3), None, None, 'inches', 'lb/hr', 'lb/cft', "
    "'Centipoises', 'ft/s', 'psi/100 ft', True)",
    "_zel.pdrop(np.ones(1), np.ones(1), np.ones(1), np.ones(100000), None, None, 'inches', 'lb/hr', 'lb/cft', "
    "'Centipoises', 'ft/s', 'psi/100 ft', True)",
    "_zel.line({'flow': np.ones(3), 'length': np.ones(2)}, {}, [], None, False, None)",
    "_zel.line({'flow': np.ones(1), 'length': np.ones(100000)}, {}, [], None, False, None)",
    "_zel.convert(np.ones((2, 2)), 'in', 'ft', None, False, 0, False, None, True)",
]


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
        *([] if isinstance(bad, str) else [("atm", lambda: zel.steam("pressure", 10, pressure_unit="psig", atm=bad))]),
        ("density", lambda: zel.pdrop(2, 10000, bad, 1)),
        ("roughness", lambda: zel.pdrop(2, 10000, 62.4, 1, roughness=bad)),
        ("T", lambda: zel.if97.state(p=1, T=bad)),
        ("x", lambda: zel.if97.state(p=1, x=bad)),
        ("length", lambda: zel.line(size=2, flow=1, density=1, viscosity=1, length=bad)),
        ("roughness", lambda: zel.line(size=2, flow=1, density=1, viscosity=1, length=1, roughness=bad)),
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
    (lambda: zel.convert(1, "psig", "kPa", atm=[14.7]), "atm"),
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
    assert str(raised.value) == f"from_unit: '{shown}' is not a unit of any property"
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
    work = [lambda i=i: zel._zel.pdrop(ids[i], flows[i], np.full(20_000, 62.4), np.ones(20_000), None, None, *units,
                                       True)
            for i in range(4)]
    work += [lambda i=i: zel._zel.convert(pressures[i], "bar", "psig", None, False, 0, False, None, True)
             for i in range(4)]
    serial = [w() for w in work]
    with ThreadPoolExecutor(4) as pool:
        for _ in range(3):
            threaded = list(pool.map(lambda w: w(), work))
            for (a, ca, wa), (b, cb, wb) in zip(serial, threaded):
                assert (ca, wa) == (cb, wb)
                for x, y in ((a, b),) if isinstance(a, np.ndarray) else zip(a.values(), b.values()):
                    assert np.array_equal(x, y, equal_nan=True)