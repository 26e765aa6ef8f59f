// zel line: a whole line beside the Pressure Drop page, in the page's units and the vocabulary's. The engine
// (engine/line) converts, computes and refuses; this file reads the options, calls it and words the answer.
#include <cmath>
#include <iomanip>
#include <iostream>
#include <memory>
#include <sstream>
#include <tuple>

#include "cli/BatchInput.h"
#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "cli/PageFlowOptions.h"
#include "cli/UnitOptions.h"
#include "engine/line/WholeLine.h"
#include "engine/numeric/NameText.h"
#include "engine/pressuredrop/PressureDrop.h"
#include "engine/pressuredrop/PressureDropInputs.h"

namespace zelcli {
namespace {

struct LineArgs : PageFlowOptions {
    std::string size, schedule, length, elevation, input;
    std::string lengthUnit = "ft", pressureUnit = "psi", temperatureUnit = "F";
    std::vector<std::string> fittings;
    std::string fittingList;  // a batch column: fittings separated by ';'
    bool gas = false;
    std::string molecularWeight, temperature, inletPressure, outletPressure, z, atm;
};

// A number the engine takes only above 0.
double Positive(const std::string& text, zel::Field field) {
    const double v = RequireNumber(text, OptionName(field));
    if (const zel::Refusal r = zel::AboveZero(v, field)) throw Refused(r);
    return v;
}

using List = PressureDropPageModel::List;

// An item of one of the Pressure Drop page's unit lists, by any name zel takes for it.
int PageUnit(List list, const std::string& name) {
    return Chosen(PressureDrop::UnitFromWord(list, name, OptionSpelling()));
}

std::string Shown(double v) { return Vocabulary::ExactText(v, Line::kShownDigits); }

struct PipeChoice {
    double insideInches = 0, nominal = 0;
    std::string description;  // "2 in schedule 40 (ASME B36.10M)"
};

PipeChoice ChoosePipe(const LineArgs& a) {
    PipeChoice p;
    if (!a.size.empty() && !a.id.empty())
        throw UsageError("give the pipe by --size and --schedule or by --id, not both");
    if (!a.size.empty()) {
        const Line::PipeLookup found = Line::FindPipe(a.size, a.schedule.empty() ? "40" : a.schedule);
        if (!found.pipe) throw UsageError(found.error + " (see 'zel pipes')");
        p.insideInches = found.pipe->insideInches();
        p.nominal = found.pipe->nominal;
        p.description = found.pipe->size + " in schedule " + found.pipe->schedule->name + " (" +
                        found.pipe->schedule->standard + ")";
        return p;
    }
    if (!a.schedule.empty()) throw UsageError("--schedule goes with --size");
    if (a.id.empty()) throw UsageError("--size (with --schedule, 40 by default) or --id is required");
    const double id = Positive(a.id, zel::Field::Id);
    p.insideInches = Line::InsideInches(id, PageUnit(List::PipeId, a.idUnit));
    p.description = "by inside diameter";
    return p;
}

double Roughness(const PageFlowOptions& o) {
    const int material = MaterialItem(o.material, o.roughness);
    return Line::RoughnessFt(material, o.roughness.empty() ? 0 : RequireNumber(o.roughness, "--roughness"));
}

std::vector<Line::FittingUse> Fittings(const LineArgs& a) {
    std::vector<std::string> texts = a.fittings;
    std::stringstream list(a.fittingList);
    for (std::string item; std::getline(list, item, ';');)
        if (!zel::Trim(item).empty()) texts.push_back(item);
    std::vector<Line::FittingUse> uses;
    for (const std::string& text : texts) {
        const Line::FittingLookup f = Line::ParseFitting(text);
        if (!f.use) throw UsageError("--fitting: " + f.error + " (see 'zel fittings')");
        uses.push_back(*f.use);
    }
    return uses;
}

// The engine's refusal of a line in zel's words: an input that took the line out of the range of numbers is named by
// its option; `limit` is what the line can do instead, in the units asked for.
UsageError LineRefused(const Line::LineAnswer& r, const std::string& limit = "") {
    switch (r.refusal) {
        case Line::Refusal::OutOfRange:
            switch (r.field) {
                case Line::Field::Length: return UsageError("--length: " + r.error);
                case Line::Field::Elevation: return UsageError("--elevation: " + r.error);
                case Line::Field::Fittings: return UsageError("--fitting: " + r.error);
                default: break;
            }
            break;
        case Line::Refusal::Chokes:
        case Line::Refusal::BelowChoke: return UsageError(r.error + " (" + limit + ")");
        case Line::Refusal::LiquidOnly: return UsageError("--fitting: " + r.error);
        default: break;
    }
    return UsageError(r.error);
}

// A drop is a difference: psig's drop is in psi.
std::string DropName(const UnitOption& pressure) {
    std::string name = pressure.name();
    if (pressure.unit->gauge && name.size() > 1 && (name.back() == 'g' || name.back() == 'G')) name.pop_back();
    return name;
}

// What a liquid and a gas line share: the pipe, its length and rise, its fittings, and the units asked for.
struct Common {
    PipeChoice pipe;
    std::optional<Line::LiquidHeadUnit> head;  // drops as head of the liquid, of this density (lb/ft3):
    double headDensity = 0;
    UnitOption length, pressure;
    double lengthShown = 0, riseShown = 0;
    double roughnessFt = 0;
    std::vector<Line::FittingUse> fittings;
    int velocityUnit = 0, flowUnit = 0, viscosityUnit = 0;
    std::optional<Line::StandardFlowUnit> standardFlow;  // a gas's flow in a standard volume or molar unit
    double viscosity = 0;

