/*
 * Turns a typed Request into a solved liquid or gas line, or into a NoLine saying why there is
 * none. Solve first builds Common, which checks and converts what both kinds share: the pipe, the
 * units, the length and rise, the roughness, the fittings and the viscosity. It then hands Common
 * to GasAnswer or LiquidAnswer. Every check throws a Stop carrying a NoLine, and Solve catches it,
 * so the first check that fails, in this order, is the only one reported. Words later turns that
 * NoLine into a sentence using the face's own name for each input.
 */
#include "engine/line/LineRequest.h"

#include <cmath>
#include <optional>
#include <utility>

#include "engine/line/LiquidHead.h"
#include "engine/line/PageInputs.h"
#include "engine/line/Pipes.h"
#include "engine/numeric/NameText.h"
#include "engine/numeric/NumberText.h"
#include "engine/pressuredrop/PressureDrop.h"
#include "engine/pressuredrop/PressureDropInputs.h"
#include "engine/units/Atmosphere.h"
#include "engine/units/UnitScale.h"

namespace Line {
namespace {
using zel::Field;
using Kind = NoLine::Kind;
using List = PressureDropPageModel::List;

// A refusal thrown out of the checks, to end Solve with it.
struct Stop {
    // Solve puts this in the Answer's `refused` unchanged.
    NoLine why;
};

// It never returns, so a caller can use it as a guard with no else branch; `text` stays empty for
// kinds whose sentence needs none.
[[noreturn]] void Refuse(Kind kind, Field field = Field::None, std::string text = {}) {
    throw Stop{{.kind = kind, .field = field, .text = std::move(text)}};
}
// It throws only when the refusal is set; a passing rule returns and the caller goes on.
void Check(const zel::Refusal& rule) {
    if (rule) throw Stop{{.kind = Kind::Rule, .field = rule.field, .rule = rule}};
}

// The text as typed goes into the refusal so the sentence can quote it; any number that parses
// passes here, negative or zero included.
double Number(const std::string& text, Field field) {
    const auto v = zel::ParseNumber(text);
    if (!v) Refuse(Kind::NotANumber, field, text);
    return *v;
}
// The text must parse first; then zero and below are refused by the shared AboveZero rule.
double Positive(const std::string& text, Field field) {
    const double v = Number(text, field);
    Check(zel::AboveZero(v, field));
    return v;
}

// Gives the name's index in the page's list for `list`; an unknown name ends the solve with the
// page's own refusal.
int PageUnit(List list, const std::string& name, const zel::Spelling& spelling) {
    const zel::Choice c = PressureDrop::UnitFromWord(list, name, spelling);
    Check(c.refusal);
    return c.index;
}

// `si` is the unit figures convert to for this quantity, and `shown` keeps the typed name,
// trimmed, for the answer. Of the calls shown, only the pressure unit's passes gaugeAllowed.
Vocabulary::UnitScale Scale(const std::string& name, Field field, Vocabulary::Quantity quantity, const char* si,
                            bool gaugeAllowed = false) {
    Vocabulary::UnitScale s{.si = Vocabulary::Find(si, quantity), .shown = std::string(zel::Trim(name))};
    const Vocabulary::Lookup found = Vocabulary::Require(name, quantity);
    // For an unknown name, the lookup's error is used, plus a listing of this quantity's units
    // where the lookup offers one.
    if (!found.unit) {
        NoLine why{.kind = Kind::About, .field = field, .text = found.error};
        if (found.listing) why.listing = NoLine::Listing::Units, why.listed = *found.listing;
        throw Stop{why};
    }
    s.unit = found.unit;
    if (s.unit->gauge && !gaugeAllowed)
        Refuse(Kind::About, field, "a gauge pressure needs an atmosphere; give an absolute unit");
    return s;
}

// A pipe given by inside diameter keeps nominal at 0.
struct Pipe {
    double insideInches = 0, nominal = 0;
    std::string description;
};

// The checks run in this order: both forms given, then a size (schedule 40 when none is typed),
// then a schedule without a size, then no pipe at all.
Pipe ChoosePipe(const Request& q, const zel::Spelling& spelling) {
    Pipe p;
    if (!q.size.empty() && !q.id.empty()) Refuse(Kind::BothPipes);
    if (!q.size.empty()) {
        const PipeLookup found = FindPipe(q.size, q.schedule.empty() ? "40" : q.schedule);
        if (!found.pipe) {
            // The schedule is blamed only when it is itself unknown; a known schedule means the
            // size failed, e.g. an unlisted size with schedule 40.
            const Field field = FindSchedule(q.schedule.empty() ? "40" : q.schedule) ? Field::Size : Field::Schedule;
            NoLine why{.kind = Kind::Sentence, .field = field, .text = found.error};
            why.listing = NoLine::Listing::Pipes;
            throw Stop{why};
        }
        p.insideInches = found.pipe->insideInches();
        p.nominal = found.pipe->nominal;
        p.description = found.pipe->size + " in schedule " + found.pipe->schedule->name + " (" +
                        found.pipe->schedule->standard + ")";
        return p;
    }
    if (!q.schedule.empty()) Refuse(Kind::ScheduleAlone, Field::Schedule);
    if (q.id.empty()) Refuse(Kind::NoPipe, Field::Size);
    const double id = Positive(q.id, Field::Id);
    // The typed diameter converts through the page's pipe-ID unit list.
    p.insideInches = InsideInches(id, PageUnit(List::PipeId, q.idUnit, spelling));
    p.description = "by inside diameter";
    return p;
}

// A drop is a difference: psig's drop is in psi.
std::string DropName(const Vocabulary::UnitScale& pressure) {
    std::string name = pressure.name();
    // Only a gauge unit loses its trailing g or G, and only when more than that letter remains, so
    // "psig" gives "psi".
    if (pressure.unit->gauge && name.size() > 1 && (name.back() == 'g' || name.back() == 'G')) name.pop_back();
    return name;
}

// What a liquid and a gas line share: the pipe, its length and rise, its fittings, and the units asked for.
struct Common {
    Pipe pipe;
    std::optional<LiquidHeadUnit> head;  // drops as head of the liquid, of this density (lb/ft3):
    // LiquidAnswer sets this from the converted density before any Drop call. It stays 0 for a
    // gas, which can never have a head unit.
    double headDensity = 0;
    // With a head unit, pressure is read as psi. The drops are had in psi and Drop turns them into
    // head.
    Vocabulary::UnitScale length, pressure;
    // These are as typed, in the length unit; the feet are derived from them on demand.
    double lengthShown = 0, riseShown = 0;
    double roughnessFt = 0;
    std::vector<FittingUse> fittings;
    // These are indexes into the page's unit lists. flowUnit stays 0 when a standard flow is used.
    int velocityUnit = 0, flowUnit = 0, viscosityUnit = 0;
    std::optional<StandardFlowUnit> standardFlow;  // a gas's flow in a standard volume or molar unit
    double viscosity = 0;

