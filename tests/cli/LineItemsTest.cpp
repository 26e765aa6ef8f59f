// zel line's gas flows in standard and molar units, and the items of a line beyond the fittings tables.
#include <nlohmann/json.hpp>

#include "ZelRun.h"

namespace {
// A gas line that has no flow and no outlet pressure, so each call adds one of the two. It is 4 in
// size, with molecular weight 28.96, at temperature 60 and 100 psig inlet pressure.
const std::vector<std::string> kAir{"line", "--gas", "--size", "4", "--viscosity", "0.018", "--material",
                                    "Commercial Pipe", "--length", "10000", "--molecular-weight", "28.96",
                                    "--temperature", "60", "--inlet-pressure", "100", "--pressure-unit", "psig"};
// Works on a copy of kAir, so the base arguments stay the same from one call to the next, and the
// extra options go after them.
Result Air(std::vector<std::string> more) {
    std::vector<std::string> args = kAir;
    args.insert(args.end(), more.begin(), more.end());
    return Zel(args);
}
}  // namespace

// A standard or molar flow is the same line as its mass flow, the answer states the state it was taken at, and a
// flow solved for or the most a line passes come back in the unit given.
TEST(ZelLineStandardFlow, SameLineAsItsMassFlow) {
    // 5000 lb/h times 0.45359237 kg/lb is 2267.96 kg/h. Divided by 28.96 kg/kmol, that gives about
    // 78.31 kmol/h, the molar flow each case restates.
    const double kmolPerHr = 5000 * 0.45359237 / 28.96;
    // Each case gives the same molar flow in another unit. Nm3/h multiplies it by 22.414 m3/kmol,
    // about 1755.3. MMSCFD turns it back into lbmol/h, multiplies by 379.48 ft3/lbmol and by 24 h,
    // then divides by 1e6.
    const struct {
        const char* unit;
        double flow;
        // The exact text expected in flow_taken_as, which states the reference state of the unit.
        const char* takenAs;
    } cases[] = {
        {"Nm3/h", kmolPerHr * 22.413969544601, "standard volume at 0 \u00b0C and 1 atm (101.325 kPa), ideal gas"},
        {"Sm3/h", kmolPerHr * 23.644830035793, "standard volume at 15 \u00b0C and 1 atm (101.325 kPa), ideal gas"},
        {"MMSCFD", kmolPerHr / 0.45359237 * 379.482761686603 * 24 / 1e6,
         "standard volume at 60 \u00b0F and 14.696 psia, ideal gas"},
        {"kmol/h", kmolPerHr, "molar flow"},
    };
    // The answer for a plain 5000 lb/h mass flow, which every standard or molar unit below must
    // reproduce.
    Result r = Air({"--flow", "5000", "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto mass = nlohmann::json::parse(r.out);
    EXPECT_FALSE(mass.contains("flow_taken_as"));  // the page's units answer as they did
    for (const auto& c : cases) {
        // Dumping the double through json passes every digit to zel, so a rounded decimal does not
        // shift the total.
        r = Air({"--flow", nlohmann::json(c.flow).dump(), "--flow-unit", c.unit, "--json"});
        ASSERT_EQ(r.status, 0) << c.unit << r.err;
        const auto j = nlohmann::json::parse(r.out);
        EXPECT_NEAR(j["total"].get<double>(), mass["total"].get<double>(), 1e-6) << c.unit;
        EXPECT_NEAR(j["mass_flow_lb_per_hr"].get<double>(), 5000, 1e-6) << c.unit;
        EXPECT_EQ(j["flow_taken_as"], c.takenAs);
        // Only the standard-volume units report a reference temperature; a molar flow has none.
        EXPECT_EQ(j.contains("reference_temperature_K"), std::string(c.unit) != "kmol/h");
        // Given that outlet pressure, the flow in the same unit.
        r = Air({"--outlet-pressure", j["outlet_pressure"].dump(), "--flow-unit", c.unit, "--json"});
        ASSERT_EQ(r.status, 0) << r.err;
        // Solving back from the outlet pressure must return the flow that was given, in its own
        // unit, within one part in 1e9.
        EXPECT_NEAR(nlohmann::json::parse(r.out)["flow"].get<double>(), c.flow, 1e-9 * c.flow) << c.unit;
    }
    // 3000 Nm3/h is more than this line passes, and the refusal states the most it can pass in the
    // unit that was given.
    r = Air({"--flow", "3000", "--flow-unit", "Nm3/h"});
    EXPECT_EQ(r.err, "zel: the flow would choke: the line cannot pass it from that inlet pressure (at most 2767.27 "
                     "Nm3/h)\n");
    // scfm, which is not among the cases above, is also accepted. The text output names the flow
    // line and the state the flow was taken at.
    r = Air({"--flow", "1500", "--flow-unit", "scfm"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("Flow, scfm: 1500\nFlow taken as: standard volume at 60 \u00b0F and 14.696 psia, ideal gas, "),
              std::string::npos)
        << r.out;
    // Each refusal is compared with the whole of stderr, trailing newline included, so any extra
    // line or word fails. The cases are a molar unit without --gas, a near-miss unit that gets a
    // suggestion, and an unknown unit that gets the list of accepted units.
    const std::pair<std::vector<std::string>, const char*> bad[] = {
        {{"line", "--size", "2", "--flow", "5", "--flow-unit", "kmol/h", "--density", "62", "--viscosity", "1",
          "--length", "10"},
         "zel: --flow-unit: kmol/h is a standard or molar gas flow: it goes with --gas\n"},
        {{"line", "--gas", "--size", "2", "--flow", "5", "--flow-unit", "Nm3/hh", "--viscosity", "0.018", "--length",
          "10", "--molecular-weight", "16", "--temperature", "60", "--inlet-pressure", "100"},
         "zel: unknown --flow-unit 'Nm3/hh'; did you mean 'Nm3/hr'? (a standard or molar gas flow: see 'zel units "
         "\"standard gas flow\" --all')\n"},
        {{"line", "--gas", "--size", "2", "--flow", "5", "--flow-unit", "furlongs", "--viscosity", "0.018", "--length",
          "10", "--molecular-weight", "16", "--temperature", "60", "--inlet-pressure", "100"},
         "zel: unknown --flow-unit 'furlongs'; accepted: lb/hr, kg/hr, cft/min, cft/sec, m3/hr, liters/sec, "
         "gal(US)/min, gal(US)/hr, bbl(42)/day, bbl(42)/hr; or a standard or molar gas flow: see 'zel units "
         "\"standard gas flow\" --all'\n"},
    };
    for (const auto& [args, err] : bad) {
        r = Zel(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err, err);
    }
}

// The user's items and the cited fittings in a liquid line, in a unit of pressure and as head of the liquid: a fixed
// drop comes back as given, a Cv as its definition, the rise as itself; the batch takes the same items.
TEST(ZelLineItems, ItemsAndHeadOfTheLiquid) {
    // A liquid line with six --fitting items: a Cv, a fixed drop counted twice, a bare K, and
    // three table fittings, one of them counted three times.
    const std::vector<std::string> water{"line", "--size", "2", "--flow", "100", "--flow-unit", "gpm", "--density",
                                         "62.3", "--viscosity", "1", "--length", "350", "--elevation", "20",
                                         "--fitting", "Cv=60 (control valve)", "--fitting", "dP=5 kPa (strainer):2",
                                         "--fitting", "K=1.2", "--fitting", "butterfly valve", "--fitting",
                                         "90 elbow long radius welded:3", "--fitting", "45 elbow long radius welded",
                                         "--json"};
    // Parsing "{}" when the output is empty makes a failed run show up through the EXPECT on its
    // status instead of a parse exception.
    auto run = [&](std::vector<std::string> more) {
        std::vector<std::string> args = water;
        args.insert(args.end(), more.begin(), more.end());
        const Result r = Zel(args);
        EXPECT_EQ(r.status, 0) << r.err;
        return nlohmann::json::parse(r.out.empty() ? "{}" : r.out);
    };
    const auto kpa = run({"--pressure-unit", "kPa"});
    // Seven parts, with the first --fitting item at index 1.
    ASSERT_EQ(kpa["parts"].size(), 7u);
    EXPECT_EQ(kpa["parts"][1]["name"], "Cv=60 (control valve)");
    // 100 gpm through Cv 60 of a liquid 62.3/62.372 times the reference: (100/60)^2 of that in psi.
    const double cvPsi = 62.3 / (999.1 * 0.028316846592 / 0.45359237) * (100.0 / 60) * (100.0 / 60);
    // (the page reads a gallon as 0.133680556 ft3)
    EXPECT_NEAR(kpa["parts"][1]["pressure_drop"].get<double>(), cvPsi * 6.894757293168361, 2e-5 * cvPsi * 6.9);
    // dP=5 kPa counted twice comes back as exactly 10 kPa, unchanged by any conversion.
    EXPECT_NEAR(kpa["parts"][2]["pressure_drop"].get<double>(), 10, 1e-12);
    EXPECT_EQ(kpa["parts"][2]["count"], 2);
    const auto ft = run({"--pressure-unit", "ft liquid"});
    EXPECT_EQ(ft["drop_unit"], "ft liquid");
    // The 20 ft rise is given back as itself when drops are in feet of the liquid.
    EXPECT_NEAR(ft["elevation"].get<double>(), 20, 1e-12);
    const auto psi = run({});
    // psi times 144 in2/ft2 gives lbf/ft2, and dividing by the density of 62.3 lb/ft3 gives feet
    // of head. For example, 1 psi is about 2.311 ft.
    EXPECT_NEAR(ft["total"].get<double>(), psi["total"].get<double>() * 144 / 62.3, 1e-9);
    // Metres of liquid are feet times 0.3048.
    EXPECT_NEAR(run({"--pressure-unit", "m of liquid"})["total"].get<double>(), ft["total"].get<double>() * 0.3048,
                1e-9);
    // The batch: the same items in its fittings column.
    const Result batch = Zel({"line", "--input", "-", "--json", "--density", "62.3", "--viscosity", "1", "--flow-unit",
                              "gpm"},
                             "size,flow,length,elevation,fittings\n2,100,350,20,\"Cv=60 (control valve);dP=5 kPa "
                             "(strainer):2;K=1.2;butterfly valve;90 elbow long radius welded:3;45 elbow long radius "
                             "welded\"\n");
    ASSERT_EQ(batch.status, 0) << batch.err;
    // The batch's fittings column joins the same items with ';' and must give the same total as
    // the run without --pressure-unit.
    EXPECT_NEAR(nlohmann::json::parse(batch.out)["total"].get<double>(), psi["total"].get<double>(), 1e-12);

    // A gas line used as the base for the refusals below, each of which appends its options to it.
    const std::vector<std::string> gas{"line", "--gas", "--size", "4", "--flow", "50", "--viscosity", "0.018",
                                       "--length", "100", "--molecular-weight", "28.96", "--temperature", "60",
                                       "--inlet-pressure", "100"};
    // A gas line refuses Cv, Kv and fixed-drop items, head units, and gauge units for a drop.
    // Near-miss names get a suggestion, and an unknown unit names the kind of unit it is not.
    const std::pair<std::vector<std::string>, const char*> bad[] = {
        {{"--fitting", "Cv=50"},
         "zel: --fitting: a Cv, Kv or fixed pressure drop item goes in a liquid line: give a gas line's item as its K\n"},
        {{"--pressure-unit", "ft liquid"},
         "zel: --pressure-unit: ft liquid is a head of the flowing liquid: a gas line's drops are in a unit of "
         "pressure\n"},
        {{"--fitting", "Cv 50"}, "zel: --fitting: unknown fitting 'Cv 50'; did you mean 'Cv=50'? (see 'zel fittings')\n"},
        {{"--fitting", "dP=5 psig"},
         "zel: --fitting: a fixed pressure drop is a difference: 'psig' is a gauge pressure ('dP=0.5 psi') (see 'zel "
         "fittings')\n"},
        {{"--pressure-unit", "furlong liquid"},
         "zel: --pressure-unit: 'furlong liquid' is not a unit of Pressure (see 'zel units pressure --all')\n"},
    };
    for (const auto& [more, err] : bad) {
        std::vector<std::string> args = gas;
        args.insert(args.end(), more.begin(), more.end());
        const Result r = Zel(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err, err);
    }
    // Gas lines take a K.
    std::vector<std::string> withK = gas;
    // A K item, with a label, and a table fitting are both accepted in a gas line.
    withK.insert(withK.end(), {"--fitting", "K=2 (strainer)", "--fitting", "butterfly valve"});
    EXPECT_EQ(Zel(withK).status, 0);
}
