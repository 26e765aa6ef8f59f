// zel units and zel convert: the unit catalogue and the Units page's conversion.
#include <iostream>
#include <memory>

#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "engine/units/UConCalcs.h"
#include "engine/units/UnitsPageModel.h"

namespace zelcli {
namespace {

std::vector<std::string> PropertyNames() {
    std::vector<std::string> names;
    for (std::int16_t p = 0; p < UConCalcs::kPropertyCount; ++p) names.push_back(UConCalcs::GetPropertyName(p));
    return names;
}

std::vector<std::string> UnitNames(std::int16_t property) {
    std::vector<std::string> names;
    for (std::int16_t i = 0; i < UConCalcs::UnitCount(property); ++i)
        names.push_back(UConCalcs::UnitsName(property, i));
    return names;
}

std::int16_t RequireProperty(const std::string& name) {
    if (int p = IndexOf(PropertyNames(), name); p >= 0) return static_cast<std::int16_t>(p);
    throw UsageError("unknown property '" + name + "'; accepted: " + Join(PropertyNames()));
}

std::int16_t RequireUnit(std::int16_t property, const std::string& name) {
    std::int16_t index = UConCalcs::UnitsIndex(property, name);
    if (index < 0)
        throw UsageError("'" + name + "' is not a unit of " + UConCalcs::GetPropertyName(property) +
                         "; accepted: " + Join(UnitNames(property)));
    return index;
}

struct ConvertArgs {
    std::string value, from, to, property;
};

void RunConvert(const ConvertArgs& a) {
    double checked = RequireNumber(a.value, "VALUE");
    (void)checked;  // the page reads the text itself; the check only refuses what it would not convert
    std::int16_t property = -1;
    if (!a.property.empty()) {
        property = RequireProperty(a.property);
        RequireUnit(property, a.from);
    } else {
        for (std::int16_t p = 0; p < UConCalcs::kPropertyCount && property < 0; ++p)
            if (UConCalcs::UnitsIndex(p, a.from) >= 0) property = p;
        if (property < 0) throw UsageError("'" + a.from + "' is not a unit of any property; see 'zel units PROPERTY'");
    }
    std::int16_t from = RequireUnit(property, a.from);
    std::int16_t to = RequireUnit(property, a.to);

    MessageIsErrorHost host;
    UnitsPageModel page(host, '.');
    page.PopulateUCProperties();
    page.SelectProperty(property);
    page.OpenUnitList(0);
    page.SelectUnit(0, from);
    page.SelectUnit(1, to);
    page.SetInValueText(Unmark(a.value));

    if (JsonWanted())
        PrintJson({{"property", UConCalcs::GetPropertyName(property)},
                   {"from", UConCalcs::UnitsName(property, from)},
                   {"to", UConCalcs::UnitsName(property, to)},
                   {"result", page.outValue()}});
    else
        std::cout << page.outValue() << "\n";
}

}  // namespace

void AddUnitsCommands(CLI::App& app) {
    auto unitsProperty = std::make_shared<std::string>();
    CLI::App* units = app.add_subcommand("units", "List the properties, or the units of one property");
    units->add_option("PROPERTY", *unitsProperty, "A property name, letter case ignored");
    AddJsonFlag(*units);
    units->callback([unitsProperty] {
        if (unitsProperty->empty()) {
            if (JsonWanted()) return PrintJson({{"properties", PropertyNames()}});
            for (const auto& n : PropertyNames()) std::cout << n << "\n";
            return;
        }
        std::int16_t p = RequireProperty(Unmark(*unitsProperty));
        if (JsonWanted()) return PrintJson({{"property", UConCalcs::GetPropertyName(p)}, {"units", UnitNames(p)}});
        for (const auto& n : UnitNames(p)) std::cout << n << "\n";
    });

    auto args = std::make_shared<ConvertArgs>();
    CLI::App* convert = app.add_subcommand("convert", "Convert a value between two units, as the Units page does");
    convert->add_option("VALUE", args->value, "The number to convert (negative values as they are: -40)")->required();
    convert->add_option("FROM", args->from, "The unit of the value: a display name or an alias, case ignored")
        ->required();
    convert->add_option("TO", args->to, "The wanted unit, of the same property")->required();
    convert->add_option("--property", args->property, "The property, when FROM alone would pick another");
    AddJsonFlag(*convert);
    convert->callback([args] { RunConvert(*args); });
}

}  // namespace zelcli
