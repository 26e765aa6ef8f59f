/*
 * Turns a typed fittings-list entry into a FittingUse, then gives each use its resistance K or,
 * for Cv, Kv and fixed-drop items, its pressure drop. ParseFitting strips an optional ':count' and
 * sends any text holding '=' to the user-item parser. Otherwise it tries the 3-K table, the cited
 * table and the other fittings in that order, and if none matches it suggests a name. Resistance
 * dispatches on the use's kind to the formula for each method, using the line's Reynolds number,
 * sizes and friction factor. DefinedDropPsi covers the items whose Resistance is 0.
 */
#include "engine/line/Fittings.h"

#include <algorithm>
#include <cmath>

#include "engine/numeric/Definitions.h"
#include "engine/numeric/NameText.h"
#include "engine/numeric/NumberText.h"
#include "engine/numeric/Power.h"
#include "engine/units/Vocabulary.h"

namespace Line {

std::span<const OtherFitting> OtherFittings() {
    using Kind = FittingUse::Kind;
    // ParseFitting tries these in this order. Entries without a ratio must match the name exactly;
    // those with needsRatio match by prefix, with the ratio after it.
    static constexpr OtherFitting kOthers[] = {
        {"entrance", Kind::Entrance, false, "K 0.5 (square-edged, from a vessel)"},
        {"exit", Kind::Exit, false, "K 1.0 (into a vessel)"},
        {"sudden contraction", Kind::Contraction, true,
         "into a pipe R times the line's inside diameter (Hooper, 1988)"},
        {"sudden expansion", Kind::Expansion, true, "into a pipe 1/R times the line's inside diameter (Hooper, 1988)"},
    };
    return kOthers;
}

std::span<const CitedFitting> CitedFittings() {
    // A row with a threeK name is resolved through ThreeKNamed when parsed and takes that row's
    // coefficients; its own k1 and kinf are unused.
    static constexpr CitedFitting kCited[] = {
        {"butterfly valve", "Valve, butterfly", "Hooper (1981), 2-K", 800, 0.25, nullptr},
        {"90 elbow long radius welded", "Elbow, 90\u00b0, long radius (R/D = 1.5), all types", "Hooper (1981), 2-K",
         800, 0.20, nullptr},
        {"45 elbow long radius welded", "Elbow, 45\u00b0, long radius, (r/D = 1.5): the row of every joint",
         "Darby (1999), 3-K", 0, 0, "45 elbow long radius"},
    };
    return kCited;
}

std::span<const UserItem> UserItems() {
    // UserItemOf matches these keys without regard to case and quotes the examples back in its
    // error messages.
    static constexpr UserItem kItems[] = {
        {"K", "K=1.5", "a resistance K of the user's, times the line's velocity head"},
        {"Cv", "Cv=120", "a valve's Cv: US gpm at 1 psi, Q = Cv sqrt(dP rho0/rho), rho0 999.1 kg/m3 (liquid lines)"},
        {"Kv", "Kv=100", "a valve's Kv: m3/h at 1 bar, Q = Kv sqrt(dP rho0/rho), rho0 999.1 kg/m3 (liquid lines)"},
        {"dP", "dP=0.5 psi", "a fixed pressure drop with its unit (liquid lines)"},
    };
    return kItems;
}

std::vector<std::string> FittingNames() {
    // The order is 3-K, others, then cited, and the nearest-name suggestion searches this list.
    std::vector<std::string> names;
    for (const Fitting& f : ThreeK()) names.push_back(f.name);
    for (const OtherFitting& f : OtherFittings()) names.push_back(f.name);
    for (const CitedFitting& f : CitedFittings()) names.push_back(f.name);
    return names;
}

namespace {

const Fitting* ThreeKNamed(std::string_view folded) {
    // Compared in folded form; the first equal row wins.
    for (const Fitting& f : ThreeK())
        if (folded == zel::Folded(f.name)) return &f;
    return nullptr;
}

// "Cv=120 (control valve)", the count already taken off: the item's kind, value and name as listed back.
FittingLookup UserItemOf(std::string_view typed, FittingUse use) {
    FittingLookup out;
    std::string_view item = zel::Trim(typed), label;
    // A trailing ')' marks a label, split at the last '(': 'Cv=120 (control valve)' leaves item
    // 'Cv=120' and label 'control valve'.
    if (!item.empty() && item.back() == ')') {
        const std::size_t open = item.rfind('(');
        if (open == std::string_view::npos) {
            out.error = "'" + std::string(item) + "': a label goes in parentheses after the item ('K=1.5 (strainer)')";
            return out;
        }
        label = zel::Trim(item.substr(open + 1, item.size() - open - 2));
        item = zel::Trim(item.substr(0, open));
    }
    const std::size_t eq = item.find('=');
    const std::string key = zel::Lower(zel::Trim(item.substr(0, eq)));
    const std::string_view valueText = zel::Trim(item.substr(eq + 1));
    const UserItem* known = nullptr;
    // There is no break, so the last match wins; the four keys differ even in lower case, so at
    // most one matches.
    for (const UserItem& u : UserItems())
        if (key == zel::Lower(u.key)) known = &u;
    if (!known) {
        out.error = "unknown item '" + std::string(item) + "': the user's items are K=, Cv=, Kv= and dP= ('K=1.5', "
                    "'Cv=120', 'Kv=100', 'dP=0.5 psi')";
        return out;
    }
    const std::string example = std::string("'") + known->example + "'";
    std::string shown;
    if (known->key == std::string_view("dP")) {
        // The number, then its unit (no unit of pressure starts with a digit, a sign, a point or an e).
        const std::size_t end = std::min(valueText.size(), valueText.find_first_not_of("0123456789+-.eE"));
        // For '0.5 psi' the number ends at index 3, giving drop 0.5 and unit 'psi'. With no unit,
        // find returns npos and the min keeps the whole text as the number.
        const double drop = zel::ParseNumber(valueText.substr(0, end)).value_or(NAN);
        const std::string_view unitName = zel::Trim(valueText.substr(end));
        if (!std::isfinite(drop) || drop < 0) {
            out.error = "a fixed pressure drop needs a number not below 0 and its unit (" + example + ")";
            return out;
        }
        const Vocabulary::Unit* unit = Vocabulary::Find(unitName, Vocabulary::Quantity::Pressure);
        // Gauge units are refused because a drop is a difference of pressures. The message tells
        // an empty, a gauge and an unknown unit apart.
        if (!unit || unit->gauge) {
            out.error = unitName.empty() ? "a fixed pressure drop needs its unit (" + example + ")"
                        : unit ? "a fixed pressure drop is a difference: '" + std::string(unitName) +
                                     "' is a gauge pressure (" + example + ")"
                               : "'" + std::string(unitName) + "' is not a unit of pressure (" + example + ")";
            return out;
        }
        // The drop is stored in psi, the unit DefinedDropPsi returns, while the listed name keeps
        // the number and unit as typed.
        const Vocabulary::Result psi =
            Vocabulary::Convert(drop, *unit, *Vocabulary::Find("psi", Vocabulary::Quantity::Pressure), {.exact = true});
        if (!psi.error.empty() || !std::isfinite(psi.value)) {
            out.error = "the fixed pressure drop '" + std::string(valueText) + "' is out of range";
            return out;
        }
        use.kind = FittingUse::Kind::FixedDrop;
        use.value = psi.value;
        shown = "dP=" + zel::GeneralText(drop) + " " + std::string(unitName);
    } else {
        const auto value = zel::ParseNumber(valueText);
        const bool k = known->key == std::string_view("K");
        // K may be 0, but Cv and Kv must be above 0 because DefinedDropPsi divides the flow by
        // them.
        if (!value || !std::isfinite(*value) || (k ? *value < 0 : !(*value > 0))) {
            out.error = std::string("a ") + known->key + " item needs a number " + (k ? "not below 0" : "above 0") +
                        " (" + example + ")";
            return out;
        }
        use.kind = k ? FittingUse::Kind::UserK
                     : known->key == std::string_view("Cv") ? FittingUse::Kind::Cv : FittingUse::Kind::Kv;
        use.value = *value;
        shown = std::string(known->key) + "=" + zel::GeneralText(*value);
    }
    // 'Cv=120 (control valve)' is listed back with its label; the count stays in use.count, not in
    // the name.
    use.name = shown + (label.empty() ? "" : " (" + std::string(label) + ")");
    out.use = use;
    return out;
}

// A user's item typed without its '=' ("cv 120"), as it was meant; "" when the text is no such item.
std::string WithEquals(const std::string& folded) {
    // 'cv 120' splits into key 'cv' and rest '120'. If 'Cv=120' parses, that text is returned as
    // the suggestion.
    const std::size_t blank = folded.find(' ');
    if (blank == std::string::npos) return "";
    const std::string key = folded.substr(0, blank), rest = folded.substr(blank + 1);
    for (const UserItem& u : UserItems())
        if (key == zel::Lower(u.key) && UserItemOf(std::string(u.key) + "=" + rest, {}).use)
            return std::string(u.key) + "=" + rest;
    return "";
}

}  // namespace

FittingLookup ParseFitting(std::string_view typed) {
    FittingLookup out;
    std::string text = zel::Folded(typed);
    FittingUse use;
    // The count follows the last ':'. named keeps the typed text before its own last ':', so
    // labels and messages keep their case.
    const std::size_t colon = text.rfind(':');
    const std::string_view named = typed.substr(0, std::min(typed.size(), typed.rfind(':')));
    if (colon != std::string::npos) {
        const std::string countText = zel::Folded(text.substr(colon + 1));
        const auto count = zel::ParseNumber(countText);
        // The count must be a whole number from 1 to 10000, so 2.5, 0 or 'x' are refused before
        // the int cast.
        if (!count || *count != std::floor(*count) || *count < 1 || *count > 10000) {
            out.error = "the count of '" + zel::Folded(text.substr(0, colon)) + "' must be a whole number from 1 to 10000";
            return out;
        }
        use.count = static_cast<int>(*count);
        text = zel::Folded(text.substr(0, colon));
    }
    // Any '=' before the count makes the entry a user item, which carries the count already
    // parsed.
    if (named.find('=') != std::string_view::npos) return UserItemOf(named, use);
    // The 3-K table is searched first, so a name it shares with another table resolves to the 3-K
    // row.
    if (const Fitting* f = ThreeKNamed(text)) {
        use.fitting = f;
        use.name = f->name;
        out.use = use;
        return out;
    }
    for (const CitedFitting& f : CitedFittings())
        if (text == zel::Folded(f.name)) {
            if (f.threeK) {
                use.fitting = ThreeKNamed(f.threeK);
            } else {
                use.kind = FittingUse::Kind::TwoK;
                use.twoK = &f;
            }
            use.name = f.name;
            out.use = use;
            return out;
        }
    for (const OtherFitting& f : OtherFittings()) {
        if (!f.needsRatio) {
            // The folded text is compared with the name exactly as written in the table.
            if (text != f.name) continue;
            use.kind = f.kind;
            use.name = text;
            out.use = use;
            return out;
        }
        const std::string_view prefix = f.name;
        if (text.rfind(prefix, 0) != 0) continue;
        // For 'sudden contraction 0.5' the text after the prefix is parsed as the ratio, which
        // must lie strictly between 0 and 1. The listed name is rebuilt from the prefix and the
        // parsed number.
        const auto ratio = zel::ParseNumber(text.substr(prefix.size()));
        if (!ratio || !(*ratio > 0) || !(*ratio < 1)) {
            out.error = std::string("a ") + f.name +
                        " needs the ratio of the smaller inside diameter to the larger, above 0 and below 1 ('" +
                        f.name + " 0.5')";
            return out;
        }
        use.kind = f.kind;
        use.ratio = *ratio;
        use.name = std::string(prefix) + " " + zel::GeneralText(*ratio);
        out.use = use;
        return out;
    }
    // An entry such as 'cv 120' is suggested as 'Cv=120'; otherwise the nearest known name is
    // offered.
    const std::string item = WithEquals(text);
    out.error = "unknown fitting '" + std::string(zel::Trim(named)) + "'" +
                zel::DidYouMean(item.empty() ? zel::Nearest(FittingNames(), text) : item);
    return out;
}

double ThreeKResistance(const Fitting& f, double Re, double nominalInches) {
    // With k1 800 and Re 1e5 the first term is 0.008. The second term grows as the nominal size
    // shrinks, through D^-0.3.
    return f.k1 / Re + f.ki * (1 + f.kd * zel::Power(nominalInches, -0.3));
}

double ContractionK(double ratio, double Re, double fd) {
    // Hooper's coefficient is on the upstream velocity, which is the line's.
    const double b2 = 1 / (ratio * ratio);
    if (Re <= 2500) return (1.2 + 160 / Re) * (b2 * b2 - 1);
    return (0.6 + 0.48 * fd) * b2 * (b2 - 1);
}

double ExpansionK(double ratio, double Re, double fd) {
    // Below Re 4000, ratio 0.5 gives 2 * (1 - 0.0625) = 1.875. Above it, x = 0.75 and fd 0.02 give
    // 1.016 * 0.5625 = 0.5715.
    if (Re < 4000) return 2 * (1 - zel::Power(ratio, 4));
    const double x = 1 - ratio * ratio;
    return (1 + 0.8 * fd) * x * x;
}

double TwoKResistance(const CitedFitting& f, double Re, double insideInches) {
    // The butterfly valve (800, 0.25) in a 6 in line at Re 1e5 gives 0.008 + 0.25 * 7/6 = 0.2997.
    return f.k1 / Re + f.kinf * (1 + 1 / insideInches);
}

double Resistance(const FittingUse& use, const InLine& at) {
    switch (use.kind) {
        case FittingUse::Kind::ThreeK: return ThreeKResistance(*use.fitting, at.reynolds, at.nominalInches);
        case FittingUse::Kind::Entrance: return 0.5;
        case FittingUse::Kind::Exit: return 1.0;
        case FittingUse::Kind::Contraction: return ContractionK(use.ratio, at.reynolds, at.friction);
        case FittingUse::Kind::Expansion: return ExpansionK(use.ratio, at.reynolds, at.friction);
        case FittingUse::Kind::TwoK: return TwoKResistance(*use.twoK, at.reynolds, at.insideInches);
        case FittingUse::Kind::UserK: return use.value;
        // Cv, Kv and fixed-drop items add no K; their drop comes from DefinedDropPsi.
        case FittingUse::Kind::Cv:
        case FittingUse::Kind::Kv:
        case FittingUse::Kind::FixedDrop: return 0;
    }
    // Reached only by a kind value outside the enum's named members.
    return 0;
}

bool ByDefinition(const FittingUse& use) {
    using Kind = FittingUse::Kind;
    return use.kind == Kind::Cv || use.kind == Kind::Kv || use.kind == Kind::FixedDrop;
}

double DefinedDropPsi(const FittingUse& use, double lbPerHr, double densityLbPerFt3) {
    using namespace Definitions;
    constexpr double kFt3 = kFoot * kFoot * kFoot;
    // Density in lb/ft3 times kPound/kFt3 gives kg/m3; divided by 999.1, it is the relative
    // density of the Cv and Kv definitions.
    const double relative = densityLbPerFt3 * (kPound / kFt3) / kValveReferenceDensity;
    const double ft3PerHr = lbPerHr / densityLbPerFt3;
    switch (use.kind) {
        case FittingUse::Kind::Cv: {
            // ft3/h times 1728 in3 per ft3, over 231 in3 per US gallon and 60 minutes, gives gpm.
            // So 120 gpm through Cv 120 at relative density 1 drops 1 psi.
            const double gpm = ft3PerHr * 1728 / 231 / 60;
            return relative * (gpm / use.value) * (gpm / use.value);
        }
        case FittingUse::Kind::Kv: {
            const double m3PerHr = ft3PerHr * kFt3;
            // The squared ratio gives bar; times 1e5 Pa per bar, over kPsi Pa per psi, it gives
            // psi.
            return relative * (m3PerHr / use.value) * (m3PerHr / use.value) * 1e5 / kPsi;
        }
        case FittingUse::Kind::FixedDrop: return use.value;
        default: return 0;
    }
}

}  // namespace Line
