/*
 * Shared helpers for the liquid and gas lines: the velocity head every part is priced in, the
 * nominal size when none is given, the input checks both lines run first, and the diagnosis of an
 * overflow. The checks are a list that FirstFailing scans in order, so the list's order decides
 * which refusal is reported. Overflowing names the part that left the range, and OutOfRange turns
 * that field into the sentence shown.
 */
#include "engine/line/LineSum.h"

#include <cmath>

#include "engine/line/Pipes.h"
#include "engine/numeric/Definitions.h"
#include "engine/pressuredrop/PressureDrop.h"

namespace Line {

// From the header's rho v^2 / (144 * 64.4): for example, v = 10 ft/s and rho = 62.4 lb/ft3 give
// 6240 / 9273.6, about 0.673 psi.
double VelocityHeadPsi(double v, double rho) { return v * v * rho / PressureDrop::kVelocityHeadDivisor; }

double NominalOf(double nominal, double insideInches) {
    // Only a positive nominal is taken as given. A 0 means interpolate along schedule 40 from the
    // bore, converted from inches to mm first.
    return nominal > 0 ? nominal : NominalFromInside(insideInches * Definitions::kMmPerInch);
}

std::vector<Check> CommonChecks(double flow, double viscosity, double inside, double length, double nominal) {
    // The order matters: when several inputs fail, the inside diameter is reported before the
    // viscosity, the flow, the length and the nominal size.
    return {
        {inside > 0, Refusal::NotAboveZero, Field::InsideDiameter, "the inside diameter must be above 0"},
        {viscosity > 0, Refusal::NotAboveZero, Field::Viscosity, "the viscosity must be above 0"},
        {flow >= 0, Refusal::NotAboveZero, Field::Flow, "the flow must be above 0"},
        {length >= 0, Refusal::BelowZero, Field::Length, "the length must not be below 0"},
        {nominal >= 0, Refusal::NotAboveZero, Field::NominalSize, "the nominal size must be above 0"},
    };
}

const Check* FirstFailing(const std::vector<Check>& checks) {
    for (const Check& c : checks)
        if (!c.ok) return &c;
    return nullptr;
}

std::string OutOfRange(Field field) {
    switch (field) {
        case Field::Length: return "the length is too great: the pipe's resistance fL/D is out of range";
        case Field::Fittings:
            return "the fittings' resistance is out of range (too many, or K too great at this Reynolds number)";
        case Field::Elevation: return "the rise or fall is too great: its share of the pressure drop is out of range";
        default: break;
    }
    // Reached for Field::None and for any field without its own sentence.
    return "the line's pressure drop is out of range";
}

Field Overflowing(double straight, double fittings, double elevation) {
    // A part that is itself not finite is named before the sum is looked at.
    if (!std::isfinite(straight)) return Field::Length;
    if (!std::isfinite(fittings)) return Field::Fittings;
    if (!std::isfinite(elevation)) return Field::Elevation;
    if (std::isfinite(straight + fittings + elevation)) return Field::None;
    const double a = std::fabs(straight), b = std::fabs(fittings), c = std::fabs(elevation);
    // Only the sum overflowed, so the largest magnitude is blamed, and ties go to Length, then
    // Fittings. For example, 1e308 + 1e308 + 0 is infinite, and a >= b picks Length.
    return a >= b && a >= c ? Field::Length : b >= c ? Field::Fittings : Field::Elevation;
}

// Returns false at the first NaN or infinity, whether among the given figures or in any part's k
// or psi.
bool AllFinite(std::initializer_list<double> figures, const std::vector<Part>& parts) {
    for (double v : figures)
        if (!std::isfinite(v)) return false;
    for (const Part& p : parts)
        if (!std::isfinite(p.k) || !std::isfinite(p.psi)) return false;
    return true;
}

}  // namespace Line
