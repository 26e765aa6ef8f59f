// Reading unit expressions: atoms (symbols and English words) with their prefixes and exponents, joined into
// products and quotients, each reading checked against the quantities the vocabulary knows.
#include "engine/numeric/Power.h"
#include "engine/units/UnitExpression.h"

#include <array>
#include <cctype>
#include <cmath>

#include "engine/numeric/Definitions.h"
#include "engine/numeric/NameText.h"
#include "engine/units/UnitTables.h"

namespace Vocabulary::Expression {
namespace {
using namespace Definitions::Extended;

// Exponents of mass, length, time, temperature difference and amount of substance.
using Dims = std::array<int, 5>;
constexpr Dims kMass{1, 0, 0, 0, 0}, kLength{0, 1, 0, 0, 0}, kTime{0, 0, 1, 0, 0}, kDegree{0, 0, 0, 1, 0},
    kAmount{0, 0, 0, 0, 1};
constexpr Dims kArea{0, 2, 0, 0, 0}, kVolume{0, 3, 0, 0, 0}, kForce{1, 1, -2, 0, 0}, kPressure{1, -1, -2, 0, 0},
    kEnergy{1, 2, -2, 0, 0}, kPower{1, 2, -3, 0, 0}, kAbsVisc{1, -1, -1, 0, 0}, kKinVisc{0, 2, -1, 0, 0},
    kMassFlow{1, 0, -1, 0, 0}, kVelocity{0, 1, -1, 0, 0};

constexpr Dims Scaled(const Dims& a, int by) {
    Dims d{};
    for (std::size_t i = 0; i < d.size(); ++i) d[i] = a[i] * by;
    return d;
}
constexpr Dims Sum(const Dims& a, const Dims& b) {
    Dims d{};
    for (std::size_t i = 0; i < d.size(); ++i) d[i] = a[i] + b[i];
    return d;
}

struct QuantityDims {
    Quantity quantity;
    Dims dims;
};
// The temperature scales are not here: a degree alone has a zero of its own, which only the tables know.
constexpr QuantityDims kQuantityDims[] = {
    {Quantity::Length, kLength},
    {Quantity::Area, kArea},
    {Quantity::Volume, kVolume},
    {Quantity::Mass, kMass},
    {Quantity::Density, {1, -3, 0, 0, 0}},
    {Quantity::Pressure, kPressure},
    {Quantity::FlowRate, {0, 3, -1, 0, 0}},
    {Quantity::KinVisc, kKinVisc},
    {Quantity::AbsVisc, kAbsVisc},
    {Quantity::Energy, kEnergy},
    {Quantity::Power, kPower},
    {Quantity::SpEnergy, {0, 2, -2, 0, 0}},
    {Quantity::SpEnergyPerDeg, {0, 2, -2, -1, 0}},
    {Quantity::HeatFlux, {1, 0, -3, 0, 0}},
    {Quantity::HTCoeff, {1, 0, -3, -1, 0}},
    {Quantity::ThCond, {1, 1, -3, -1, 0}},
    {Quantity::MassFlow, kMassFlow},
    {Quantity::Velocity, kVelocity},
    {Quantity::GasFlow, {0, 0, -1, 0, 1}},
};

enum class Prefixes { None, Symbols, Words };

struct Atom {
    std::string_view text;
    long double si;
    Dims dims;
    Prefixes prefixes = Prefixes::None;
    // A word: any letter case, and a plural ("s" added, or `plural`). A symbol keeps its case unless folded.
    bool word = false;
    std::string_view plural = {};
    bool caseKept = false;  // a symbol never read in another case: MT is not Mt, P is not p
    bool powers = true;     // takes an exponent (Nm3 already has one)
};

constexpr long double ft2 = kFoot * kFoot, ft3 = ft2 * kFoot;
constexpr long double kPsi = kPoundForce / (kInch * kInch);
// Water columns: a conventional metre of water (1000 kg/m3 at standard gravity) for the metric heads; the inch and
// foot of water at 39.2 degF, as the catalogue's foot of water.
constexpr long double kMmH2O = kGravity;
constexpr long double kInH2O = kFtH2O392 / 12;

constexpr Atom kAtoms[] = {
    // Length
    {"m", 1, kLength, Prefixes::Symbols},
    {"metre", 1, kLength, Prefixes::Words, true},
    {"meter", 1, kLength, Prefixes::Words, true},
    {"micron", 1e-6L, kLength, Prefixes::None, true},
    {"in", kInch, kLength},
    {"inch", kInch, kLength, Prefixes::None, true, "inches"},
    {"ft", kFoot, kLength},
    {"foot", kFoot, kLength, Prefixes::None, true, "feet"},
    {"yd", 3 * kFoot, kLength},
    {"yard", 3 * kFoot, kLength, Prefixes::None, true},
    {"mi", kMile, kLength},
    {"mile", kMile, kLength, Prefixes::None, true},
    {"mil", kInch / 1000, kLength},
    {"thou", kInch / 1000, kLength},
    // Area
    {"ha", 1e4L, kArea},
    {"hectare", 1e4L, kArea, Prefixes::None, true},
    {"acre", 43560 * ft2, kArea, Prefixes::None, true},
    // Volume
    {"L", 1e-3L, kVolume, Prefixes::Symbols},
    {"l", 1e-3L, kVolume, Prefixes::Symbols},
    {"litre", 1e-3L, kVolume, Prefixes::Words, true},
    {"liter", 1e-3L, kVolume, Prefixes::Words, true},
    {"hL", 0.1L, kVolume},
    {"cc", 1e-6L, kVolume},
    {"cft", ft3, kVolume},
    {"gal", kGallon, kVolume},
    {"gallon", kGallon, kVolume, Prefixes::None, true},
    {"bbl", kBarrel, kVolume},
    {"barrel", kBarrel, kVolume, Prefixes::None, true},
    // Mass
    {"g", 1e-3L, kMass, Prefixes::Symbols},
    {"gm", 1e-3L, kMass},
    {"gram", 1e-3L, kMass, Prefixes::Words, true},
    {"gramme", 1e-3L, kMass, Prefixes::Words, true},
    {"t", 1e3L, kMass},
    {"tonne", 1e3L, kMass, Prefixes::None, true},
    {"metric ton", 1e3L, kMass, Prefixes::None, true},
    {"MT", 1e3L, kMass, Prefixes::None, false, {}, true},
    {"lb", kPound, kMass},
    {"lbm", kPound, kMass},
    {"klb", 1000 * kPound, kMass},
    {"pound", kPound, kMass, Prefixes::None, true},
    {"oz", kPound / 16, kMass},
    {"gr", kPound / 7000, kMass},
    {"grain", kPound / 7000, kMass, Prefixes::None, true},
    // Time
    {"s", 1, kTime, Prefixes::Symbols},
    {"sec", 1, kTime},
    {"second", 1, kTime, Prefixes::Words, true},
    {"min", 60, kTime},
    {"minute", 60, kTime, Prefixes::None, true},
    {"h", 3600, kTime},
    {"hr", 3600, kTime},
    {"hour", 3600, kTime, Prefixes::None, true},
    {"d", 86400, kTime},
    {"day", 86400, kTime, Prefixes::None, true},
    // Degrees, as differences (W/m2-K, Btu/lb-F)
    {"K", 1, kDegree},
    {"degK", 1, kDegree},
    {"\u00b0K", 1, kDegree},
    {"kelvin", 1, kDegree, Prefixes::None, true},
    {"C", 1, kDegree},
    {"degC", 1, kDegree},
    {"\u00b0C", 1, kDegree},
    {"F", kKelvinPerRankine, kDegree},
    {"degF", kKelvinPerRankine, kDegree},
    {"\u00b0F", kKelvinPerRankine, kDegree},
    {"R", kKelvinPerRankine, kDegree},
    {"degR", kKelvinPerRankine, kDegree},
    {"\u00b0R", kKelvinPerRankine, kDegree},
    // Amount of substance, and standard gas volumes as amounts
    {"mol", 1, kAmount, Prefixes::Symbols},
    {"mole", 1, kAmount, Prefixes::Words, true},
    {"lbmol", 1000 * kPound, kAmount},
    {"Nm3", Tables::kMolPerNm3, kAmount, Prefixes::None, false, {}, true, false},
    {"Sm3", Tables::kMolPerSm3, kAmount, Prefixes::None, false, {}, true, false},
    {"scf", Tables::kMolPerScf, kAmount, Prefixes::None, false, {}, false, false},
    {"MMscf", 1e6L * Tables::kMolPerScf, kAmount, Prefixes::None, false, {}, false, false},
    // Force
    {"N", 1, kForce, Prefixes::Symbols},
    {"newton", 1, kForce, Prefixes::Words, true},
    {"lbf", kPoundForce, kForce},
    {"gf", kGravity / 1000, kForce, Prefixes::Symbols},
    {"kip", 1000 * kPoundForce, kForce},
    {"dyn", 1e-5L, kForce},
    // Pressure
    {"Pa", 1, kPressure, Prefixes::Symbols},
    {"hPa", 100, kPressure},  // hecto only where engineers write it: hg or hm would be misread more than used
    {"pascal", 1, kPressure, Prefixes::Words, true},
    {"bar", 1e5L, kPressure, Prefixes::Symbols},
    {"bar", 1e5L, kPressure, Prefixes::Words, true},
    {"atm", kAtm, kPressure},
    {"atmosphere", kAtm, kPressure, Prefixes::None, true},
    {"at", kGravity * 1e4L, kPressure, Prefixes::None, false, {}, true},  // technical atmosphere, kgf/cm2
    {"psi", kPsi, kPressure},
    {"ksi", 1000 * kPsi, kPressure},
    {"psf", kPoundForce / ft2, kPressure},
    {"Torr", kAtm / 760, kPressure},
    {"mmHg", kMmHg, kPressure, Prefixes::None, false, {}, true},
    {"mm Hg", kMmHg, kPressure, Prefixes::None, false, {}, true},
    {"inHg", kMmHg * 25.4L, kPressure, Prefixes::None, false, {}, true},
    {"in Hg", kMmHg * 25.4L, kPressure, Prefixes::None, false, {}, true},
    {"mmH2O", kMmH2O, kPressure, Prefixes::None, false, {}, true},
    {"mm H2O", kMmH2O, kPressure, Prefixes::None, false, {}, true},
    {"mmWC", kMmH2O, kPressure, Prefixes::None, false, {}, true},
    {"cmH2O", 10 * kMmH2O, kPressure, Prefixes::None, false, {}, true},
    {"cm H2O", 10 * kMmH2O, kPressure, Prefixes::None, false, {}, true},
    {"mH2O", 1000 * kMmH2O, kPressure, Prefixes::None, false, {}, true},
    {"m H2O", 1000 * kMmH2O, kPressure, Prefixes::None, false, {}, true},
    {"mWC", 1000 * kMmH2O, kPressure, Prefixes::None, false, {}, true},
    {"inH2O", kInH2O, kPressure, Prefixes::None, false, {}, true},
    {"in H2O", kInH2O, kPressure, Prefixes::None, false, {}, true},
    {"inWC", kInH2O, kPressure, Prefixes::None, false, {}, true},
    {"in WC", kInH2O, kPressure, Prefixes::None, false, {}, true},
    {"ftH2O", kFtH2O392, kPressure, Prefixes::None, false, {}, true},
    {"ft H2O", kFtH2O392, kPressure, Prefixes::None, false, {}, true},
    {"ftWC", kFtH2O392, kPressure, Prefixes::None, false, {}, true},
    {"cmHg", kMmHg * 10, kPressure, Prefixes::None, false, {}, true},
    {"inch of water", kInH2O, kPressure, Prefixes::None, true, "inches of water"},
    {"foot of water", kFtH2O392, kPressure, Prefixes::None, true, "feet of water"},
    {"millimetre of water", kMmH2O, kPressure, Prefixes::None, true, "millimetres of water"},
    {"millimeter of water", kMmH2O, kPressure, Prefixes::None, true, "millimeters of water"},
    {"metre of water", 1000 * kMmH2O, kPressure, Prefixes::None, true, "metres of water"},
    {"meter of water", 1000 * kMmH2O, kPressure, Prefixes::None, true, "meters of water"},
    {"millimetre of mercury", kMmHg, kPressure, Prefixes::None, true, "millimetres of mercury"},
    {"millimeter of mercury", kMmHg, kPressure, Prefixes::None, true, "millimeters of mercury"},
    {"inch of mercury", kMmHg * 25.4L, kPressure, Prefixes::None, true, "inches of mercury"},
    {"pound per square inch", kPsi, kPressure, Prefixes::None, true, "pounds per square inch"},
    // Energy: every calorie is the thermochemical one unless it says I.T.
    {"J", 1, kEnergy, Prefixes::Symbols},
    {"joule", 1, kEnergy, Prefixes::Words, true},
    {"cal", kCalTh, kEnergy, Prefixes::Symbols},
    {"calorie", kCalTh, kEnergy, Prefixes::Words, true},
    {"cal(IT)", kCalIT, kEnergy, Prefixes::Symbols},
    {"cal_IT", kCalIT, kEnergy, Prefixes::Symbols},
    {"calIT", kCalIT, kEnergy, Prefixes::Symbols},
    {"Btu", kBtu, kEnergy},
    {"MMBtu", 1e6L * kBtu, kEnergy},
    {"kBtu", 1e3L * kBtu, kEnergy},
    {"British thermal unit", kBtu, kEnergy, Prefixes::None, true},
    {"therm", 1e5L * kBtu, kEnergy, Prefixes::None, true},
    {"Wh", 3600, kEnergy, Prefixes::Symbols},
    {"ft-lb", kFootPound, kEnergy},
    {"ft.lb", kFootPound, kEnergy},
    {"ft lb", kFootPound, kEnergy},
    // Power
    {"W", 1, kPower, Prefixes::Symbols},
    {"watt", 1, kPower, Prefixes::Words, true},
    {"hp", kHorsepower, kPower},
    {"horsepower", kHorsepower, kPower, Prefixes::None, true},
    {"MBH", 1000 * kBtu / 3600, kPower},
    // Viscosities
    {"P", 0.1L, kAbsVisc, Prefixes::Symbols, false, {}, true},
    {"poise", 0.1L, kAbsVisc, Prefixes::Words, true},
    {"St", 1e-4L, kKinVisc, Prefixes::Symbols, false, {}, true},
    {"stokes", 1e-4L, kKinVisc, Prefixes::Words, true},
    // Mass flow and speed
    {"TPH", 1000.0L / 3600, kMassFlow},
    {"mph", kMile / 3600, kVelocity},
    {"fps", kFoot, kVelocity},
    {"fpm", kFoot / 60, kVelocity},
};

struct Prefix {
    std::string_view symbol, word;
    long double factor;
};
constexpr Prefix kPrefixes[] = {
    {"T", "tera", 1e12L}, {"G", "giga", 1e9L},  {"M", "mega", 1e6L},   {"k", "kilo", 1e3L},  {"", "hecto", 1e2L},
    {"d", "deci", 1e-1L}, {"c", "centi", 1e-2L}, {"m", "milli", 1e-3L}, {"u", "micro", 1e-6L}, {"n", "nano", 1e-9L},
};

bool SameText(std::string_view text, std::string_view pattern, bool foldCase) {
    return foldCase ? zel::SameUpper(text, pattern) : text == pattern;
}

// The lengths at which `atom` (with a prefix) starts `s`, and the amount of its prefix.
struct Match {
    std::size_t length;
    long double factor;
};
// `foldCase` 1: letters in either case except in atoms whose case is kept; 2: in every atom (to see what a name
// might be taken for); 3: and any prefix, hecto too, on every symbol (to see what a piece of a name might mean).
void Matches(std::string_view s, const Atom& atom, int foldCase, std::vector<Match>& out) {
    const bool fold = atom.word || (foldCase >= 2) || (foldCase == 1 && !atom.caseKept);
    auto stem = [&](std::string_view rest, std::size_t used, long double factor) {
        std::vector<std::string_view> forms{atom.text};
        if (atom.word) forms.push_back(atom.plural);
        for (std::string_view f : forms) {
            if (!f.empty() && rest.size() >= f.size() && SameText(rest.substr(0, f.size()), f, fold))
                out.push_back({used + f.size(), factor});
            // A regular plural: "meters", "bars".
            if (atom.word && atom.plural.empty() && f == atom.text && rest.size() > f.size() &&
                SameText(rest.substr(0, f.size()), f, true) && (rest[f.size()] == 's' || rest[f.size()] == 'S'))
                out.push_back({used + f.size() + 1, factor});
        }
    };
    stem(s, 0, 1);
    // What a piece might mean takes any prefix on any symbol: Tlb is no unit, but no hint may take it for t.
    const bool anyPrefix = foldCase == 3 && !atom.word && atom.text.size() > 1;  // hh and Kk stay typos
    if (atom.prefixes == Prefixes::None && !anyPrefix) return;
    for (const Prefix& p : kPrefixes) {
        std::string_view mark = atom.prefixes == Prefixes::Words ? p.word : p.symbol;
        if (mark.empty() && foldCase == 3) mark = "h";  // hg is no name, but a hint must not take it for kg
        if (mark.empty()) continue;
        const bool foldMark = atom.prefixes == Prefixes::Words || fold;
        if (s.size() > mark.size() && SameText(s.substr(0, mark.size()), mark, foldMark))
            stem(s.substr(mark.size()), mark.size(), p.factor);
    }
}

struct Value {
    long double si = 1;
    Dims dims{};
};

Value Times(const Value& a, const Value& b, int power) {
    return {a.si * zel::Power(b.si, static_cast<long double>(power)), Sum(a.dims, Scaled(b.dims, power))};
}

class Parser {
public:
    Parser(std::string_view s, int foldCase, bool products) : s_(s), fold_(foldCase), products_(products) {}

