"""zel and the Python package on the same inputs: the rules live once in the engine, so both take the same names and
forms (letter case and blanks of words and units included) and give the same answers, or both refuse, Python
naming its own argument and no command line."""
import json
import re
import warnings

import numpy as np
import pytest

import zel
from zel_command import in_python_words, zel_status

FUNCTIONS = {"convert": zel.convert, "steam": zel.steam, "pdrop": zel.pdrop, "if97": zel.if97.state}
PDROP_VALUES = ("id", "flow", "density", "viscosity")


def command(function, args, kwargs):
    """The zel command for a Python call: positional arguments as zel's, each keyword as its option."""
    if function == "pdrop":
        cli = [a for name, v in zip(PDROP_VALUES, args) for a in (f"--{name}", str(v))]
    else:
        cli = [str(a) for a in args]
    for key, v in kwargs.items():
        cli += [f"--{key.replace('_', '-')}"] + ([] if v is True else [str(v)])
    return [function, *cli]


def agree(function, expected, got):
    """zel's JSON answer against Python's, number for number."""
    if function == "convert":
        assert got == expected["result_value"]
        return
    if function == "steam":
        pairs = [(got["saturation"], float(expected["sentence"].split("= ")[1].split()[0]))]
        for row, key in zip(expected["rows"], ("h", "rho", "cp", "mu", "k")):
            pairs += [(got[f"{key}_{side}"], row[f"{side}_value"]) for side in ("liquid", "vapor")]
    elif function == "pdrop":
        pairs = [(got[key], expected[f"{key}_value"]) for key in ("velocity", "pressure_drop", "reynolds",
                                                                    "friction_factor")]
    else:
        pairs = [(got[key], expected[key]) for key in ("T", "p", "h", "s", "u", "v", "rho", "cp", "cv", "w", "mu",
                                                        "k", "x", "region")]
    for value, wanted in pairs:
        assert np.isnan(value) if wanted is None else float(value) == wanted


def case(function, *args, names=None, words=None, **kwargs):
    """names: the argument Python's ValueError names where zel refuses the call; "element" where zel refuses the
    value itself (or the engine trapped its computation) and Python gives NaN with a warning. Whether zel refuses is
    zel's to say: the faces agree either way. words: Python's whole message, or how it follows from zel's, where zel
    words the refusal its own way (its option's help, its command's name); otherwise it is zel's, each option as its
    argument, a unit named by its argument ("to_unit: ..."), and without zel's pointer to its listing."""
    label = " ".join(command(function, args, kwargs))
    return pytest.param(function, args, kwargs, names, words, id=label)


