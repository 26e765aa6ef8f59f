#pragma once
// A whole line as its faces take it (zel line, Python's zel.line): numbers as typed ("" where not given), units,
// material and fittings by name, the pipe by size and schedule or by inside diameter. Solve checks them in one
// order, converts them, solves the line and gives its figures back in the units asked for; or it says why there is
// no line, as a kind and the input it is about, for each face to word with its own name for that input.
#include <string>
#include <vector>

#include "engine/line/LineSum.h"
#include "engine/line/StandardFlow.h"
#include "engine/pages/Refusal.h"
#include "engine/units/Vocabulary.h"

namespace Line {

struct Request {
    std::string size, schedule, id;  // by nominal size and schedule (40 where none is given), or by inside diameter
    std::string flow, density, viscosity, length, elevation, material, roughness;
    std::vector<std::string> fittings;  // "90 elbow:4"
    std::string idUnit = "inches", flowUnit = "lb/hr", densityUnit = "lb/cft", viscosityUnit = "Centipoises";
    std::string velocityUnit = "ft/s", lengthUnit = "ft", pressureUnit = "psi", temperatureUnit = "F";
    std::string atm;  // of a gauge pressure unit
    bool gas = false;
    std::string molecularWeight, temperature, inletPressure, outletPressure, z;
};

// Why a request has no line.
struct NoLine {
    enum class Kind {
        None,
        Rule,             // a rule the pages share: `rule` (zel::Words words it)
        NotANumber,       // field's text, `text`, is no number
        Required,         // field is required
        RequiredForGas,   // field is required for a gas line
        GasOnly,          // field goes with a gas line only
        NotForGas,        // field (the density) is not given for a gas: it follows from the gas's state
        BothPipes,        // a pipe by size and by inside diameter
        NoPipe,           // neither
        ScheduleAlone,    // a schedule without a size
        FlowOrOutlet,     // a gas line takes a flow (for the outlet pressure) or an outlet pressure (for the flow)
        About,            // field: `text`
        Follows,          // field `text` ("must be above 0; got ...")
        Sentence,         // `text` alone, which says what it is about (field)
        NotAboveAbsolute, // field must be above 0 absolute
        HeadForGas,       // the pressure unit, `text`, is a head of the liquid, which a gas line has none of
        StandardFlowNotGas,  // the flow unit, `text`, is a standard or molar gas flow: it goes with a gas line
        GasFlowUnit,      // the flow unit of a gas line is neither the page's (`rule`) nor a standard or molar flow;
                          // `text` is a near standard one, or ""
        Line,             // the line's own: `line` (its sentence in line.error); `limit` where it chokes
        Trapped,          // the engine trapped an error while it computed: there is no result
    };
    enum class Listing { None, Pipes, Fittings, Units, GasFlows };  // what a listing of the names would show
    Kind kind = Kind::None;
    zel::Field field = zel::Field::None;
    std::string text{};
    zel::Refusal rule{};
    Listing listing = Listing::None;
    Vocabulary::Quantity listed = Vocabulary::Quantity::Length;  // Units: whose
    LineAnswer line{};
    double limit = 0;  // Chokes: the most the line passes; BelowChoke: its lowest outlet pressure
    std::string limitUnit{};  // the flow's or the pressure's unit, as shown
    explicit operator bool() const { return kind != Kind::None; }
};

// A part of the line with its drop in the drop unit.
struct ShownPart {
    std::string name;
    int count = 1;
    double k = 0, drop = 0;
    Part::Kind kind = Part::Kind::Fitting;
};

// The line's figures in the units asked for: velocities in the velocity unit, drops in the pressure unit as a
// difference (psi for psig) or as head of the liquid, pressures and the flow in their units.
struct Answer {
    NoLine refused;
    std::string pipe;  // "2 in schedule 40 (ASME B36.10M)", or "by inside diameter"
    double insideInches = 0, nominal = 0;
    std::string lengthUnit, pressureUnit, dropUnit, velocityUnit, flowUnit;  // as shown
    // A gas's standard or molar flow: the reference state it was taken at (none for a molar flow), in words, and
    // the mass flow it is.
    bool standardFlow = false;
    const ReferenceState* reference = nullptr;
    std::string flowTakenAs;
    double massFlowLbPerHr = 0;
    double length = 0, rise = 0;  // as given
    std::vector<ShownPart> parts;  // the straight pipe, then each fitting in the order given
    double velocity = 0, reynolds = 0, friction = 0, perHundredFt = 0;  // a gas's velocity at its inlet
    double straight = 0, fittings = 0, elevation = 0, total = 0;
    // A gas line's.
    double flow = 0, inletPressure = 0, outletPressure = 0, chokedOutletPressure = 0, outletVelocity = 0;
    double incompressible = 0;
    bool incompressibleWithin10Percent = false;
};

// The refusal in a face's words, each input as the face names it (zel: --length, Python: length).
std::string Words(const NoLine& why, const zel::Spelling& spelling);

// The line the request gives. `spelling`: how the face names the inputs, for the unit lists' sentences.
Answer Solve(const Request& request, const zel::Spelling& spelling);

}  // namespace Line
