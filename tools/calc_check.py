#!/usr/bin/python3
"""The spreadsheet functions in a real Calc: writes a spreadsheet of ZEL formulas whose cached results are all stale
(999, "stale"), has headless LibreOffice open it and save it as CSV, and checks every cell against zel --json's
answer for the same input. A refused input is Calc's Err:502, a number the page does not show #N/A.

Calc shows at most fifteen significant digits, so each number is compared with zel's rounded to fifteen.

Two installs are checked, each in a private LibreOffice profile under WORK: the unpacked extension as LibreOffice's
bundled extensions (as the Debian package installs it, the zel package found on PYTHONPATH), and the .oxt as one
user adds it with unopkg (carrying its own zel package; as root, the user is nobody, since unopkg refuses per-user
installs as root).

Usage: calc_check.py ZEL EXTENSIONS-DIR PYTHON-DIR OXT WORK
An EXTENSIONS-DIR of - checks the functions as LibreOffice finds them installed (the Debian package's), with
nothing on PYTHONPATH; an OXT of - leaves out the .oxt."""
import csv
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path
from xml.sax.saxutils import quoteattr

ZEL, EXTENSIONS, PYTHONDIR, OXT, WORK = sys.argv[1:6]
SERVICE = "org.zelassistant.calc.Functions"
REFUSED, NOT_SHOWN, EMPTY = "Err:502", "#N/A", ""


def zel(*args):
    """zel's answer as JSON, or None where it refuses the input (exit 2) or trapped an error computing it (1)."""
    run = subprocess.run([ZEL, *args, "--json"], capture_output=True, text=True)
    if run.returncode in (1, 2):
        return None
    run.check_returncode()
    return json.loads(run.stdout)


def number(value):
    return NOT_SHOWN if value is None else float(f"{value:.15g}")


def convert(*args):
    answer = zel("convert", *args)
    return REFUSED if answer is None else number(answer["result_value"])


STEAM_ROWS = ["h", "rho", "cp", "mu", "k"]


def steam(key, *args):
    answer = zel("steam", *args)
    if answer is None:
        return REFUSED
    if key == "saturation":  # the number of the page's sentence: "Saturation Temp = 400.95 ° F at 250.00 psia"
        return number(float(re.search(r"= *(-?[0-9.]+)", answer["sentence"]).group(1)))
    quantity, phase = key.split("_")
    return number(answer["rows"][STEAM_ROWS.index(quantity)][phase + "_value"])


def if97(key, *args):
    answer = zel("if97", *args)
    return REFUSED if answer is None else number(answer[key])


def pdrop(key, *args):
    answer = zel("pdrop", *args)
    return REFUSED if answer is None else number(answer[key + "_value"])


def line(key, *args):
    answer = zel("line", *args)
    return REFUSED if answer is None else number(answer[key])


def q(text):
    return '"' + text.replace('"', '""') + '"'


