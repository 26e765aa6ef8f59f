// zel units and zel convert: the unit catalogue and the Units page's conversion.
#include <cmath>
#include <iostream>
#include <memory>
#include <optional>

#include "cli/BatchInput.h"
#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "cli/UnitOptions.h"
#include "engine/numeric/NameText.h"
#include "engine/numeric/NumberText.h"
#include "engine/units/QuantityGuess.h"
#include "engine/units/UConCalcs.h"
#include "engine/units/UnitExpression.h"
#include "engine/units/UnitsPageModel.h"
#include "engine/units/Vocabulary.h"

namespace zelcli {
namespace {

using Vocabulary::Quantity;

std::vector<std::string> PropertyNames(bool all = false) {
    std::vector<std::string> names;
    for (Quantity q : Vocabulary::kQuantities)
        if (all || Vocabulary::InCatalogue(q)) names.push_back(Vocabulary::QuantityName(q));
    return names;
}

Quantity RequireProperty(const std::string& name) {
    std::string error;
    const std::optional<Quantity> q = Vocabulary::RequireQuantity(name, error);
    if (!q) throw UsageError(error);
    return *q;
}

struct ConvertArgs {
    std::string value, from, to, property, input, atm;
    bool exact = false;
    int digits = 0;
    bool atmWhereGauge = false;  // --atm for the pairs that have a gauge unit, and no refusal for the others
};

// The Units page set up for one pair of units; each value is typed into its box as a user would. Units the page
// does not have, and exact factors, go through the vocabulary instead.
class Converter {
public:
    explicit Converter(const ConvertArgs& a) : page_(host_, '.'), exact_(a.exact || a.digits > 0), digits_(a.digits) {
        // The quantity and both units as every face finds them; a mistyped FROM gets a suggestion of TO's quantity.
        const Vocabulary::UnitPair pair = Vocabulary::RequirePair(
            a.property.empty() ? std::nullopt : std::optional<std::string>(a.property), a.from, a.to);
        if (!pair) throw UsageError(UnitNotFound(pair.lookup));
        from_ = pair.from;
        to_ = pair.to;
        // A number without a unit is in FROM's gauge unit (TO's when only TO is one), on its absolute scale.
        const Vocabulary::Unit* gauge = pair.Gauge();
        options_.atmospherePa = RequireAtmosphere(a.atm, gauge ? gauge : to_, gauge || a.atmWhereGauge).pascals;
        options_.exact = exact_;
        byPage_ = !exact_ && from_->catalogueUnit >= 0 && to_->catalogueUnit >= 0;
        if (byPage_) {
            page_.PopulateUCProperties();
            page_.SelectProperty(Vocabulary::Index(from_->quantity));
            page_.OpenUnitList(0);
            page_.SelectUnit(0, from_->catalogueUnit);
            page_.SelectUnit(1, to_->catalogueUnit);
        }
    }

    static std::vector<std::string> CsvHeader() { return {"value", "from", "to", "result"}; }

    Answer Convert(const std::string& valueText) {
        const std::string value(zel::Trim(valueText));
        const std::string result = byPage_ ? ByPage(value) : ByVocabulary(value);
        Answer a;
        a.line = result;
        // Only what the chosen format prints: a batch of many values pays for nothing else.
        if (JsonWanted()) {
            a.json = {{"property", Vocabulary::QuantityName(from_->quantity)},
                      {"from", from_->name()},
                      {"to", to_->name()},
                      {"result", result},
                      {"value", NumberOrNull(value)},
                      {"result_value", NumberOrNull(result)}};
        } else if (CsvWanted()) {
            a.csv = {value, from_->name(), to_->name(), result};
        } else {
            a.text = result + "\n";
        }
        return a;
    }

private:
    std::string ByPage(const std::string& value) {
        // The page reads the text itself. What it would not convert (a message, or nothing shown for "." or "-")
        // is refused in zel's words; a number is read once by the page alone, which a long batch notices.
        if (from_->quantity == Quantity::Temp) Refuse(RequireNumber(value, "VALUE"), value);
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
        return result;
    }

