// line: a whole line as zel line solves it (the engine's one request), over flat arrays of its numbers, with its
// pipe, fittings, material and units once for the call; pipes and fittings: the tables it reads.
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/line/Fittings.h"
#include "engine/line/LineRequest.h"
#include "engine/line/Pipes.h"
#include "engine/numeric/NameText.h"
#include "python/Kernels.h"
#include "python/PageCalls.h"
#include "python/Words.h"

namespace zelpy {
namespace {
using zel::Field;

// The request's numbers a call can give as arrays, by the Python argument that gives them.
struct NumberInput {
    // The Python argument this number is looked up by in the numbers dict; the first one present
    // also names the first array in the length check.
    const char* key;
    // The field a refusal is matched against: OfTheNumbers treats a rule on this field as one
    // set's refusal only when this number was given as an array.
    Field field;
    // The request's text member each element is written into, as typed text, for every set of
    // numbers.
    std::string Line::Request::*member;
};
// Only the keys the numbers dict holds become arrays, in this order; any number not given keeps
// the base request's member for every set.
constexpr NumberInput kNumbers[] = {
    {"id", Field::Id, &Line::Request::id},
    {"flow", Field::Flow, &Line::Request::flow},
    {"density", Field::Density, &Line::Request::density},
    {"viscosity", Field::Viscosity, &Line::Request::viscosity},
    {"length", Field::Length, &Line::Request::length},
    {"elevation", Field::Elevation, &Line::Request::elevation},
    {"molecular_weight", Field::MolecularWeight, &Line::Request::molecularWeight},
    {"temperature", Field::Temperature, &Line::Request::temperature},
    {"inlet_pressure", Field::InletPressure, &Line::Request::inletPressure},
    {"outlet_pressure", Field::OutletPressure, &Line::Request::outletPressure},
    {"z", Field::Z, &Line::Request::z},
};
// Names and units given once per call: a key that is absent or None leaves the request's own
// default in place.
constexpr std::pair<const char*, std::string Line::Request::*> kNames[] = {
    {"size", &Line::Request::size},
    {"schedule", &Line::Request::schedule},
    {"material", &Line::Request::material},
    {"id_unit", &Line::Request::idUnit},
    {"flow_unit", &Line::Request::flowUnit},
    {"density_unit", &Line::Request::densityUnit},
    {"viscosity_unit", &Line::Request::viscosityUnit},
    {"velocity_unit", &Line::Request::velocityUnit},
    {"length_unit", &Line::Request::lengthUnit},
    {"pressure_unit", &Line::Request::pressureUnit},
    {"temperature_unit", &Line::Request::temperatureUnit},
};

// Whether a refusal is of one set of numbers (NaN in its place) rather than of the call (ValueError): the line's
// own, or a rule on a number given; what was given or left out, a name or a unit is the call's.
bool OfTheNumbers(const Line::NoLine& why, const std::vector<Field>& given) {
    using Kind = Line::NoLine::Kind;
    // A refusal every set would share is the call's, raised once as ValueError instead of a NaN in
    // each row.
    switch (why.kind) {
        // A line refusal is per set except LiquidOnly, which depends only on the gas flag and the
        // fittings, so every set would fail alike.
        case Kind::Line: return why.line.refusal != Line::Refusal::LiquidOnly;  // an item a gas line never takes
        // A trap during one solve leaves only that set without an answer.
        case Kind::Trapped: return true;
        case Kind::Rule:
        case Kind::NotANumber:
        case Kind::About:
        case Kind::Sentence:
        case Kind::NotAboveAbsolute:
            // A rule on a field given as an array can differ from set to set; on a name, a unit or
            // a number not given, it is the same for all.
            for (Field f : given)
                if (f == why.field) return true;
            return false;
        // Any other kind refuses the whole call.
        default: return false;
    }
}

// The engine's words with Python's names; a pipe that none of the tables has also starts with the argument that
// named it (size or schedule), as zel points to its listing instead.
std::string LineWords(const Line::NoLine& why) {
    // ArgumentSpelling makes the engine name fields as the Python arguments are spelt.
    const std::string words = Line::Words(why, ArgumentSpelling());
    // For a pipe listing, prefixed with the argument's key, e.g. "size: " followed by the engine's
    // words.
    if (why.listing == Line::NoLine::Listing::Pipes)
        return zel::FieldKey(why.field) + ": " + words;
    return words;
}

// Nine columns, in the order of the liquid row LineCall fills.
const char* const kLiquidKeys[] = {"inside_diameter_in", "velocity", "reynolds", "friction_factor",
                                   "pressure_drop_per_100_ft", "straight_pipe", "fittings", "elevation", "total"};
// Thirteen columns, matching the first thirteen entries of the gas row; a fourteenth, the mass
// flow, is added only for a standard or molar flow unit.
const char* const kGasKeys[] = {"inside_diameter_in", "flow",
                                "inlet_pressure",     "outlet_pressure",
                                "choked_outlet_pressure", "inlet_velocity",
                                "outlet_velocity",    "reynolds",
                                "friction_factor",    "elevation",
                                "total",              "incompressible",
                                "incompressible_within_10_percent"};

}  // namespace

// A base request is built once from the names, fittings, roughness and atmosphere; each set copies
// it, takes its numbers and is solved. Returns the columns, how many sets were refused, the first
// reason, and each part's name and count.
py::tuple LineCall(const py::dict& numbers, const py::dict& names, const std::vector<std::string>& fittings,
                   const std::optional<double>& roughness, bool gas, const std::optional<Entry>& atm) {
    Line::Request base;
    for (const auto& [key, member] : kNames)
        if (names.contains(key) && !names[key].is_none()) base.*member = names[key].cast<std::string>();
    base.fittings = fittings;
    // Roughness and atmosphere go in as text, as if typed into the request.
    if (roughness) base.roughness = Typed(*roughness);
    if (atm) base.atm = Typed(*atm);
    base.gas = gas;
    std::vector<std::pair<const NumberInput*, Array>> arrays;
    for (const NumberInput& in : kNumbers)
        if (numbers.contains(in.key)) arrays.emplace_back(&in, numbers[in.key].cast<Array>());
    // The fields given as arrays, which decide whether a refusal belongs to one set or to the
    // call.
    std::vector<Field> given;
    for (const auto& [in, array] : arrays) given.push_back(in->field);
    // With no arrays at all there is a single set: the base request, solved once, giving one row.
    std::size_t n = 1;
    if (!arrays.empty()) {
        // The Python part broadcasts them: one length, checked as every kernel checks it.
        const Array& first = arrays.front().second;
        // Each array is checked against the first, so a mismatch is reported under both their
        // keys.
        for (const auto& [in, array] : arrays) Length({{arrays.front().first->key, &first}, {in->key, &array}});
        n = static_cast<std::size_t>(first.size());
    }
    // Raw pointers are taken once, before the loop over sets reads them.
    std::vector<const double*> data;
    for (const auto& [in, array] : arrays) data.push_back(array.data());

    const std::size_t parts = 1 + fittings.size();  // the straight pipe, then each fitting
    std::vector<std::string> keys(gas ? std::begin(kGasKeys) : std::begin(kLiquidKeys),
                                  gas ? std::end(kGasKeys) : std::end(kLiquidKeys));
    // A standard or molar flow is also the mass flow it was taken as.
    const bool standardFlow = gas && Line::FindStandardFlowUnit(base.flowUnit);
    if (standardFlow) keys.push_back("mass_flow_lb_per_hr");
    // The fixed columns: 9 for a liquid, 13 or 14 for a gas; the part columns follow them.
    const std::size_t figures = keys.size();
    // Two columns per part; e.g. two fittings give three parts and the columns part0k,
    // part0pressure_drop through part2pressure_drop, so a liquid call has 9 + 6 = 15.
    for (std::size_t p = 0; p < parts; ++p)
        for (const char* what : {"k", "pressure_drop"}) keys.push_back("part" + std::to_string(p) + what);
    // These pointers point into the strings of keys, so keys must not change after this.
    std::vector<const char*> keyTexts;
    for (const std::string& k : keys) keyTexts.push_back(k.c_str());
    Columns columns(keyTexts, n);
    Refusals refused;
    // The first refusal of the call; once set, no further set in the loop is solved.
    std::optional<Line::NoLine> ofTheCall;
    // One entry per part, taken from the first solved set that lists it.
    std::vector<std::pair<std::string, int>> partNames(parts);
    // Each solve compares the trap count before and after, so the count starts at zero for the
    // call.
    traps = {};
    Chunked(n, 256, [&](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to && !ofTheCall; ++i) {
            // A fresh copy per set, so one set's numbers never carry into the next.
            Line::Request q = base;
            for (std::size_t a = 0; a < arrays.size(); ++a) q.*(arrays[a].first->member) = Typed(data[a][i]);
            const std::size_t trapped = traps.count;
            const Line::Answer r = Line::Solve(q, ArgumentSpelling());
            // A refusal of the call is kept and raised after Chunked, discarding every column
            // built so far.
            if (r.refused && !OfTheNumbers(r.refused, given)) {
                ofTheCall = r.refused;
                break;
            }
            // An engine refusal, or a trap with no refusal, leaves the set's row missing; a trap
            // is reported by the first trap's reason.
            if (r.refused || traps.count != trapped) {
                refused.Add(r.refused ? LineWords(r.refused) : traps.first);
                columns.Missing(i);
                continue;
            }
            const double liquid[] = {r.insideInches, r.velocity, r.reynolds, r.friction, r.perHundredFt,
                                     r.straight,     r.fittings, r.elevation, r.total};
            // The within-10-percent flag is stored as 1.0 or 0.0 so it fits a double column.
            const double gasRow[] = {r.insideInches,
                                     r.flow,
                                     r.inletPressure,
                                     r.outletPressure,
                                     r.chokedOutletPressure,
                                     r.velocity,
                                     r.outletVelocity,
                                     r.reynolds,
                                     r.friction,
                                     r.elevation,
                                     r.total,
                                     r.incompressible,
                                     r.incompressibleWithin10Percent ? 1.0 : 0.0,
                                     r.massFlowLbPerHr};
            const double* row = gas ? gasRow : liquid;
            // Only the first figures values are copied, so the mass flow goes in only when its key
            // was added.
            for (std::size_t c = 0; c < figures; ++c) columns[c][i] = row[c];
            // Bounded by both counts: if the answer lists fewer parts, that row's remaining part
            // columns are left as they are.
            for (std::size_t p = 0; p < parts && p < r.parts.size(); ++p) {
                columns[figures + 2 * p][i] = r.parts[p].k;
                columns[figures + 2 * p + 1][i] = r.parts[p].drop;
                // The first answer that names a part fixes its name and count for the whole call.
                if (partNames[p].first.empty()) partNames[p] = {r.parts[p].name, r.parts[p].count};
            }
        }
    });
    if (ofTheCall) Refuse(LineWords(*ofTheCall));
    // The parts' names as the engine lists them back, also where every set of numbers was refused.
    for (std::size_t p = 1; p < parts; ++p)
        if (partNames[p].first.empty()) {
            // A fitting no solved set named is parsed here: a known fitting gives its name and
            // count, an unknown one its text as given with a count of 1.
            const Line::FittingLookup f = Line::ParseFitting(fittings[p - 1]);
            partNames[p] = {f.use ? f.use->name : fittings[p - 1], f.use ? f.use->count : 1};
        }
    // Part 0 is always the straight pipe, whatever the answers named it.
    partNames[0] = {"straight pipe", 1};
    return py::make_tuple(columns.Dict(), refused.count, refused.first, partNames);
}