# Each case: a formula (the functions by the names files store), the values placed in the cells it reads (at
# K of its row and to the right), and the answer expected in each cell of its result, as rows.
CASES = [
    # ZEL.CONVERT: the page's table, the definitions, gauge pressures and their atmosphere, a property named.
    ("convert(12;\"in\";\"ft\")", [], [[convert("12", "in", "ft")]]),
    ("convert(100;\"kPa\";\"psi\")", [], [[convert("100", "kPa", "psi")]]),
    ("convert(-40;\"C\";\"F\")", [], [[convert("-40", "C", "F")]]),
    ("convert(150;\"psig\";\"barg\")", [], [[convert("150", "psig", "barg")]]),
    ("convert(0;\"psig\";\"kPa\";\"12.2 psia\")", [], [[convert("0", "psig", "kPa", "--atm", "12.2 psia")]]),
    ("convert(0;\"psig\";\"kPa\";12.2)", [], [[convert("0", "psig", "kPa", "--atm", "12.2")]]),
    ("convert(1;\"atm\";\"bars\";;\"pressure\")", [], [[convert("1", "atm", "bars", "--property", "pressure")]]),
    ("convert(2500;\"kg/h\";\"lb/h\")", [], [[convert("2500", "kg/h", "lb/h")]]),
    ("convert(12;\"fot\";\"ft\")", [], [[REFUSED]]),
    ("convert(-500;\"C\";\"F\")", [], [[REFUSED]]),
    ("convert(12;\"in\";\"kg\")", [], [[REFUSED]]),
    ("convert(1;\"bar\";\"psi\";\"14.7 psia\")", [], [[convert("1", "bar", "psi", "--atm", "14.7 psia")]]),
    ("convert(1E308;\"km\";\"mm\")", [], [[convert("1e308", "km", "mm")]]),
    ("convert(\"12\";\"in\";\"ft\")", [], [[REFUSED]]),
    # A cell range is an array: each cell its own answer, a text refused, an empty cell empty.
    ("convert([.K{row}:.N{row}];\"bar\";\"psi\")", [1, "abc", None, 1e3],
     [[convert("1", "bar", "psi"), REFUSED, EMPTY, convert("1000", "bar", "psi")]]),
    ("convert({1;2|-500;4};\"C\";\"K\")", [],
     [[convert("1", "C", "K"), convert("2", "C", "K")], [REFUSED, convert("4", "C", "K")]]),
    # ZEL.CONVERTEXACT: every factor by its definition, in full or to a number of significant digits.
    ("convertExact(100;\"kPa\";\"psi\")", [], [[convert("100", "kPa", "psi", "--exact")]]),
    ("convertExact(12;\"in\";\"ft\")", [], [[convert("12", "in", "ft", "--exact")]]),
    ("convertExact(1;\"MMscfd\";\"Nm3/h\";6)", [], [[convert("1", "MMscfd", "Nm3/h", "--digits", "6")]]),
    ("convertExact(1;\"bar\";\"kPa\";0)", [], [[REFUSED]]),
    ("convertExact(1;\"bar\";\"kPa\";2.5)", [], [[REFUSED]]),
    ("convertExact(0;\"psig\";\"kPa\";;\"90 kPa\")", [], [[convert("0", "psig", "kPa", "--exact", "--atm", "90 kPa")]]),
    # ZEL.IF97: any pair, a mixture without cp, a state out of range, arrays broadcast as rows and columns.
    ("if97(\"h\";\"p\";10;\"T\";700)", [], [[if97("h", "--p", "10", "--T", "700")]]),
    ("if97(\"T\";\"p\";10;\"h\";3000)", [], [[if97("T", "--p", "10", "--h", "3000")]]),
    ("if97(\"x\";\"p\";1;\"h\";2000)", [], [[if97("x", "--p", "1", "--h", "2000")]]),
    ("if97(\"region\";\"h\";3000;\"s\";6)", [], [[if97("region", "--h", "3000", "--s", "6")]]),
    ("if97(\"cp\";\"p\";1;\"x\";0.5)", [], [[NOT_SHOWN]]),
    ("if97(\"rho\";\"T\";400;\"x\";0)", [], [[if97("rho", "--T", "400", "--x", "0")]]),
    ("if97(\"T\";\"p\";1E6;\"T\";300)", [], [[REFUSED]]),
    ("if97(\"T\";\"p\";1;\"p\";2)", [], [[REFUSED]]),
    ("if97(\"q\";\"p\";1;\"T\";400)", [], [[REFUSED]]),
    ("if97(\"v\";\"p\";14.696;\"x\";1;\"english\")", [],
     [[if97("v", "--p", "14.696", "--x", "1", "--units", "english")]]),
    ("if97(\"T\";\"p\";100;\"h\";1000;\"si\")", [], [[if97("T", "--p", "100", "--h", "1000", "--units", "si")]]),
    ("if97(\"mu\";\"T\";200;\"p\";50;\"metric\")", [],
     [[if97("mu", "--T", "200", "--p", "50", "--units", "metric")]]),
    ("if97(\"h\";\"p\";1;\"T\";400;\"imperial\")", [], [[REFUSED]]),
    ("if97(\"h\";\"p\";{1|10};\"T\";{500;600})", [],
     [[if97("h", "--p", p, "--T", t) for t in ("500", "600")] for p in ("1", "10")]),
    # ZEL.STEAM: the page's numbers, #N/A where it shows T > Tsat, its units and gauge pressures, its range.
    ("steam(\"pressure\";\"saturation\";14.696)", [], [[steam("saturation", "pressure", "14.696")]]),
    ("steam(\"pressure\";\"h_vapor\";14.696)", [], [[steam("h_vapor", "pressure", "14.696")]]),
    ("steam(\"superheated\";\"saturation\";650;250)", [], [[steam("saturation", "superheated", "650", "250")]]),
    ("steam(\"superheated\";\"h_liquid\";650;250)", [], [[NOT_SHOWN]]),
    ("steam(\"temperature\";\"rho_liquid\";100;;\"si\";\"C\")", [],
     [[steam("rho_liquid", "temperature", "100", "--units", "si", "--temperature-unit", "C")]]),
    ("steam(\"temperature\";\"saturation\";100;;\"si\";\"C\";\"bars a\")", [],
     [[steam("saturation", "temperature", "100", "--units", "si", "--temperature-unit", "C", "--pressure-unit",
             "bars a")]]),
    ("steam(\"pressure\";\"k_liquid\";0;;;;\"psig\";14.2)", [],
     [[steam("k_liquid", "pressure", "0", "--pressure-unit", "psig", "--atm", "14.2")]]),
    ("steam(\"pressure\";\"h_liquid\";1E6)", [], [[REFUSED]]),
    ("steam(\"boiling\";\"h_liquid\";100)", [], [[REFUSED]]),
    ("steam(\"superheated\";\"h_vapor\";[.K{row}:.M{row}];250)", [600, 650, 700],
     [[steam("h_vapor", "superheated", t, "250") for t in ("600", "650", "700")]]),
    # ZEL.PDROP: the page's pass in its default units and in others, a refused set of values.
    ("pdrop(\"pressure_drop\";2;10000;62.4;1;\"Commercial Pipe\")", [],
     [[pdrop("pressure_drop", "--id", "2", "--flow", "10000", "--density", "62.4", "--viscosity", "1",
             "--material", "Commercial Pipe")]]),
    ("pdrop(\"reynolds\";50.8;10;998;1;;0.00015;\"millimeters\";\"m3/hr\";\"kg/m3\";;\"m/s\";\"kPa/100 m\")", [],
     [[pdrop("reynolds", "--id", "50.8", "--id-unit", "millimeters", "--flow", "10", "--flow-unit", "m3/hr",
             "--density", "998", "--density-unit", "kg/m3", "--viscosity", "1", "--roughness", "0.00015",
             "--velocity-unit", "m/s", "--pdrop-unit", "kPa/100 m")]]),
    ("pdrop(\"velocity\";[.K{row}:.L{row}];10000;62.4;1;\"Commercial Pipe\")", [2, 4],
     [[pdrop("velocity", "--id", d, "--flow", "10000", "--density", "62.4", "--viscosity", "1", "--material",
             "Commercial Pipe") for d in ("2", "4")]]),
    ("pdrop(\"friction_factor\";0;10000;62.4;1;\"Commercial Pipe\")", [], [[REFUSED]]),
    ("pdrop(\"pressure_drop\";2;10000;62.4;1;\"Gold Pipe\")", [], [[REFUSED]]),
    # ZEL.LINE: the fittings as a range (a name, its count in the next cell or after a colon) and as a text; a
    # pipe by inside diameter over a range, a schedule, an elevation, units; refused fittings and lines.
    ("line(\"total\";2;100;62.4;1;100;[.K{row}:.N{row}];;;;;;\"gpm\")", ["90 elbow", 2, "gate valve:1", None],
     [[line("total", "--size", "2", "--flow", "100", "--flow-unit", "gpm", "--density", "62.4", "--viscosity", "1",
            "--length", "100", "--fitting", "90 elbow:2", "--fitting", "gate valve:1")]]),
    ("line(\"total\";\"1-1/2\";5;998;1;30;\"90 elbow:4; globe valve\";3;80;\"Commercial Pipe\";;;\"m3/hr\";"
     "\"kg/m3\";;\"m/s\";\"m\";\"kPa\")", [],
     [[line("total", "--size", "1-1/2", "--schedule", "80", "--flow", "5", "--flow-unit", "m3/hr", "--density",
            "998", "--density-unit", "kg/m3", "--viscosity", "1", "--length", "30", "--elevation", "3", "--length-unit",
            "m", "--material", "Commercial Pipe", "--velocity-unit", "m/s", "--pressure-unit", "kPa", "--fitting",
            "90 elbow:4", "--fitting", "globe valve")]]),
    ("line(\"velocity\";[.K{row}:.L{row}];10000;62.4;1;100;;;\"id\")", [2.067, 3.068],
     [[line("velocity", "--id", d, "--flow", "10000", "--density", "62.4", "--viscosity", "1", "--length", "100")
       for d in ("2.067", "3.068")]]),
    ("line(\"total\";2;100;62.4;1;100;;10;;;;;\"gpm\";;;;;\"ft liquid\")", [],
     [[line("total", "--size", "2", "--flow", "100", "--flow-unit", "gpm", "--density", "62.4", "--viscosity", "1",
            "--length", "100", "--elevation", "10", "--pressure-unit", "ft liquid")]]),
    ("line(\"total\";2;100;62.4;1;100;;;;;;;\"gpm\";;;;;\"psig\";\"14.2 psia\")", [],
     [[line("total", "--size", "2", "--flow", "100", "--flow-unit", "gpm", "--density", "62.4", "--viscosity", "1",
            "--length", "100", "--pressure-unit", "psig", "--atm", "14.2 psia")]]),
    ("line(\"total\";2;100;62.4;1;100;;;;;;;\"gpm\";;;;;\"psig\";\"a lot\")", [], [[REFUSED]]),
    ("line(\"total\";2;100;62.4;1;100;\"gold valve:2\";;;;;;\"gpm\")", [], [[REFUSED]]),
    ("line(\"total\";2;100;62.4;1;100;[.K{row}:.L{row}])", [3, "90 elbow"], [[REFUSED]]),
    ("line(\"total\";7.3;100;62.4;1;100)", [], [[REFUSED]]),
    ("line(\"total\";2;100;62.4;1;-5)", [], [[REFUSED]]),
]


