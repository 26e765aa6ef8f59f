#!/usr/bin/python3
"""The unit names zel reads, checked against pint (Debian's python3-pint) beside GNU units.

Usage: tools/unit_names_check.py path/to/zel

1. Every name 'zel units P --all' lists, and the names of datasheets (tools/unit_names_list.py), converted with
   'zel convert 1 NAME <SI unit> --exact' and by default: the value must be pint's reading of the name to 1e-12
   (relative), or within the spread of the definitions where two are in use (unit_names_vocab.SPREAD); by default
   a pair of the page's catalogue units keeps the page's tables (TABLE). GNU units reads the name too where it
   knows it; where it defines the unit otherwise, GNU_DIFFERS says how. Gauge pressures near the atmosphere are
   checked against the hand's arithmetic with 101325 Pa.
2. Every name zel accepts, with its letter case or prefix swapped: zel must refuse the new spelling or read it as
   the one unit pint reads with the case as typed; where pint knows no such name (or knows it only as a unit of
   none of zel's quantities: M molar, T tesla), as the one unit every case-insensitive reading of it names within
   the quantity zel reads it as. A single letter is never another letter.
3. Every name zel refuses: its "did you mean 'X'?" must name a unit of the same size, zero (gauge or absolute),
   time base and amount (mass or mole) as what the typed name means (its reading, else its one case-insensitive
   reading); no suggestion is always right, and so is any for a name that means nothing.
One FAIL line a fault, a summary line; exit status 1 on any fault.
"""
import concurrent.futures
import dataclasses
import json
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import unit_names_list as names_list  # noqa: E402
import unit_names_ref as ref  # noqa: E402
import unit_names_vocab as vocab  # noqa: E402
from units_check import GNU as GNU_CATALOGUE, OTHERWISE as GNU_OTHERWISE  # noqa: E402

TARGET = {q: zel_unit for q, (_, zel_unit) in vocab.SI_UNITS.items()}  # each name is converted to these
TABLE = (2e-4, "a pair of the page's catalogue units by default: the page's tables, factors of 4 to 6 figures")
TABLE_KELVIN = (0.005, "a temperature of the page's catalogue by default: the page shows two decimals")
SIZE = (1e-3, "a spelling's or a suggestion's unit is judged by its size; smaller differences are values (1.)")
# Names GNU units reads as another unit than engineers mean: left out of the comparison with GNU units.
GNU_DIFFERS = {
    "therm": "GNU units: the US therm, 105.4804 MJ",
}
MISREADING = 1e-2  # beyond this a wrong answer is another unit, within it a wrong value


@dataclasses.dataclass
class Answer:
    value: float = None      # SI value of 1 of the unit zel read
    quantity: str = None     # the quantity zel read it as
    name: str = None         # the catalogue or added unit zel read it as
    error: str = None

    @property
    def suggestion(self):
        m = self.error and re.search(r"did you mean '(.+?)'\?", self.error)
        return m and m.group(1)


class Zel:
    """zel convert, a process a conversion, run side by side; answers kept."""

    def __init__(self, path):
        self.path, self.answers = path, {}

    def convert(self, jobs):
        todo = sorted({j for j in jobs if j not in self.answers})
        with concurrent.futures.ThreadPoolExecutor(os.cpu_count() or 2) as pool:
            for job, answer in zip(todo, pool.map(self._one, todo)):
                self.answers[job] = answer
        return [self.answers[j] for j in jobs]

    def _one(self, job):
        name, quantity, exact, given = job
        args = [self.path, "convert", "1", name, TARGET[quantity], "--json"]
        args += (["--exact"] if exact else []) + (["--property", quantity] if given else [])
        try:
            p = subprocess.run(args, capture_output=True, text=True, timeout=60)
        except subprocess.TimeoutExpired:
            return Answer(error="zel did not answer within a minute")
        if p.returncode == 0:
            d = json.loads(p.stdout)
            if d["result_value"] is None:
                return Answer(error=f"no number: {d['result']}")
            return Answer(d["result_value"], d["property"], d["from"])
        error = p.stderr.strip()
        m = re.search(r"'(.*)' is a unit of (.+?), not of (.+?)$", error)
        if m and m.group(1) == TARGET[quantity]:
            return Answer(None, m.group(3), None, error)  # read as a unit of another quantity
        return Answer(error=error)

    def reading(self, name, quantity):
        """zel's exact reading of a name, in whichever quantity zel puts it."""
        a = self.convert([(name, quantity, True, False)])[0]
        if a.value is None and a.quantity and a.quantity in TARGET:
            a = self.convert([(name, a.quantity, True, False)])[0]
        return a