    explicit Common(const LineArgs& a)
        : pipe(ChoosePipe(a)),
          head(Line::FindLiquidHead(a.pressureUnit)),
          length(a.lengthUnit, "--length-unit", Vocabulary::Quantity::Length, "ft"),
          pressure(head ? "psi" : a.pressureUnit, "--pressure-unit", Vocabulary::Quantity::Pressure, "psia", true) {
        if (head && a.gas)
            throw UsageError("--pressure-unit: " + head->name +
                             " is a head of the flowing liquid: a gas line's drops are in a unit of pressure");
        pressure.atmospherePa = RequireAtmosphere(a.atm, pressure.unit, pressure.unit->gauge).pascals;
        if (a.length.empty()) throw UsageError("--length is required");
        lengthShown = RequireNumber(a.length, "--length");
        if (lengthShown < 0) throw UsageError("--length must not be below 0");
        riseShown = a.elevation.empty() ? 0 : RequireNumber(a.elevation, "--elevation");
        // A number that leaves the range of numbers in feet is refused as it was typed.
        for (auto [ft, option, typed] :
             {std::tuple{lengthFt(), "--length", &a.length}, {riseFt(), "--elevation", &a.elevation}})
            if (!std::isfinite(ft))
                throw UsageError(std::string(option) + ": " + *typed + " " + length.name() + " is out of range");
        roughnessFt = Roughness(a);
        fittings = Fittings(a);
        velocityUnit = PageUnit(List::Velocity, a.velocityUnit);
        standardFlow = Line::FindStandardFlowUnit(a.flowUnit);
        if (standardFlow && !a.gas)
            throw UsageError("--flow-unit: " + std::string(zel::Trim(a.flowUnit)) +
                             " is a standard or molar gas flow: it goes with --gas");
        if (!standardFlow) try {
                flowUnit = PageUnit(List::Flow, a.flowUnit);
            } catch (UsageError& e) {
                if (!a.gas) throw;
                const std::string listing = "a standard or molar gas flow: see 'zel units \"standard gas flow\" --all'";
                const std::string near = Vocabulary::Suggest(a.flowUnit, Vocabulary::Quantity::GasFlow);
                if (near.empty()) throw UsageError(e.message + "; or " + listing);
                throw UsageError("unknown --flow-unit '" + a.flowUnit + "'" + zel::DidYouMean(near) + " (" + listing +
                                 ")");
            }
        viscosityUnit = PageUnit(List::Viscosity, a.viscosityUnit);
        if (a.viscosity.empty()) throw UsageError("--viscosity is required");
        viscosity = Positive(a.viscosity, zel::Field::Viscosity);
    }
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
    double Drop(double psi) const { return head ? Line::HeadOf(psi, headDensity, *head) : pressure.DifferenceFromSi(psi); }
    std::string dropName() const { return head ? head->name : DropName(pressure); }
    std::string velocityName() const { return PressureDrop::kVelocityUnits[static_cast<std::size_t>(velocityUnit)]; }
    double Velocity(double ftPerS) const { return Line::PageVelocity(ftPerS, velocityUnit); }
};

// The pipe, then each part with its resistance and its drop, in the pressure unit asked for.
void AddParts(Answer& out, std::ostringstream& text, const std::vector<Line::Part>& parts, const Common& c) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const Line::Part& part : parts) {
        const double drop = c.Drop(part.psi);
        list.push_back({{"name", part.name}, {"count", part.count}, {"k", part.k}, {"pressure_drop", drop}});
        if (part.kind == Line::Part::Kind::StraightPipe)
            text << "Straight pipe, " << Shown(c.lengthShown) << " " << c.length.name() << " (fL/D " << Shown(part.k)
                 << "): " << Shown(drop) << " " << c.dropName() << "\n";
        else
            text << part.name << (part.count > 1 ? " x " + std::to_string(part.count) : "") << " (K " << Shown(part.k)
                 << (part.count > 1 ? " each" : "") << "): " << Shown(drop) << " " << c.dropName() << "\n";
    }
    out.json["parts"] = list;
}

