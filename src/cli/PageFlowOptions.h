#pragma once
// The Pressure Drop page's inputs as options, declared once for zel pdrop and zel line: the pipe's inside diameter,
// the flow, density and viscosity, each with its unit, the material or roughness, and the velocity unit.
#include <string>

#include <CLI/CLI.hpp>

namespace zelcli {

struct PageFlowOptions {
    std::string id, flow, density, viscosity, roughness, material;
    std::string idUnit = "inches", flowUnit = "lb/hr", densityUnit = "lb/cft", viscosityUnit = "Centipoises";
    std::string velocityUnit = "ft/s";
};

// --id, --id-unit, --flow, --flow-unit, --density, --density-unit, --viscosity, --viscosity-unit, --material and
// --roughness, in that order; --velocity-unit apart, where the command lists it.
void AddPageFlowOptions(CLI::App& command, PageFlowOptions& options);
void AddVelocityUnitOption(CLI::App& command, PageFlowOptions& options);
// The option a batch column names (the option without its dashes: id, flow-unit ...), or nullptr.
std::string* PageFlowColumn(PageFlowOptions& options, const std::string& name);

}  // namespace zelcli
