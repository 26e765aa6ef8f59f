/*
 * Binds the pipe-flow inputs to CLI11 options that write straight into a PageFlowOptions, and maps
 * a batch column's name to the same string field, so a command-line value and a CSV cell land in
 * one place. Defaults come from the struct's initialisers, because CLI11 leaves a field as it is
 * when its option is not given. Every value stays text here; the commands parse it.
 */
#include "cli/PageFlowOptions.h"

#include "cli/BatchInput.h"

namespace zelcli {

void AddPageFlowOptions(CLI::App& c, PageFlowOptions& o) {
    c.add_option("--id", o.id, "Pipe inside diameter");
    c.add_option("--id-unit", o.idUnit, "inches or millimeters (default inches)");
    c.add_option("--flow", o.flow, "Flow");
    c.add_option(
        "--flow-unit", o.flowUnit,
        "lb/hr, kg/hr, cft/min, cft/sec, m3/hr, liters/sec, gal(US)/min, gal(US)/hr, bbl(42)/day, bbl(42)/hr");
    c.add_option("--density", o.density, "Density");
    c.add_option("--density-unit", o.densityUnit, "lb/cft, lb/gal(US), kg/m3, gm/cm3");
    c.add_option("--viscosity", o.viscosity, "Viscosity");
    c.add_option("--viscosity-unit", o.viscosityUnit,
                 "Centipoises, lb/sec-ft, lb/hr-ft, lb[force]-sec/sq ft, kg/hr-m, Centistokes, Stokes, sq ft/hr, sq "
                 "ft/sec, sq m/hr, sq cm/sec");
    c.add_option("--material", o.material,
                 "Drawn Tubing (default), Commercial Pipe, Asphalted Cast Iron, Galvanized Iron, Cast Iron, Wood "
                 "Stave, Concrete, Riveted Steel, User Defined");
    // Roughness is bound for any material, but the help marks it as the user-defined material's
    // value.
    c.add_option("--roughness", o.roughness, "Absolute roughness in feet (a user-defined material)");
}

void AddVelocityUnitOption(CLI::App& c, PageFlowOptions& o) {
    c.add_option("--velocity-unit", o.velocityUnit, "ft/s or m/s (default ft/s)");
}

std::string* PageFlowColumn(PageFlowOptions& o, const std::string& name) {
    // Each column name is the option's name without its two dashes, paired with a pointer to the
    // member it fills, so one table serves any PageFlowOptions or a struct derived from it.
    const std::pair<const char*, std::string PageFlowOptions::*> columns[] = {
        {"id", &PageFlowOptions::id},
        {"flow", &PageFlowOptions::flow},
        {"density", &PageFlowOptions::density},
        {"viscosity", &PageFlowOptions::viscosity},
        {"roughness", &PageFlowOptions::roughness},
        {"material", &PageFlowOptions::material},
        {"id-unit", &PageFlowOptions::idUnit},
        {"flow-unit", &PageFlowOptions::flowUnit},
        {"density-unit", &PageFlowOptions::densityUnit},
        {"viscosity-unit", &PageFlowOptions::viscosityUnit},
        {"velocity-unit", &PageFlowOptions::velocityUnit}};
    // A name missing from the table gets OptionColumn's no-match answer, which the header gives as
    // nullptr.
    return OptionColumn(o, name, columns);
}

}  // namespace zelcli
