// zel units and zel convert: the unit catalogue and the Units page's conversion.
#include <iostream>
#include <memory>

#include "cli/BatchInput.h"
#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "cli/UnitSymbols.h"
#include "engine/numeric/NumberText.h"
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
    throw UnknownName("unknown property '" + name + "'", name, PropertyNames(), "; accepted: " + Join(PropertyNames()));
}

std::int16_t RequireUnit(std::int16_t property, const std::string& name) {
    const UnitRef r = FindUnit(name, property);
    if (r.unit < 0)
        throw UnknownName("'" + name + "' is not a unit of " + UConCalcs::GetPropertyName(property), name,
                          AllUnitNames(), " (see 'zel units " + Lower(UConCalcs::GetPropertyName(property)) + "')");
    return r.unit;
}

struct ConvertArgs {
    std::string value, from, to, property, input;
};

// The Units page set up for one pair of units; each value is typed into its box as a user would.
class Converter {
public:
    explicit Converter(const ConvertArgs& a) : page_(host_, '.') {
        if (!a.property.empty()) {
            property_ = RequireProperty(a.property);
        } else {
            property_ = FindUnit(a.from).property;
            if (property_ < 0)
                throw UnknownName("'" + a.from + "' is not a unit of any property", a.from, AllUnitNames());
        }
        from_ = RequireUnit(property_, a.from);
        to_ = RequireUnit(property_, a.to);
        page_.PopulateUCProperties();
        page_.SelectProperty(property_);
        page_.OpenUnitList(0);
        page_.SelectUnit(0, from_);
        page_.SelectUnit(1, to_);
    }

    static std::vector<std::string> CsvHeader() { return {"value", "from", "to", "result"}; }

    Answer Convert(const std::string& valueText) {
        const std::string value(zel::Trim(valueText));
        // The page reads the text itself. What it would not convert (a message, or nothing shown for "." or "-")
        // is refused in zel's words; a number is read once by the page alone, which a long batch notices.
        std::string result;
        try {
            result = Trapping([&] {
                page_.SetInValueText(value);
                return page_.outValue();
            });
        } catch (const UsageError&) {
            RequireNumber(value, "VALUE");
            throw;
        }
        if (result.empty()) RequireNumber(value, "VALUE");
        Answer a;
        a.line = result;
        // Only what the chosen format prints: a batch of many values pays for nothing else.
        if (JsonWanted()) {
            a.json = {{"property", UConCalcs::GetPropertyName(property_)},
                      {"from", UConCalcs::UnitsName(property_, from_)},
                      {"to", UConCalcs::UnitsName(property_, to_)},
                      {"result", result},
                      {"value", NumberOrNull(value)},
                      {"result_value", NumberOrNull(result)}};
        } else if (CsvWanted()) {
            a.csv = {value, UConCalcs::UnitsName(property_, from_), UConCalcs::UnitsName(property_, to_), result};
        } else {
            a.text = result + "\n";
        }
        return a;
    }

private:
    MessageIsErrorHost host_;
    UnitsPageModel page_;
    std::int16_t property_ = -1, from_ = -1, to_ = -1;
};

void RunConvert(const ConvertArgs& a) {
    Converter converter(a);
    if (a.value == "-" || !a.input.empty()) {
        std::unique_ptr<std::istream> file;
        LineReader lines(InputStream(a.input, file), InputName(a.input));
        Worsen(RunBatch(lines,
                        {Converter::CsvHeader(), [&](const std::string& line) { return converter.Convert(line); }}));
        return;
    }
    PrintAnswer(converter.Convert(a.value), Converter::CsvHeader());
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
        std::int16_t p = RequireProperty(*unitsProperty);
        if (JsonWanted()) {
            nlohmann::ordered_json names = nlohmann::ordered_json::array();
            for (std::int16_t u = 0; u < UConCalcs::UnitCount(p); ++u) {
                const auto& accepted = UConCalcs::AcceptedNames(p, u);
                names.push_back({{"name", accepted.front()},
                                 {"aliases", std::vector<std::string>(accepted.begin() + 1, accepted.end())},
                                 {"symbols", SymbolsOf(p, u)}});
            }
            return PrintJson({{"property", UConCalcs::GetPropertyName(p)}, {"units", UnitNames(p)}, {"names", names}});
        }
        // Each unit with the other names zel takes for it: the pages' aliases, then the symbols.
        for (std::int16_t u = 0; u < UConCalcs::UnitCount(p); ++u) {
            const auto& accepted = UConCalcs::AcceptedNames(p, u);
            std::vector<std::string> others(accepted.begin() + 1, accepted.end());
            for (const std::string& sym : SymbolsOf(p, u))
                if (IndexOf(accepted, sym) < 0) others.push_back(sym);
            std::cout << accepted.front() << (others.empty() ? "" : "  (" + Join(others) + ")") << "\n";
        }
    });

    auto args = std::make_shared<ConvertArgs>();
    CLI::App* convert = app.add_subcommand("convert", "Convert a value between two units, as the Units page does");
    convert
        ->add_option("VALUE", args->value,
                     "The number to convert (negative values as they are: -40); - reads one value a line from "
                     "standard input")
        ->required();
    convert->add_option("FROM", args->from, "The unit of the value: a display name or an alias, case ignored")
        ->required();
    convert->add_option("TO", args->to, "The wanted unit, of the same property")->required();
    convert->add_option("--property", args->property, "The property, when FROM alone would pick another");
    convert->add_option("--input", args->input, "Read the values from this file, one a line (VALUE is then -)");
    RefuseEmptyValues(*convert);
    AddJsonFlag(*convert);
    AddCsvFlag(*convert);
    convert->footer(
        "Units: display names, aliases and symbols (psi, bar, cP, gpm, kg, BTU, degF ...); see 'zel units PROPERTY'.\n"
        "JSON: property, from, to, result (the shown text), value and result_value (numbers; null if not a number).\n"
        "Batch: zel convert - in ft < values.txt   (one answer a line; a refused line gives an empty line)");
    convert->callback([args] { RunConvert(*args); });
}

}  // namespace zelcli
