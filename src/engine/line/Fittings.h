#pragma once
// Fittings and valves as resistances K, each times the line's velocity head:
// - R. Darby, Chemical Engineering 106 (7), July 1999: the 3-K method, K = K1/Re + Ki (1 + Kd / D^0.3), D the
//   nominal size in inches (the coefficients in LineTables.inc, written by tools/gen_line_tables.py);
// - W. B. Hooper, Chemical Engineering 95 (16), November 1988: sudden contraction and expansion;
// - entrance (square-edged) K = 0.5 and exit K = 1.0, the values of the standard references for any Reynolds number;
// - beside Darby's table, where it has no row: W. B. Hooper, Chemical Engineering 88 (17), August 1981: the 2-K
//   method, K = K1/Re + Kinf (1 + 1/D), D the inside diameter in inches;
// - the user's own items: a K, a valve's Cv or Kv by its liquid definition, a fixed pressure drop.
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

// Fittings of another published table, where Darby's has no row, each with its source and its own coefficients, or
// the 3-K row it is a name of (Darby's 45 degree long radius elbow is of every joint, welded included).
struct CitedFitting {
    const char* name;         // "butterfly valve"
    const char* description;  // as published
    const char* source;       // "Hooper (1981), 2-K"
    double k1, kinf;          // 2-K: K = K1/Re + Kinf (1 + 1/D), D the inside diameter in inches
    const char* threeK;       // the 3-K row's name when it is one (then k1 and kinf are unused), else nullptr
};
std::span<const CitedFitting> CitedFittings();

// One line of a fittings list: a 3-K or 2-K fitting, an entrance, exit, contraction or expansion, or an item of the
// user's own, and how many.
struct FittingUse {
    enum class Kind { ThreeK, Entrance, Exit, Contraction, Expansion, TwoK, UserK, Cv, Kv, FixedDrop };
    Kind kind = Kind::ThreeK;
    const Fitting* fitting = nullptr;
    const CitedFitting* twoK = nullptr;
    double ratio = 1;  // contraction and expansion: smaller over larger inside diameter
    double value = 0;  // the user's K, Cv or Kv; a fixed drop in psi
    int count = 1;
    std::string name;  // as listed back: "90 elbow", "sudden contraction 0.5", "Cv=120 (control valve)"
};
// A valve's Cv and Kv by their liquid definitions (IEC 60534-2-1): the flow of a liquid of relative density 1 (water
// at 15 degC, 999.1 kg/m3) that a drop of 1 psi passes in US gallons a minute, and of 1 bar in cubic metres an hour:
// Q = C sqrt(dP rho0 / rho). Their drop depends on the flow and density, not on a velocity head.
inline constexpr double kValveReferenceDensity = 999.1;  // kg/m3
// Whether the item's drop is fixed by its own definition (Cv, Kv, a fixed drop) rather than a K: a liquid line's.
bool ByDefinition(const FittingUse& use);
// That drop (psi) for one such item at this mass flow (lb/hr) and density (lb/ft3); 0 for any other.
double DefinedDropPsi(const FittingUse& use, double lbPerHr, double densityLbPerFt3);
// The user's items as typed, for listings and help: "K=1.5", "Cv=120", "Kv=100", "dP=0.5 psi".
struct UserItem {
    const char* key;      // "Cv"
    const char* example;  // "Cv=120"
    const char* about;
};
std::span<const UserItem> UserItems();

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
// "90 elbow:4", "gate valve", "sudden contraction 0.5:1", "exit" (letter case and extra blanks ignored); the user's
// items as KEY=VALUE, with a label in parentheses if wanted: "K=1.5", "Cv=120 (control valve):2", "dP=5 kPa
// (strainer)". No name of a table holds '=', so an item is never taken for a fitting nor a fitting for an item.
FittingLookup ParseFitting(std::string_view text);
// The names ParseFitting takes, for listings and suggestions: the 3-K table's, the others', then the cited ones'.
std::vector<std::string> FittingNames();

double ThreeKResistance(const Fitting& fitting, double Re, double nominalInches);
// Referred to the line's velocity: a contraction from the line into a pipe `ratio` times its diameter, and an
// expansion from the line into one 1/`ratio` times it. fd is the line's Darcy friction factor.
double ContractionK(double ratio, double Re, double fd);
double ExpansionK(double ratio, double Re, double fd);
double TwoKResistance(const CitedFitting& fitting, double Re, double insideInches);
// What a fitting's resistance depends on in its line.
struct InLine {
    double reynolds = 0, nominalInches = 0, insideInches = 0, friction = 0;  // friction: Darcy's
};
// One fitting's resistance (not times its count); 0 for an item ByDefinition.
double Resistance(const FittingUse& use, const InLine& at);

}  // namespace Line
