// zel steam: the Steam page's calculation, driven through its page model.
#include <algorithm>
#include <iomanip>
#include <iostream>
#include <memory>

#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "engine/steam/SteamPageModel.h"
#include "engine/steam/SteamUnits.h"

namespace zelcli {
namespace {

struct SteamArgs {
    std::string mode;
    std::vector<std::string> values;
    std::string tempUnit = "F", prUnit = "psia", system = "english", atm;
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

void RunSteam(const SteamArgs& a) {
    const std::array<std::string, 3> modes{"pressure", "temperature", "superheated"};
    const int option = FindName(modes, a.mode);
    if (option < 0)
        throw UsageError("unknown steam calculation '" + a.mode +
                         "'; accepted: pressure P, temperature T, superheated T P");
    const std::size_t wanted = option == 2 ? 2 : 1;
    if (a.values.size() != wanted)
        throw UsageError("'steam " + modes[static_cast<std::size_t>(option)] + "' takes " +
                         (option == 2   ? "a temperature and a pressure"
                          : option == 0 ? "one pressure"
                                        : "one temperature"));
    const int tu = TemperatureUnit(a.tempUnit);
    const int pu = PressureUnit(a.prUnit);
    const int system = UnitSystem(a.system);
    if (!a.atm.empty() && !Steam::IsGauge(pu))
        throw UsageError("--atm applies to gauge pressure units only (psig, atm g, Bars g, kPa g, kg/cm2 g)");

    MessageIsErrorHost host;
    SteamPageModel page(host, '.');
    page.SetFormLoading(true);
    page.Startup();
    page.SetFormLoading(false);
    page.SelectOption(option);
    page.SelectUnit(0, tu);
    page.SelectUnit(1, pu);
    page.SelectUnitSystem(system);
    if (!a.atm.empty()) page.TypeAtmPr(Unmark(a.atm));
    for (std::size_t i = 0; i < a.values.size(); ++i) page.TypeIn(static_cast<int>(i), Unmark(a.values[i]));
    page.PressCalculate(false);

    if (JsonWanted()) {
        nlohmann::ordered_json rows = nlohmann::ordered_json::array();
        for (int r = 0; r < Steam::kRows; ++r)
            rows.push_back({{"caption", page.rowCaption(r).caption},
                            {"liquid", page.cell(2 * r)},
                            {"vapor", page.cell(2 * r + 1)}});
        PrintJson({{"sentence", page.lblOut(0).caption}, {"rows", rows}});
        return;
    }
    std::size_t w0 = 0, w1 = std::string("Liquid").size();
    for (int r = 0; r < Steam::kRows; ++r) {
        w0 = std::max(w0, page.rowCaption(r).caption.size());
        w1 = std::max(w1, page.cell(2 * r).size());
    }
    auto row = [&](const std::string& c, const std::string& l, const std::string& v) {
        std::cout << std::left << std::setw(static_cast<int>(w0)) << c << "  " << std::right
                  << std::setw(static_cast<int>(w1)) << l << "  " << v << "\n";
    };
    std::cout << page.lblOut(0).caption << "\n";
    row("", "Liquid", "Vapor");
    for (int r = 0; r < Steam::kRows; ++r) row(page.rowCaption(r).caption, page.cell(2 * r), page.cell(2 * r + 1));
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
        "  zel steam superheated T P      superheated steam or subcooled water");
    steam->add_option("MODE", a->mode, "pressure, temperature or superheated")->required();
    steam->add_option("VALUES", a->values, "The pressure, the temperature, or the temperature and then the pressure")
        ->required();
    steam->add_option("--temperature-unit", a->tempUnit, "F, C, R or K (default F)");
    steam->add_option("--pressure-unit", a->prUnit,
                      "psia, psig, atm a, atm g, Bars a, Bars g, kPa a, kPa g, kg/cm2 a or kg/cm2 g (default psia)");
    steam->add_option("--units", a->system, "Output units: english, si or metric (default english)");
    steam->add_option("--atm", a->atm,
                      "Atmospheric pressure for a gauge unit, in that unit's base (default 14.696 psia)");
    AddJsonFlag(*steam);
    steam->callback([a] { RunSteam(*a); });
}

}  // namespace zelcli
