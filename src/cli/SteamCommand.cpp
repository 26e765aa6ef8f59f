// zel steam: the Steam page's calculation, driven through its page model.
#include <algorithm>
#include <iomanip>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>

#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "engine/steam/SteamPageModel.h"
#include "engine/steam/SteamUnits.h"

namespace zelcli {
namespace {

struct SteamArgs {
    std::string mode;
    std::vector<std::string> values;
    std::string tempUnit = "F", prUnit = "psia", system = "english", atm, input;
};

template <class Range>
int FindName(const Range& names, const std::string& wanted) {
    return IndexOf(names, wanted, true);
}

int TemperatureUnit(const std::string& name) {
    int i = FindName(Steam::kTempUnitNames, name);
    const std::string letters = "FCRK";
    const std::string s = Squash(name);
    if (i < 0 && s.size() == 1 && letters.find(static_cast<char>(std::toupper(s[0]))) != std::string::npos)
        i = static_cast<int>(letters.find(static_cast<char>(std::toupper(s[0]))));
    if (i < 0)
        throw UsageError("unknown temperature unit '" + name + "'; accepted: F, C, R, K or " +
                         Join({Steam::kTempUnitNames.begin(), Steam::kTempUnitNames.end()}));
    return i;
}

int PressureUnit(const std::string& name) {
    int i = FindName(Steam::kPrUnitNames, name);
    if (i < 0)
        throw UsageError("unknown pressure unit '" + name +
                         "'; accepted: " + Join({Steam::kPrUnitNames.begin(), Steam::kPrUnitNames.end()}));
    return i;
}

int UnitSystem(const std::string& name) {
    const std::array<std::string, 3> names{"english", "si", "metric"};
    int i = FindName(names, name);
    if (i < 0) i = FindName(Steam::kUnitSystems, name);
    if (i < 0) throw UsageError("unknown unit system '" + name + "'; accepted: english, si, metric");
    return i;
}

// The Steam page with the request's option and units chosen; each set of values is typed and calculated.
class SteamRequest {
public:
    explicit SteamRequest(const SteamArgs& a) {
        const std::array<std::string, 3> modes{"pressure", "temperature", "superheated"};
        option_ = FindName(modes, a.mode);
        if (option_ < 0)
            throw UsageError("unknown steam calculation '" + a.mode +
                             "'; accepted: pressure P, temperature T, superheated T P");
        const std::size_t wanted = option_ == 2 ? 2 : 1;
        if (a.values.size() != wanted && !(option_ == 2 && a.values.size() == 1 && a.values[0] == "-"))
            throw UsageError("'steam " + modes[static_cast<std::size_t>(option_)] + "' takes " +
                             (option_ == 2   ? "a temperature and a pressure"
                              : option_ == 0 ? "one pressure"
                                             : "one temperature"));
        tu_ = TemperatureUnit(a.tempUnit);
        pu_ = PressureUnit(a.prUnit);
        system_ = UnitSystem(a.system);
        if (!a.atm.empty() && !Steam::IsGauge(pu_))
            throw UsageError("--atm applies to gauge pressure units only (psig, atm g, Bars g, kPa g, kg/cm2 g)");
        if (!a.atm.empty()) RequireNumber(a.atm, "--atm");
        atm_ = a.atm;
        // Fixed values, and where each line's values go: a "-" takes the next value of the line.
        for (const std::string& v : a.values) fixed_.push_back(v == "-" ? std::optional<std::string>() : v);
        if (option_ == 2 && fixed_.size() == 1) fixed_.push_back(std::nullopt);  // "superheated -": T and P a line
    }
    bool IsBatch() const {
        return std::any_of(fixed_.begin(), fixed_.end(), [](const auto& v) { return !v; });
    }

    std::vector<std::string> CsvHeader() {
        SteamPageModel& page = Page();
        std::vector<std::string> h = option_ == 2 ? std::vector<std::string>{"temperature", "pressure"}
                                                  : std::vector<std::string>{option_ == 0 ? "pressure" : "temperature"};
        h.push_back("result");
        for (int r = 0; r < Steam::kRows; ++r) {
            h.push_back(page.rowCaption(r).caption + " liquid");
            h.push_back(page.rowCaption(r).caption + " vapor");
        }
        return h;
    }

    // One line of a batch: as many values as the request has "-", separated by blanks, a comma or a tab.
    Answer FromLine(const std::string& line) {
        std::vector<std::string> fields;
        std::string field;
        for (char c : line + " ") {
            if (c == ' ' || c == '\t' || c == ',') {
                if (!field.empty()) fields.push_back(field);
                field.clear();
            } else {
                field += c;
            }
        }
        std::vector<std::string> values;
        std::size_t next = 0;
        const auto wanted = static_cast<std::size_t>(std::count(fixed_.begin(), fixed_.end(), std::nullopt));
        if (fields.size() != wanted)
            throw UsageError("expected " + std::to_string(wanted) + (wanted == 1 ? " value" : " values") + ", got " +
                             std::to_string(fields.size()));
        for (const auto& v : fixed_) values.push_back(v ? *v : fields[next++]);
        return Calculate(values);
    }

