#pragma once
// What a liquid and a gas line share: every part is a velocity head times a resistance (fL/D for the pipe, K for
// each fitting), with the Pressure Drop page's velocity head rho v^2 / (144 * 64.4), so that a fitting and an equal
// resistance of pipe cost the same; the parts add up to the line's drop; and a line that has no result says why, as
// a kind and the input it is about, for each face to switch on (zel names the option), beside the engine's own
// sentence.
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/numeric/ErrorLog.h"

namespace Line {

struct Part {
    enum class Kind { StraightPipe, Fitting };
    std::string name;  // "straight pipe", or the fitting as listed back
    int count = 1;
    double k = 0;    // one fitting's (the pipe's fL/D)
    double psi = 0;  // all of them
    Kind kind = Kind::Fitting;
};

// The input a refusal is about; None when it is the line as a whole.
enum class Field {
    None,
    Length,
    Elevation,
    Fittings,
    InsideDiameter,
    NominalSize,
    Flow,
    Density,
    Viscosity,
    InletPressure,
    OutletPressure,
    Temperature,
    MolecularWeight,
    Z,  // the compressibility factor
};

// Why a line has no result.
enum class Refusal {
    None,
    NotAboveZero,   // the field must be above 0 (a temperature above absolute zero, a pressure above 0 absolute)
    BelowZero,      // the field must not be below 0
    NotANumber,     // the field must be a number
    NoResistance,   // a gas line needs a length or a fitting: without friction it has no drop below the choke
    OutletAbove,    // the outlet pressure asked for is not below the inlet's (less the rise's share)
    Unsettled,      // the friction factor does not settle
    OutOfRange,     // the field took the line out of the range of numbers (None: only the parts' sum left it)
    Chokes,         // the flow would choke: chokedFlowLbPerHr is the most the line passes
    BelowChoke,     // the outlet pressure asked for is below the lowest the line reaches: chokedOutletPsia
    CannotLift,     // the rise would take the outlet pressure to zero
    FallTooGreat,   // a fall too great for a line of one mean density
    Trapped,        // the engine trapped (and logged) an error while computing
    LiquidOnly,     // the field holds an item only a liquid line takes (a Cv, Kv or fixed drop in a gas line)
};

// What every line's result holds beside its figures: its parts, and when it has none, why.
struct LineAnswer {
    std::vector<Part> parts;
    std::string error;  // not empty: no result; the engine's sentence, which zel shows as it is
    Refusal refusal = Refusal::None;
    Field field = Field::None;
    bool trapped = false;  // the refusal is Trapped: the error says so
};

// A line's figures as zel line and the Whole Line window show them: enough digits for a sum to be checked by eye.
inline constexpr int kShownDigits = 6;

// The page's velocity head in psi: v in ft/s, rho in lb/ft3.
double VelocityHeadPsi(double v, double rho);
// The nominal size for the 3-K method: as given, or from the inside diameter along schedule 40.
double NominalOf(double nominalInches, double insideInches);

// The answer `Result` with no figures, refused; the trapped flag follows the kind.
template <class Result>
Result Refused(Refusal refusal, Field field, std::string error) {
    Result r;
    r.error = std::move(error);
    r.refusal = refusal;
    r.field = field;
    r.trapped = refusal == Refusal::Trapped;
    return r;
}
// A rule on the line's inputs: when `ok` is false, the line is refused with this kind, field and sentence.
struct Check {
    bool ok;
    Refusal refusal;
    Field field;
    const char* error;
};
// The checks a liquid and a gas line both make first, in this order.
std::vector<Check> CommonChecks(double flow, double viscosity, double inside, double length, double nominal);
// The first check that fails, or nullptr.
const Check* FirstFailing(const std::vector<Check>& checks);

// What took the line's resistance (or a drop in proportion to it) out of the range of numbers, said of the input.
std::string OutOfRange(Field field);
// The part whose figure is not a number, else the larger part where their sum is not one.
Field Overflowing(double straight, double fittings, double elevation = 0);
bool AllFinite(std::initializer_list<double> figures, const std::vector<Part>& parts);

// A page function that trapped an error returns its empty result, 0, which could pass for a figure: whatever the
// body made of it, a computation during which the engine logged an error has no result.
template <class Result, class Input>
Result Untrapped(Result (*body)(const Input&), const Input& line) {
    const unsigned long before = ERRLOG::Count();
    Result r = body(line);
    if (ERRLOG::Count() == before) return r;
    return Refused<Result>(Refusal::Trapped, Field::None, "the engine trapped an error, so there is no result");
}

}  // namespace Line