Answer Liquid(const LineArgs& a, Common c, Answer out, std::ostringstream& text) {
    for (auto [value, option] : {std::pair{&a.molecularWeight, "--molecular-weight"}, {&a.temperature, "--temperature"},
                                 {&a.inletPressure, "--inlet-pressure"}, {&a.outletPressure, "--outlet-pressure"},
                                 {&a.z, "--z"}})
        if (!value->empty()) throw UsageError(std::string(option) + " goes with --gas");
    if (a.flow.empty()) throw UsageError("--flow is required");
    if (a.density.empty()) throw UsageError("--density is required");
    const double flow = Positive(a.flow, zel::Field::Flow), density = Positive(a.density, zel::Field::Density);
    const int densityUnit = PageUnit(List::Density, a.densityUnit);
    Line::LiquidLine line;
    Line::FromPage({flow, density, c.viscosity, c.flowUnit, densityUnit, c.viscosityUnit}, line);
    c.Fill(line);
    c.headDensity = line.densityLbPerFt3;
    const Line::LiquidResult r = Trapping([&] { return Line::Liquid(line); });
    if (!r.error.empty()) throw LineRefused(r);
    const double perHundred = c.Drop(r.perHundredFtPsi);
    text << "Velocity, " << c.velocityName() << ": " << Shown(c.Velocity(r.velocityFtPerS)) << "\n"
         << "Reynolds No.: " << Shown(r.reynolds) << "\n"
         << "Friction Factor: " << Shown(r.friction) << "\n"
         << "Pressure Drop per 100 ft: " << Shown(perHundred) << " " << c.dropName() << "\n";
    out.json["velocity"] = c.Velocity(r.velocityFtPerS);
    out.json["reynolds"] = r.reynolds;
    out.json["friction_factor"] = r.friction;
    out.json["pressure_drop_per_100_ft"] = perHundred;
    AddParts(out, text, r.parts, c);
    const double elevation = c.Drop(r.elevationPsi), fittings = c.Drop(r.fittingsPsi);
    const double straight = c.Drop(r.straightPsi), total = c.Drop(r.totalPsi);
    text << "Elevation, " << Shown(c.riseShown) << " " << c.length.name() << ": " << Shown(elevation) << " "
         << c.dropName() << "\n"
         << "Total Pressure Drop: " << Shown(total) << " " << c.dropName() << "\n";
    out.json["straight_pipe"] = straight;
    out.json["fittings"] = fittings;
    out.json["elevation"] = elevation;
    out.json["total"] = total;
    out.json["drop_unit"] = c.dropName();
    out.text = text.str();
    out.csv = {a.length, a.flow, Shown(straight), Shown(fittings), Shown(elevation), Shown(total)};
    out.line = Join(out.csv, "\t");
    return out;
}