    // Members initialize in declaration order (pipe, head, length, pressure), so a pipe refusal
    // comes before any unit refusal.
    Common(const Request& q, const zel::Spelling& spelling)
        : pipe(ChoosePipe(q, spelling)),
          head(FindLiquidHead(q.pressureUnit)),
          length(Scale(q.lengthUnit, Field::LengthUnit, Vocabulary::Quantity::Length, "ft")),
          pressure(Scale(head ? "psi" : q.pressureUnit, Field::PressureUnit, Vocabulary::Quantity::Pressure, "psia",
                         true)) {
        // This is checked after the units are read, so an unknown pressure unit is refused first.
        if (head && q.gas) Refuse(Kind::HeadForGas, Field::PressureUnit, head->name);
        // An atmosphere is taken only with a gauge unit; its pascals let gauge figures convert to
        // absolute.
        if (!q.atm.empty()) {
            if (!pressure.unit->gauge)
                Check({.kind = zel::Refusal::Kind::GaugeOnly, .field = Field::Atm, .accepted = Vocabulary::GaugeNames()});
            const Vocabulary::Atmosphere a = Vocabulary::ReadAtmosphere(q.atm, pressure.unit);
            if (!a) Refuse(Kind::Follows, Field::Atm, a.error);
            pressure.atmospherePa = a.pascals;
        }
        if (q.length.empty()) Refuse(Kind::Required, Field::Length);
        lengthShown = Number(q.length, Field::Length);
        // A length of 0 passes and only a negative one is refused. The rise is not checked for
        // sign, so a fall is a negative rise.
        if (lengthShown < 0) Check({.kind = zel::Refusal::Kind::BelowZero, .field = Field::Length});
        riseShown = q.elevation.empty() ? 0 : Number(q.elevation, Field::Elevation);
        // A number that leaves the range of numbers in feet is refused as it was typed.
        for (auto [ft, field, typed] :
             {std::tuple{lengthFt(), Field::Length, &q.length}, {riseFt(), Field::Elevation, &q.elevation}})
            if (!std::isfinite(ft)) Refuse(Kind::About, field, *typed + " " + length.name() + " is out of range");
        // The material name and any typed roughness go to MaterialFrom together, which rules on
        // the pair. RoughnessFt then gets the chosen index and the typed figure, or 0 where none
        // was typed.
        std::optional<double> feet;
        if (!q.roughness.empty()) feet = Number(q.roughness, Field::Roughness);
        const zel::Choice material =
            PressureDrop::MaterialFrom(q.material.empty() ? std::nullopt : std::optional(q.material), feet);
        Check(material.refusal);
        roughnessFt = RoughnessFt(material.index, feet.value_or(0));
        // Fittings keep the order typed, which is the order of the answer's parts. The first
        // unreadable one ends the solve with a listing of fittings.
        for (const std::string& text : q.fittings) {
            const FittingLookup f = ParseFitting(text);
            if (!f.use) {
                NoLine why{.kind = Kind::About, .field = Field::Fittings, .text = f.error};
                why.listing = NoLine::Listing::Fittings;
                throw Stop{why};
            }
            fittings.push_back(*f.use);
        }
        velocityUnit = PageUnit(List::Velocity, q.velocityUnit, spelling);
        // A standard or molar unit is looked for before the page's list, and only a gas may use
        // one.
        standardFlow = FindStandardFlowUnit(q.flowUnit);
        if (standardFlow && !q.gas) Refuse(Kind::StandardFlowNotGas, Field::FlowUnit, std::string(zel::Trim(q.flowUnit)));
        if (!standardFlow) {
            const zel::Choice page = PressureDrop::UnitFromWord(List::Flow, q.flowUnit, spelling);
            // For a gas, an unknown flow unit gets its own refusal, which also offers the standard
            // flows and names the unit as typed. For a liquid, the page's refusal stands.
            if (page.refusal && q.gas) {
                NoLine why{.kind = Kind::GasFlowUnit, .field = Field::FlowUnit,
                           .text = Vocabulary::Suggest(q.flowUnit, Vocabulary::Quantity::GasFlow), .rule = page.refusal};
                why.listing = NoLine::Listing::GasFlows;
                why.rule.name = q.flowUnit;  // as typed
                throw Stop{why};
            }
            Check(page.refusal);
            flowUnit = page.index;
        }
        viscosityUnit = PageUnit(List::Viscosity, q.viscosityUnit, spelling);
        // Viscosity is required for both kinds and is the last check Common makes.
        if (q.viscosity.empty()) Refuse(Kind::Required, Field::Viscosity);
        viscosity = Positive(q.viscosity, Field::Viscosity);
    }
    // This converts as a difference, so a length or rise gets no offset.
    double lengthFt() const { return length.DifferenceToSi(lengthShown); }
    double riseFt() const { return length.DifferenceToSi(riseShown); }
    template <class LineInput>
    void Fill(LineInput& line) const {
        line.insideInches = pipe.insideInches;
        line.nominalInches = pipe.nominal;
        line.roughnessFt = roughnessFt;
        line.lengthFt = lengthFt();
        line.riseFt = riseFt();
        line.fittings = fittings;
    }
    // A drop in psi, shown either as head at headDensity or as a pressure difference, so no
    // atmosphere is added to it.
    double Drop(double psi) const { return head ? HeadOf(psi, headDensity, *head) : pressure.DifferenceFromSi(psi); }
    double Velocity(double ftPerS) const { return PageVelocity(ftPerS, velocityUnit); }