    // An impossible value (below absolute zero) is refused in zel's words, whichever way it would convert.
    void Refuse(double number, const std::string& value) const {
        const std::string why = Vocabulary::Impossible(number, *from_);
        if (!why.empty()) throw UsageError(value + " " + from_->name() + " is " + why);
    }

    std::string ByVocabulary(const std::string& value) {
        const double number = RequireNumber(value, "VALUE");
        const Vocabulary::Result r = Trapping([&] { return Vocabulary::Convert(number, *from_, *to_, options_); });
        if (!r.error.empty()) throw UsageError(value + " " + from_->name() + " is " + r.error);
        if (!std::isfinite(r.value)) throw UsageError("the result is out of range");
        if (digits_ > 0) return zel::SignificantText(r.value, digits_);
        return exact_ ? Vocabulary::ExactText(r.value) : zel::GeneralText(r.value);
    }

    MessageIsErrorHost host_;
    UnitsPageModel page_;
    const Vocabulary::Unit* from_ = nullptr;
    const Vocabulary::Unit* to_ = nullptr;
    Vocabulary::Options options_;
    bool exact_ = false, byPage_ = false;
    int digits_ = 0;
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

// Mixed units in one batch: each line a CSV record value,from,to, answered as `zel convert VALUE FROM TO` with the
// command line's options; a first record "value,from,to" is a header. A unit name with a comma is quoted.
void RunPairs(ConvertArgs given) {
    // Checked once, and with its unit: a bare number would be read in each line's own unit.
    if (!given.atm.empty()) RequireAtmosphere(given.atm, nullptr, true);
    given.atmWhereGauge = true;
    std::unique_ptr<std::istream> file;
    LineReader lines(InputStream(given.input, file), InputName(given.input));
    // Lines of one pair in a row share its converter: the page is set up once for them.
    std::unique_ptr<Converter> converter;
    ConvertArgs pair = given;
    bool first = true;
    auto row = [&](const std::string& line) {
        std::vector<std::string> fields = ParseCsvLine(line);
        for (std::string& f : fields) f = zel::Trim(f);
        if (std::exchange(first, false) && fields.size() == 3 && zel::Lower(fields[0]) == "value" &&
            zel::Lower(fields[1]) == "from" && zel::Lower(fields[2]) == "to") {
            Answer header;  // answered as a blank line is, so that the lines still match
            header.json = {{"line", lines.number()}};
            header.csv.resize(Converter::CsvHeader().size());
            return header;
        }
        if (fields.size() != 3)
            throw UsageError("expected value,from,to; got " + std::to_string(fields.size()) + " field" +
                             (fields.size() == 1 ? "" : "s"));
        for (std::size_t i : {1, 2})
            if (fields[i].empty()) throw UsageError(std::string(i == 1 ? "FROM" : "TO") + " is empty");
        if (!converter || fields[1] != pair.from || fields[2] != pair.to) {
            converter.reset();
            pair.from = fields[1];
            pair.to = fields[2];
            converter = std::make_unique<Converter>(pair);
        }
        return converter->Convert(fields[0]);
    };
    Worsen(RunBatch(lines, {Converter::CsvHeader(), row}));
}

}  // namespace

void ConvertPlainly(const std::string& value, const std::string& from, const std::string& to) {
    ConvertArgs a;
    a.value = value;
    a.from = from;
    a.to = to;
    RunConvert(a);
}

namespace {
// A catalogue unit's symbols: the names zel takes for it beyond the page's own name and aliases.
std::vector<std::string> SymbolsOf(std::int16_t p, std::int16_t u) {
    const auto& accepted = UConCalcs::AcceptedNames(p, u);
    const auto& names = Vocabulary::Catalogue(p, u)->names;
    return {names.begin() + static_cast<std::ptrdiff_t>(accepted.size()), names.end()};
}

struct UnitsArgs {
    std::string property;
    bool all = false;
};

void ListUnits(const UnitsArgs& a) {
    if (a.property.empty()) {
        if (JsonWanted()) return PrintJson({{"properties", PropertyNames(a.all)}});
        for (const auto& n : PropertyNames(a.all)) std::cout << n << "\n";
        return;
    }
    const Quantity q = RequireProperty(a.property);
    const std::int16_t p = Vocabulary::Index(q);
    const bool catalogue = Vocabulary::InCatalogue(q);
    // A new quantity has only added units: they are listed without --all.
    const std::vector<const Vocabulary::Unit*> added =
        a.all || !catalogue ? Vocabulary::Added(q) : std::vector<const Vocabulary::Unit*>{};
    const std::string note = Vocabulary::QuantityNote(q);
    if (JsonWanted()) {
        nlohmann::ordered_json names = nlohmann::ordered_json::array();
        std::vector<std::string> units;
        for (std::int16_t u = 0; catalogue && u < UConCalcs::UnitCount(p); ++u) {
            const auto& accepted = UConCalcs::AcceptedNames(p, u);
            units.push_back(accepted.front());
            names.push_back({{"name", accepted.front()},
                             {"aliases", std::vector<std::string>(accepted.begin() + 1, accepted.end())},
                             {"symbols", SymbolsOf(p, u)}});
            if (a.all) names.back()["more_names"] = Vocabulary::MoreNames(*Vocabulary::Catalogue(p, u));
        }
        nlohmann::ordered_json out{{"property", Vocabulary::QuantityName(q)}, {"units", units}, {"names", names}};
        if (!added.empty()) {
            nlohmann::ordered_json more = nlohmann::ordered_json::array();
            for (const Vocabulary::Unit* u : added)
                more.push_back({{"name", u->name()},
                                {"aliases", std::vector<std::string>(u->names.begin() + 1, u->names.end())},
                                {"si", u->si},
                                {"si_unit", Vocabulary::SiUnitName(q)},
                                {"gauge", u->gauge}});
            out["added"] = more;
            if (!note.empty()) out["note"] = note;
        }
        return PrintJson(out);
    }
    // Each unit with the other names zel takes for it: the pages' aliases, then the symbols.
    for (std::int16_t u = 0; catalogue && u < UConCalcs::UnitCount(p); ++u) {
        const auto& accepted = UConCalcs::AcceptedNames(p, u);
        std::vector<std::string> others(accepted.begin() + 1, accepted.end());
        for (const std::string& sym : SymbolsOf(p, u))
            if (IndexOf(accepted, sym) < 0) others.push_back(sym);
        if (a.all)
            for (const std::string& n : Vocabulary::MoreNames(*Vocabulary::Catalogue(p, u)))
                if (IndexOf(others, n) < 0 && IndexOf(accepted, n) < 0) others.push_back(n);
        std::cout << accepted.front() << (others.empty() ? "" : "  (" + Join(others) + ")") << "\n";
    }
    // An added unit with its definition in SI, which converts it whatever the other unit is.
    for (const Vocabulary::Unit* u : added) {
        const std::vector<std::string> others(u->names.begin() + 1, u->names.end());
        std::cout << u->name() << (others.empty() ? "" : "  (" + Join(others) + ")") << "  = "
                  << zel::GeneralText(static_cast<double>(u->si)) << " " << Vocabulary::SiUnitName(q)
                  << (u->gauge ? " above the atmosphere" : "") << "\n";
    }
    if (!added.empty() && !note.empty()) std::cout << "\n# " << note << "\n";
    if (a.all) {
        std::cout << "\n# Also read, in every quantity:\n";
        for (const std::string& line : Vocabulary::Expression::Definitions()) std::cout << "#   " << line << "\n";
    }
}

}  // namespace

void AddUnitsCommands(CLI::App& app) {
    auto unitsArgs = std::make_shared<UnitsArgs>();
    CLI::App* units = app.add_subcommand("units", "List the properties, or the units of one property");
    units->add_option("PROPERTY", unitsArgs->property, "A property name, letter case ignored");
    units->add_flag("--all", unitsArgs->all,
                    "Also the units zel takes beyond the Units page's (kPa, kW, kg/m3, psig ...) and the quantities "
                    "it adds (Mass Flow, Velocity, Standard Gas Flow)");
    AddJsonFlag(*units);
    units->callback([unitsArgs] { ListUnits(*unitsArgs); });

    auto args = std::make_shared<ConvertArgs>();
    CLI::App* convert = app.add_subcommand("convert", "Convert a value between two units, as the Units page does");
    // Required unless a batch names its own units (checked in the callback, in CLI11's words).
    convert->add_option("VALUE", args->value,
                        "The number to convert (negative values as they are: -40); - reads one value a line from "
                        "standard input, or value,from,to lines when FROM and TO are not given");
    convert->add_option("FROM", args->from, "The unit of the value: a display name or an alias, case ignored");
    convert->add_option("TO", args->to, "The wanted unit, of the same property");
    convert->add_option("--property", args->property, "The property, when FROM alone would pick another");
    convert->add_option("--input", args->input,
                        "Read the values from this file, one a line (VALUE is then -); without VALUE FROM TO, "
                        "value,from,to lines");
    convert->add_flag("--exact", args->exact,
                      "Every factor from its definition instead of the Units page's tables, and the result in full "
                      "(the shortest text that reads back as the same number)");
    convert
        ->add_option("--digits", args->digits,
                     "N significant digits of the exact result, trailing zeros kept (implies --exact)")
        ->check(CLI::Range(1, 17));
    convert->add_option("--atm", args->atm,
                        "The atmosphere for a gauge pressure (psig, barg, kPag ...): \"14.2 psia\", 98kPa, or a "
                        "number in the gauge unit's absolute unit (default 1 atm)");
    RefuseEmptyValues(*convert);
    AddJsonFlag(*convert);
    AddCsvFlag(*convert);
    convert->footer(
        "Units: display names, aliases and symbols (psi, bar, cP, gpm, kg, BTU, degF ...), and the units the page\n"
        "lacks (kPa, MPa, kW, kg/m3, W/m2-K, kJ/kg, psig, barg, kg/h, ft/s, Nm3/h ...); see 'zel units PROPERTY --all'.\n"
        "Without --exact or --digits a pair of the page's units is the Units page's answer (its tables' factors);\n"
        "any other unit converts by its definition, printed as the page prints.\n"
        "Gauge pressures add the atmosphere of --atm; standard gas volumes: Nm3 at 0 °C and 1 atm, Sm3 at 15 °C\n"
        "and 1 atm, scf at 60 °F and 14.696 psia.\n"
        "JSON: property, from, to, result (the shown text), value and result_value (numbers; null if not a number).\n"
        "Batch: zel convert - in ft < values.txt   (one answer a line; a refused line gives an empty line)\n"
        "Mixed units: zel convert --input pairs.csv   (value,from,to a line, as CSV; - reads standard input; --atm\n"
        "with its unit, for the gauge lines)");
    convert->callback([args] {
        // No units given: the lines name their own (zel convert --input FILE, or zel convert - from standard input).
        const bool noValue = args->value == "-" || (args->value.empty() && !args->input.empty());
        if (noValue && args->from.empty() && args->to.empty()) return RunPairs(*args);
        for (const auto& [name, given] : {std::pair{"VALUE", &args->value}, {"FROM", &args->from}, {"TO", &args->to}})
            if (given->empty()) throw CLI::RequiredError(name);
        RunConvert(*args);
    });
}

}  // namespace zelcli
