#include "engine/line/Fittings.h"

#include <algorithm>
#include <cmath>

#include "engine/numeric/NameText.h"
#include "engine/numeric/NumberText.h"

namespace Line {

std::span<const OtherFitting> OtherFittings() {
    using Kind = FittingUse::Kind;
    static constexpr OtherFitting kOthers[] = {
        {"entrance", Kind::Entrance, false, "K 0.5 (square-edged, from a vessel)"},
        {"exit", Kind::Exit, false, "K 1.0 (into a vessel)"},
        {"sudden contraction", Kind::Contraction, true,
         "into a pipe R times the line's inside diameter (Hooper, 1988)"},
        {"sudden expansion", Kind::Expansion, true, "into a pipe 1/R times the line's inside diameter (Hooper, 1988)"},
    };
    return kOthers;
}

std::vector<std::string> FittingNames() {
    std::vector<std::string> names;
    for (const Fitting& f : ThreeK()) names.push_back(f.name);
    for (const OtherFitting& f : OtherFittings()) names.push_back(f.name);
    return names;
}

FittingLookup ParseFitting(std::string_view typed) {
    FittingLookup out;
    std::string text = zel::Folded(typed);
    FittingUse use;
    const std::size_t colon = text.rfind(':');
    const std::string_view named = typed.substr(0, std::min(typed.size(), typed.rfind(':')));
    if (colon != std::string::npos) {
        const std::string countText = zel::Folded(text.substr(colon + 1));
        const auto count = zel::ParseNumber(countText);
        if (!count || *count != std::floor(*count) || *count < 1 || *count > 10000) {
            out.error = "the count of '" + zel::Folded(text.substr(0, colon)) + "' must be a whole number from 1 to 10000";
            return out;
        }
        use.count = static_cast<int>(*count);
        text = zel::Folded(text.substr(0, colon));
    }
    for (const Fitting& f : ThreeK())
        if (text == zel::Folded(f.name)) {
            use.fitting = &f;
            use.name = f.name;
            out.use = use;
            return out;
        }
    for (const OtherFitting& f : OtherFittings()) {
        if (!f.needsRatio) {
            if (text != f.name) continue;
            use.kind = f.kind;
            use.name = text;
            out.use = use;
            return out;
        }
        const std::string_view prefix = f.name;
        if (text.rfind(prefix, 0) != 0) continue;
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
    out.error = "unknown fitting '" + std::string(zel::Trim(named)) + "'" +
                zel::DidYouMean(zel::Nearest(FittingNames(), text));
    return out;
}

double ThreeKResistance(const Fitting& f, double Re, double nominalInches) {
    return f.k1 / Re + f.ki * (1 + f.kd * std::pow(nominalInches, -0.3));
}

double ContractionK(double ratio, double Re, double fd) {
    // Hooper's coefficient is on the upstream velocity, which is the line's.
    const double b2 = 1 / (ratio * ratio);
    if (Re <= 2500) return (1.2 + 160 / Re) * (b2 * b2 - 1);
    return (0.6 + 0.48 * fd) * b2 * (b2 - 1);
}

double ExpansionK(double ratio, double Re, double fd) {
    if (Re < 4000) return 2 * (1 - std::pow(ratio, 4));
    const double x = 1 - ratio * ratio;
    return (1 + 0.8 * fd) * x * x;
}

double Resistance(const FittingUse& use, double Re, double nominalInches, double fd) {
    switch (use.kind) {
        case FittingUse::Kind::ThreeK: return ThreeKResistance(*use.fitting, Re, nominalInches);
        case FittingUse::Kind::Entrance: return 0.5;
        case FittingUse::Kind::Exit: return 1.0;
        case FittingUse::Kind::Contraction: return ContractionK(use.ratio, Re, fd);
        case FittingUse::Kind::Expansion: return ExpansionK(use.ratio, Re, fd);
    }
    return 0;
}

}  // namespace Line