// A gas: its density from the inlet state; a volume flow is at the inlet.
Answer Gas(const LineArgs& a, const Common& c, Answer out, std::ostringstream& text) {
    if (!a.density.empty())
        throw UsageError("--density does not go with --gas: the gas's density follows from its state");
    for (auto [value, option] : {std::pair{&a.molecularWeight, "--molecular-weight"}, {&a.temperature, "--temperature"},
                                 {&a.inletPressure, "--inlet-pressure"}})
        if (value->empty()) throw UsageError(std::string(option) + " is required with --gas");
    if (a.flow.empty() == a.outletPressure.empty())
        throw UsageError("give --flow (for the outlet pressure) or --outlet-pressure (for the flow), not both");
    const UnitOption temperature(a.temperatureUnit, "--temperature-unit", Vocabulary::Quantity::Temp, "R");
    const UnitOption& pressure = c.pressure;
    Line::GasLine line;
    line.molecularWeight = Positive(a.molecularWeight, zel::Field::MolecularWeight);
    line.z = a.z.empty() ? 1 : Positive(a.z, zel::Field::Z);
    line.temperatureR = temperature.ToSi(RequireNumber(a.temperature, "--temperature"));
    const Vocabulary::Result inlet = Vocabulary::Convert(RequireNumber(a.inletPressure, "--inlet-pressure"),
                                                         *pressure.unit, *pressure.si, pressure.Exact());
    if (!inlet.error.empty()) throw UsageError("--inlet-pressure: " + inlet.error);
    line.inletPsia = inlet.value;
    const double flow = a.flow.empty() ? 0 : Positive(a.flow, zel::Field::Flow);
    if (a.flow.empty()) {
        const Vocabulary::Result outlet = Vocabulary::Convert(RequireNumber(a.outletPressure, "--outlet-pressure"),
                                                              *pressure.unit, *pressure.si, pressure.Exact());
        if (!outlet.error.empty()) throw UsageError("--outlet-pressure: " + outlet.error);
        line.outletPsia = outlet.value;
        if (!(line.outletPsia > 0)) throw UsageError("--outlet-pressure must be above 0 absolute");
    }
    Line::FromPage({c.standardFlow ? 0 : flow, 0, c.viscosity, c.flowUnit, 0, c.viscosityUnit}, line);
    if (c.standardFlow) line.flowLbPerHr = Line::StandardFlowToLbPerHr(flow, *c.standardFlow, line.molecularWeight);
    c.Fill(line);
    const Line::GasResult r = Trapping([&] { return Line::Gas(line); });
    const double inletDensity = Line::InletDensity(line);
    const std::string flowName = c.standardFlow ? std::string(zel::Trim(a.flowUnit))
                                                : PressureDrop::kFlowUnits[static_cast<std::size_t>(c.flowUnit)];
    auto flowShown = [&](double lbPerHr) {
        return c.standardFlow ? Line::LbPerHrToStandardFlow(lbPerHr, *c.standardFlow, line.molecularWeight)
                              : Line::PageFlowOf(lbPerHr, inletDensity, c.flowUnit);
    };
    auto absolute = [&](double psia) { return pressure.FromSi(psia); };
    if (r.refusal == Line::Refusal::Chokes)
        throw LineRefused(r, "at most " + Shown(flowShown(r.chokedFlowLbPerHr)) + " " + flowName);
    if (r.refusal == Line::Refusal::BelowChoke)
        throw LineRefused(r, Shown(absolute(r.chokedOutletPsia)) + " " + pressure.name());
    if (!r.error.empty()) throw LineRefused(r);
    const double shownFlow = flowShown(r.flowLbPerHr);
    const double inletP = absolute(r.inletPsia), outletP = absolute(r.outletPsia);
    const double total = c.Drop(r.totalPsi), elevation = c.Drop(r.elevationPsi);
    const double incompressible = c.Drop(r.incompressiblePsi);
    text << "Flow, " << flowName << ": " << Shown(shownFlow) << "\n";
    if (c.standardFlow)
        text << "Flow taken as: " << Line::ReferenceText(*c.standardFlow) << ", " << Shown(r.flowLbPerHr)
             << " lb/hr\n";
    text << "Inlet Pressure: " << Shown(inletP) << " " << pressure.name() << "\n"
         << "Outlet Pressure: " << Shown(outletP) << " " << pressure.name() << "\n"
         << "Velocity, " << c.velocityName() << ": " << Shown(c.Velocity(r.inletVelocity)) << " at the inlet, "
         << Shown(c.Velocity(r.outletVelocity)) << " at the outlet\n"
         << "Reynolds No.: " << Shown(r.reynolds) << "\n"
         << "Friction Factor: " << Shown(r.friction) << "\n";
    AddParts(out, text, r.parts, c);
    text << "Elevation, " << Shown(c.riseShown) << " " << c.length.name() << ": " << Shown(elevation) << " "
         << DropName(pressure) << "\n"
         << "Total Pressure Drop: " << Shown(total) << " " << DropName(pressure) << " (isothermal gas)\n"
         << "Incompressible estimate: " << Shown(incompressible) << " " << DropName(pressure) << ", "
         << (r.incompressibleWithin10Percent ? "within" : "not within") << " 10 % of it\n";
    out.json["flow"] = shownFlow;
    out.json["flow_unit"] = flowName;
    if (c.standardFlow) {
        out.json["flow_taken_as"] = Line::ReferenceText(*c.standardFlow);
        if (const Line::ReferenceState* s = c.standardFlow->reference) {
            out.json["reference_temperature_K"] = s->kelvins;
            out.json["reference_pressure_Pa"] = s->pascals;
        }
        out.json["mass_flow_lb_per_hr"] = r.flowLbPerHr;
    }
    out.json["inlet_pressure"] = inletP;
    out.json["outlet_pressure"] = outletP;
    out.json["choked_outlet_pressure"] = absolute(r.chokedOutletPsia);
    out.json["inlet_velocity"] = c.Velocity(r.inletVelocity);
    out.json["outlet_velocity"] = c.Velocity(r.outletVelocity);
    out.json["reynolds"] = r.reynolds;
    out.json["friction_factor"] = r.friction;
    out.json["elevation"] = elevation;
    out.json["total"] = total;
    out.json["incompressible"] = incompressible;
    out.json["incompressible_within_10_percent"] = r.incompressibleWithin10Percent;
    out.json["pressure_unit"] = pressure.name();
    out.json["drop_unit"] = DropName(pressure);
    out.text = text.str();
    out.csv = {a.length,         Shown(shownFlow), Shown(inletP),        Shown(outletP),
               Shown(elevation), Shown(total),     Shown(incompressible)};
    out.line = Join(out.csv, "\t");
    return out;
}