    // Every reading of the whole text.
    std::vector<Value> All() {
        std::vector<End> ends;
        Sequence(0, 0, ends);
        std::vector<Value> out;
        for (const End& e : ends)
            if (e.at == s_.size()) out.push_back(e.value);
        return out;
    }

private:
    struct End {
        Value value;
        std::size_t at;  // where the sequence stopped: the end, or just past its ')'
    };

    // Readings of a sequence of factors from `at`, up to the end or (inside parentheses) a ')'.
    void Sequence(std::size_t at, int depth, std::vector<End>& ends) { Factor(at, depth, false, Value{}, ends); }

    bool Spent() { return ++steps_ > 20000; }  // a pathological name has no reading rather than a slow one

    void Factor(std::size_t at, int depth, bool below, const Value& acc, std::vector<End>& ends) {
        if (Spent() || depth > 4) return;
        at = Blanks(at);
        if (at >= s_.size()) return;
        if (s_[at] == '(') {
            std::vector<End> inner;
            Sequence(at + 1, depth + 1, inner);
            for (const End& e : inner) Power(e.at, e.value, depth, below, acc, true, ends);
            return;
        }
        // Words that raise the unit after them: "square metre", "cubic feet", "sq ft", "cu m".
        struct Raise {
            std::string_view word;
            int power;
        };
        static constexpr Raise kRaises[] = {{"square ", 2}, {"sq ", 2}, {"cubic ", 3}, {"cu ", 3}};
        for (const Raise& r : kRaises)
            if (SameText(s_.substr(at, r.word.size()), r.word, true)) {
                const std::size_t next = Blanks(at + r.word.size());
                for (const Atom& atom : kAtoms) {
                    std::vector<Match> found;
                    if (atom.powers) Matches(s_.substr(next), atom, fold_, found);
                    for (const Match& m : found)
                        After(next + m.length, depth, below,
                              Times(acc, Value{atom.si * m.factor, atom.dims}, (below ? -1 : 1) * r.power), ends);
                }
                return;
            }
        for (const Atom& atom : kAtoms) {
            std::vector<Match> found;
            Matches(s_.substr(at), atom, fold_, found);
            for (const Match& m : found)
                Power(at + m.length, Value{atom.si * m.factor, atom.dims}, depth, below, acc, atom.powers, ends);
        }
    }

