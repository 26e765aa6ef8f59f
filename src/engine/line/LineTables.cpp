// The published tables, compiled once: the pipes' and the fittings' files read them through these.
#include "engine/line/Fittings.h"
#include "engine/line/Pipes.h"

namespace Line {
namespace {
#include "engine/line/LineTables.inc"
}  // namespace

std::span<const Schedule* const> Schedules() { return kSchedules; }
std::span<const Fitting> ThreeK() { return kThreeK; }
InsideScale Schedule40Scale() {
    static_assert(std::size(kS40InsideMm) == std::size(kS40Nominal));
    return {kS40InsideMm, kS40Nominal};
}

}  // namespace Line
