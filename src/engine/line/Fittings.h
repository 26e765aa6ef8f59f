#pragma once
// Fittings and valves as resistances K, each times the line's velocity head:
// - R. Darby, Chemical Engineering 106 (7), July 1999: the 3-K method, K = K1/Re + Ki (1 + Kd / D^0.3), D the
//   nominal size in inches (the coefficients in LineTables.inc, written by tools/gen_line_tables.py);
// - W. B. Hooper, Chemical Engineering 95 (16), November 1988: sudden contraction and expansion;
// - entrance (square-edged) K = 0.5 and exit K = 1.0, the values of the standard references for any Reynolds number.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Line {

struct Fitting {
    const char* name;         // "90 elbow"
    const char* description;  // as published
    double k1, ki, kd;
};
std::span<const Fitting> ThreeK();

// One line of a fittings list: a 3-K fitting, or an entrance, exit, contraction or expansion, and how many.
struct FittingUse {
    enum class Kind { ThreeK, Entrance, Exit, Contraction, Expansion };
    Kind kind = Kind::ThreeK;
    const Fitting* fitting = nullptr;
    double ratio = 1;  // contraction and expansion: smaller over larger inside diameter
    int count = 1;
    std::string name;  // as listed back: "90 elbow", "sudden contraction 0.5"
};

// The fittings beside the 3-K table, in the order they are listed after it.
struct OtherFitting {
    const char* name;  // "entrance", "sudden contraction"
    FittingUse::Kind kind;
    bool needsRatio;    // named with the ratio after it: "sudden contraction 0.5"
    const char* about;  // "K 0.5 (square-edged, from a vessel)"
};
std::span<const OtherFitting> OtherFittings();

struct FittingLookup {
    std::optional<FittingUse> use;
    std::string error;
};
// "90 elbow:4", "gate valve", "sudden contraction 0.5:1", "exit" (letter case and extra blanks ignored).
FittingLookup ParseFitting(std::string_view text);
// The names ParseFitting takes, for listings and suggestions: the 3-K table's, then the others'.
std::vector<std::string> FittingNames();

double ThreeKResistance(const Fitting& fitting, double Re, double nominalInches);
// Referred to the line's velocity: a contraction from the line into a pipe `ratio` times its diameter, and an
// expansion from the line into one 1/`ratio` times it. fd is the line's Darcy friction factor.
double ContractionK(double ratio, double Re, double fd);
double ExpansionK(double ratio, double Re, double fd);
// One fitting's resistance (not times its count).
double Resistance(const FittingUse& use, double Re, double nominalInches, double fd);

}  // namespace Line
