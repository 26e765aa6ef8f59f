#pragma once
// A whole line beside the Pressure Drop page: the pipe by nominal size and schedule, its fittings and valves, its
// length and the height it climbs, and for a gas the isothermal compressible flow equation.
//
// Liquid lines work in the page's own units (lb/hr, lb/ft3, centipoise, inches, feet, psi) and through the page's
// own functions, so that the straight pipe is the page's figure per 100 ft times the length over 100. Every part is
// a velocity head times a resistance: fL/D for the pipe, K for each fitting, with the page's velocity head
// rho v^2 / (144 * 64.4) so that a fitting and an equal resistance of pipe cost the same.
//
// Sources (their numbers in LineTables.inc, written by tools/gen_line_tables.py):
// - ASME B36.10M-2004 and B36.19M-2004: outside diameters and walls by nominal size and schedule.
// - R. Darby, Chemical Engineering 106 (7), July 1999: the 3-K method, K = K1/Re + Ki (1 + Kd / D^0.3), D the
//   nominal size in inches; a pipe given only by its inside diameter takes the nominal size interpolated along
//   schedule 40.
// - W. B. Hooper, Chemical Engineering 95 (16), November 1988: sudden contraction and expansion.
// - Entrance (square-edged) K = 0.5 and exit K = 1.0, the values of the standard references for any Reynolds number.
// - The isothermal flow equation of an ideal gas with compressibility factor z (e.g. Rennels and Hudson, "Pipe
//   Flow", 2012): m^2 = (A^2 (P1^2 - P2^2) M / (z R T)) / (fL/D + sum K + 2 ln(P1/P2)).
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/numeric/Definitions.h"

namespace Line {

struct PipeRow {
    double nominal;    // inches
    double outsideMm;
    double wallMm;
};
struct Schedule {
    const char* name;      // "40", "XS", "10S"
    const char* standard;  // "ASME B36.10M"
    std::span<const PipeRow> rows;
};
std::span<const Schedule* const> Schedules();

struct Pipe {
    double nominal = 0;  // inches
    std::string size;    // "1-1/2"
    const Schedule* schedule = nullptr;
    double outsideMm = 0, wallMm = 0;
    double insideMm() const { return outsideMm - 2 * wallMm; }
    double insideInches() const { return insideMm() / Definitions::kMmPerInch; }
};
// "1-1/2" for 1.5: how the tables name a size.
std::string SizeText(double nominal);
// A nominal size as typed: 2, 1.5, 1-1/2, 1 1/2, 3/4, optionally with in, " or NPS.
std::optional<double> ParseSize(std::string_view text);
// A schedule as typed: 40, sch 40, schedule 40, STD, xs, 40s (letter case ignored).
const Schedule* FindSchedule(std::string_view text);
struct PipeLookup {
    std::optional<Pipe> pipe;
    std::string error;
};
PipeLookup FindPipe(std::string_view size, std::string_view schedule);
// The nominal size (inches) of a pipe of this inside diameter, along schedule 40 (extrapolated at the ends).
double NominalFromInside(double insideMm);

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
struct FittingLookup {
    std::optional<FittingUse> use;
    std::string error;
};
// "90 elbow:4", "gate valve", "sudden contraction 0.5:1", "exit" (letter case and extra blanks ignored).
FittingLookup ParseFitting(std::string_view text);
// The names ParseFitting takes, for listings and suggestions.
std::vector<std::string> FittingNames();

double ThreeKResistance(const Fitting& fitting, double Re, double nominalInches);
// Referred to the line's velocity: a contraction from the line into a pipe `ratio` times its diameter, and an
// expansion from the line into one 1/`ratio` times it. fd is the line's Darcy friction factor.
double ContractionK(double ratio, double Re, double fd);
double ExpansionK(double ratio, double Re, double fd);
// One fitting's resistance (not times its count).
double Resistance(const FittingUse& use, double Re, double nominalInches, double fd);

struct Part {
    std::string name;
    int count = 1;
    double k = 0;    // one fitting's
    double psi = 0;  // all of them
};

// The input a refusal is about, for each face to name in its own words (--length in zel); None when it is the
// line as a whole.
enum class Field { None, Length, Elevation, Fittings };

struct LiquidLine {
    double flowLbPerHr = 0, densityLbPerFt3 = 0, viscosityCp = 0, insideInches = 0, roughnessFt = 0;
    double nominalInches = 0;  // 0: from the inside diameter along schedule 40
    double lengthFt = 0, riseFt = 0;
    std::vector<FittingUse> fittings;
};
struct LiquidResult {
    double velocityFtPerS = 0, reynolds = 0, friction = 0, perHundredFtPsi = 0;
    double straightPsi = 0, fittingsPsi = 0, elevationPsi = 0, totalPsi = 0;
    std::vector<Part> parts;
    std::string error;  // not empty: no result
    Field field = Field::None;
    bool trapped = false;  // the engine trapped (and logged) an error while computing: the error says so
};
LiquidResult Liquid(const LiquidLine& line);

struct GasLine {
    double flowLbPerHr = 0;  // 0 with an outlet pressure: the flow is solved for
    double viscosityCp = 0, insideInches = 0, roughnessFt = 0, nominalInches = 0;
    double lengthFt = 0, riseFt = 0;
    double inletPsia = 0, outletPsia = 0;  // the outlet pressure only to solve for the flow
    double temperatureR = 0, molecularWeight = 0, z = 1;
    std::vector<FittingUse> fittings;
};
struct GasResult {
    double flowLbPerHr = 0, inletPsia = 0, outletPsia = 0, totalPsi = 0;
    double frictionPsi = 0, elevationPsi = 0;  // the line's drop without and for the rise
    double inletDensity = 0, outletDensity = 0;  // lb/ft3
    double inletVelocity = 0, outletVelocity = 0;  // ft/s
    double reynolds = 0, friction = 0, resistance = 0;  // fL/D + sum K
    double chokedOutletPsia = 0;  // the lowest outlet pressure the line can reach
    double chokedFlowLbPerHr = 0;  // a flow that chokes: the most the line passes from that inlet
    double incompressiblePsi = 0;  // the page's figure for the inlet density, with the fittings
    bool incompressibleWithin10Percent = false;
    std::vector<Part> parts;  // each part's share of the pressure drop, by its share of the resistance
    std::string error;
    Field field = Field::None;
    bool trapped = false;
};
GasResult Gas(const GasLine& line);

// The isothermal equation in SI: mass flow (kg/s) from P1 and P2 (Pa), and back; rho1 the inlet density, D in m.
// `resistance` is fL/D plus the fittings' K.
double IsothermalFlow(double rho1, double resistance, double p1, double p2, double diameter);
// The lowest outlet pressure the equation reaches (where the flow chokes), for P1 and the resistance; P1 itself
// for a resistance of 0, where no drop can be had below the choked flow.
double ChokedOutletPressure(double p1, double resistance);
// The most the line passes from P1 (kg/s): the flow at that outlet pressure, A sqrt(rho1 P1) P2/P1.
double ChokedFlow(double rho1, double resistance, double p1, double diameter);
// The outlet pressure for a mass flow, or nullopt where the flow exceeds the choked flow.
std::optional<double> IsothermalOutletPressure(double rho1, double resistance, double p1, double massFlow,
                                               double diameter);

}  // namespace Line
