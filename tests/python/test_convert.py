"""zel.convert and zel.units against zel convert and zel units: the same numbers and texts over a table of
conversions, arrays of every shape and dtype, refusals as NaN with one warning, errors in zel's words."""
import warnings

import numpy as np
import pytest

import zel
from zel_command import zel_error, zel_json, zel_status


CONVERSIONS = [
    (12, "in", "ft", []), (100, "psi", "bar", []), (-40, "C", "F", []), (37.5, "degC", "K", []),
    (5, "BTU", "kJ", []), (1, "cP", "lb/sec-ft", []), (250, "gpm", "m3/h", []), (100, "kPa", "psi", []),
    (2, "MW", "hp", []), (1000, "kg/h", "lb/h", []), (150, "psig", "barg", []), (0, "psig", "kPa", []),
    (1, "MMscfd", "Nm3/h", []), (3.7, "W/m2-K", "Btu/h-ft2-F", []), (1, "kg/m3", "lb/ft3", []),
    (100, "kPa", "psi", ["--exact"]), (1, "psi", "Pa", ["--exact"]), (12, "in", "ft", ["--exact"]),
    (1, "MMscfd", "Nm3/h", ["--digits", "6"]), (0, "psig", "kPa", ["--exact", "--atm", "90 kPa"]),
    (1, "atm", "Bars", ["--property", "pressure"]),
    # Gauge pressures near the atmosphere in both signs, and names as datasheets write them.
    (760, "mmHg", "kPag", []), (760, "mmHg", "kPag", ["--exact"]), (14.7, "psia", "psig", []),
    (-0.5, "psig", "kPa", []), (-0.01, "barg", "mmHg", ["--exact"]), (1, "Gcal/h", "MW", []), (1, "KPA", "psi", []),
    (1, "m\u00b3", "ft3", []), (1, "kcal(IT)/h", "W", []), (1, "kg/m-s", "cP", []),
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


def test_a_mistyped_unit_is_refused_without_zels_hint():
    # zel points to its listing of the quantity's units; Python gives the same sentence without the command line,
    # after the argument it refuses.
    for args, kwargs, name in ((("1", "in", "fot"), {}, "to_unit"), (("1", "kgg", "ft"), {"property": "length"},
                                                                     "from_unit")):
        cli = [*args, *[a for key, v in kwargs.items() for a in (f"--{key}", v)]]
        message = zel_error("convert", *cli)
        assert message.endswith(" (see 'zel units length --all')")
        with pytest.raises(ValueError) as raised:
            zel.convert(float(args[0]), args[1], args[2], **kwargs)
        assert str(raised.value) == f"{name}: " + message.removesuffix(" (see 'zel units length --all')")
    with pytest.raises(ValueError, match=r"^p_unit: 'MPaaa' is not a unit of Pressure; did you mean 'MPa a'\?$"):
        zel.if97.state(p=1, T=300, p_unit="MPaaa")


def test_type_errors():
    with pytest.raises(TypeError):
        zel.convert(1, 3, "ft")
    with pytest.raises(ValueError):
        zel.convert(1, "in", "ft", digits=40)
    with pytest.raises(ValueError):
        zel.convert(1, "psig", "kPa", atm="14.7 psig")


def test_units():
    assert zel.units() == zel_json("units", "--all")["properties"]
    listing = zel_json("units", "pressure", "--all")
    assert zel.units("pressure") == listing["units"] + [u["name"] for u in listing["added"]]
    with pytest.raises(ValueError, match="unknown property 'pressur'; did you mean 'Pressure'"):
        zel.units("pressur")


def test_the_shown_number_is_the_pages_text_read_back():
    # The fast rounding to fifteen significant digits against the text, over values of every size and the products
    # of the tables' factors: the same double each time.
    rng = np.random.default_rng(7)
    values = np.concatenate([rng.uniform(-1e6, 1e6, 200_000), 10 ** rng.uniform(-12, 18, 200_000),
                             rng.integers(1, 10**7, 100_000) * 0.083333,
                             [0.9999960000000001, 1e15 - 0.5, 123456789012345.5, 99999999999999.95, 1 / 3]])
    assert zel._zel.shown_disagreements(values) == 0


# Values that zel refuses (exit 2) or whose computation the engine traps (exit 1): in Python each is NaN with one
# warning, and the good value beside it is zel's answer. km to um goes the one-factor way, the others value by value.
CONVERT_NO_ANSWER = [
    (-500, "C", "K", {}, [], 2, "a temperature below absolute zero"),
    (-1, "K", "C", {}, [], 2, "a temperature below absolute zero"),
    (-460, "F", "R", {}, [], 2, "a temperature below absolute zero"),
    (1e306, "MW", "W", {}, [], 1, r"the engine trapped error 6 in Vocabulary : Convert"),
    (1e306, "MW", "W", {"rounded": False}, [], 1, r"the engine trapped error 6 in Vocabulary : Convert"),
    (1e308, "km", "um", {}, [], 1, "a result out of range"),
    (1e306, "MW", "W", {"exact": True}, ["--exact"], 2, "a result out of range"),
    (1e306, "MW", "W", {"digits": 3}, ["--digits", "3"], 2, "a result out of range"),
    (1e308, "bar", "psig", {}, [], 1, r"the engine trapped error 6 in Vocabulary : Convert"),
    (1e308, "kPa", "Pa", {}, [], 1, r"the engine trapped error 6 in Vocabulary : Convert"),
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