# Spellings zel reads one way by a stated rule where pint (or a blind fold of every letter) sees more: letter case
# that names nothing else in engineering use, gauge and absolute marks in either case, words in any case.
JUDGED = {
    "cp": "centipoise, as engineers write cP (pint's cup is no unit of zel's)",
    "hP": "horsepower: the hectopoise is no unit anyone writes, and zel takes hecto only in hPa and hL",
    "MT/H": "metric tons an hour as datasheets write it; a tonne takes no prefix in zel",
    "MJ/DAY": "MJ as typed and DAY a word, which any letter case spells",
    "MPa A": "MPa as typed, then an absolute mark (either case)",
    "MPaG": "MPa as typed, then a gauge mark (either case)",
    "MPa G": "MPa as typed, then a gauge mark (either case)",
}
# An SI prefix on the I.T. calorie, as on every calorie (Gcal(IT)/h): pint has no prefixed cal_it to compare.
PREFIXED_IT_CALORIE = re.compile(r"^(T|G|M|k|h|d|c|m|u|\u00b5|\u03bc|n)cal\(IT\)/hr?$")

def listing(zel):
    def run(*args):
        return json.loads(subprocess.run([zel, *args, "--json"], check=True, capture_output=True,
                                         text=True).stdout)
    out = {}
    for q in run("units", "--all")["properties"]:
        d = run("units", q, "--all")
        names = list(d["units"])
        for entry in d.get("names", []) + d.get("added", []):
            names.append(entry["name"])
            for key in ("aliases", "symbols", "more_names"):
                names += entry.get(key, [])
        out[q] = (set(d["units"]), list(dict.fromkeys(names)))
    return out


def gnu_units(queries):
    """GNU units' value of 1 of each (expression, SI expression) pair, None where it has no number for it."""
    marker = "987654321"
    lines = []
    for expr, si in queries:
        lines += [f"(1 {expr})/({si})", "", marker, ""]
    out = subprocess.run(["units", "-t", "-d", "max"], input="\n".join(lines) + "\n", capture_output=True,
                         text=True).stdout.split(marker)
    if len(out) != len(queries) + 1:
        sys.exit("GNU units' answers are not one a question")
    values = []
    for chunk in out[:len(queries)]:
        try:
            values.append(float(chunk.strip()))
        except ValueError:
            values.append(None)
    return values


def off(a, b):
    return abs(a - b) / max(abs(a), abs(b), 1e-300)


