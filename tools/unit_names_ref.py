#!/usr/bin/python3
"""What a unit name means, read without zel, in the vocabulary of unit_names_vocab.py.

read(name)         the name's one reading, letter case as typed (None when it reads as nothing or as two)
fold(name, dims)   every reading of the name with its letter case ignored, among units of the given dimensions
reading_in(name, dims)  what a name listed under a quantity of these dimensions means

The grammar is the one of datasheets: a product joined by - . · * or a blank, '/' putting everything after it in
the denominator (W/m-K is W/(m K)), parentheses, exponents as m2, m^2, m**2, m³, m^-3 and m-3 with their sign,
sq/square and cu/cubic, 'per', qualifiers such as gal(US) or kcal(IT), a pressure followed by g or a (psig,
kPa g, bar(a)) for gauge or absolute, and a degree written against the unit before it (W/mK).
"""
import dataclasses
import itertools
import re

import pint

from unit_names_vocab import (AMBIGUOUS, ATOMS, CATALOGUE, COLUMN, CONSTANTS, G0, HTC, LEGACY, LENGTH, METRIC,
                              NEUTRAL, ONE, PHRASES, PRESSURE, QUALIFIED, QUALIFIED_LOWER, SCALES, TEMPERATURES,
                              UREG, ZEL_DIMS, BY_FORCE, atom_value, catalogue, column, gauge, of_pint)

_SUPER = str.maketrans("⁰¹²³⁴⁵⁶⁷⁸⁹⁻", "0123456789-")


def normalize(name):
    """The spellings that are one name: Greek mu and micro sign, superscripts, middle dots, no-break spaces."""
    s = name.replace("\u00a0", " ").replace("\u03bc", "\u00b5").replace("\u00b7", "*").replace("\u22c5", "*")
    s = re.sub(r"[⁰¹²³⁴⁵⁶⁷⁸⁹⁻]+", lambda m: "^" + m.group(0).translate(_SUPER), s)
    return re.sub(r"\s+", " ", s).strip()


# ---- the atoms' readings ----

_DECIMAL = {k: p for k, p in UREG._prefixes.items()
            if k and p.name not in ("kibi", "mebi", "gibi", "tebi", "pebi", "exbi", "zebi", "yobi", "semi",
                                    "demi", "sesqui")}
_cache = {}


def _pint_unit(key):
    if key not in _cache:
        try:
            _cache[key] = of_pint(key)
        except (pint.errors.PintError, ValueError, TypeError, AttributeError):
            _cache[key] = None
    return _cache[key]


def _exact_atom(tok, alone):
    if tok in ATOMS:
        return [atom_value(ATOMS[tok])]
    if tok in AMBIGUOUS:
        return [of_pint(e) for e in AMBIGUOUS[tok]]
    if tok in TEMPERATURES:
        absolute, delta = SCALES[TEMPERATURES[tok]]
        return [of_pint(absolute if alone else delta)]
    for p in ("k", "M", "G"):  # kBtu, Gcal/h ... : a prefix on a unit pint reads otherwise
        if tok.startswith(p) and tok[len(p):] in ("Btu", "BTU", "btu", "therm"):
            r = atom_value(ATOMS[tok[len(p):]])
            return [dataclasses.replace(r, factor=r.factor * float(_DECIMAL[p].converter.scale))]
    try:
        parsed = UREG.parse_unit_name(tok)
    except pint.errors.PintError:
        return []
    kept = [(p, u) for p, u, _ in parsed if not (p and (p not in _DECIMAL or u not in METRIC) or u in CONSTANTS)]
    if not kept:
        return []
    p, u = kept[0]  # pint's own choice where it is kept: min a minute, not a milli-inch
    r = _pint_unit(u)
    return [dataclasses.replace(r, factor=r.factor * float(_DECIMAL[p].converter.scale)) if p else r] if r else []


# Lower-case index of everything an atom can be, for folding letter case.
_LOWER_UNITS, _LOWER_PREFIXES, _LOWER_ATOMS = {}, {}, {}
for _k in UREG._units:
    if _k not in ATOMS and (_k not in TEMPERATURES or _k == "K") and UREG._units[_k].name not in CONSTANTS:
        _LOWER_UNITS.setdefault(_k.lower(), set()).add(_k)
for _k in _DECIMAL:
    _LOWER_PREFIXES.setdefault(_k.lower(), set()).add(_k)
for _k in list(ATOMS) + list(TEMPERATURES) + list(AMBIGUOUS):
    _LOWER_ATOMS.setdefault(_k.lower(), set()).add(_k)