Answer Calculate(const LineArgs& a) {
    const Common c(a);
    Answer out;
    std::ostringstream text;
    text << "Pipe: " << (c.pipe.nominal > 0 ? c.pipe.description + ", inside" : "inside") << " diameter "
         << Shown(c.pipe.insideInches) << " in\n";
    out.json["pipe"] = c.pipe.description;
    out.json["inside_diameter_in"] = c.pipe.insideInches;
    return a.gas ? Gas(a, c, std::move(out), text) : Liquid(a, c, std::move(out), text);
}

const std::vector<std::string> kLiquidHeader{"length", "flow", "straight_pipe", "fittings", "elevation", "total"};
const std::vector<std::string> kGasHeader{"length",    "flow",  "inlet_pressure", "outlet_pressure",
                                          "elevation", "total", "incompressible"};

std::string* Column(LineArgs& a, const std::string& name) {
    if (std::string* option = PageFlowColumn(a, name)) return option;
    const std::pair<const char*, std::string LineArgs::*> columns[] = {
        {"size", &LineArgs::size},
        {"schedule", &LineArgs::schedule},
        {"length", &LineArgs::length},
        {"elevation", &LineArgs::elevation},
        {"fittings", &LineArgs::fittingList},
        {"molecular-weight", &LineArgs::molecularWeight},
        {"temperature", &LineArgs::temperature},
        {"inlet-pressure", &LineArgs::inletPressure},
        {"outlet-pressure", &LineArgs::outletPressure},
        {"z", &LineArgs::z},
        {"length-unit", &LineArgs::lengthUnit},
        {"pressure-unit", &LineArgs::pressureUnit},
        {"atm", &LineArgs::atm},
        {"temperature-unit", &LineArgs::temperatureUnit}};
    return OptionColumn(a, name, columns);
}

void RunLine(const LineArgs& a) {
    const std::vector<std::string>& header = a.gas ? kGasHeader : kLiquidHeader;
    if (a.input.empty()) return PrintAnswer(Calculate(a), header);
    RunOptionColumns<LineArgs>(a, a.input, Column,
                               "the options without their dashes (size, schedule, id, flow, density, viscosity, "
                               "length, elevation, ...) and fittings (separated by ';')",
                               header, Calculate);
}

}  // namespace