class Check:
    def __init__(self, zel):
        self.zel, self.fails, self.counts = Zel(zel), [], {}
        self.listed = listing(zel)
        self.quantity_of = {}
        for q, (_, names) in self.listed.items():
            for n in names:
                self.quantity_of.setdefault(n, q)
        targets = self.zel.convert([(TARGET[q], q, True, True) for q in self.listed])
        self.target_name = {q: a.name for q, a in zip(self.listed, targets)}
        for q, a in zip(self.listed, targets):
            if a.value != 1:
                sys.exit(f"zel does not read {TARGET[q]} as the SI unit of {q}: {a}")

    def spreads(self):
        """Each stated spread covers the definitions it names, and is not ten times wider."""
        for key, (tol, _, between) in vocab.SPREAD.items():
            sizes = [vocab.of_pint(e).factor for e in between]
            widest = max(off(a, b) for a in sizes for b in sizes)
            if not tol / 10 < widest <= tol:
                self.fail("reference", f"the spread '{key}' is {tol:g}; its definitions are {widest:.3g} apart")

    def fail(self, kind, text):
        self.fails.append((kind, text))

    def count(self, what, n=1):
        self.counts[what] = self.counts.get(what, 0) + n

    # ---- 1. values ----

    def values(self):
        items = []  # (name, quantity, expected reading, listed)
        for q, (_, names) in self.listed.items():
            dims = vocab.of_pint(vocab.SI[q]).dims
            for n in names:
                r = ref.reading_in(n, dims)
                if r is None:
                    self.fail("unread", f"{q}: '{n}' is listed but neither pint nor the page's own names read it")
                else:
                    items.append((n, q, r, True))
        listed = {n for _, (_, names) in self.listed.items() for n in names}
        for n, expr, is_gauge in names_list.datasheet():
            if n in listed:
                continue
            r = vocab.of_pint(expr)
            r = vocab.gauge(r) if is_gauge else r
            mine, folded = ref.read(n), ref.fold(n, {r.dims})
            mine = mine if mine and mine.dims == r.dims else folded[0] if len(folded) == 1 else None
            if mine is None or not mine.same(r):
                self.fail("reference", f"'{n}': the reader's {mine} is not the list's {expr}")
                continue
            items.append((n, ref.quantity(r), dataclasses.replace(r, spread=r.spread | mine.spread), False))
        jobs = [(n, q, exact, given) for n, q, _, given in items for exact in (True, False)]
        answers = dict(zip(jobs, self.zel.convert(jobs)))
        self.count("names", len(items))
        self.accepted = {}
        for n, q, r, given in items:
            exact, default = answers[(n, q, True, given)], answers[(n, q, False, given)]
            if exact.value is None:
                if exact.quantity:
                    self.fail("misreading", f"'{n}' is read as a unit of {exact.quantity}; pint: {q}")
                else:
                    self.fail("refused", f"'{n}' ({q}{', listed by zel units' if given else ''}): {exact.error}")
                continue
            self.accepted[n] = (q, exact)
            self.compare(n, q, r, exact, "--exact", r.tolerance)
            if default.value is None:
                self.fail("refused", f"'{n}' by default: {default.error}")
                continue
            catalogue = self.listed[q][0]
            tol, absolute = r.tolerance, 0.0
            if default.name in catalogue and self.target_name[q] in catalogue:
                tol, absolute = (max(tol, TABLE[0]), TABLE_KELVIN[0] if q == "Temperature" else 0.0)
            self.compare(n, q, r, default, "by default", tol, absolute)
        self.gnu(items)

    def compare(self, n, q, r, answer, how, tol, absolute=0.0):
        want = r.si(1)
        if abs(answer.value - want) <= max(tol * max(abs(answer.value), abs(want)), absolute):
            return
        kind = "misreading" if off(answer.value, want) > MISREADING else "value"
        self.fail(kind, f"1 '{n}' {how}: zel {answer.value:.15g} {TARGET[q]} (as {answer.name}), "
                        f"pint {want:.15g} (within {tol:g})")

    def gnu(self, items):
        # GNU units knows the catalogue's entries by units_check.py's names, others as typed (but for
        # qualifiers such as gal(US): it reads (US) as the survey foot's ratio)
        todo = [(n, q, r) for n, q, r, _ in items if q != "Temperature" and not r.offset and n in self.accepted
                and n not in GNU_DIFFERS and (n in self.listed[q][0] or "(" not in n)]
        values = gnu_units([(GNU_CATALOGUE[n] if n in self.listed[q][0] else n, vocab.SI[q]) for n, q, _ in todo])
        for (n, q, r), g in zip(todo, values):
            if g is None:
                continue
            self.count("gnu")
            tol = max(r.tolerance, GNU_OTHERWISE.get(n, (0,))[0])
            if off(g, r.si(1)) > tol:
                self.fail("reference", f"'{n}': GNU units {g:.15g}, pint {r.si(1):.15g} {TARGET[q]}")
                continue
            z = self.accepted[n][1].value
            if off(z, g) > tol and off(z, r.si(1)) <= r.tolerance:  # else said beside pint
                self.fail("value", f"1 '{n}' --exact: zel {z:.15g}, GNU units {g:.15g} {TARGET[q]} (within {tol:g})")

    # ---- 2. letter case and prefix swaps ----

    def swaps(self):
        known = set(self.quantity_of) | {n for n, _, _ in names_list.datasheet()} | set(names_list.MUST_REFUSE)
        spelled = {}
        for base, (q, _) in self.accepted.items():
            for s in spellings(base, short=base in self.quantity_of):
                if s not in known:
                    spelled.setdefault(s, q)
        for s in names_list.MUST_REFUSE:
            spelled.setdefault(s, "Length")
        self.count("spellings", len(spelled))
        self.zel.convert([(s, q, True, False) for s, q in spelled.items()])
        self.refused = {}
        for s, q in spelled.items():
            a = self.zel.reading(s, q)
            if a.value is None:
                if not a.quantity:
                    self.refused[s] = a
                continue
            if s in JUDGED or PREFIXED_IT_CALORIE.match(s):
                self.count("judged")
                continue
            if s in names_list.MUST_REFUSE:
                self.fail("misreading", f"'{s}' is read as {a.name} ({a.quantity}); it must be refused: "
                                        f"{names_list.MUST_REFUSE[s]}")
                continue
            dims = vocab.of_pint(vocab.SI[a.quantity]).dims
            exact = ref.read(s)
            if exact and exact.dims in vocab.ZEL_DIMS:
                readings = [exact]
                if exact.dims != dims:
                    self.fail("misreading", f"'{s}' is read as {a.name} ({a.quantity}); pint reads a unit of "
                                            f"{ref.quantity(exact)}")
                    continue
            else:
                readings = ref.fold(s, {dims})
            if len(readings) > 1:
                sizes = ", ".join(f"{x.si(1):.6g}" for x in readings)
                self.fail("misreading", f"'{s}' is read as {a.name} ({a.value:.6g} {TARGET[a.quantity]}); "
                                        f"it can mean {sizes}")
            elif not readings:
                self.fail("misreading", f"'{s}' is read as {a.name} ({a.value:.6g} {TARGET[a.quantity]}); "
                                        "no reading of it names a unit of that quantity")
            elif off(a.value, readings[0].si(1)) > max(SIZE[0], readings[0].tolerance):
                self.fail("misreading", f"'{s}' is read as {a.name} ({a.value:.6g} {TARGET[a.quantity]}); "
                                        f"pint: {readings[0].si(1):.6g}")

    # ---- 3. suggestions ----

    def suggestions(self):
        refused = dict(self.refused)
        datasheet = {n: (expr, g) for n, expr, g in names_list.datasheet()}
        for n, expr, _ in names_list.datasheet():
            a = self.zel.answers.get((n, ref.quantity(vocab.of_pint(expr)), True, False))
            if a and a.value is None and not a.quantity:
                refused[n] = a
        for s, a in refused.items():
            x = a.suggestion
            self.count("refused")
            if not x:
                continue
            self.count("suggestions")
            if s in datasheet:
                expr, g = datasheet[s]
                meanings = [vocab.gauge(vocab.of_pint(expr)) if g else vocab.of_pint(expr)]
            else:
                exact = ref.read(s)
                meanings = [exact] if exact and exact.dims in vocab.ZEL_DIMS else ref.fold(s)
            if not meanings:
                continue  # a name that means nothing: any near name is a fair hint
            guess = self.quantity_of.get(x) or ref.quantity(meanings[0])
            b = self.zel.reading(x, guess)
            if b.value is None:
                self.fail("suggestion", f"'{s}' -> '{x}', which zel refuses itself: {b.error}")
                continue
            dims = vocab.of_pint(vocab.SI[b.quantity]).dims
            same = [m for m in meanings if m.dims == dims]
            what = " or ".join(f"{m.si(1):.6g} {TARGET[ref.quantity(m)]}" for m in same or meanings)
            if len(same) != 1 or off(b.value, same[0].si(1)) > max(SIZE[0], same[0].tolerance):
                self.fail("suggestion", f"'{s}' -> '{x}' ({b.value:.6g} {TARGET[b.quantity]}); '{s}' means {what}")

    # ---- gauge pressures near the atmosphere ----

    def gauges(self):
        psi, mmhg, inhg = 0.45359237 * 9.80665 / 0.0254 ** 2, 13.5951 * 9.80665, 13595.1 * 9.80665 * 0.0254
        pa = {"psia": psi, "psig": psi, "kPa": 1e3, "kPag": 1e3, "bar": 1e5, "barg": 1e5, "atm": 101325.0,
              "atmg": 101325.0, "mmHg": mmhg, "inHg": inhg, "kg/cm2": 98066.5, "kg/cm2g": 98066.5, "MPag": 1e6}
        gauge = {"psig", "kPag", "barg", "atmg", "kg/cm2g", "MPag"}
        cases = [(760, "mmHg", "kPag"), (14.7, "psia", "psig"), (-0.5, "psig", "psia"), (-0.5, "psig", "kPa"),
                 (0, "psig", "atm"), (1, "atm", "barg"), (1, "bar", "psig"), (101.325, "kPa", "kPag"),
                 (14.696, "psia", "psig"), (-1, "kPag", "kPa"), (0.5, "barg", "psig"), (29.92, "inHg", "psig"),
                 (1, "atmg", "atm"), (1, "kg/cm2g", "kg/cm2"), (-0.1, "MPag", "kPa"), (-14.69, "psig", "kPag")]
        for v, a, b in cases:
            si = v * pa[a] + (vocab.ATM if a in gauge else 0)
            want = (si - (vocab.ATM if b in gauge else 0)) / pa[b]
            tol = 1e-12 * (abs(si) + vocab.ATM) / pa[b]  # a difference of two absolute pressures
            for flags in (["--exact"], []):
                p = subprocess.run([self.zel.path, "convert", str(v), a, b, "--json"] + flags, capture_output=True,
                                   text=True)
                self.count("gauge")
                got = json.loads(p.stdout)["result_value"] if p.returncode == 0 else None
                if got is None or abs(got - want) > max(tol, abs(want) * 1e-12):
                    self.fail("value", f"{v} {a} -> {b} {' '.join(flags) or 'by default'}: zel {got}, "
                                       f"by hand {want:.15g} (101325 Pa the atmosphere)")


