/*
 * Turns typed pipe sizes and schedules into rows of the compiled tables and names sizes back the
 * way the tables do. FindPipe resolves the schedule first, then parses the size, then looks for a
 * row whose nominal equals it exactly. Each failure returns a sentence that lists what would have
 * been accepted. NominalFromInside interpolates piecewise-linearly along schedule 40's inside
 * diameters.
 */
#include "engine/line/Pipes.h"

#include <cmath>
#include <utility>
#include <vector>

#include "engine/numeric/NameText.h"
#include "engine/numeric/NumberText.h"

namespace Line {

std::string SizeText(double nominal) {
    static const std::pair<double, const char*> fractions[] = {
        {0.125, "1/8"}, {0.25, "1/4"}, {0.375, "3/8"}, {0.5, "1/2"}, {0.75, "3/4"}};
    const double whole = std::floor(nominal);
    const double part = nominal - whole;
    // A whole size prints bare: 2 gives "2".
    if (part == 0) return zel::GeneralText(whole);
    for (auto [f, text] : fractions)
        if (part == f) return whole == 0 ? std::string(text) : zel::GeneralText(whole) + "-" + text;
    return zel::GeneralText(nominal);
}

std::optional<double> ParseSize(std::string_view typed) {
    std::string text = zel::Folded(typed);
    // The remainder is folded again so that a blank after "nps" is dropped.
    if (text.rfind("nps", 0) == 0) text = zel::Folded(text.substr(3));
    // Longer suffixes come first, so "inches" is not cut down to "inch". The length test keeps a
    // bare unit from being stripped to nothing.
    for (const char* unit : {"inches", "inch", "in.", "in", "\""})
        if (text.size() > std::string_view(unit).size() && text.ends_with(unit)) {
            text = zel::Folded(text.substr(0, text.size() - std::string_view(unit).size()));
            break;
        }
    // A whole part and a fraction, joined by a dash or a blank: 1-1/2, 1 1/2.
    double whole = 0;
    std::string fraction = text;
    const std::size_t join = text.find_first_of("- ");
    // A dash or blank splits off a whole part only when there is also a slash, and that whole part
    // must be a non-negative integer. For example, "1-1/2" gives whole 1 and fraction "1/2", so
    // 1.5.
    if (join != std::string::npos && text.find('/') != std::string::npos) {
        const auto w = zel::ParseNumber(text.substr(0, join));
        if (!w || *w != std::floor(*w) || *w < 0) return std::nullopt;
        whole = *w;
        fraction = text.substr(join + 1);
    }
    const std::size_t slash = fraction.find('/');
    if (slash == std::string::npos) {
        // A dash or blank without any fraction, as in "1 5", is refused.
        if (join != std::string::npos) return std::nullopt;
        const auto v = zel::ParseNumber(fraction);
        if (!v || !(*v > 0) || !std::isfinite(*v)) return std::nullopt;
        return *v;
    }
    const auto num = zel::ParseNumber(fraction.substr(0, slash));
    const auto den = zel::ParseNumber(fraction.substr(slash + 1));
    // Both numerator and denominator must be positive, and their quotient must be finite.
    if (!num || !den || !(*num > 0) || !(*den > 0) || !std::isfinite(*num / *den)) return std::nullopt;
    return whole + *num / *den;
}

const Schedule* FindSchedule(std::string_view typed) {
    std::string text = zel::Folded(typed);
    // "schedule" is tried before "sch" because it starts with it, and "sch." before "sch" so that
    // the dot goes too.
    for (const char* prefix : {"schedule", "sch.", "sch"})
        if (text.rfind(prefix, 0) == 0) {
            text = zel::Folded(text.substr(std::string_view(prefix).size()));
            break;
        }
    for (const Schedule* s : Schedules())
        if (zel::SameUpper(text, s->name)) return s;
    return nullptr;
}

std::string UnknownSchedule(std::string_view typed) {
    std::vector<std::string> names;
    for (const Schedule* each : Schedules()) names.push_back(each->name);
    std::string accepted;
    for (const auto& n : names) accepted += (accepted.empty() ? "" : ", ") + n;
    // The suggestion compares the folded text against every schedule name.
    return "unknown schedule '" + std::string(typed) + "'" + zel::DidYouMean(zel::Nearest(names, zel::Folded(typed))) +
           " (schedules: " + accepted + ")";
}

PipeLookup FindPipe(std::string_view size, std::string_view schedule) {
    PipeLookup out;
    const Schedule* s = FindSchedule(schedule);
    if (!s) {
        out.error = UnknownSchedule(schedule);
        return out;
    }
    const auto nominal = ParseSize(size);
    if (!nominal) {
        out.error = "'" + std::string(size) + "' is not a nominal pipe size (2, 1.5, 1-1/2, 3/4 ...)";
        return out;
    }
    for (const PipeRow& row : s->rows)
        if (row.nominal == *nominal) {
            out.pipe = Pipe{row, SizeText(row.nominal), s};
            return out;
        }
    std::string sizes;
    for (const PipeRow& row : s->rows) sizes += (sizes.empty() ? "" : ", ") + SizeText(row.nominal);
    out.error = "schedule " + std::string(s->name) + " has no " + SizeText(*nominal) + " in pipe; its sizes: " + sizes;
    return out;
}

double NominalFromInside(double insideMm) {
    const auto [inside, nominal] = Schedule40Scale();
    // Below the smallest pipe, in proportion to it: a straight line through the two smallest would reach zero at
    // 4.5 mm, where D^-0.3 has no value.
    if (insideMm < inside[0]) return nominal[0] * insideMm / inside[0];
    const std::size_t n = inside.size();
    std::size_t i = 1;
    while (i < n - 1 && insideMm > inside[i]) ++i;
    const double x0 = inside[i - 1], x1 = inside[i];
    const double y0 = nominal[i - 1], y1 = nominal[i];
    return y0 + (insideMm - x0) * (y1 - y0) / (x1 - x0);
}

}  // namespace Line