def _folded_atom(tok, alone):
    low = tok.lower()
    out = []
    for k in _LOWER_ATOMS.get(low, ()):
        out += _exact_atom(k, alone)
    for i in range(len(low)):
        prefixes = [None] if i == 0 else _LOWER_PREFIXES.get(low[:i], ())
        rest = low[i:]
        keys = set(_LOWER_UNITS.get(rest, ()))
        if len(rest) > 2 and rest.endswith("s"):  # a plural, as pint reads one
            keys |= _LOWER_UNITS.get(rest[:-1], set())
        for p, k in itertools.product(prefixes, keys):
            r = _pint_unit(k)
            if p and UREG._units[k].name not in METRIC:
                continue
            if r and not r.offset:
                out.append(dataclasses.replace(r, factor=r.factor * float(_DECIMAL[p].converter.scale)) if p else r)
            elif r and p is None:
                out.append(r)
        if i == 0:
            continue
        for p in prefixes:  # a prefix on one of the names pint lacks: kBtu, Gcal ...
            for k in _LOWER_ATOMS.get(rest, ()):
                if k.lower() in ("btu", "therm"):
                    r = atom_value(ATOMS[k])
                    out.append(dataclasses.replace(r, factor=r.factor * float(_DECIMAL[p].converter.scale)))
    return out


# ---- the grammar ----

_TOKEN = re.compile(r"\s*(?:(§\d+§)|(\((?i:US|imp|IT|int|abs|Absolute|Avoir|Oil|Stokes|42|th|Troy|Short|Long)\))"
                    r"|(\*\*|\^)|(/|\*|-(?!\d)|\.(?=[A-Za-zµ°§(]))|(\(|\))"
                    r"|(-?\d+)|([A-Za-zµ°Ω_\[\]][A-Za-zµ°Ω_\[\]\d]*\.?))")


def _tokens(s):
    out, pos = [], 0
    while pos < len(s):
        m = _TOKEN.match(s, pos)
        if not m or m.end() == pos:
            return None
        pos = m.end()
        phrase, qual, power, op, paren, number, word = m.groups()
        if phrase:
            out.append(("atom", phrase))
        elif qual:
            out.append(("qual", qual[1:-1]))
        elif power:
            out.append(("pow", None))
        elif op is not None:
            out.append(("op", "/" if op == "/" else "*"))
        elif paren:
            out.append((paren, None))
        elif number:
            out.append(("num", int(number)))
        else:
            word = word.rstrip(".")
            low = word.lower()
            if low in ("sq", "square"):
                out.append(("sq", 2))
            elif low in ("cu", "cubic"):
                out.append(("sq", 3))
            elif low == "per":
                out.append(("op", "per"))
            else:
                m2 = re.fullmatch(r"(.*?[A-Za-zµ°\]])(\d+)", word)
                out.append(("atom", word, m2.group(1), int(m2.group(2))) if m2 and word not in ATOMS else
                           ("atom", word))
    return out


class _Parser:
    """Readings of a token list: each atom as look(atom, alone) reads it; a list of candidates a term."""

    def __init__(self, toks, look, phrases, folded):
        self.t, self.i, self.look, self.phrases, self.folded = toks, 0, look, phrases, folded
        self.alone = sum(1 for t in toks if t[0] == "atom") == 1

    def peek(self):
        return self.t[self.i][:2] if self.i < len(self.t) else (None, None)

    def expr(self):
        """a product, then / or per: everything after / is the denominator."""
        num = self.product()
        while self.peek()[0] == "op" and self.peek()[1] in ("/", "per"):
            kind = self.t[self.i][1]
            self.i += 1
            den = self.product(until_close=True)
            out = []
            for a, b in itertools.product(num, den):
                # a coefficient "per" a thickness is a conductivity: Btu/hr-sq ft-°F per in.
                out.append(a.times(b, 1) if kind == "per" and a.dims == HTC and b.dims == LENGTH else a.times(b, -1))
            num = out
        return num

    def product(self, until_close=False):
        acc = None
        first = True
        while True:
            kind, val = self.peek()
            if not first:
                if kind == "op" and val == "*" or (until_close and kind == "op" and val == "/"):
                    self.i += 1
                elif kind in ("atom", "sq", "("):
                    pass
                else:
                    return acc
            first = False
            f = self.factor()
            acc = f if acc is None else [a.times(b) for a, b in itertools.product(acc, f)][:512]

    def factor(self):
        kind, val = self.peek()
        power = 1
        if kind == "sq":
            self.i += 1
            power = val
            kind, val = self.peek()
        if kind == "(":
            self.i += 1
            inner = self.expr()
            if self.peek()[0] != ")":
                raise ValueError
            self.i += 1
        elif kind == "atom":
            tok = self.t[self.i]
            self.i += 1
            inner = self._atom(tok)
        else:
            raise ValueError
        if self.peek()[0] == "pow":
            self.i += 1
        if self.peek()[0] == "num":
            power *= self.t[self.i][1]
            self.i += 1
        return inner if power == 1 else [ONE.times(r, power) for r in inner]

    def _atom(self, tok):
        qual = None
        if self.peek()[0] == "qual":
            qual = self.t[self.i][1]
            self.i += 1
        name = tok[1]
        if name in self.phrases:
            r = self.phrases[name]
            return [r] if r else []
        expr = QUALIFIED.get((name, qual)) or self.folded and QUALIFIED_LOWER.get((name.lower(), str(qual).lower()))
        if expr:
            return [of_pint(expr)]
        if qual and qual.lower() not in {n.lower() for n in NEUTRAL}:
            return []
        whole = self.look(name, self.alone)
        if len(tok) == 4 and not whole:  # m2, ft3: a unit and its exponent
            return [ONE.times(r, tok[3]) for r in self.look(tok[2], False)]
        return whole