void AddLineCommands(CLI::App& app) {
    auto a = std::make_shared<LineArgs>();
    CLI::App* c = app.add_subcommand("line", "A whole line: straight pipe, fittings and valves, elevation; liquid or gas");
    c->add_option("--size", a->size, "Nominal pipe size: 2, 1-1/2, 3/4 ... (see 'zel pipes')");
    c->add_option("--schedule", a->schedule, "Pipe schedule: 40 (default), 80, STD, XS, 10S ...");
    AddPageFlowOptions(*c, *a);
    // What the line's own use of three of them adds to their help.
    c->get_option("--id")->description("Inside diameter, instead of --size and --schedule");
    c->get_option("--flow")->description("Flow (for a gas, a volume flow is at the inlet)");
    c->get_option("--density")->description("Liquid density");
    c->get_option("--flow-unit")->description(
        "lb/hr, kg/hr, cft/min, cft/sec, m3/hr, liters/sec, gal(US)/min, gal(US)/hr, bbl(42)/day, bbl(42)/hr; with --gas "
        "also a standard or molar flow: Nm3/h, Sm3/h, scfm, MMscfd, kmol/h, lbmol/h ... (see 'zel units \"standard gas "
        "flow\" --all')");
    c->add_option("--length", a->length, "Length of the line");
    c->add_option("--elevation", a->elevation, "Rise from inlet to outlet (negative for a fall; default 0)");
    c->add_option("--length-unit", a->lengthUnit, "For --length and --elevation: ft (default), m ...");
    c->add_option("--fitting", a->fittings,
                  "A fitting and its count, as \"90 elbow:4\", or an item of your own: \"K=1.5\", \"Cv=120 (control "
                  "valve)\", \"Kv=100\", \"dP=0.5 psi (strainer):2\" (repeat; see 'zel fittings')");
    AddVelocityUnitOption(*c, *a);
    c->add_option("--pressure-unit", a->pressureUnit,
                  "For the drops and a gas's pressures: psi (default), kPa, bar, psig ...; a liquid line's drops also "
                  "as head of the liquid: \"ft liquid\", \"m liquid\"");
    c->add_option("--atm", a->atm,
                  "The atmosphere of a gauge --pressure-unit: \"14.2 psia\", 98kPa, or a number in its absolute unit "
                  "(default 1 atm)");
    c->add_flag("--gas", a->gas, "A gas line: the isothermal compressible flow equation");
    c->add_option("--molecular-weight", a->molecularWeight, "Gas molecular weight (kg/kmol)");
    c->add_option("--temperature", a->temperature, "Gas temperature");
    c->add_option("--temperature-unit", a->temperatureUnit, "F (default), C, K or R");
    c->add_option("--inlet-pressure", a->inletPressure, "Gas inlet pressure (in --pressure-unit)");
    c->add_option("--outlet-pressure", a->outletPressure, "Gas outlet pressure, instead of --flow: solves for the flow");
    c->add_option("--z", a->z, "Gas compressibility factor (default 1)");
    c->add_option("--input", a->input,
                  "A CSV file (- for standard input) whose header names the options without their dashes; a "
                  "'fittings' column lists fittings separated by ';'");
    RefuseEmptyValues(*c);
    AddJsonFlag(*c);
    AddCsvFlag(*c);
    c->footer(
        "Liquid: --flow, --density, --viscosity, --length and the pipe (--size/--schedule or --id) are required;\n"
        "the straight pipe is the Pressure Drop page's figure per 100 ft times the length over 100, each fitting\n"
        "K times the same velocity head, the elevation rho g dz.\n"
        "Gas (--gas): --molecular-weight, --temperature, --inlet-pressure and --flow or --outlet-pressure instead of\n"
        "--density; the isothermal flow equation of an ideal gas with factor z, and the incompressible figure for\n"
        "the inlet density beside it. A flow the line cannot pass (choked) is an error. A standard volume flow\n"
        "(Nm3 at 0 C and 1 atm, Sm3 at 15 C and 1 atm, scf at 60 F and 14.696 psia) or a molar flow is a mass flow\n"
        "by the ideal gas at that state times the molecular weight; the answer states the state it was taken at.\n"
        "Pipes: ASME B36.10M and B36.19M. Fittings: Darby's 3-K method; entrance, exit, sudden contraction and\n"
        "expansion (Hooper); the butterfly valve and the 90 long radius welded elbow by Hooper's 2-K.\n"
        "Items of your own: K=1.5 (its K times the velocity head); Cv=120 and Kv=100 by their liquid definitions,\n"
        "Q = Cv sqrt(dP rho0/rho) in US gpm and psi, Kv in m3/h and bar, rho0 999.1 kg/m3 (water at 15 C); dP=0.5 psi,\n"
        "a fixed drop in any unit of pressure. A label in parentheses may follow: \"Cv=120 (control valve)\".\n"
        "Cv, Kv and dP items go in liquid lines only.");
    c->callback([a] { RunLine(*a); });

    AddLineListings(app);
}

}  // namespace zelcli
