"""zel and the Python package on the same inputs: the rules live once in the engine, so both take the same names and
forms (letter case and blanks of words and units included) and give the same answers, or both refuse, Python
naming its own argument and no command line."""
import json
import re
import warnings

import numpy as np
import pytest

import zel
from zel_command import in_python_words, zel_error, zel_json, zel_status

FUNCTIONS = {"convert": zel.convert, "steam": zel.steam, "pdrop": zel.pdrop, "if97": zel.if97.state, "line": zel.line}
PDROP_VALUES = ("id", "flow", "density", "viscosity")


def command(function, args, kwargs):
    """The zel command for a Python call: positional arguments as zel's, each keyword as its option."""
    if function == "pdrop":
        cli = [a for name, v in zip(PDROP_VALUES, args) for a in (f"--{name}", str(v))]
    else:
        cli = [str(a) for a in args]
    for key, v in kwargs.items():
        if key == "fittings":  # a list in Python, an option a fitting in zel
            cli += [a for fitting in v for a in ("--fitting", fitting)]
            continue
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
    elif function == "line":
        keys = [key for key in got if key != "parts"]
        assert set(keys) <= set(expected) and len(got["parts"]) == len(expected["parts"])
        pairs = [(got[key], expected[key]) for key in keys]
        for part, wanted in zip(got["parts"], expected["parts"]):
            assert (part["name"], part["count"]) == (wanted["name"], wanted["count"])
            pairs += [(part["k"], wanted["k"]), (part["pressure_drop"], wanted["pressure_drop"])]
    else:
        pairs = [(got[key], expected[key]) for key in ("T", "p", "h", "s", "u", "v", "rho", "cp", "cv", "w", "mu",
                                                        "k", "x", "region")]
        assert str(got["phase"]) == expected["phase"]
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
    case("if97", p=1, x=0.5),
    case("if97", p=30, T=700),
    # line: a liquid and a gas through every kind of input zel line takes, the pipe by size or by bore; what is
    # given, left out or named wrong refused by its argument, a line refused for its numbers as NaN.
    case("line", size=2, flow=100, flow_unit="gpm", density=62.4, viscosity=1, length=100, elevation=10,
         fittings=["90 elbow:2", "gate valve", "sudden contraction 0.5"]),
    case("line", size="1-1/2", schedule="sch 80", flow=2, flow_unit="m3/h", density=998, density_unit="kg/m3",
         viscosity=1, length=30, length_unit="m", pressure_unit="kPa", velocity_unit="m/s", material="Cast Iron"),
    case("line", id=52.5, id_unit="mm", flow=3, flow_unit="m3/hr", density=1000, density_unit="kg/m3",
         viscosity=1, length=1, roughness=0.0002, fittings=["entrance", "exit"]),
    case("line", gas=True, size=2, flow=1000, viscosity=0.011, length=100, molecular_weight=16, temperature=60,
         inlet_pressure=100, pressure_unit="psig", atm="14.2 psia", fittings=["globe valve"]),
    case("line", gas=True, size=4, outlet_pressure=5, viscosity=0.018, length=500, molecular_weight=29,
         temperature=20, temperature_unit="C", inlet_pressure=7, pressure_unit="bar", flow_unit="kg/hr", z=0.98),
    case("line", gas=True, size=4, flow=2500, flow_unit="Nm3/h", viscosity=0.018, length=10000,
         molecular_weight=28.96, temperature=60, inlet_pressure=100, pressure_unit="psig"),
    case("line", size=2, flow=100, flow_unit="gpm", density=62.4, viscosity=1, length=100, pressure_unit="ft liquid",
         fittings=["butterfly valve", "K=1.5", "Cv=120 (control valve)", "Kv=100:2", "dP=5 kPa (strainer)"]),
    case("line", gas=True, size=2, flow=1000, viscosity=0.011, length=100, molecular_weight=16, temperature=60,
         inlet_pressure=100, fittings=["Cv=120"], names="fittings",
         words=lambda said: "fittings: " + said.split(": ", 1)[1]),
    case("line", gas=True, size=2, flow=1000, viscosity=0.011, length=100, molecular_weight=16, temperature=60,
         inlet_pressure=100, pressure_unit="m liquid", names="pressure_unit"),
    case("line", size=2, flow=5, flow_unit="kmol/h", density=62, viscosity=1, length=10, names="flow_unit"),
    case("line", gas=True, size=2, flow=5, flow_unit="Nm3/hh", viscosity=0.018, length=10, molecular_weight=16,
         temperature=60, inlet_pressure=100, names="flow_unit",
         words="unknown flow_unit 'Nm3/hh'; did you mean 'Nm3/hr'? (a standard or molar gas flow)"),
    case("line", size=2, schedule="41", flow=1, density=1, viscosity=1, length=1, names="schedule"),
    case("line", size=2.2, flow=1, density=1, viscosity=1, length=1, names="size"),
    case("line", size="2 1/2", schedule="XXS", flow=1, density=1, viscosity=1, length=1),
    case("line", size="3", schedule="XXXS", flow=1, density=1, viscosity=1, length=1, names="schedule"),
    case("line", size=2, id=2, flow=1, density=1, viscosity=1, length=1, names="id"),
    case("line", schedule="80", id=2, flow=1, density=1, viscosity=1, length=1, names="schedule"),
    case("line", flow=1, density=1, viscosity=1, length=1, names="size"),
    case("line", size=2, flow=1, density=1, viscosity=1, names="length"),
    case("line", size=2, flow=1, viscosity=1, length=1, names="density"),
    case("line", size=2, flow=1, density=1, viscosity=1, length=1, length_unit="fot", names="length_unit"),
    case("line", size=2, flow=1, density=1, viscosity=1, length=1, velocity_unit="km/h", names="velocity_unit"),
    case("line", size=2, flow=1, density=1, viscosity=1, length=1, material="concret", names="material"),
    case("line", size=2, flow=1, density=1, viscosity=1, length=1, atm="14 psia", names="atm"),
    case("line", size=2, flow=1, density=1, viscosity=1, length=1, z=1, names="z"),
    case("line", size=2, flow=1, density=1, viscosity=1, length=1, fittings=["90 elbo"], names="fittings",
         words=lambda said: "fittings: " + said.split(": ", 1)[1].removesuffix(" (see 'zel fittings')")),
    case("line", gas=True, size=2, flow=1, density=1, viscosity=0.01, length=1, molecular_weight=16,
         temperature=60, inlet_pressure=100, names="density"),
    case("line", gas=True, size=2, flow=1, viscosity=0.01, length=1, temperature=60, inlet_pressure=100,
         names="molecular_weight"),
    case("line", gas=True, size=2, flow=1, outlet_pressure=50, viscosity=0.01, length=1, molecular_weight=16,
         temperature=60, inlet_pressure=100, names="outlet_pressure"),
    case("line", size=2, flow=0, density=1, viscosity=1, length=1, names="element"),
    case("line", size=2, flow=1, density=1, viscosity=1, length=-1, names="element"),
    case("line", size=2, flow=1, density=1, viscosity=1, length=1e308, length_unit="m", names="element"),
    case("line", gas=True, size=2, flow=100000, viscosity=0.011, length=100, molecular_weight=16, temperature=60,
         inlet_pressure=100, names="element"),
    case("line", gas=True, size=2, outlet_pressure=1, viscosity=0.011, length=100, molecular_weight=16,
         temperature=60, inlet_pressure=100, names="element"),
    case("line", gas=True, size=2, flow=1000, viscosity=0.011, length=100, molecular_weight=16, temperature=-500,
         inlet_pressure=100, names="element"),
]


