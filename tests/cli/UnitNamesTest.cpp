// zel units and the names every command takes: the lists, symbols, near misses, the page's own items.
#include <nlohmann/json.hpp>

#include "ZelRun.h"

TEST(ZelUnits, ListsPropertiesAndUnits) {
    Result r = Zel({"units"});
    EXPECT_EQ(r.status, 0);
    // The listing is one property name per line, 17 in all. Only its start is pinned.
    EXPECT_EQ(r.out.substr(0, 19), "Length\nArea\nVolume\n");
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 17);
    r = Zel({"units", "temperature"});
    // Each unit is shown with its accepted symbols in parentheses.
    EXPECT_EQ(r.out, "\u00b0F  (F, degF)\n\u00b0C  (C, degC)\n\u00b0R  (R, degR)\n\u00b0K  (K, degK)\n");
    r = Zel({"units", "Flow Rate", "--json"});
    auto j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["property"], "Flow Rate");
    EXPECT_EQ(j["units"].size(), 8u);
    // --json works before the subcommand as well as after it.
    EXPECT_EQ(nlohmann::json::parse(Zel({"--json", "units"}).out)["properties"].size(), 17u);
}

TEST(ZelNames, SymbolsConvertAsTheirUnitsAndNearMissesGetASuggestion) {
    // Every symbol zel lists converts exactly as the unit's full name does.
    int symbols = 0;
    // For each symbol listed under these ten properties, converting 3 from the symbol to the full
    // name (with --property) must print the same text as converting 3 from the full name to
    // itself.
    for (const char* property : {"Length", "Volume", "Mass", "Pressure", "Temperature", "Flow Rate",
                                 "Kinematic Viscosity", "Absolute Viscosity", "Energy", "Power"}) {
        const auto j = nlohmann::json::parse(Zel({"units", property, "--json"}).out);
        for (const auto& unit : j["names"]) {
            const std::string name = unit["name"];
            for (const std::string symbol : unit["symbols"]) {
                ++symbols;
                const Result bySymbol = Zel({"convert", "3", symbol, name, "--property", property});
                EXPECT_EQ(bySymbol.status, 0) << symbol << ": " << bySymbol.err;
                EXPECT_EQ(bySymbol.out, Zel({"convert", "3", name, name}).out) << symbol;
            }
        }
    }
    // At least 45 symbols must have been checked, so an empty symbols list cannot pass silently.
    EXPECT_GE(symbols, 45);
    EXPECT_EQ(Zel({"convert", "1", "CP", "centipoises"}).out, "1\n");  // case ignored where unambiguous
    EXPECT_EQ(Zel({"convert", "212", "\u00b0F", "degC"}).out, "100\n");

    struct Miss {
        std::vector<std::string> args;
        std::string err;
    };
    // Exact stderr for each miss: a misspelt unit or command gets a suggestion, and a string near
    // nothing gets none.
    const Miss misses[] = {
        {{"convert", "1", "Milimeters", "ft"},
         "zel: 'Milimeters' is not a unit of any property; did you mean 'Millimeters'?\n"},
        {{"covert", "1", "in", "ft"}, "zel: unknown command 'covert'; did you mean 'convert'? (see 'zel --help')\n"},
        {{"convert", "1", "qwertyuiop", "ft"}, "zel: 'qwertyuiop' is not a unit of any property\n"},
    };
    for (const Miss& m : misses) {
        const Result r = Zel(m.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err, m.err);
    }
}

TEST(ZelNames, TheEngineersVocabularyWithExactFactorsBeside) {
    struct Case {
        std::vector<std::string> args;
        std::string out;
    };
    // Exact stdout for each conversion. For example, 100 kPa / 6.894757293168362 kPa per psi =
    // 14.50377377302092 with --exact. --digits sets the significant figures, and 1 barg adds
    // 1.01325 bar of atmosphere.
    const Case cases[] = {
        {{"convert", "100", "kPa", "psi"}, "14.5037737730209\n"},  // kPa is no catalogue unit: by its definition
        {{"convert", "100", "kPa", "psi", "--exact"}, "14.50377377302092\n"},  // the double nearest the true value
        {{"convert", "100", "kPa", "psi", "--digits", "4"}, "14.50\n"},
        {{"convert", "1", "psi", "Pa", "--exact"}, "6894.757293168362\n"},
        {{"convert", "0", "psig", "psia"}, "14.6959487755134\n"},
        {{"convert", "760", "mmHg", "kPag"}, "1.44354E-05\n"},  // a hair over the atmosphere
        {{"convert", "1", "kw", "hp", "--digits", "6"}, "1.34102\n"},     // kw can be nothing but kW
        {{"convert", "0", "psig", "kPa", "--exact", "--atm", "90 kPa"}, "90\n"},
        {{"convert", "1", "barg", "bar", "--exact"}, "2.01325\n"},
        {{"convert", "3600", "kg/h", "kg/s"}, "1\n"},
        {{"convert", "1", "kmol/h", "Nm3/h", "--digits", "6"}, "22.4140\n"},
        {{"convert", "12", "in", "ft", "--exact"}, "1\n"},
        {{"convert", "12", "in", "ft"}, "0.999996\n"},  // the page's own figure, unchanged
        {{"convert", "1", "W/(m\u00b2\u00b7K)", "Btu/h-ft2-F", "--digits", "7"}, "0.1761102\n"},
    };
    for (const Case& c : cases) {
        const Result r = Zel(c.args);
        EXPECT_EQ(r.out, c.out) << c.args[2] << " -> " << c.args[3] << ": " << r.err;
        EXPECT_EQ(r.status, 0);
    }
    // Each refusal must give exactly this stderr and status 2. --atm is for gauge units only, an
    // atmosphere must lie between 20 and 200 kPa absolute, and a unit of another property names
    // its own.
    const Case refused[] = {
        {{"convert", "-15", "psig", "psia"}, "zel: -15 psig is a pressure below vacuum (an absolute pressure under 0)\n"},
        {{"convert", "1", "psia", "kPa", "--atm", "1 atm"},
         "zel: --atm applies to gauge pressure units only (psig, barg, kPag, MPag, kg/cm2g, atmg)\n"},
        {{"convert", "1", "psig", "kPa", "--atm", "14.7 kPa"},
         "zel: --atm '14.7 kPa' is 14.7 kPa, not an atmosphere: an atmosphere is 20 kPa to 200 kPa absolute\n"},
        {{"convert", "1", "W/m2", "W/m2-K"}, "zel: 'W/m2-K' is a unit of Heat Transfer Coefficient, not of Heat Flux\n"},
        {{"convert", "1", "MPA", "psi"}, "zel: 'MPA' is not a unit of any property\n"},  // MPa or mPa
        {{"convert", "1", "mw", "hp"}, "zel: 'mw' is not a unit of any property\n"},
        {{"convert", "1", "psi", "kg"}, "zel: 'kg' is a unit of Mass, not of Pressure\n"},
    };
    for (const Case& c : refused) {
        const Result r = Zel(c.args);
        EXPECT_EQ(r.err, c.out);
        EXPECT_EQ(r.status, 2);
    }
}

