// zel pdrop: the Pressure Drop page's calculation pass, driven through its page model.
#include <iostream>
#include <memory>
#include <optional>

#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "engine/pressuredrop/PressureDrop.h"
#include "engine/pressuredrop/PressureDropPageModel.h"

namespace zelcli {
namespace {
using Box = PressureDropPageModel::Box;
using List = PressureDropPageModel::List;

struct PdropArgs {
    std::string id, flow, density, viscosity, roughness, material;
    std::string idUnit = "inches", flowUnit = "lb/hr", densityUnit = "lb/cft", viscosityUnit = "Centipoises";
    std::string velocityUnit = "ft/s", pdropUnit = "psi/100 ft";
};

template <std::size_t N>
int Item(const std::array<std::string, N>& items, const std::string& name, const std::string& what) {
    if (int i = IndexOf(items, name); i >= 0) return i;
    throw UsageError("unknown " + what + " '" + name + "'; accepted: " + Join({items.begin(), items.end()}));
}

void RunPdrop(const PdropArgs& a) {
    using namespace PressureDrop;
    const double id = RequireNumber(a.id, "--id");
    const double flow = RequireNumber(a.flow, "--flow");
    const double density = RequireNumber(a.density, "--density");
    const double viscosity = RequireNumber(a.viscosity, "--viscosity");
    if (id <= 0) throw UsageError("--id must be above 0");
    if (flow <= 0) throw UsageError("--flow must be above 0");
    if (density <= 0) throw UsageError("--density must be above 0");
    if (viscosity <= 0) throw UsageError("--viscosity must be above 0");
    if (!a.roughness.empty() && RequireNumber(a.roughness, "--roughness") < 0)
        throw UsageError("--roughness must not be below 0");

    const int material =
        a.material.empty() ? (a.roughness.empty() ? 0 : kUserDefined) : Item(kMaterials, a.material, "material");
    if (material == kUserDefined && a.roughness.empty())
        throw UsageError("--material \"User Defined\" needs --roughness (in feet)");
    if (material != kUserDefined && !a.roughness.empty())
        throw UsageError("--roughness goes with no --material or with --material \"User Defined\"");

    MessageIsErrorHost host;
    PressureDropPageModel page(host, '.');
    page.Startup();
    page.Select(List::PipeId, Item(kPipeIdUnits, a.idUnit, "--id-unit"));
    page.Select(List::Flow, Item(kFlowUnits, a.flowUnit, "--flow-unit"));
    page.Select(List::Density, Item(kDensityUnits, a.densityUnit, "--density-unit"));
    page.Select(List::Viscosity, Item(kViscosityUnits, a.viscosityUnit, "--viscosity-unit"));
    page.Select(List::Velocity, Item(kVelocityUnits, a.velocityUnit, "--velocity-unit"));
    page.Select(List::PressureDrop, Item(kPressureDropUnits, a.pdropUnit, "--pdrop-unit"));
    page.Select(List::Material, material);
    if (material == kUserDefined) page.Type(Box::Roughness, Unmark(a.roughness));
    // The diameter first: typed later, the pass would ask for it.
    page.Type(Box::PipeId, Unmark(a.id));
    page.Type(Box::Flow, Unmark(a.flow));
    page.Type(Box::Density, Unmark(a.density));
    page.Type(Box::Viscosity, Unmark(a.viscosity));

    if (JsonWanted()) {
        PrintJson({{"velocity", page.lblVelocityVal()},
                   {"pressure_drop", page.lblPressDropValue()},
                   {"reynolds", page.lblReNoVal()},
                   {"friction_factor", page.lblFricFacVal()}});
        return;
    }
    std::cout << "Velocity, " << page.list(List::Velocity).text << ": " << page.lblVelocityVal() << "\n"
              << "Pressure Drop, " << page.list(List::PressureDrop).text << ": " << page.lblPressDropValue() << "\n"
              << "Reynolds No.: " << page.lblReNoVal() << "\n"
              << "Friction Factor: " << page.lblFricFacVal() << "\n";
}
}  // namespace

void AddPdropCommand(CLI::App& app) {
    auto a = std::make_shared<PdropArgs>();
    CLI::App* c = app.add_subcommand("pdrop", "Single-phase line pressure drop, as the Pressure Drop page computes it");
    c->add_option("--id", a->id, "Pipe inside diameter")->required();
    c->add_option("--id-unit", a->idUnit, "inches or millimeters (default inches)");
    c->add_option("--flow", a->flow, "Flow")->required();
    c->add_option(
        "--flow-unit", a->flowUnit,
        "lb/hr, kg/hr, cft/min, cft/sec, m3/hr, liters/sec, gal(US)/min, gal(US)/hr, bbl(42)/day, bbl(42)/hr");
    c->add_option("--density", a->density, "Density")->required();
    c->add_option("--density-unit", a->densityUnit, "lb/cft, lb/gal(US), kg/m3, gm/cm3");
    c->add_option("--viscosity", a->viscosity, "Viscosity")->required();
    c->add_option("--viscosity-unit", a->viscosityUnit,
                  "Centipoises, lb/sec-ft, lb/hr-ft, lb[force]-sec/sq ft, kg/hr-m, Centistokes, Stokes, sq ft/hr, sq "
                  "ft/sec, sq m/hr, sq cm/sec");
    c->add_option("--material", a->material,
                  "Drawn Tubing (default), Commercial Pipe, Asphalted Cast Iron, Galvanized Iron, Cast Iron, Wood "
                  "Stave, Concrete, Riveted Steel, User Defined");
    c->add_option("--roughness", a->roughness, "Absolute roughness in feet (a user-defined material)");
    c->add_option("--velocity-unit", a->velocityUnit, "ft/s or m/s (default ft/s)");
    c->add_option("--pdrop-unit", a->pdropUnit, "psi/100 ft, kPa/100 m or (kg/cm2)/100 m (default psi/100 ft)");
    AddJsonFlag(*c);
    c->callback([a] { RunPdrop(*a); });
}

}  // namespace zelcli
