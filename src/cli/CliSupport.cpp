#include "cli/CliSupport.h"

#include <algorithm>
#include <cerrno>
#include <iostream>

#include "engine/numeric/NumberText.h"

namespace zelcli {
double RequireNumber(const std::string& text, const std::string& what) {
    auto v = zel::ParseNumber(text);
    if (!v) throw UsageError(what + " must be a number, such as 12, -40, 0.5 or 1.5e3; got '" + text + "'");
    return *v;
}

std::string OptionName(zel::Field field) {
    if (field == zel::Field::Fittings) return "--fitting";  // one a time, repeated
    std::string name = "--" + zel::FieldKey(field);
    std::replace(name.begin(), name.end(), '_', '-');
    return name;
}

namespace {
// What zel calls an input it did not know a name of ("unknown material 'x'"): for the words of a list, what it lists;
// for a unit list of the Pressure Drop page, its option.
std::string ListNoun(zel::Field field) {
    switch (field) {
        case zel::Field::Mode: return "steam calculation";
        case zel::Field::UnitSystem: return "unit system";
        case zel::Field::Material: return "material";
        default: return OptionName(field);
    }
}
}  // namespace

const zel::Spelling& OptionSpelling() {
    static const zel::Spelling spelling{OptionName, ListNoun};
    return spelling;
}

UsageError Refused(const zel::Refusal& refusal) { return UsageError(zel::Words(refusal, OptionSpelling())); }

int Chosen(const zel::Choice& choice) {
    if (choice.refusal) throw Refused(choice.refusal);
    return choice.index;
}

void RefuseEmptyValues(CLI::App& command) {
    const CLI::Validator nonEmpty(
        [](std::string& value) { return value.empty() ? std::string("an empty value is not a value") : std::string(); },
        "", "NonEmpty");
    for (CLI::Option* o : command.get_options())
        if (o->get_type_size() > 0) o->check(nonEmpty);
}

void AddJsonFlag(CLI::App& app) { app.add_flag("--json", State().json, "Print one JSON object instead of text"); }
bool JsonWanted() { return State().json; }

void AddCsvFlag(CLI::App& app) { app.add_flag("--csv", State().csv, "Print a CSV header and one row per input"); }
bool CsvWanted() { return State().csv; }

// Any input bytes give valid JSON: text that is not UTF-8 is written with U+FFFD in its place.
void PrintJson(const nlohmann::ordered_json& j) {
    std::cout << j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
}

nlohmann::json NumberOrNull(const std::string& text) {
    if (auto v = zel::ParseNumber(text)) return *v;
    return nullptr;
}

void PrintAnswer(const Answer& answer, const std::vector<std::string>& csvHeader) {
    if (JsonWanted())
        PrintJson(answer.json);
    else if (CsvWanted())
        std::cout << CsvRow(csvHeader) << "\n" << CsvRow(answer.csv) << "\n";
    else
        std::cout << answer.text;
}

void CheckOutput() {
    if (!std::cout) throw WriteFailure(errno);
}

}  // namespace zelcli