// Each option is run twice, once with a vocabulary name and once with the page's own item. The two
// outputs must be identical.
TEST(ZelNames, TheSameNamesChooseThePagesUnitLists) {
    // Each option: a name of the vocabulary and the page's own item it must choose, by the same output.
    struct Case {
        std::vector<std::string> base;
        std::string option, name, item;
    };
    const std::vector<std::string> steamP{"steam", "pressure", "10"};
    const std::vector<std::string> steamT{"steam", "temperature", "300"};
    const std::vector<std::string> pdrop{"pdrop", "--id", "2.067", "--flow", "100", "--density", "62.4",
                                         "--viscosity", "1"};
    const Case cases[] = {
        {steamP, "--pressure-unit", "bar", "Bars a"},       {steamP, "--pressure-unit", "barg", "Bars g"},
        {steamP, "--pressure-unit", "kPa", "kPa a"},        {steamP, "--pressure-unit", "kPag", "kPa g"},
        {steamP, "--pressure-unit", "psi", "psia"},         {steamP, "--pressure-unit", "atm", "atm a"},
        {steamP, "--pressure-unit", "kgf/cm2", "kg/cm2 a"}, {steamP, "--pressure-unit", "kg/cm2g", "kg/cm2 g"},
        {steamT, "--temperature-unit", "degC", "\u00b0 C"}, {steamT, "--temperature-unit", "\u00b0K", "\u00b0 K"},
        {pdrop, "--flow-unit", "gpm", "gal(US)/min"},       {pdrop, "--flow-unit", "m3/h", "m3/hr"},
        {pdrop, "--flow-unit", "lb/h", "lb/hr"},            {pdrop, "--flow-unit", "L/s", "liters/sec"},
        {pdrop, "--flow-unit", "bpd", "bbl(42)/day"},       {pdrop, "--id-unit", "mm", "millimeters"},
        {pdrop, "--density-unit", "kg/m3", "kg/m3"},        {pdrop, "--density-unit", "lb/ft3", "lb/cft"},
        {pdrop, "--density-unit", "g/cc", "gm/cm3"},        {pdrop, "--viscosity-unit", "cP", "Centipoises"},
        {pdrop, "--viscosity-unit", "mPa.s", "Centipoises"}, {pdrop, "--viscosity-unit", "cSt", "Centistokes"},
        {pdrop, "--viscosity-unit", "mm2/s", "Centistokes"}, {pdrop, "--velocity-unit", "m/s", "m/s"},
    };
    for (const Case& c : cases) {
        auto run = [&](const std::string& unit) {
            std::vector<std::string> args = c.base;
            args.insert(args.end(), {c.option, unit});
            return Zel(args);
        };
        // The vocabulary name must also succeed on its own, so a shared error cannot make both
        // outputs match.
        const Result byName = run(c.name), byItem = run(c.item);
        EXPECT_EQ(byName.status, 0) << c.name << ": " << byName.err;
        EXPECT_EQ(byName.out, byItem.out) << c.option << " " << c.name;
    }
    // A unit the list does not offer is named as such; it is never taken as a near one.
    EXPECT_EQ(Zel({"steam", "pressure", "1", "--pressure-unit", "MPa"}).err,
              "zel: 'MPa' is not in the page's pressure unit list; accepted: psia, psig, atm a, atm g, Bars a, Bars g, "
              "kPa a, kPa g, kg/cm2 a, kg/cm2 g\n");
    // Pa.s is not in pdrop's viscosity list, so the run is refused with status 2.
    EXPECT_EQ(Zel({"pdrop", "--id", "2", "--flow", "1", "--density", "62", "--viscosity", "1", "--viscosity-unit",
                   "Pa.s"})
                  .status,
              2);
}