    // An optional exponent after a factor: m2, m^2, m^-3, m-3.
    void Power(std::size_t at, const Value& factor, int depth, bool below, const Value& acc, bool powers,
               std::vector<End>& ends) {
        const int sign = below ? -1 : 1;
        After(at, depth, below, Times(acc, factor, sign), ends);
        if (!powers || at >= s_.size()) return;
        std::size_t q = at;
        const bool caret = s_[q] == '^';
        if (caret) ++q;
        int exponentSign = 1;
        if (q < s_.size() && (s_[q] == '-' || (caret && s_[q] == '+'))) {
            exponentSign = s_[q] == '-' ? -1 : 1;
            ++q;
        }
        if (q >= s_.size() || s_[q] < '1' || s_[q] > '9') return;
        const int power = exponentSign * (s_[q] - '0');
        ++q;
        if (q < s_.size() && s_[q] >= '0' && s_[q] <= '9') return;  // m10 is no unit anyone writes
        if (power == 1 && !caret && exponentSign > 0) return;       // m1: the joined digit reads as nothing
        After(q, depth, below, Times(acc, factor, sign * power), ends);
    }

    // What may follow a factor: the end, a ')', a slash, a joiner, or (only when asked) another unit straight on.
    void After(std::size_t at, int depth, bool below, const Value& acc, std::vector<End>& ends) {
        const std::size_t q = Blanks(at);
        if (q >= s_.size()) {
            if (depth == 0) ends.push_back({acc, s_.size()});
            return;
        }
        const char c = s_[q];
        if (c == ')') {
            if (depth > 0) ends.push_back({acc, q + 1});
            return;
        }
        if (c == '/') return Factor(q + 1, depth, true, acc, ends);
        if (q > at && SameText(s_.substr(q, 4), "per ", true)) return Factor(q + 4, depth, true, acc, ends);
        if (c == '-' || c == '.' || c == '*') return Factor(q + 1, depth, below, acc, ends);
        if (q > at) return Factor(q, depth, below, acc, ends);  // a blank joins two units
        if (products_ && std::isalpha(static_cast<unsigned char>(c))) Factor(q, depth, below, acc, ends);
    }