CASES = [
    # convert: the quantity guessed from the names, each unit refused by its own argument, the atmosphere only with
    # a gauge unit.
    case("convert", 12, "in", "ft"),
    case("convert", 100, "kPa", "psi", exact=True),
    case("convert", 1, "in", "ft", property="LENGTH"),
    case("convert", 0, "psig", "kPa", atm="90 kPa"),
    case("convert", 0, "kPag", "psia", atm="0.97atm", digits=6),
    case("convert", 1, "kg/m³", "lb/ft3"),
    case("convert", 1, "fot", "ft", names="from_unit"),
    case("convert", 1, "kw", "hp", names="from_unit"),
    case("convert", 1, "Milimeters", "ft", names="from_unit"),
    case("convert", 1, "in", "fot", names="to_unit"),
    case("convert", 1, "kgg", "ft", property="length", names="from_unit"),
    case("convert", 1, "psi", "kg", names="to_unit"),
    case("convert", 1, "psi", "kPa", property="length", names="from_unit"),
    case("convert", 1, "in", "ft", property="lenght", names="property"),
    case("convert", 1, "psi", "kPa", atm="90 kPa", names="atm"),
    case("convert", 1, "psig", "kPa", atm="14.7", names="atm"),
    case("convert", 1, "kPa", "barg", atm=0.97, names="atm"),
    case("convert", 1, "psig", "kPa", atm="14.7 kPa", names="atm"),
    case("convert", 1, "psig", "kPa", atm="1 psig", names="atm"),
    case("convert", 1, "in", "ft", digits=18, names="digits", words="digits must be a whole number from 1 to 17"),
    case("convert", -500, "C", "K", names="element"),
    # steam: its words and units in any letter case and spacing zel takes.
    case("steam", "Pressure", 14.696, units="SI"),
    case("steam", " Super heated ", 650, 250, units="Metric Units", temperature_unit="f"),
    case("steam", "TEMPERATURE", 100, temperature_unit="c", pressure_unit="bars a"),
    case("steam", "pressure", 10, pressure_unit="kPag", atm=101.3),
    case("steam", "pressure", 1, pressure_unit="BARG", atm=14.7, names="atm"),
    case("steam", "pressure", 1, pressure_unit="psig", atm="101.3 kPa"),
    case("steam", "pressure", 1, pressure_unit="kg/cm2 g", atm="1.0332", names="atm"),
    case("steam", "Pressur", 1, names="mode",
         words="unknown mode 'Pressur'; did you mean 'pressure'?; accepted: pressure, temperature, superheated"),
    case("steam", "pressure", 1, units="sii", names="units",
         words="unknown units 'sii'; did you mean 'si'?; accepted: english, si, metric"),
    case("steam", "pressure", 1, temperature_unit="Q", names="temperature_unit",
         words=lambda said: said.replace("temperature unit", "temperature_unit")),
    case("steam", "pressure", 1, pressure_unit="barr", names="pressure_unit",
         words=lambda said: said.replace("pressure unit", "pressure_unit")),
    case("steam", "pressure", 1, pressure_unit="MPa", names="pressure_unit",
         words=lambda said: said.replace("pressure unit", "pressure_unit")),
    case("steam", "pressure", 1, atm=14, names="atm"),
    case("steam", "pressure", 1, pressure_unit="psig", atm=float("inf"), names="atm",
         words="atm must be a finite number, not inf"),
    case("steam", "pressure", 1, pressure_unit="psig", atm=float("nan"), names="atm",
         words="atm must be a finite number, not nan"),
    case("steam", "superheated", 650, names="second",
         words="mode 'superheated' takes a temperature and a pressure (first and second)"),
    case("steam", "pressure", 1, 2, names="second", words="mode 'pressure' takes one value (no second)"),
    case("steam", "pressure", 1, pressure_unit="psig", atm=-3, names="atm"),
    # pdrop: its material and units in the letter case zel takes; a roughness that is no number.
    case("pdrop", 2, 10000, 62.4, 1, material="commercial pipe", flow_unit="LB/HR"),
    case("pdrop", 2, 10000, 62.4, 1, flow_unit="gpn", names="flow_unit"),
    case("pdrop", 2, 10000, 62.4, 1, roughness=float("inf"), names="roughness",
         words="roughness must be a finite number, not inf"),
    case("pdrop", 2, 0, 62.4, 1, names="element"),
    # if97: the pairs, each unit refused by its own argument, gauge pressures from the atmosphere given, and states
    # refused in the units asked for.
    case("if97", p=1, T=300, p_unit=" MPa ", T_unit="c", names="T_unit"),
    case("if97", p=150, T=650, p_unit="psia", T_unit="F", h_unit="Btu/lb"),
    case("if97", p=1, names="p"),
    case("if97", p=1, T=300, x=1, names="p"),
    case("if97", p=1, T=300, p_unit="MPaaa", names="p_unit"),
    case("if97", p=1, T=300, T_unit="psi", names="T_unit"),
    case("if97", p=1, T=300, p_unit="psig", names="p_unit"),
    case("if97", p=150, T=650, p_unit="psig", T_unit="F", atm="13.5 psia"),
    case("if97", p=10, T=180, p_unit="barg", T_unit="C", atm=0.95),
    case("if97", p=1, T=300, atm="14.2 psia", names="atm"),
    case("if97", p=1, T=300, p_unit="psig", atm="3 psig", names="atm"),
    case("if97", p=150, T=500, names="element"),
    case("if97", p=20000, T=650, p_unit="psia", T_unit="F", names="element"),
    case("if97", p=-20, T=650, p_unit="psig", T_unit="F", names="element"),
    case("if97", p=1, T=-500, T_unit="C", names="element"),
]


def without_listing(message):
    return re.sub(r" \(see 'zel units [^']*'\)$", "", message)


@pytest.mark.parametrize("function,args,kwargs,names,words", CASES)
def test_zel_and_python_take_and_refuse_the_same(function, args, kwargs, names, words):
    cli = command(function, args, kwargs)
    call = FUNCTIONS[function]
    out = zel_status(*cli, "--json")
    if out.returncode == 0:
        with warnings.catch_warnings():
            warnings.simplefilter("error")
            agree(function, json.loads(out.stdout), call(*args, **kwargs))
        return
    message = out.stderr.strip().removeprefix("zel: ")
    assert names is not None, f"zel refuses: {message}"
    if names == "element":
        assert out.returncode in (1, 2)
        with pytest.warns(RuntimeWarning) as caught:
            got = call(*args, **kwargs)
        assert len(caught) == 1 and in_python_words(message).endswith(str(caught[0].message).split("(NaN): ")[1])
        assert np.isnan(got if function == "convert" else next(iter(got.values())))
        return
    assert out.returncode == 2
    with pytest.raises(ValueError) as raised:
        call(*args, **kwargs)
    said = str(raised.value)
    assert re.search(rf"(?<![\w-]){names}(?![\w-])", said), said
    assert "--" not in said and "zel" not in said
    if words is None:
        expected = in_python_words(without_listing(message))
        assert said in (expected, f"{names}: {expected}")
    else:
        assert said == (words(message) if callable(words) else words)
