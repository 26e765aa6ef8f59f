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
#include "engine/line/LineRequest.h"
#include "engine/numeric/NameText.h"
#include "engine/pressuredrop/PressureDrop.h"
#include "engine/pressuredrop/PressureDropInputs.h"

namespace zelcli {
namespace {

// The options of zel line laid over the Pressure Drop page's flow options. Every value stays the
// text as typed, so converting and refusing are left to the engine. The same struct is filled once
// by CLI11, or, with --input, field by field from a batch row through Column. Its units start as
// ft, psi and F.
struct LineArgs : PageFlowOptions {
    std::string size, schedule, length, elevation, input;
    std::string lengthUnit = "ft", pressureUnit = "psi", temperatureUnit = "F";
    std::vector<std::string> fittings;
    std::string fittingList;  // a batch column: fittings separated by ';'
    // Decides three things: whether the engine takes the compressible path, whether Gas or Liquid
    // words the answer, and which CSV header is printed.
    bool gas = false;
    std::string molecularWeight, temperature, inletPressure, outletPressure, z, atm;
};

// Every figure in the text and CSV passes through here at the engine's shown digits, while the
// JSON keeps the full doubles.
std::string Shown(double v) { return Vocabulary::ExactText(v, Line::kShownDigits); }

// The line's inputs as the engine takes them: the options' texts, and the fittings of --fitting and of a batch's
// column (separated by ';').
Line::Request RequestOf(const LineArgs& a) {
    Line::Request q;
    q.size = a.size, q.schedule = a.schedule, q.id = a.id, q.flow = a.flow, q.density = a.density;
    q.viscosity = a.viscosity, q.length = a.length, q.elevation = a.elevation, q.material = a.material;
    q.roughness = a.roughness, q.fittings = a.fittings;
    // The batch column's fittings are added after those of --fitting, so a row's list adds to the
    // repeated options and does not replace them. An item is skipped only when its trimmed text is
    // empty, as after a trailing ';' or between ";;". The others are passed on as split, so "90
    // elbow:2; ;gate valve" gives two items.
    std::stringstream list(a.fittingList);
    for (std::string item; std::getline(list, item, ';');)
        if (!zel::Trim(item).empty()) q.fittings.push_back(item);
    q.idUnit = a.idUnit, q.flowUnit = a.flowUnit, q.densityUnit = a.densityUnit, q.viscosityUnit = a.viscosityUnit;
    q.velocityUnit = a.velocityUnit, q.lengthUnit = a.lengthUnit, q.pressureUnit = a.pressureUnit;
    q.temperatureUnit = a.temperatureUnit, q.atm = a.atm, q.gas = a.gas;
    q.molecularWeight = a.molecularWeight, q.temperature = a.temperature, q.inletPressure = a.inletPressure;
    q.outletPressure = a.outletPressure, q.z = a.z;
    return q;
}

// Where a listing of the names the engine did not know would help, the command that lists them.
std::string ListingHint(const Line::NoLine& why) {
    // Only the GasFlows hint begins with ": " instead of " (", because LineWords splices it inside
    // the refusal's closing parenthesis rather than after it.
    switch (why.listing) {
        case Line::NoLine::Listing::None: break;
        case Line::NoLine::Listing::Pipes: return " (see 'zel pipes')";
        case Line::NoLine::Listing::Fittings: return " (see 'zel fittings')";
        case Line::NoLine::Listing::Units:
            // The quantity's name is lowered so the pointer reads as a runnable 'zel units
            // <quantity> --all' command.
            return " (see 'zel units " + zel::Lower(Vocabulary::QuantityName(why.listed)) + " --all')";
        case Line::NoLine::Listing::GasFlows: return ": see 'zel units \"standard gas flow\" --all'";
    }
    // Reached for None, and for any value the switch does not name.
    return "";
}

// The refusal in zel's words, with the listing's pointer at its end (inside its closing parenthesis, where the
// sentence ends with one that says what the listing lists).
std::string LineWords(const Line::NoLine& why) {
    // OptionSpelling lets the engine name options as this command spells them, such as
    // --flow-unit.
    const std::string words = Line::Words(why, OptionSpelling()), hint = ListingHint(why);
    // Only a GasFlows refusal ending in ')' has the hint put before that parenthesis, so "... (a
    // standard flow)" becomes "... (a standard flow: see ...)". Any other refusal, or a GasFlows
    // one without the closing ')', just gets the hint appended.
    if (why.listing == Line::NoLine::Listing::GasFlows && words.ends_with(')'))
        return words.substr(0, words.size() - 1) + hint + ")";
    return words + hint;
}

// The pipe, then each part with its resistance and its drop, in the pressure unit asked for.
void AddParts(Answer& out, std::ostringstream& text, const Line::Answer& r) {
    // The JSON list is built in step with the text, one entry per part, with count, k and drop as
    // the engine gives them.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const Line::ShownPart& part : r.parts) {
        list.push_back({{"name", part.name}, {"count", part.count}, {"k", part.k}, {"pressure_drop", part.drop}});
        // The straight pipe shows its fL/D in place of a K, and the line's length in the asked
        // unit. Other parts add "x N" and "each" only when their count is above 1, so a count of 1
        // reads just "name (K ...)".
        if (part.kind == Line::Part::Kind::StraightPipe)
            text << "Straight pipe, " << Shown(r.length) << " " << r.lengthUnit << " (fL/D " << Shown(part.k)
                 << "): " << Shown(part.drop) << " " << r.dropUnit << "\n";
        else
            text << part.name << (part.count > 1 ? " x " + std::to_string(part.count) : "") << " (K " << Shown(part.k)
                 << (part.count > 1 ? " each" : "") << "): " << Shown(part.drop) << " " << r.dropUnit << "\n";
    }
    out.json["parts"] = list;
}

// Prints the page's own figures (velocity, Reynolds number, friction, drop per 100 ft), then the
// parts, then elevation and total. `out` comes in by value already holding the pipe fields from
// Calculate, and goes back out completed.
Answer Liquid(const LineArgs& a, const Line::Answer& r, Answer out, std::ostringstream& text) {
    text << "Velocity, " << r.velocityUnit << ": " << Shown(r.velocity) << "\n"
         << "Reynolds No.: " << Shown(r.reynolds) << "\n"
         << "Friction Factor: " << Shown(r.friction) << "\n"
         << "Pressure Drop per 100 ft: " << Shown(r.perHundredFt) << " " << r.dropUnit << "\n";
    out.json["velocity"] = r.velocity;
    out.json["reynolds"] = r.reynolds;
    out.json["friction_factor"] = r.friction;
    out.json["pressure_drop_per_100_ft"] = r.perHundredFt;
    AddParts(out, text, r);
    text << "Elevation, " << Shown(r.rise) << " " << r.lengthUnit << ": " << Shown(r.elevation) << " " << r.dropUnit
         << "\n"
         << "Total Pressure Drop: " << Shown(r.total) << " " << r.dropUnit << "\n";
    out.json["straight_pipe"] = r.straight;
    out.json["fittings"] = r.fittings;
    out.json["elevation"] = r.elevation;
    out.json["total"] = r.total;
    out.json["drop_unit"] = r.dropUnit;
    out.text = text.str();
    // Six cells, in the order of kLiquidHeader. Length and flow echo the option text as typed,
    // unconverted; the four drops are shown figures.
    out.csv = {a.length, a.flow, Shown(r.straight), Shown(r.fittings), Shown(r.elevation), Shown(r.total)};
    // The tab-joined form of the same cells.
    out.line = Join(out.csv, "\t");
    return out;
}

Answer Gas(const LineArgs& a, const Line::Answer& r, Answer out, std::ostringstream& text) {
    text << "Flow, " << r.flowUnit << ": " << Shown(r.flow) << "\n";
    // Only a standard or molar flow adds the line saying what it was taken as and its mass flow in
    // lb/hr.
    if (r.standardFlow) text << "Flow taken as: " << r.flowTakenAs << ", " << Shown(r.massFlowLbPerHr) << " lb/hr\n";
    text << "Inlet Pressure: " << Shown(r.inletPressure) << " " << r.pressureUnit << "\n"
         << "Outlet Pressure: " << Shown(r.outletPressure) << " " << r.pressureUnit << "\n"
         << "Velocity, " << r.velocityUnit << ": " << Shown(r.velocity) << " at the inlet, "
         << Shown(r.outletVelocity) << " at the outlet\n"
         << "Reynolds No.: " << Shown(r.reynolds) << "\n"
         << "Friction Factor: " << Shown(r.friction) << "\n";
    AddParts(out, text, r);
    // The incompressible estimate is printed beside the isothermal total, and the engine's flag
    // says whether it lies within 10 % of it.
    text << "Elevation, " << Shown(r.rise) << " " << r.lengthUnit << ": " << Shown(r.elevation) << " " << r.dropUnit
         << "\n"
         << "Total Pressure Drop: " << Shown(r.total) << " " << r.dropUnit << " (isothermal gas)\n"
         << "Incompressible estimate: " << Shown(r.incompressible) << " " << r.dropUnit << ", "
         << (r.incompressibleWithin10Percent ? "within" : "not within") << " 10 % of it\n";
    out.json["flow"] = r.flow;
    out.json["flow_unit"] = r.flowUnit;
    if (r.standardFlow) {
        out.json["flow_taken_as"] = r.flowTakenAs;
        // The reference state is written only when the engine supplies one, and always in kelvins
        // and pascals, whatever units were asked for.
        if (r.reference) {
            out.json["reference_temperature_K"] = r.reference->kelvins;
            out.json["reference_pressure_Pa"] = r.reference->pascals;
        }
        out.json["mass_flow_lb_per_hr"] = r.massFlowLbPerHr;
    }
    out.json["inlet_pressure"] = r.inletPressure;
    out.json["outlet_pressure"] = r.outletPressure;
    // The choked outlet pressure appears in the JSON only; the text does not show it.
    out.json["choked_outlet_pressure"] = r.chokedOutletPressure;
    out.json["inlet_velocity"] = r.velocity;
    out.json["outlet_velocity"] = r.outletVelocity;
    out.json["reynolds"] = r.reynolds;
    out.json["friction_factor"] = r.friction;
    out.json["elevation"] = r.elevation;
    out.json["total"] = r.total;
    out.json["incompressible"] = r.incompressible;
    out.json["incompressible_within_10_percent"] = r.incompressibleWithin10Percent;
    out.json["pressure_unit"] = r.pressureUnit;
    out.json["drop_unit"] = r.dropUnit;
    out.text = text.str();
    // Seven cells, in the order of kGasHeader. Unlike the liquid row, flow is the engine's figure
    // rather than the typed text; length is still the option text.
    out.csv = {a.length,           Shown(r.flow),  Shown(r.inletPressure),  Shown(r.outletPressure),
               Shown(r.elevation), Shown(r.total), Shown(r.incompressible)};
    out.line = Join(out.csv, "\t");
    return out;
}

// One answer, for a single run or for each batch row. An engine refusal becomes an exception here,
// so the wording helpers below only ever see a solved line.
Answer Calculate(const LineArgs& a) {
    const Line::Answer r = Line::Solve(RequestOf(a), OptionSpelling());
    // A trapped refusal is checked first, so it keeps the engine's own text as a TrappedError.
    // Every other refusal becomes a UsageError worded by LineWords.
    if (r.refused.kind == Line::NoLine::Kind::Trapped) throw TrappedError(r.refused.text);
    if (r.refused) throw UsageError(LineWords(r.refused));
    Answer out;
    std::ostringstream text;
    // With a nominal size above 0 the line reads "<pipe>, inside diameter ... in". Otherwise it
    // reads just "inside diameter ... in".
    text << "Pipe: " << (r.nominal > 0 ? r.pipe + ", inside" : "inside") << " diameter " << Shown(r.insideInches)
         << " in\n";
    out.json["pipe"] = r.pipe;
    out.json["inside_diameter_in"] = r.insideInches;
    // The partial answer is moved into the branch, which adds the rest and returns it.
    return a.gas ? Gas(a, r, std::move(out), text) : Liquid(a, r, std::move(out), text);
}

// Column names of the CSV output. Each must stay aligned with the cells built in Liquid and Gas.
const std::vector<std::string> kLiquidHeader{"length", "flow", "straight_pipe", "fittings", "elevation", "total"};
const std::vector<std::string> kGasHeader{"length",    "flow",  "inlet_pressure", "outlet_pressure",
                                          "elevation", "total", "incompressible"};

// Maps a batch header to the LineArgs field it fills. The page's flow options are tried first,
// then the line's own. The "fittings" header fills fittingList, not the --fitting vector, so
// RequestOf splits it on ';'. A header matching neither is left to OptionColumn.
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
    // gas is not among the columns, so --gas on the command line fixes the header and the
    // equations for every batch row.
    const std::vector<std::string>& header = a.gas ? kGasHeader : kLiquidHeader;
    // Without --input, one answer from the options alone.
    if (a.input.empty()) return PrintAnswer(Calculate(a), header);
    // With --input, RunOptionColumns fills the options per row through Column and calls Calculate.
    // The string passed is the help describing the accepted header names.
    RunOptionColumns<LineArgs>(a, a.input, Column,
                               "the options without their dashes (size, schedule, id, flow, density, viscosity, "
                               "length, elevation, ...) and fittings (separated by ';')",
                               header, Calculate);
}

}  // namespace

void AddLineCommands(CLI::App& app) {
    // The parsed values are written into this shared struct. The callback holds its own copy of
    // the pointer, so the struct outlives this function until parsing is done.
    auto a = std::make_shared<LineArgs>();
    CLI::App* c = app.add_subcommand("line", "A whole line: straight pipe, fittings and valves, elevation; liquid or gas");
    c->add_option("--size", a->size, "Nominal pipe size: 2, 1-1/2, 3/4 ... (see 'zel pipes')");
    c->add_option("--schedule", a->schedule, "Pipe schedule: 40 (default), 80, STD, XS, 10S ...");
    // These options must exist before the get_option calls below, since CLI11 throws for an option
    // it does not have.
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
    // Runs after CLI11 has parsed, so RunLine sees the filled options.
    c->callback([a] { RunLine(*a); });

    // The pipes and fittings listings are registered beside line, since they list the tables it
    // reads.
    AddLineListings(app);
}

}  // namespace zelcli