    std::size_t Blanks(std::size_t at) const {
        while (at < s_.size() && s_[at] == ' ') ++at;
        return at;
    }

    std::string_view s_;
    int fold_;
    bool products_;
    int steps_ = 0;
};

std::optional<Quantity> QuantityOf(const Dims& dims) {
    for (const QuantityDims& q : kQuantityDims)
        if (q.dims == dims) return q.quantity;
    return std::nullopt;
}

void Readings(std::string_view s, bool foldCase, bool products, std::vector<Reading>& out) {
    for (const Value& v : Parser(s, foldCase ? 1 : 0, products).All())
        if (const auto q = QuantityOf(v.dims); q && std::isfinite(v.si) && v.si > 0) out.push_back({*q, v.si, false});
}

// A pressure's gauge or absolute mark after its unit, as datasheets write them.
constexpr std::string_view kGaugeMarks[] = {" (gauge)", "(gauge)", " gauge", " (g)", "(g)", " g", "g"};
constexpr std::string_view kAbsoluteMarks[] = {" (abs)", "(abs)", " abs", " (a)", "(a)", " a", "a"};

}  // namespace

std::string Spelled(std::string_view name) {
    struct LookAlike {
        std::string_view from, to;
    };
    static constexpr LookAlike kLookAlikes[] = {
        {"\u00b5", "u"},  {"\u03bc", "u"},  {"\u00b2", "^2"}, {"\u00b3", "^3"}, {"\u00b9", "^1"},
        {"\u2074", "^4"}, {"\u207b", "^-"}, {"\u00b7", "."},  {"\u22c5", "."},  {"\u2219", "."},
        {"\u00d7", "."},  {"\u00a0", " "},  {"\u2009", " "},  {"\u202f", " "},  {"\u2002", " "},
        {"\u2003", " "},  {"\u2212", "-"},  {"\u2010", "-"},  {"\u2011", "-"},  {"\u2013", "-"},
        {"\t", " "},
    };
    std::string out;
    for (std::size_t i = 0; i < name.size();) {
        bool replaced = false;
        for (const LookAlike& l : kLookAlikes)
            if (name.substr(i).starts_with(l.from)) {
                // A superscript after a superscript minus continues its exponent: ⁻³ is ^-3, not ^-^3.
                if (l.to.starts_with('^') && out.ends_with("^-"))
                    out += l.to.substr(1);
                else
                    out += l.to;
                i += l.from.size();
                replaced = true;
                break;
            }
        if (!replaced) out += name[i++];
    }
    return std::string(zel::Trim(out));
}

bool TablesMayRead(std::string_view s) {
    auto digit = [&](std::size_t i) { return i < s.size() && s[i] >= '0' && s[i] <= '9'; };
    int depth = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '(') ++depth;
        if (s[i] == ')' && --depth < 0) return false;
        if (s[i] == '^' && !digit(i + 1)) return false;  // m^-3, m^
        if (s[i] == '-' && digit(i + 1) && i > 0 && s[i - 1] != ' ' && s[i - 1] != '-') return false;  // m-3
    }
    return depth == 0;
}

