// Suggesting a unit for a mistyped name, never one a prefix or a degree of another size away: a suggestion taken
// without a second look must not be a thousand or 1.8 times off.
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/numeric/NameText.h"
#include "engine/units/UnitExpression.h"
#include "engine/units/Vocabulary.h"

namespace Vocabulary {
namespace {

constexpr std::array<std::string_view, 10> kPrefixes{"k", "M", "m", "G", "T", "h", "c", "u", "n", "d"};

// `a` and `b` are one name with different SI prefixes (or one with a prefix and one without).
bool DifferByPrefix(std::string_view a, std::string_view b) {
    auto stripped = [](std::string_view s, std::string_view prefix) -> std::optional<std::string> {
        if (prefix.empty()) return zel::Lower(s);
        if (s.size() > prefix.size() && s.starts_with(prefix)) return zel::Lower(s.substr(prefix.size()));
        return std::nullopt;
    };
    std::vector<std::string_view> all(kPrefixes.begin(), kPrefixes.end());
    all.push_back("");
    for (std::string_view pa : all)
        for (std::string_view pb : all) {
            if (zel::Lower(pa) == zel::Lower(pb)) continue;
            const auto ra = stripped(a, pa), rb = stripped(b, pb);
            if (ra && rb && *ra == *rb && !ra->empty()) return true;
        }
    return false;
}

// `a` and `b` differ only in the letters of temperature scales whose degrees differ (W/m2-F and W/m2-K: 1.8 times).
bool DifferByDegree(std::string_view a, std::string_view b) {
    if (a.size() != b.size() || a == b) return false;
    auto kind = [](char c) {
        const std::string_view fr = "FfRr", ck = "CcKk";
        return fr.find(c) != fr.npos ? 1 : ck.find(c) != ck.npos ? 2 : 0;
    };
    bool degrees = false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] == b[i]) continue;
        if (kind(a[i]) == 0 || kind(b[i]) == 0) return false;
        degrees = degrees || kind(a[i]) != kind(b[i]);
    }
    return degrees;
}

// The pieces of a name between its joiners and slashes: "kW/m2-K" is kW, m2, K.
std::vector<std::string> Pieces(std::string_view name) {
    std::vector<std::string> out(1);
    for (char c : Expression::Spelled(name)) {
        if (c == '/' || c == '-' || c == '.' || c == '*' || c == ' ' || c == '(' || c == ')') {
            if (!out.back().empty()) out.emplace_back();
        } else {
            out.back() += c;
        }
    }
    if (out.back().empty()) out.pop_back();
    return out;
}

// Whether, piece by piece, the typed name and a candidate differ only where the typed piece is no unit (a typo),
// never where it names a unit of another size, time base or amount (s and h, lb and t, m and m2, kg and kgf), nor by
// a prefix (hcal and kcal).
bool PiecesAgree(std::string_view typed, std::string_view candidate) {  // typed first: SameMeaning reads them apart
    const auto t = Pieces(typed), c = Pieces(candidate);
    auto swapped = [](const std::string& a, const std::string& b) {
        return a != b && (Expression::SameMeaning(a, b) == false || DifferByPrefix(a, b));
    };
    // Joined or split words (kg/cm2 a, kg/cm2a): the first pieces still say what the name is.
    if (t.size() != c.size()) return t.empty() || c.empty() || !swapped(t.front(), c.front());
    for (std::size_t i = 0; i < t.size(); ++i)
        if (swapped(t[i], c[i])) return false;
    return true;
}

// A pressure's gauge or absolute mark as typed (kPaG, psi a): 'g', 'a', or 0.
char PressureMark(std::string_view typed) {
    std::string s = zel::Lower(Expression::Spelled(typed));
    while (!s.empty() && (s.back() == ')' || s.back() == ' ')) s.pop_back();
    if (s.ends_with("gauge") || (s.ends_with('g') && !s.ends_with("hg"))) return 'g';
    if (s.ends_with("abs") || s.ends_with('a')) return 'a';
    return 0;
}

// The letters of temperature scales in a name: a temperature is never offered for one of another scale (°f is not
// °R, whose degree is the same size but whose zero is not).
std::string ScaleLetters(std::string_view name) {
    std::string out;
    for (char c : zel::Lower(name))
        if (c == 'c' || c == 'f' || c == 'k' || c == 'r') out += c;
    return out;
}