    Answer Calculate(const std::vector<std::string>& values) {
        SteamPageModel& page = Page();
        Trapping([&] {
            if (!atm_.empty()) page.TypeAtmPr(atm_);
            for (std::size_t i = 0; i < values.size(); ++i) page.TypeIn(static_cast<int>(i), values[i]);
            page.PressCalculate(false);
            return 0;
        });
        Answer a;
        nlohmann::ordered_json rows = nlohmann::ordered_json::array();
        a.csv = values;
        a.csv.push_back(page.lblOut(0).caption);
        a.line = page.lblOut(0).caption;
        std::size_t w0 = 0, w1 = std::string("Liquid").size();
        for (int r = 0; r < Steam::kRows; ++r) {
            const std::string& liquid = page.cell(2 * r);
            const std::string& vapor = page.cell(2 * r + 1);
            rows.push_back({{"caption", page.rowCaption(r).caption},
                            {"liquid", liquid},
                            {"vapor", vapor},
                            {"liquid_value", NumberOrNull(liquid)},
                            {"vapor_value", NumberOrNull(vapor)}});
            a.csv.push_back(liquid);
            a.csv.push_back(vapor);
            a.line += "\t" + liquid + "\t" + vapor;
            w0 = std::max(w0, page.rowCaption(r).caption.size());
            w1 = std::max(w1, liquid.size());
        }
        a.json = {{"sentence", page.lblOut(0).caption}, {"rows", rows}};
        std::ostringstream text;
        auto row = [&](const std::string& c, const std::string& l, const std::string& v) {
            text << std::left << std::setw(static_cast<int>(w0)) << c << "  " << std::right
                 << std::setw(static_cast<int>(w1)) << l << "  " << v << "\n";
        };
        text << page.lblOut(0).caption << "\n";
        row("", "Liquid", "Vapor");
        for (int r = 0; r < Steam::kRows; ++r) row(page.rowCaption(r).caption, page.cell(2 * r), page.cell(2 * r + 1));
        a.text = text.str();
        return a;
    }

private:
    // A fresh page for every calculation: each answer is what one run of zel gives.
    SteamPageModel& Page() {
        page_ = std::make_unique<SteamPageModel>(host_, '.');
        page_->SetFormLoading(true);
        page_->Startup();
        page_->SetFormLoading(false);
        page_->SelectOption(option_);
        page_->SelectUnit(0, tu_);
        page_->SelectUnit(1, pu_);
        page_->SelectUnitSystem(system_);
        return *page_;
    }

    MessageIsErrorHost host_;
    std::unique_ptr<SteamPageModel> page_;
    int option_ = 0, tu_ = 0, pu_ = 0, system_ = 0;
    std::string atm_;
    std::vector<std::optional<std::string>> fixed_;
};

void RunSteam(const SteamArgs& a) {
    SteamRequest request(a);
    if (request.IsBatch()) {
        std::unique_ptr<std::istream> file;
        SetExitStatus(RunBatch(InputStream(a.input, file),
                               {request.CsvHeader(), [&](const std::string& line) { return request.FromLine(line); }}));
        return;
    }
    std::vector<std::string> values;
    for (const std::string& v : a.values) values.push_back(v);
    const std::vector<std::string> header = request.CsvHeader();
    PrintAnswer(request.Calculate(values), header);
}

}  // namespace

void AddSteamCommand(CLI::App& app) {
    auto a = std::make_shared<SteamArgs>();
    CLI::App* steam =
        app.add_subcommand("steam", "Saturated and superheated steam properties, as the Steam page computes them");
    steam->footer(
        "Calculations:\n"
        "  zel steam pressure P           saturation temperature and properties at a pressure\n"
        "  zel steam temperature T        saturation pressure and properties at a temperature\n"
        "  zel steam superheated T P      superheated steam or subcooled water\n"
        "A value given as - is read from standard input (or --input), one a line; 'superheated -' reads\n"
        "'T P' a line (blanks, a comma or a tab between). JSON rows carry liquid_value and vapor_value as numbers\n"
        "(null where the page shows a text such as 'T > Tsat').");
    steam->add_option("MODE", a->mode, "pressure, temperature or superheated")->required();
    steam->add_option("VALUES", a->values, "The pressure, the temperature, or the temperature and then the pressure")
        ->required();
    steam->add_option("--temperature-unit", a->tempUnit, "F, C, R or K (default F)");
    steam->add_option("--pressure-unit", a->prUnit,
                      "psia, psig, atm a, atm g, Bars a, Bars g, kPa a, kPa g, kg/cm2 a or kg/cm2 g (default psia)");
    steam->add_option("--units", a->system, "Output units: english, si or metric (default english)");
    steam->add_option("--atm", a->atm,
                      "Atmospheric pressure for a gauge unit, in that unit's base (default 14.696 psia)");
    steam->add_option("--input", a->input, "Read the values marked - from this file instead of standard input");
    RefuseEmptyValues(*steam);
    AddJsonFlag(*steam);
    AddCsvFlag(*steam);
    steam->callback([a] { RunSteam(*a); });
}

}  // namespace zelcli