std::vector<std::pair<std::string_view, bool>> MarkSplits(std::string_view s) {
    std::vector<std::pair<std::string_view, bool>> out;
    for (const auto* marks : {&kGaugeMarks, &kAbsoluteMarks})
        for (std::string_view mark : *marks)
            if (s.size() > mark.size() && zel::SameUpper(s.substr(s.size() - mark.size()), mark))
                out.emplace_back(s.substr(0, s.size() - mark.size()), marks == &kGaugeMarks);
    return out;
}

std::vector<Reading> Read(std::string_view s, bool foldCase, bool products) {
    std::vector<Reading> out;
    if (s.empty() || s.size() > 64) return out;
    Readings(s, foldCase, products, out);
    if (!out.empty()) return out;
    for (const auto& [unmarked, gauge] : MarkSplits(s)) {
        std::vector<Reading> rest;
        Readings(unmarked, foldCase, products, rest);
        for (Reading r : rest)
            if (r.quantity == Quantity::Pressure) {
                r.gauge = gauge;
                out.push_back(r);
            }
    }
    return out;
}

bool OnlyMeaning(std::string_view s, const Reading& r) {
    if (s.empty() || s.size() > 64) return false;
    auto same = [&](const Value& v) {
        if (r.quantity == Quantity::Temp) return v.dims == kDegree;
        const auto q = QuantityOf(v.dims);
        return q && *q == r.quantity && !r.gauge && SameSize(v.si, r.si);
    };
    // A gauge mark read as a unit (the g of "kg/cm2 g" as a gram) makes no other meaning of a gauge pressure.
    for (const Value& v : Parser(s, 2, false).All())
        if (!same(v) && !(r.gauge && !QuantityOf(v.dims))) return false;
    for (const Value& v : Parser(s, 2, true).All())
        if (QuantityOf(v.dims) && !same(v)) return false;
    return true;
}

