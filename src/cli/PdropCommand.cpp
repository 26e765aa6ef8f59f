// zel pdrop: the Pressure Drop page's calculation pass, driven through its page model.
#include <iostream>
#include <memory>
#include <optional>

#include "cli/BatchInput.h"
#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "cli/PageFlowOptions.h"
#include "cli/UnitOptions.h"
#include "engine/numeric/NumberText.h"
#include "engine/pressuredrop/PressureDrop.h"
#include "engine/pressuredrop/PressureDropInputs.h"
#include "engine/pressuredrop/PressureDropPageModel.h"

namespace zelcli {
namespace {
using Box = PressureDropPageModel::Box;
using List = PressureDropPageModel::List;

// The shared flow options plus the batch file name and the pressure-drop unit, whose default is
// the page's unit word "psi/100 ft".
struct PdropArgs : PageFlowOptions {
    std::string input, pdropUnit = "psi/100 ft";
};

// Checks the four required values, sets the page's unit lists and material, types the values in,
// and reads the four result labels back as JSON, a CSV row, a tab-separated line and text.
Answer Calculate(const PdropArgs& a) {
    using namespace PressureDrop;
    // Emptiness is checked for all four before any is parsed, so a missing value is reported as
    // required, the first empty one in this order winning.
    for (auto [value, name] :
         {std::pair{&a.id, "--id"}, {&a.flow, "--flow"}, {&a.density, "--density"}, {&a.viscosity, "--viscosity"}})
        if (value->empty()) throw UsageError(std::string(name) + " is required");
    const double id = RequireNumber(a.id, "--id");
    const double flow = RequireNumber(a.flow, "--flow");
    const double density = RequireNumber(a.density, "--density");
    const double viscosity = RequireNumber(a.viscosity, "--viscosity");
    // The engine refuses out-of-range numbers before any page is built.
    if (const zel::Refusal r = FlowInputsRefusal(id, flow, density, viscosity)) throw Refused(r);
    // MaterialItem turns the material name and roughness into the page's list index; kUserDefined
    // is the one index whose roughness is typed into its box.
    const int material = MaterialItem(a.material, a.roughness);

    MessageIsErrorHost host;
    PressureDropPageModel page(host, '.');
    page.Startup();
    // Each list's unit comes from the word given for it, read with the command line's spellings;
    // the pressure-drop unit is PdropArgs's own field, the rest are PageFlowOptions'. Units and
    // material are all chosen before any value is typed.
    for (const auto& [list, name] : {std::pair{List::PipeId, &a.idUnit}, {List::Flow, &a.flowUnit},
                                     {List::Density, &a.densityUnit}, {List::Viscosity, &a.viscosityUnit},
                                     {List::Velocity, &a.velocityUnit}, {List::PressureDrop, &a.pdropUnit}})
        page.Select(list, Chosen(UnitFromWord(list, *name, OptionSpelling())));
    page.Select(List::Material, material);
    if (material == kUserDefined) page.Type(Box::Roughness, a.roughness);
    // Only the typing runs inside Trapping, the steps in which the page runs its pass.
    Trapping([&] {
        // The diameter first: typed later, the pass would ask for it.
        page.Type(Box::PipeId, a.id);
        page.Type(Box::Flow, a.flow);
        page.Type(Box::Density, a.density);
        page.Type(Box::Viscosity, a.viscosity);
        return 0;
    });
    Answer out;
    // References to the page's labels, read after the last value is typed; each holds the text the
    // page shows, which need not be a number.
    const std::string& v = page.lblVelocityVal();
    const std::string& dp = page.lblPressDropValue();
    const std::string& re = page.lblReNoVal();
    const std::string& f = page.lblFricFacVal();
    // Each result appears twice: as shown, and through NumberOrNull as a number, or null where the
    // label is a text.
    out.json = {{"velocity", v},
                {"pressure_drop", dp},
                {"reynolds", re},
                {"friction_factor", f},
                {"velocity_value", NumberOrNull(v)},
                {"pressure_drop_value", NumberOrNull(dp)},
                {"reynolds_value", NumberOrNull(re)},
                {"friction_factor_value", NumberOrNull(f)}};
    // The CSV row echoes the four inputs as typed, then the four results, in kCsvHeader's order.
    out.csv = {a.id, a.flow, a.density, a.viscosity, v, dp, re, f};
    out.line = v + "\t" + dp + "\t" + re + "\t" + f;
    // The unit names in the text come from the page's list texts, the units actually selected.
    out.text = "Velocity, " + page.list(List::Velocity).text + ": " + v + "\n" + "Pressure Drop, " +
               page.list(List::PressureDrop).text + ": " + dp + "\n" + "Reynolds No.: " + re + "\n" +
               "Friction Factor: " + f + "\n";
    return out;
}

// The CSV output's columns, in out.csv's order: four inputs, then four results.
const std::vector<std::string> kCsvHeader{"id",       "flow",          "density",  "viscosity",
                                          "velocity", "pressure_drop", "reynolds", "friction_factor"};

// The columns a batch file may have: the options' names without their dashes.
std::string* Column(PdropArgs& a, const std::string& name) {
    // The shared flow columns first; only a name they do not cover falls through to pdrop-unit.
    if (std::string* option = PageFlowColumn(a, name)) return option;
    const std::pair<const char*, std::string PdropArgs::*> columns[] = {{"pdrop-unit", &PdropArgs::pdropUnit}};
    return OptionColumn(a, name, columns);
}

void RunPdrop(const PdropArgs& a) {
    // Without --input, one answer from the options alone.
    if (a.input.empty()) return PrintAnswer(Calculate(a), kCsvHeader);
    // With --input, each row's header columns fill their fields through Column, the command line's
    // options fill the rest, and each row is answered by Calculate.
    RunOptionColumns<PdropArgs>(a, a.input, Column,
                                "id, flow, density, viscosity, roughness, material and the unit options without their "
                                "dashes (flow-unit ...)",
                                kCsvHeader, Calculate);
}
}  // namespace

void AddPdropCommand(CLI::App& app) {
    // Shared with the callback, which runs after parsing, so the fields the options write into
    // outlive this function.
    auto a = std::make_shared<PdropArgs>();
    CLI::App* c = app.add_subcommand("pdrop", "Single-phase line pressure drop, as the Pressure Drop page computes it");
    AddPageFlowOptions(*c, *a);
    AddVelocityUnitOption(*c, *a);
    c->add_option("--pdrop-unit", a->pdropUnit, "psi/100 ft, kPa/100 m or (kg/cm2)/100 m (default psi/100 ft)");
    c->add_option("--input", a->input,
                  "A CSV file (- for standard input) whose header names the options (id,flow,density,viscosity,...); "
                  "one answer a row, options given here fill the missing columns");
    RefuseEmptyValues(*c);
    AddJsonFlag(*c);
    AddCsvFlag(*c);
    c->footer(
        "--id, --flow, --density and --viscosity are required, on the command line or as columns of --input.\n"
        "JSON: velocity, pressure_drop, reynolds, friction_factor (the shown texts) and the same with _value as\n"
        "numbers (null where the page shows a text such as 'Out of range').");
    // The callback runs only once parsing has filled *a.
    c->callback([a] { RunPdrop(*a); });
}

}  // namespace zelcli