def _readings(name, look, fold):
    s = normalize(name)
    phrases = {}

    def keep(r):
        key = f"§{len(phrases)}§"
        phrases[key] = r
        return key

    s = re.sub(COLUMN, lambda m: keep(column(m)), s, flags=re.IGNORECASE if fold else 0)
    for pattern, expr in PHRASES:
        if expr is None:  # "degrees Celsius": the scale's name
            s = re.sub(pattern, lambda m: m.group(1), s, flags=re.IGNORECASE)
        else:
            s = re.sub(r"(?<![\w.])" + pattern + r"(?![\w])", lambda m, e=expr: keep(atom_value(e)), s,
                       flags=re.IGNORECASE)
    toks = _tokens(s)
    if not toks:
        return []
    p = _Parser(toks, look, phrases, fold)
    try:
        out = p.expr()
    except (ValueError, IndexError, ZeroDivisionError, OverflowError):
        return []
    if p.i != len(toks):
        return []
    if len(toks) > 1:  # only a temperature scale's point alone keeps its zero
        out = [dataclasses.replace(r, offset=0.0) for r in out]
    return [_as_force(r) for r in out]


def _as_force(r):
    """kg/cm2, lb/in2, ft-lb, lb-s/ft2: a mass where a force is meant, where only the force makes a quantity."""
    return r.times(G0) if r.dims in BY_FORCE else r


_GAUGE = re.compile(r"^(.*?[^\s(])(?:\s*\(([ga])\)|\s+([ga])|([ga]))$")


def _with_gauge(name, look, fold):
    """A pressure followed by g (gauge) or a (absolute): psig, kPa a, bar(g), kg/cm2g."""
    m = re.match(_GAUGE.pattern, normalize(name), re.IGNORECASE if fold else 0)
    if not m:
        return []
    marker = next(g for g in m.groups()[1:] if g).lower()
    base = [r for r in _readings(m.group(1), look, fold) if r.dims == PRESSURE and not r.offset]
    return [gauge(r) if marker == "g" else r for r in base]


def _juxtaposed(name, look, fold):
    """W/mK, kJ/kgK: a degree written against the unit before it, in a unit per degree."""
    m = re.match(r"(.*/.*[A-Za-z\d\]])([KCF]|°[CFKR])$", normalize(name), re.IGNORECASE if fold else 0)
    return _readings(m.group(1) + "-" + m.group(2), look, fold) if m else []


def read(name):
    """The name's reading with its letter case as typed, any dimension; None when it reads as nothing or as two."""
    rs = _readings(name, _exact_atom, False)
    if not any(r.dims == PRESSURE for r in rs):
        rs = _with_gauge(name, _exact_atom, False) or rs
    distinct = _distinct(rs)
    return distinct[0] if len(distinct) == 1 else None


def fold(name, dims=None):
    """Every reading of the name with letter case ignored, among units of these dimensions (zel's quantities)."""
    if len(normalize(name)) == 1:  # a single letter is never another letter
        rs = _readings(name, _exact_atom, False)
    else:
        rs = _readings(name, _folded_atom, True) + _with_gauge(name, _folded_atom, True)
        rs += [catalogue(k) for k in _CATALOGUE_LOWER.get(normalize(name).lower(), ())]
        rs += _juxtaposed(name, _folded_atom, True)
    dims = dims if dims is not None else ZEL_DIMS
    return _distinct([r for r in rs if r.dims in dims])


def _distinct(rs):
    """Each unit once, smallest first: the same answer in the same order on every run."""
    out = []
    for r in sorted(rs, key=lambda r: (r.dims, r.factor, r.offset)):
        if not any(r.same(o, 1e-9) for o in out):
            out.append(r)
    return out


def quantity(r):
    return ZEL_DIMS.get(r.dims) if r else None


_CATALOGUE_LOWER = {}
for _k in list(CATALOGUE) + list(LEGACY):
    _CATALOGUE_LOWER.setdefault(_k.lower(), []).append(_k)


def reading_in(name, dims):
    """What a name listed under a quantity of these dimensions means: the catalogue's entry, its exact reading, the
    one reading with its letter case folded, or the page's own meaning of a legacy alias."""
    r = catalogue(name)
    if r:
        return r
    r = read(name)
    if r and r.dims == dims:
        return r
    folded = fold(name, {dims})
    if len(folded) == 1:
        return folded[0]
    joined = [r for r in _juxtaposed(name, _exact_atom, False) if r.dims == dims]
    return joined[0] if len(joined) == 1 else None