std::optional<bool> SameMeaning(std::string_view a, std::string_view b) {
    if (a.size() > 64 || b.size() > 64) return std::nullopt;
    // The typed piece by what it may mean; the other (a name of the tables, hph) with its units run together too.
    const auto ra = Parser(a, 3, false).All(), rb = Parser(b, 3, true).All();
    if (ra.empty() || rb.empty()) return std::nullopt;
    for (const Value& x : ra)
        for (const Value& y : rb)
            if (x.dims == y.dims && SameSize(x.si, y.si)) return true;
    return false;
}

const std::vector<std::string>& Definitions() {
    static const std::vector<std::string> lines{
        "SI prefixes T G M k d c m u (\u00b5) n (and hPa, hL) on m, g, s, L, Pa, bar, N, J, cal, Wh, W, mol, P and St, and "
        "tera- to nano- on their English names (kilometre, megawatts)",
        "products with - . \u00b7 * or a blank, everything after a slash below it (W/m-K is W/(m K)), parentheses, "
        "exponents m2, m^2, m\u00b2 and m^-3",
        "a pressure's gauge or absolute mark: g, a, (g), (a), gauge, abs (kPaG, psi a); gauge is absolute less the "
        "atmosphere",
        "cal, kcal, Gcal ...: the thermochemical calorie, 4.184 J; cal(IT), kcal(IT): the I.T. calorie, 4.1868 J",
        "Btu: the I.T. Btu, 1055.05585262 J; kBtu: 1000 Btu; MMBtu: 10^6 Btu; therm: 10^5 Btu; MBH: 1000 Btu/h "
        "(MBtu, a thousand or a million, is no name)",
        "mmH2O, cmH2O, mH2O (mmWC, mWC): water of 1000 kg/m3 at standard gravity (9.80665 Pa a mm); inH2O, inWC, "
        "ftH2O: water at 39.2 \u00b0F (999.972 kg/m3)",
        "at: the technical atmosphere, 1 kgf/cm2; psf: lbf/ft2; ksi: 1000 psi; Torr: 1/760 atm",
        "t, tonne, MT: the metric ton, 1000 kg; TPH: t/h; klb: 1000 lb",
        "h, hr, hour; min, minute; s, sec, second; d, day; English names with per, square and cubic (kilograms "
        "per hour, cubic metres per hour, pounds per square inch, inches of water)",
        "Nm3 and Sm3: cubic metres of an ideal gas at 0 \u00b0C and 15 \u00b0C, 1 atm; scf: at 60 \u00b0F, 14.696 "
        "psia (as amounts, for standard gas flows)",
    };
    return lines;
}

}  // namespace Vocabulary::Expression