def version_case():
    text = subprocess.run([ZEL, "--version"], capture_output=True, text=True, check=True).stdout.split()[-1]
    return ("version()", [], [[text]])


def cell(value, formula=None, span=None):
    attrs = ""
    if formula is not None:
        attrs += f" table:formula={quoteattr('of:=' + formula)}"
    if span:
        attrs += f' table:number-matrix-rows-spanned="{span[0]}" table:number-matrix-columns-spanned="{span[1]}"'
    if value is None:
        return f"<table:table-cell{attrs}/>"
    if isinstance(value, str):
        return (f'<table:table-cell{attrs} office:value-type="string" office:string-value={quoteattr(value)}>'
                f"<text:p>{value}</text:p></table:table-cell>")
    return (f'<table:table-cell{attrs} office:value-type="float" office:value="{value!r}">'
            f"<text:p>{value!r}</text:p></table:table-cell>")


def spreadsheet(cases):
    """The cases one below the other, each result from column A, the cells it reads from K; every formula's cached
    result stale (999 or "stale"), so that only a recalculation gives the answers."""
    rows, where = [], []
    for formula, inputs, expected in cases:
        first = len(rows) + 1
        where.append(first)
        formula = f"{SERVICE}.{formula}".replace("{row}", str(first))
        height, width = len(expected), len(expected[0])
        for r in range(height):
            cells = []
            for c in range(10):
                stale = "stale" if isinstance(expected[r][0], str) and expected[r][0] not in (REFUSED, NOT_SHOWN) \
                    else 999.0
                if r == 0 and c == 0:
                    cells.append(cell(stale, formula, (height, width) if (height, width) != (1, 1) else None))
                elif r < height and c < width:
                    cells.append(cell(stale))
                else:
                    cells.append(cell(None))
            if r == 0:
                cells += [cell(v) for v in inputs]
            rows.append("<table:table-row>" + "".join(cells) + "</table:table-row>")
    body = "\n".join(rows)
    return where, f"""<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 xmlns:of="urn:oasis:names:tc:opendocument:xmlns:of:1.2" office:version="1.3"
 office:mimetype="application/vnd.oasis.opendocument.spreadsheet">
<office:body><office:spreadsheet><table:table table:name="zel">
{body}
</table:table></office:spreadsheet></office:body></office:document>
"""


