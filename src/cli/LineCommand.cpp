// zel line, zel pipes and zel fittings: a whole line beside the Pressure Drop page, in the page's units and the
// vocabulary's.
#include <cmath>
#include <iomanip>
#include <iostream>
#include <memory>
#include <sstream>
#include <tuple>

#include "cli/BatchInput.h"
#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "cli/UnitOptions.h"
#include "engine/line/WholeLine.h"
#include "engine/numeric/Definitions.h"
#include "engine/numeric/NumberText.h"
#include "engine/pressuredrop/PressureDrop.h"

namespace zelcli {
namespace {

struct LineArgs {
    std::string size, schedule, id, flow, density, viscosity, roughness, material, length, elevation, input;
    std::string idUnit = "inches", flowUnit = "lb/hr", densityUnit = "lb/cft", viscosityUnit = "Centipoises";
    std::string velocityUnit = "ft/s", lengthUnit = "ft", pressureUnit = "psi", temperatureUnit = "F";
    std::vector<std::string> fittings;
    std::string fittingList;  // a batch column: fittings separated by ';'
    bool gas = false;
    std::string molecularWeight, temperature, inletPressure, outletPressure, z;
};

double Positive(const std::string& text, const std::string& option) {
    const double v = RequireNumber(text, option);
    if (!(v > 0)) throw UsageError(option + " must be above 0");
    return v;
}

std::string Shown(double v) { return Vocabulary::ExactText(v, 6); }

struct PipeChoice {
    double insideInches = 0, nominal = 0;
    std::string description;  // "2 in schedule 40 (ASME B36.10M)"
};

PipeChoice ChoosePipe(const LineArgs& a) {
    PipeChoice p;
    if (!a.size.empty() && !a.id.empty()) throw UsageError("give the pipe by --size and --schedule or by --id, not both");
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
    const double id = Positive(a.id, "--id");
    p.insideInches = UnitItem(PressureDrop::kPipeIdUnits, a.idUnit, "--id-unit", PressureDrop::kPipeIdVocabulary) == 1
                         ? id / Definitions::kMmPerInch
                         : id;
    p.description = "by inside diameter";
    return p;
}

double RoughnessFt(const LineArgs& a) {
    const int material = MaterialItem(a.material, a.roughness);
    return material == PressureDrop::kUserDefined ? RequireNumber(a.roughness, "--roughness")
                                                  : PressureDrop::kRoughnessFt[static_cast<std::size_t>(material)];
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

// A refusal about one input names its option.
std::string Refusal(const std::string& error, Line::Field field) {
    switch (field) {
        case Line::Field::Length: return "--length: " + error;
        case Line::Field::Elevation: return "--elevation: " + error;
        case Line::Field::Fittings: return "--fitting: " + error;
        case Line::Field::None: break;
    }
    return error;
}

// A drop is a difference: psig's drop is in psi.
std::string DropName(const UnitOption& pressure) {
    std::string name = pressure.name();
    if (pressure.unit->gauge && name.size() > 1 && (name.back() == 'g' || name.back() == 'G')) name.pop_back();
    return name;
}

// The parts, each with its resistance and its drop, in the pressure unit asked for.
void AddParts(Answer& out, std::ostringstream& text, const std::vector<Line::Part>& parts, double lengthShown,
              const UnitOption& length, const UnitOption& pressure) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const Line::Part& part : parts) {
        const double drop = pressure.DifferenceFromSi(part.psi);
        list.push_back({{"name", part.name}, {"count", part.count}, {"k", part.k}, {"pressure_drop", drop}});
        if (part.name == "straight pipe")
            text << "Straight pipe, " << Shown(lengthShown) << " " << length.name() << " (fL/D " << Shown(part.k)
                 << "): " << Shown(drop) << " " << DropName(pressure) << "\n";
        else
            text << part.name << (part.count > 1 ? " x " + std::to_string(part.count) : "") << " (K " << Shown(part.k)
                 << (part.count > 1 ? " each" : "") << "): " << Shown(drop) << " " << DropName(pressure) << "\n";
    }
    out.json["parts"] = list;
}

Answer Calculate(const LineArgs& a) {
    using namespace PressureDrop;
    const PipeChoice pipe = ChoosePipe(a);
    const UnitOption length(a.lengthUnit, "--length-unit", 0, "ft");
    const UnitOption pressure(a.pressureUnit, "--pressure-unit", Vocabulary::kPressure, "psia", true);
    if (a.length.empty()) throw UsageError("--length is required");
    const double lengthShown = RequireNumber(a.length, "--length");
    if (lengthShown < 0) throw UsageError("--length must not be below 0");
    const double riseShown = a.elevation.empty() ? 0 : RequireNumber(a.elevation, "--elevation");
    const double lengthFt = length.DifferenceToSi(lengthShown), riseFt = length.DifferenceToSi(riseShown);
    // A number that leaves the range of numbers in feet is refused as it was typed.
    for (auto [ft, option, typed] :
         {std::tuple{lengthFt, "--length", &a.length}, {riseFt, "--elevation", &a.elevation}})
        if (!std::isfinite(ft))
            throw UsageError(std::string(option) + ": " + *typed + " " + length.name() + " is out of range");
    const double roughness = RoughnessFt(a);
    const std::vector<Line::FittingUse> fittings = Fittings(a);
    const int velocityUnit = UnitItem(kVelocityUnits, a.velocityUnit, "--velocity-unit", kVelocityVocabulary);
    auto velocity = [&](double ftPerS) { return velocityUnit == 1 ? ftPerS * Definitions::kFoot : ftPerS; };
    const int flowUnit = UnitItem(kFlowUnits, a.flowUnit, "--flow-unit", kFlowVocabulary);
    const int viscosityUnit = UnitItem(kViscosityUnits, a.viscosityUnit, "--viscosity-unit", kViscosityVocabulary);
    if (a.viscosity.empty()) throw UsageError("--viscosity is required");
    const double viscosity = Positive(a.viscosity, "--viscosity");

    // What a liquid and a gas line share: the pipe, its length and rise, its fittings.
    auto fillLine = [&](auto& line) {
        line.insideInches = pipe.insideInches;
        line.nominalInches = pipe.nominal;
        line.roughnessFt = roughness;
        line.lengthFt = lengthFt;
        line.riseFt = riseFt;
        line.fittings = fittings;
    };
    Answer out;
    std::ostringstream text;
    text << "Pipe: " << (pipe.nominal > 0 ? pipe.description + ", inside" : "inside") << " diameter "
         << Shown(pipe.insideInches) << " in\n";
    out.json["pipe"] = pipe.description;
    out.json["inside_diameter_in"] = pipe.insideInches;
    auto finish = [&](const std::vector<std::string>& csv) {
        out.text = text.str();
        out.csv = csv;
        out.line = Join(csv, "\t");
        return out;
    };

    if (!a.gas) {
        for (auto [value, option] : {std::pair{&a.molecularWeight, "--molecular-weight"}, {&a.temperature, "--temperature"},
                                     {&a.inletPressure, "--inlet-pressure"}, {&a.outletPressure, "--outlet-pressure"},
                                     {&a.z, "--z"}})
            if (!value->empty()) throw UsageError(std::string(option) + " goes with --gas");
        if (a.flow.empty()) throw UsageError("--flow is required");
        if (a.density.empty()) throw UsageError("--density is required");
        const double flow = Positive(a.flow, "--flow"), density = Positive(a.density, "--density");
        Line::LiquidLine line;
        GetDensityLbPerCft(density, static_cast<std::int16_t>(
                                        UnitItem(kDensityUnits, a.densityUnit, "--density-unit", kDensityVocabulary)),
                           line.densityLbPerFt3);
        GetFlowlbPerhr(flow, line.densityLbPerFt3, static_cast<std::int16_t>(flowUnit), line.flowLbPerHr);
        GetViscosityCP(viscosity, line.densityLbPerFt3, static_cast<std::int16_t>(viscosityUnit), line.viscosityCp);
        fillLine(line);
        const Line::LiquidResult r = Trapping([&] { return Line::Liquid(line); });
        if (!r.error.empty()) throw UsageError(Refusal(r.error, r.field));
        const double perHundred = pressure.DifferenceFromSi(r.perHundredFtPsi);
        text << "Velocity, " << kVelocityUnits[static_cast<std::size_t>(velocityUnit)] << ": "
             << Shown(velocity(r.velocityFtPerS)) << "\n"
             << "Reynolds No.: " << Shown(r.reynolds) << "\n"
             << "Friction Factor: " << Shown(r.friction) << "\n"
             << "Pressure Drop per 100 ft: " << Shown(perHundred) << " " << DropName(pressure) << "\n";
        out.json["velocity"] = velocity(r.velocityFtPerS);
        out.json["reynolds"] = r.reynolds;
        out.json["friction_factor"] = r.friction;
        out.json["pressure_drop_per_100_ft"] = perHundred;
        AddParts(out, text, r.parts, lengthShown, length, pressure);
        const double elevation = pressure.DifferenceFromSi(r.elevationPsi);
        const double fittingsDrop = pressure.DifferenceFromSi(r.fittingsPsi);
        const double straight = pressure.DifferenceFromSi(r.straightPsi), total = pressure.DifferenceFromSi(r.totalPsi);
        text << "Elevation, " << Shown(riseShown) << " " << length.name() << ": " << Shown(elevation) << " "
             << DropName(pressure) << "\n"
             << "Total Pressure Drop: " << Shown(total) << " " << DropName(pressure) << "\n";
        out.json["straight_pipe"] = straight;
        out.json["fittings"] = fittingsDrop;
        out.json["elevation"] = elevation;
        out.json["total"] = total;
        out.json["drop_unit"] = DropName(pressure);
        return finish({a.length, a.flow, Shown(straight), Shown(fittingsDrop), Shown(elevation), Shown(total)});
    }

    // A gas: its density from the inlet state; a volume flow is at the inlet.
    if (!a.density.empty()) throw UsageError("--density does not go with --gas: the gas's density follows from its state");
    for (auto [value, option] : {std::pair{&a.molecularWeight, "--molecular-weight"}, {&a.temperature, "--temperature"},
                                 {&a.inletPressure, "--inlet-pressure"}})
        if (value->empty()) throw UsageError(std::string(option) + " is required with --gas");
    if (a.flow.empty() == a.outletPressure.empty())
        throw UsageError("give --flow (for the outlet pressure) or --outlet-pressure (for the flow), not both");
    const UnitOption temperature(a.temperatureUnit, "--temperature-unit", 6, "R");
    Line::GasLine line;
    line.molecularWeight = Positive(a.molecularWeight, "--molecular-weight");
    line.z = a.z.empty() ? 1 : Positive(a.z, "--z");
    line.temperatureR = temperature.ToSi(RequireNumber(a.temperature, "--temperature"));
    const Vocabulary::Result inlet = Vocabulary::Convert(RequireNumber(a.inletPressure, "--inlet-pressure"),
                                                         *pressure.unit, *pressure.si, {true});
    if (!inlet.error.empty()) throw UsageError("--inlet-pressure: " + inlet.error);
    line.inletPsia = inlet.value;
    // lb/ft3 per psia at the inlet: M / (z R T), R in psia ft3 / (lbmol R).
    const double inletDensity = line.inletPsia * line.molecularWeight / (line.z * 10.731577089016 * line.temperatureR);
    if (!a.flow.empty())
        GetFlowlbPerhr(Positive(a.flow, "--flow"), inletDensity, static_cast<std::int16_t>(flowUnit), line.flowLbPerHr);
    else {
        const Vocabulary::Result outlet = Vocabulary::Convert(RequireNumber(a.outletPressure, "--outlet-pressure"),
                                                              *pressure.unit, *pressure.si, {true});
        if (!outlet.error.empty()) throw UsageError("--outlet-pressure: " + outlet.error);
        line.outletPsia = outlet.value;
        if (!(line.outletPsia > 0)) throw UsageError("--outlet-pressure must be above 0 absolute");
    }
    GetViscosityCP(viscosity, inletDensity, static_cast<std::int16_t>(viscosityUnit), line.viscosityCp);
    fillLine(line);
    const Line::GasResult r = Trapping([&] { return Line::Gas(line); });
    auto absolute = [&](double psia) { return Vocabulary::Convert(psia, *pressure.si, *pressure.unit, {true}).value; };
    if (!r.error.empty()) {
        if (r.chokedFlowLbPerHr > 0) {
            double perUnit = 0;
            GetFlowlbPerhr(1, inletDensity, static_cast<std::int16_t>(flowUnit), perUnit);
            throw UsageError(r.error + " (at most " + Shown(r.chokedFlowLbPerHr / perUnit) + " " +
                             kFlowUnits[static_cast<std::size_t>(flowUnit)] + ")");
        }
        if (r.error.rfind("the outlet pressure is below the lowest", 0) == 0)
            throw UsageError(r.error + " (" + Shown(absolute(r.chokedOutletPsia)) + " " + pressure.name() + ")");
        throw UsageError(Refusal(r.error, r.field));
    }
    // The flow back in the unit asked for: the page's conversion of one unit of it.
    double perUnit = 0;
    GetFlowlbPerhr(1, inletDensity, static_cast<std::int16_t>(flowUnit), perUnit);
    const double flow = r.flowLbPerHr / perUnit;
    const std::string flowName = kFlowUnits[static_cast<std::size_t>(flowUnit)];
    const double inletP = absolute(r.inletPsia), outletP = absolute(r.outletPsia);
    const double total = pressure.DifferenceFromSi(r.totalPsi), elevation = pressure.DifferenceFromSi(r.elevationPsi);
    const double incompressible = pressure.DifferenceFromSi(r.incompressiblePsi);
    text << "Flow, " << flowName << ": " << Shown(flow) << "\n"
         << "Inlet Pressure: " << Shown(inletP) << " " << pressure.name() << "\n"
         << "Outlet Pressure: " << Shown(outletP) << " " << pressure.name() << "\n"
         << "Velocity, " << kVelocityUnits[static_cast<std::size_t>(velocityUnit)] << ": "
         << Shown(velocity(r.inletVelocity)) << " at the inlet, " << Shown(velocity(r.outletVelocity))
         << " at the outlet\n"
         << "Reynolds No.: " << Shown(r.reynolds) << "\n"
         << "Friction Factor: " << Shown(r.friction) << "\n";
    AddParts(out, text, r.parts, lengthShown, length, pressure);
    text << "Elevation, " << Shown(riseShown) << " " << length.name() << ": " << Shown(elevation) << " "
         << DropName(pressure) << "\n"
         << "Total Pressure Drop: " << Shown(total) << " " << DropName(pressure) << " (isothermal gas)\n"
         << "Incompressible estimate: " << Shown(incompressible) << " " << DropName(pressure) << ", "
         << (r.incompressibleWithin10Percent ? "within" : "not within") << " 10 % of it\n";
    out.json["flow"] = flow;
    out.json["flow_unit"] = flowName;
    out.json["inlet_pressure"] = inletP;
    out.json["outlet_pressure"] = outletP;
    out.json["choked_outlet_pressure"] = absolute(r.chokedOutletPsia);
    out.json["inlet_velocity"] = velocity(r.inletVelocity);
    out.json["outlet_velocity"] = velocity(r.outletVelocity);
    out.json["reynolds"] = r.reynolds;
    out.json["friction_factor"] = r.friction;
    out.json["elevation"] = elevation;
    out.json["total"] = total;
    out.json["incompressible"] = incompressible;
    out.json["incompressible_within_10_percent"] = r.incompressibleWithin10Percent;
    out.json["pressure_unit"] = pressure.name();
    out.json["drop_unit"] = DropName(pressure);
    return finish({a.length, Shown(flow), Shown(inletP), Shown(outletP), Shown(elevation), Shown(total),
                   Shown(incompressible)});
}

const std::vector<std::string> kLiquidHeader{"length", "flow", "straight_pipe", "fittings", "elevation", "total"};
const std::vector<std::string> kGasHeader{"length",    "flow",  "inlet_pressure", "outlet_pressure",
                                          "elevation", "total", "incompressible"};

std::string* Column(LineArgs& a, const std::string& name) {
    const std::pair<const char*, std::string LineArgs::*> columns[] = {
        {"size", &LineArgs::size},
        {"schedule", &LineArgs::schedule},
        {"id", &LineArgs::id},
        {"flow", &LineArgs::flow},
        {"density", &LineArgs::density},
        {"viscosity", &LineArgs::viscosity},
        {"roughness", &LineArgs::roughness},
        {"material", &LineArgs::material},
        {"length", &LineArgs::length},
        {"elevation", &LineArgs::elevation},
        {"fittings", &LineArgs::fittingList},
        {"molecular-weight", &LineArgs::molecularWeight},
        {"temperature", &LineArgs::temperature},
        {"inlet-pressure", &LineArgs::inletPressure},
        {"outlet-pressure", &LineArgs::outletPressure},
        {"z", &LineArgs::z},
        {"id-unit", &LineArgs::idUnit},
        {"flow-unit", &LineArgs::flowUnit},
        {"density-unit", &LineArgs::densityUnit},
        {"viscosity-unit", &LineArgs::viscosityUnit},
        {"velocity-unit", &LineArgs::velocityUnit},
        {"length-unit", &LineArgs::lengthUnit},
        {"pressure-unit", &LineArgs::pressureUnit},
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

void RunPipes(const std::string& schedule) {
    nlohmann::ordered_json all = nlohmann::ordered_json::array();
    std::ostringstream text;
    const Line::Schedule* only = nullptr;
    if (!schedule.empty()) {
        only = Line::FindSchedule(schedule);
        if (!only) throw UsageError(Line::FindPipe("1", schedule).error);
    }
    for (const Line::Schedule* s : Line::Schedules()) {
        if (only && s != only) continue;
        text << "Schedule " << s->name << " (" << s->standard << "): size in, outside mm, wall mm, inside mm, inside in\n";
        for (const Line::PipeRow& row : s->rows) {
            const double inside = row.outsideMm - 2 * row.wallMm;
            text << "  " << std::left << std::setw(7) << Line::SizeText(row.nominal) << Shown(row.outsideMm) << "\t"
                 << Shown(row.wallMm) << "\t" << Shown(inside) << "\t" << Shown(inside / Definitions::kMmPerInch)
                 << "\n";
            all.push_back({{"schedule", s->name},
                           {"standard", s->standard},
                           {"size", Line::SizeText(row.nominal)},
                           {"nominal_in", row.nominal},
                           {"outside_mm", row.outsideMm},
                           {"wall_mm", row.wallMm},
                           {"inside_mm", inside}});
        }
    }
    if (JsonWanted()) return PrintJson({{"pipes", all}});
    std::cout << text.str();
}

void RunFittings() {
    nlohmann::ordered_json all = nlohmann::ordered_json::array();
    std::ostringstream text;
    text << "3-K method (Darby, 1999): K = K1/Re + Ki (1 + Kd / D^0.3), D the nominal size in inches\n";
    for (const Line::Fitting& f : Line::ThreeK()) {
        text << "  " << std::left << std::setw(31) << f.name << "K1 " << std::setw(6) << Shown(f.k1) << "Ki "
             << std::setw(7) << Shown(f.ki) << "Kd " << std::setw(5) << Shown(f.kd) << f.description << "\n";
        all.push_back({{"name", f.name}, {"description", f.description}, {"k1", f.k1}, {"ki", f.ki}, {"kd", f.kd}});
    }
    text << "Also:\n"
            "  entrance                       K 0.5 (square-edged, from a vessel)\n"
            "  exit                           K 1.0 (into a vessel)\n"
            "  sudden contraction R           into a pipe R times the line's inside diameter (Hooper, 1988)\n"
            "  sudden expansion R             into a pipe 1/R times the line's inside diameter (Hooper, 1988)\n"
            "Give a count after a colon: --fitting \"90 elbow:4\".\n";
    for (const char* name : {"entrance", "exit", "sudden contraction", "sudden expansion"})
        all.push_back({{"name", name}});
    if (JsonWanted()) return PrintJson({{"fittings", all}});
    std::cout << text.str();
}
}  // namespace

void AddLineCommands(CLI::App& app) {
    auto a = std::make_shared<LineArgs>();
    CLI::App* c = app.add_subcommand("line", "A whole line: straight pipe, fittings and valves, elevation; liquid or gas");
    c->add_option("--size", a->size, "Nominal pipe size: 2, 1-1/2, 3/4 ... (see 'zel pipes')");
    c->add_option("--schedule", a->schedule, "Pipe schedule: 40 (default), 80, STD, XS, 10S ...");
    c->add_option("--id", a->id, "Inside diameter, instead of --size and --schedule");
    c->add_option("--id-unit", a->idUnit, "inches or millimeters (default inches)");
    c->add_option("--flow", a->flow, "Flow (for a gas, a volume flow is at the inlet)");
    c->add_option("--flow-unit", a->flowUnit, "As zel pdrop: lb/hr (default), kg/hr, gal(US)/min, m3/hr ...");
    c->add_option("--density", a->density, "Liquid density");
    c->add_option("--density-unit", a->densityUnit, "lb/cft (default), lb/gal(US), kg/m3, gm/cm3");
    c->add_option("--viscosity", a->viscosity, "Viscosity");
    c->add_option("--viscosity-unit", a->viscosityUnit, "As zel pdrop: Centipoises (default), Centistokes ...");
    c->add_option("--material", a->material, "As zel pdrop: Drawn Tubing (default), Commercial Pipe ...");
    c->add_option("--roughness", a->roughness, "Absolute roughness in feet (a user-defined material)");
    c->add_option("--length", a->length, "Length of the line");
    c->add_option("--elevation", a->elevation, "Rise from inlet to outlet (negative for a fall; default 0)");
    c->add_option("--length-unit", a->lengthUnit, "For --length and --elevation: ft (default), m ...");
    c->add_option("--fitting", a->fittings, "A fitting and its count, as \"90 elbow:4\" (repeat; see 'zel fittings')");
    c->add_option("--velocity-unit", a->velocityUnit, "ft/s or m/s (default ft/s)");
    c->add_option("--pressure-unit", a->pressureUnit,
                  "For the drops and a gas's pressures: psi (default), kPa, bar, psig ... (gauge: 1 atm)");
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
        "the inlet density beside it. A flow the line cannot pass (choked) is an error.\n"
        "Pipes: ASME B36.10M and B36.19M. Fittings: Darby's 3-K method; entrance, exit, sudden contraction and\n"
        "expansion (Hooper).");
    c->callback([a] { RunLine(*a); });

    auto schedule = std::make_shared<std::string>();
    CLI::App* p = app.add_subcommand("pipes", "List the pipe sizes and schedules zel line knows");
    p->add_option("--schedule", *schedule, "Only this schedule");
    RefuseEmptyValues(*p);
    AddJsonFlag(*p);
    p->callback([schedule] { RunPipes(*schedule); });

    CLI::App* f = app.add_subcommand("fittings", "List the fittings and valves zel line knows");
    AddJsonFlag(*f);
    f->callback([] { RunFittings(); });
}

}  // namespace zelcli