def without_listing(message):
    message = message.removesuffix(": see 'zel units \"standard gas flow\" --all'")
    return re.sub(r" \(see 'zel (units [^']*|pipes|fittings)'\)$", "", message)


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


@pytest.mark.parametrize("schedule", [None, "40", "sch 10s"])
def test_pipes_are_zel_pipes(schedule):
    expected = zel_json("pipes", *([] if schedule is None else ["--schedule", schedule]))["pipes"]
    got = zel.pipes(schedule)
    assert [{key: pipe[key] for key in wanted} for pipe, wanted in zip(got, expected)] == expected
    assert len(got) == len(expected)


def test_fittings_are_zel_fittings_and_line_takes_each():
    expected = zel_json("fittings")["fittings"]
    got = zel.fittings()
    assert [{key: f[key] for key in wanted} for f, wanted in zip(got, expected)] == expected
    assert len(got) == len(expected)
    names = [f["name"] + (" 0.5" if f.get("needs_ratio") else "") for f in got]
    out = zel.line(size=2, flow=100, flow_unit="gpm", density=62.4, viscosity=1, length=0, fittings=names)
    assert [p["name"] for p in out["parts"][1:]] == names and all(p["k"] > 0 for p in out["parts"][1:])


def test_pipes_refuse_a_schedule_as_zel_does():
    message = zel_error("pipes", "--schedule", "41")
    with pytest.raises(ValueError) as raised:
        zel.pipes("41")
    assert str(raised.value) == f"schedule: {message}"