def spellings(name, short):
    """A name with its letter case swapped (whole, first letter, each letter of a short listed name) and its SI
    prefix swapped for each other prefix or none."""
    out = {name.lower(), name.upper(), name.swapcase()}
    letters = [i for i, c in enumerate(name) if c.isascii() and c.isalpha()]
    for i in letters[:1] + (letters if short and len(letters) <= 6 else []):
        out.add(name[:i] + name[i].swapcase() + name[i + 1:])
    m = re.match(r"(da|[TGMkhdcmuµμn])(.+)$", name)
    whole, rest = ref.read(name), m and ref.read(m.group(2))
    if rest and whole and whole.dims == rest.dims and off(whole.factor / rest.factor, SCALE[m.group(1)]) < 1e-9:
        out |= {p + m.group(2) for p in SCALE} | {m.group(2)}
    out.discard(name)
    return sorted(out)


SCALE = {p: float(vocab.UREG._prefixes[p].converter.scale) for p in "TGMkhdcmun"} | {"µ": 1e-6, "μ": 1e-6}


def main():
    check = Check(sys.argv[1])
    check.spreads()
    check.values()
    check.swaps()
    check.suggestions()
    check.gauges()
    kinds = ["misreading", "value", "refused", "suggestion", "unread", "reference"]
    for kind in kinds:
        for k, text in check.fails:
            if k == kind:
                print(f"FAIL {kind}: {text}")
    by = {k: sum(1 for f in check.fails if f[0] == k) for k in kinds}
    c = check.counts
    print(f"{c.get('names', 0)} names and {c.get('spellings', 0)} swapped spellings read, {c.get('gnu', 0)} beside "
          f"GNU units, {c.get('suggestions', 0)} suggestions of {c.get('refused', 0)} refused names, "
          f"{c.get('gauge', 0)} gauge pressures near the atmosphere: " + ", ".join(f"{by[k]} {k}" for k in kinds))
    stated = [(k, (tol, why)) for k, (tol, why, _) in sorted(vocab.SPREAD.items())]
    for key, (tol, why) in stated + [("table", TABLE), ("table, temperature", TABLE_KELVIN), ("size", SIZE)]:
        print(f"  {key}: within {tol:g} ({why})")
    for n, why in GNU_DIFFERS.items():
        print(f"  {n}: not compared with GNU units ({why})")
    return 1 if check.fails else 0


if __name__ == "__main__":
    sys.exit(main())