// Whether `c`, a unit's name in canonical spelling, is worth suggesting for the canonical `t` typed.
bool Suggestible(const std::string& t, const std::string& c) {
    // Letter case alone: safe unless the first letter, where a prefix sits, changes (mpa is not MPa).
    if (zel::Lower(c) == zel::Lower(t) && !c.empty() && !t.empty() && c[0] != t[0]) return false;
    if (DifferByPrefix(t, c) || DifferByDegree(t, c)) return false;
    // A prefix more or less and a degree of another size at once (W/m2-F and kW/m2-K).
    const bool prefixAndDegree = std::any_of(kPrefixes.begin(), kPrefixes.end(), [&](std::string_view p) {
        return (c.starts_with(p) && DifferByDegree(t, std::string_view(c).substr(p.size()))) ||
               (t.starts_with(p) && DifferByDegree(std::string_view(t).substr(p.size()), c));
    });
    if (prefixAndDegree) return false;
    // One of the two has a prefix the other lacks: kPascal is nearer to Pascals without its k.
    const std::size_t d = zel::EditDistance(t, c);
    return std::none_of(kPrefixes.begin(), kPrefixes.end(), [&](std::string_view p) {
        return (t.size() > p.size() + 1 && t.starts_with(p) &&
                zel::EditDistance(std::string_view(t).substr(p.size()), c) < d) ||
               (c.size() > p.size() + 1 && c.starts_with(p) &&
                zel::EditDistance(t, std::string_view(c).substr(p.size())) < d);
    });
}

}  // namespace

std::vector<std::string> SuggestionCandidates(std::string_view typed, std::optional<Quantity> quantity) {
    std::vector<std::string> out;
    const std::string t = zel::Canonical(typed);
    for (const Unit* u : All()) {
        if (quantity && u->quantity != *quantity) continue;
        for (const auto* names : {&u->names, &u->moreNames})
            for (const std::string& n : *names)
                if (Suggestible(t, zel::Canonical(n)) && PiecesAgree(typed, n)) out.push_back(n);
    }
    return out;
}

std::string Suggest(std::string_view typed, std::optional<Quantity> quantity) {
    // A name written with an exponent's sign or parentheses says what it is: kg/m^-3 is no kg/m3 mistyped.
    const std::string spelled = Expression::Spelled(typed);
    if (typed.size() > 64 || spelled.empty() || !Expression::TablesMayRead(spelled)) return "";
    std::size_t best = zel::TypoLimit(typed.size()) + 1;
    std::string name;
    const Unit* unit = nullptr;
    bool ambiguous = false;
    // A name with readings in some letter case (mpa: MPa or mPa) may only be offered one of them, never a unit a
    // letter away (mPas).
    const auto readings = Expression::Read(Expression::Spelled(typed), true);
    for (const auto& r : readings)  // two readings (Mw: MW or mW): which one is meant is not for a hint to say
        if (r.quantity != readings.front().quantity || r.gauge != readings.front().gauge ||
            !Expression::SameSize(r.si, readings.front().si))
            return "";
    auto oneOfThem = [&](const Unit* u) {
        return readings.empty() || (u && std::any_of(readings.begin(), readings.end(), [u](const auto& r) {
                                        return r.quantity == u->quantity && r.gauge == u->gauge &&
                                               Expression::SameSize(r.si, u->si);
                                    }));
    };
    for (const std::string& c : SuggestionCandidates(typed, quantity)) {
        const std::size_t d = zel::EditDistance(c, typed);
        const Unit* u = Find(c, quantity);
        if (d <= best && !oneOfThem(u)) continue;
        if (u && u->quantity == Quantity::Pressure && PressureMark(typed) &&
            (PressureMark(typed) == 'g') != u->gauge)
            continue;  // kg/cm2 g is never kg/cm2 a
        if (u && u->quantity == Quantity::Temp && ScaleLetters(typed) != ScaleLetters(c)) continue;
        if (d < best) {
            best = d;
            name = c;
            unit = u;
            ambiguous = false;
        } else if (d == best && u && unit && !SameUnit(*u, *unit)) {
            ambiguous = true;
        }
    }
    return ambiguous ? "" : name;
}

}  // namespace Vocabulary