    // What every answer holds: the pipe, the units and the parts.
    Answer Start(const LineAnswer& r) const {
        Answer a;
        a.pipe = pipe.description;
        a.insideInches = pipe.insideInches;
        a.nominal = pipe.nominal;
        a.lengthUnit = length.name();
        a.pressureUnit = pressure.name();
        a.dropUnit = head ? head->name : DropName(pressure);
        a.velocityUnit = PressureDrop::kVelocityUnits[static_cast<std::size_t>(velocityUnit)];
        a.flowUnit = PressureDrop::kFlowUnits[static_cast<std::size_t>(flowUnit)];
        a.length = lengthShown;
        a.rise = riseShown;
        for (const Part& part : r.parts) a.parts.push_back({part.name, part.count, part.k, Drop(part.psi), part.kind});
        return a;
    }
};

// The line's own refusal; a trapped error is none of the line's.
void RefuseLine(const LineAnswer& r, double limit = 0, std::string limitUnit = {}) {
    // A trapped error ends the solve with its message alone. Otherwise the whole LineAnswer
    // travels in the NoLine, so Words can word it by its refusal, with the limit and its unit for
    // a choke.
    if (r.trapped) Refuse(Kind::Trapped, Field::None, r.error);
    throw Stop{{.kind = Kind::Line, .text = r.error, .line = r, .limit = limit, .limitUnit = std::move(limitUnit)}};
}

// Common comes by value because this sets headDensity on its copy before Start and Drop read it.
Answer LiquidAnswer(const Request& q, Common c, const zel::Spelling& spelling) {
    // Gas-only inputs given for a liquid are refused in this order, before flow and density are
    // checked.
    for (auto [value, field] : {std::pair{&q.molecularWeight, Field::MolecularWeight}, {&q.temperature, Field::Temperature},
                                {&q.inletPressure, Field::InletPressure}, {&q.outletPressure, Field::OutletPressure},
                                {&q.z, Field::Z}})
        if (!value->empty()) Refuse(Kind::GasOnly, field);
    if (q.flow.empty()) Refuse(Kind::Required, Field::Flow);
    if (q.density.empty()) Refuse(Kind::Required, Field::Density);
    const double flow = Positive(q.flow, Field::Flow), density = Positive(q.density, Field::Density);
    const int densityUnit = PageUnit(List::Density, q.densityUnit, spelling);
    LiquidLine line;
    // FromPage converts the typed figures by the page's unit indices into the line's own units.
    FromPage({flow, density, c.viscosity, c.flowUnit, densityUnit, c.viscosityUnit}, line);
    c.Fill(line);
    // This must come before every Drop, because a head unit's drops are worked at this density in
    // lb/ft3.
    c.headDensity = line.densityLbPerFt3;
    const LiquidResult r = Liquid(line);
    // A non-empty error means there are no figures.
    if (!r.error.empty()) RefuseLine(r);
    Answer a = c.Start(r);
    a.velocity = c.Velocity(r.velocityFtPerS);
    a.reynolds = r.reynolds;
    a.friction = r.friction;
    a.perHundredFt = c.Drop(r.perHundredFtPsi);
    a.straight = c.Drop(r.straightPsi);
    a.fittings = c.Drop(r.fittingsPsi);
    a.elevation = c.Drop(r.elevationPsi);
    a.total = c.Drop(r.totalPsi);
    return a;
}

// A gas: its density from the inlet state; a volume flow is at the inlet.
Answer GasAnswer(const Request& q, const Common& c) {
    if (!q.density.empty()) Refuse(Kind::NotForGas, Field::Density);
    for (auto [value, field] : {std::pair{&q.molecularWeight, Field::MolecularWeight},
                                {&q.temperature, Field::Temperature}, {&q.inletPressure, Field::InletPressure}})
        if (value->empty()) Refuse(Kind::RequiredForGas, field);
    // Exactly one of flow and outlet pressure is taken; giving both and giving neither get the
    // same refusal.
    if (q.flow.empty() == q.outletPressure.empty()) Refuse(Kind::FlowOrOutlet, Field::Flow);
    const Vocabulary::UnitScale temperature =
        Scale(q.temperatureUnit, Field::TemperatureUnit, Vocabulary::Quantity::Temp, "R");
    const Vocabulary::UnitScale& pressure = c.pressure;
    GasLine line;
    line.molecularWeight = Positive(q.molecularWeight, Field::MolecularWeight);
    line.z = q.z.empty() ? 1 : Positive(q.z, Field::Z);
    const double t = Number(q.temperature, Field::Temperature);
    // The temperature converts to Rankine. A conversion error is worded with the number exactly as
    // typed and the unit's name.
    const Vocabulary::Result tR = temperature.ToSi(t);
    if (!tR.error.empty())
        Refuse(Kind::Sentence, Field::Temperature, Vocabulary::ExactText(t) + " " + temperature.name() + " is " + tR.error);
    line.temperatureR = tR.value;
    // Pressures convert to psia; a gauge unit uses the atmosphere set in Common.
    const Vocabulary::Result inlet = pressure.ToSi(Number(q.inletPressure, Field::InletPressure));
    if (!inlet.error.empty()) Refuse(Kind::About, Field::InletPressure, inlet.error);
    line.inletPsia = inlet.value;
    const double flow = q.flow.empty() ? 0 : Positive(q.flow, Field::Flow);
    if (q.flow.empty()) {
        const Vocabulary::Result outlet = pressure.ToSi(Number(q.outletPressure, Field::OutletPressure));
        if (!outlet.error.empty()) Refuse(Kind::About, Field::OutletPressure, outlet.error);
        line.outletPsia = outlet.value;
        // This is checked after conversion, so a gauge outlet at or below minus one atmosphere is
        // refused as not above 0 absolute.
        if (!(line.outletPsia > 0)) Refuse(Kind::NotAboveAbsolute, Field::OutletPressure);
    }
    // With a standard flow, FromPage gets a flow of 0 and the mass flow is set just after, from
    // the standard unit and the molecular weight. Density is 0 because a gas takes none typed.
    FromPage({c.standardFlow ? 0 : flow, 0, c.viscosity, c.flowUnit, 0, c.viscosityUnit}, line);
    if (c.standardFlow) line.flowLbPerHr = StandardFlowToLbPerHr(flow, *c.standardFlow, line.molecularWeight);
    c.Fill(line);
    const GasResult r = Gas(line);
    // This is used only to show a mass flow in a page volume unit.
    const double inletDensity = InletDensity(line);
    const std::string flowName = c.standardFlow ? std::string(zel::Trim(q.flowUnit))
                                                : PressureDrop::kFlowUnits[static_cast<std::size_t>(c.flowUnit)];
    // Every flow shown, whether the answer's or a choke's limit, goes through this one conversion,
    // so the two agree.
    auto flowShown = [&](double lbPerHr) {
        return c.standardFlow ? LbPerHrToStandardFlow(lbPerHr, *c.standardFlow, line.molecularWeight)
                              : PageFlowOf(lbPerHr, inletDensity, c.flowUnit);
    };
    auto absolute = [&](double psia) { return pressure.FromSi(psia); };
    // The choke refusals are checked before any other error, so each can carry its limit in the
    // user's units: the most flow from this inlet, or the lowest reachable outlet pressure.
    if (r.refusal == Refusal::Chokes) RefuseLine(r, flowShown(r.chokedFlowLbPerHr), flowName);
    if (r.refusal == Refusal::BelowChoke) RefuseLine(r, absolute(r.chokedOutletPsia), pressure.name());
    if (!r.error.empty()) RefuseLine(r);
    Answer a = c.Start(r);
    a.flowUnit = flowName;
    if (c.standardFlow) {
        a.standardFlow = true;
        a.reference = c.standardFlow->reference;
        a.flowTakenAs = ReferenceText(*c.standardFlow);
        a.massFlowLbPerHr = r.flowLbPerHr;
    }
    a.flow = flowShown(r.flowLbPerHr);
    a.inletPressure = absolute(r.inletPsia);
    a.outletPressure = absolute(r.outletPsia);
    a.chokedOutletPressure = absolute(r.chokedOutletPsia);
    // The answer's velocity is the inlet's; the outlet's is kept apart.
    a.velocity = c.Velocity(r.inletVelocity);
    a.outletVelocity = c.Velocity(r.outletVelocity);
    a.reynolds = r.reynolds;
    a.friction = r.friction;
    a.elevation = c.Drop(r.elevationPsi);
    a.total = c.Drop(r.totalPsi);
    // The incompressible drop goes through Drop like total, so the two compare in one unit.
    a.incompressible = c.Drop(r.incompressiblePsi);
    a.incompressibleWithin10Percent = r.incompressibleWithin10Percent;
    return a;
}

}  // namespace

// Each Kind words itself from `field`, `text` or `rule`. None falls to the end and gives `text`,
// and Line ends its own block with the line's error.
std::string Words(const NoLine& why, const zel::Spelling& spelling) {
    const auto in = [&](zel::Field f) { return spelling.input(f); };
    const std::string input = in(why.field);
    const auto shown = [](double v) { return Vocabulary::ExactText(v, kShownDigits); };
    switch (why.kind) {
        case Kind::None: break;
        case Kind::Rule: return zel::Words(why.rule, spelling);
        // For example, length typed as "ten" gives the face's name for length, "must be a number,
        // such as ...", then "got 'ten'".
        case Kind::NotANumber: return input + " must be a number, such as 12, -40, 0.5 or 1.5e3; got '" + why.text + "'";
        case Kind::Required: return input + " is required";
        case Kind::RequiredForGas: return input + " is required with " + in(zel::Field::Gas);
        case Kind::GasOnly: return input + " goes with " + in(zel::Field::Gas);
        case Kind::NotForGas:
            return input + " does not go with " + in(zel::Field::Gas) + ": the gas's density follows from its state";
        case Kind::BothPipes:
            return "give the pipe by " + in(zel::Field::Size) + " and " + in(zel::Field::Schedule) + " or by " + in(zel::Field::Id) +
                   ", not both";
        case Kind::NoPipe:
            return in(zel::Field::Size) + " (with " + in(zel::Field::Schedule) + ", 40 by default) or " + in(zel::Field::Id) +
                   " is required";
        case Kind::ScheduleAlone: return input + " goes with " + in(zel::Field::Size);
        case Kind::FlowOrOutlet:
            return "give " + in(zel::Field::Flow) + " (for the outlet pressure) or " + in(zel::Field::OutletPressure) +
                   " (for the flow), not both";
        case Kind::About: return input + ": " + why.text;
        case Kind::Follows: return input + " " + why.text;
        case Kind::Sentence:
        case Kind::Trapped: return why.text;
        case Kind::NotAboveAbsolute: return input + " must be above 0 absolute";
        case Kind::HeadForGas:
            return input + ": " + why.text + " is a head of the flowing liquid: a gas line's drops are in a unit of pressure";
        case Kind::StandardFlowNotGas:
            return input + ": " + why.text + " is a standard or molar gas flow: it goes with " + in(zel::Field::Gas);
        case Kind::GasFlowUnit:
            // An empty text means there is no near standard unit, so the page's refusal words it
            // and the standard flows are offered after it.
            if (why.text.empty()) return zel::Words(why.rule, spelling) + "; or a standard or molar gas flow";
            return "unknown " + spelling.Noun(why.field) + " '" + why.rule.name + "'" + zel::DidYouMean(why.text) +
                   " (a standard or molar gas flow)";
        case Kind::Line: {
            const LineAnswer& r = why.line;
            switch (r.refusal) {
                // Only the length, elevation and fittings fields get the input's name as a prefix;
                // any other field gives the bare error.
                case Refusal::OutOfRange:
                    switch (r.field) {
                        case Line::Field::Length: return in(zel::Field::Length) + ": " + r.error;
                        case Line::Field::Elevation: return in(zel::Field::Elevation) + ": " + r.error;
                        case Line::Field::Fittings: return in(zel::Field::Fittings) + ": " + r.error;
                        default: break;
                    }
                    break;
                case Refusal::LiquidOnly: return in(zel::Field::Fittings) + ": " + r.error;
                // The limit is printed with kShownDigits digits, followed by the unit the user
                // gave.
                case Refusal::Chokes: return r.error + " (at most " + shown(why.limit) + " " + why.limitUnit + ")";
                case Refusal::BelowChoke: return r.error + " (" + shown(why.limit) + " " + why.limitUnit + ")";
                default: break;
            }
            return r.error;
        }
    }
    return why.text;
}

// Common is built inside the try, so its refusals are caught too. Only Stop is caught, and a
// refused Answer is a default one with only `refused` set.
Answer Solve(const Request& q, const zel::Spelling& spelling) {
    try {
        const Common c(q, spelling);
        return q.gas ? GasAnswer(q, c) : LiquidAnswer(q, c, spelling);
    } catch (const Stop& stop) {
        Answer a;
        a.refused = stop.why;
        return a;
    }
}

}  // namespace Line