# A private profile that recalculates every formula of a file on load (add-in calls are recalculated anyway).
PROFILE_SETTINGS = """<?xml version="1.0" encoding="UTF-8"?>
<oor:items xmlns:oor="http://openoffice.org/2001/registry" xmlns:xs="http://www.w3.org/2001/XMLSchema">
<item oor:path="/org.openoffice.Office.Calc/Formula/Load"><prop oor:name="ODFRecalcMode" oor:op="fuse"><value>0</value></prop></item>
</oor:items>
"""


def run_calc(folder, name, sheet, options, as_user=()):
    """Writes the sheet and a private profile into folder; the profile and the command that converts the sheet."""
    profile = folder / "profile"
    (profile / "user").mkdir(parents=True, exist_ok=True)
    (profile / "user" / "registrymodifications.xcu").write_text(PROFILE_SETTINGS)
    source = folder / f"{name}.fods"
    source.write_text(sheet)
    return profile, [*as_user, "soffice", f"-env:UserInstallation={profile.as_uri()}", *options, "--headless",
                     "--norestore", "--convert-to", "csv", "--outdir", str(folder), str(source)]


def check(label, folder, where, cases):
    with open(folder / "functions.csv", newline="", encoding="utf-8") as f:
        table = list(csv.reader(f))
    failures = 0
    for first, (formula, _, expected) in zip(where, cases):
        for r, row in enumerate(expected):
            for c, want in enumerate(row):
                line = table[first - 1 + r] if first - 1 + r < len(table) else []
                got = line[c] if c < len(line) else ""
                ok = got == want if isinstance(want, str) else _number(got) == want
                if not ok:
                    failures += 1
                    print(f"calc_check: {label}: {formula} [{r},{c}]: Calc shows {got!r}, zel says {want!r}")
    return failures


