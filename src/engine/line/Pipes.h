#pragma once
// Pipes by nominal size and schedule: outside diameters and walls of ASME B36.10M-2004 (schedules 5 to 160, STD, XS,
// XXS) and B36.19M-2004 (5S to 80S), their numbers in LineTables.inc, written by tools/gen_line_tables.py; the sizes
// and schedules as users type them; and the nominal size of a pipe known only by its inside diameter.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/numeric/Definitions.h"

namespace Line {

struct PipeRow {
    double nominal;    // inches
    double outsideMm;
    double wallMm;
    double insideMm() const { return outsideMm - 2 * wallMm; }
    double insideInches() const { return insideMm() / Definitions::kMmPerInch; }
};
struct Schedule {
    const char* name;      // "40", "XS", "10S"
    const char* standard;  // "ASME B36.10M"
    std::span<const PipeRow> rows;
};
std::span<const Schedule* const> Schedules();

// A row of a schedule, named.
struct Pipe : PipeRow {
    std::string size;  // "1-1/2"
    const Schedule* schedule = nullptr;
};
// "1-1/2" for 1.5: how the tables name a size.
std::string SizeText(double nominal);
// A nominal size as typed: 2, 1.5, 1-1/2, 1 1/2, 3/4, optionally with in, " or NPS.
std::optional<double> ParseSize(std::string_view text);
// A schedule as typed: 40, sch 40, schedule 40, STD, xs, 40s (letter case ignored).
const Schedule* FindSchedule(std::string_view text);
// Why FindSchedule finds none: "unknown schedule '41'; did you mean '40'? (schedules: 5, 10, ...)".
std::string UnknownSchedule(std::string_view text);
struct PipeLookup {
    std::optional<Pipe> pipe;
    std::string error;
};
PipeLookup FindPipe(std::string_view size, std::string_view schedule);

// The nominal size (inches) of a pipe of this inside diameter, along schedule 40 (extrapolated at the ends): the
// 3-K method's size for a pipe given only by its bore.
double NominalFromInside(double insideMm);
// Schedule 40's inside diameters (mm, rising) and their nominal sizes: the scale NominalFromInside reads.
struct InsideScale {
    std::span<const double> insideMm, nominal;
};
InsideScale Schedule40Scale();

}  // namespace Line