std::vector<py::dict> PipeList(const std::optional<std::string>& schedule) {
    const Line::Schedule* only = nullptr;
    // An unknown schedule is refused under the schedule argument; with none given, every schedule
    // is listed.
    if (schedule) {
        only = Line::FindSchedule(*schedule);
        if (!only) Refuse("schedule: " + Line::UnknownSchedule(*schedule));
    }
    std::vector<py::dict> rows;
    // One dict per pipe row, schedule by schedule in the engine's order; with a filter, only the
    // matching schedule is listed.
    for (const Line::Schedule* s : Line::Schedules()) {
        if (only && s != only) continue;
        for (const Line::PipeRow& row : s->rows) {
            py::dict d;
            d["schedule"] = s->name;
            d["standard"] = s->standard;
            d["size"] = Line::SizeText(row.nominal);
            d["nominal_in"] = row.nominal;
            d["outside_mm"] = row.outsideMm;
            d["wall_mm"] = row.wallMm;
            d["inside_mm"] = row.insideMm();
            d["inside_in"] = row.insideInches();
            rows.push_back(std::move(d));
        }
    }
    return rows;
}

// Three tables joined in turn. The keys differ by table: three-K fittings carry k1, ki and kd;
// other fittings carry needs_ratio; cited fittings carry a source.
std::vector<py::dict> FittingList() {
    std::vector<py::dict> rows;
    for (const Line::Fitting& f : Line::ThreeK()) {
        py::dict d;
        d["name"] = f.name;
        d["description"] = f.description;
        d["k1"] = f.k1;
        d["ki"] = f.ki;
        d["kd"] = f.kd;
        rows.push_back(std::move(d));
    }
    for (const Line::OtherFitting& f : Line::OtherFittings()) {
        py::dict d;
        d["name"] = f.name;
        d["description"] = f.about;
        d["needs_ratio"] = f.needsRatio;
        rows.push_back(std::move(d));
    }
    for (const Line::CitedFitting& f : Line::CitedFittings()) {
        py::dict d;
        d["name"] = f.name;
        d["description"] = f.description;
        d["source"] = f.source;
        // A cited fitting that names a three-K row shows that row's constants; otherwise it shows
        // its own k1 and kinf.
        if (const Line::Fitting* row = f.threeK ? Line::ParseFitting(f.threeK).use->fitting : nullptr) {
            d["k1"] = row->k1;
            d["ki"] = row->ki;
            d["kd"] = row->kd;
        } else {
            d["k1"] = f.k1;
            d["kinf"] = f.kinf;
        }
        rows.push_back(std::move(d));
    }
    return rows;
}

}  // namespace zelpy