def _number(text):
    try:
        return float(text)
    except ValueError:
        return None


def main():
    cases = CASES + [version_case()]
    where, sheet = spreadsheet(cases)
    work = Path(WORK).resolve()
    if (work / "user").is_symlink():
        shutil.rmtree((work / "user").resolve(), ignore_errors=True)
    shutil.rmtree(work, ignore_errors=True)
    failures = 0

    # As the Debian package installs it: a bundled extension, beside the zel package on Python's path.
    bundled = work / "bundled"
    bundled.mkdir(parents=True)
    env = {k: v for k, v in os.environ.items() if k != "PYTHONPATH"}
    env["HOME"] = str(bundled)
    options = []
    if EXTENSIONS != "-":
        env["PYTHONPATH"] = str(Path(PYTHONDIR).resolve())
        options.append(f"-env:BUNDLED_EXTENSIONS={Path(EXTENSIONS).resolve().as_uri()}")
    _, command = run_calc(bundled, "functions", sheet, options)
    subprocess.run(command, env=env, check=True, capture_output=True, timeout=300)
    failures += check("bundled extension", bundled, where, cases)
    installs = 1
    if OXT != "-":
        failures += check_oxt(work, sheet, where, cases)
        installs += 1

    cells = sum(len(row) for _, _, expected in cases for row in expected)
    print(f"calc_check: {len(cases)} formulas, {cells} cells, in {installs} installs: {installs * cells - failures} "
          f"passed, {failures} failed")
    return 1 if failures else 0


def check_oxt(work, sheet, where, cases):
    """As one user adds the .oxt, with nothing else of zel on the path; as root, nobody in a folder of /tmp, which
    nobody can reach whatever the build folder's permissions."""
    user = work / "user"
    if os.geteuid() == 0:
        user = Path(tempfile.mkdtemp(prefix="zel-calc-"))
        (work / "user").symlink_to(user)
    else:
        user.mkdir(parents=True)
    shutil.copy(OXT, user / "zel-assistant.oxt")
    as_user = ("setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups") if os.geteuid() == 0 else ()
    env = {k: v for k, v in os.environ.items() if k != "PYTHONPATH"}
    env["HOME"] = str(user)
    profile, command = run_calc(user, "functions", sheet, [], as_user)
    if as_user:
        subprocess.run(["chown", "-R", "nobody:nogroup", str(user)], check=True)
    subprocess.run([*as_user, "unopkg", "add", f"-env:UserInstallation={profile.as_uri()}",
                    str(user / "zel-assistant.oxt")], env=env, check=True, capture_output=True, timeout=300)
    subprocess.run(command, env=env, check=True, capture_output=True, timeout=300)
    return check("the .oxt added by one user", user, where, cases)


if __name__ == "__main__":
    sys.exit(main())
