// zel pdrop: the Pressure Drop page's figures, and values refused before the pass.
#include <nlohmann/json.hpp>

#include "ZelRun.h"

// The plain output must match four fixed lines, each figure rounded as shown.
TEST(ZelPdrop, ComputesAsThePressureDropPageDoes) {
    Result r = Zel({"pdrop", "--id", "2", "--flow", "10000", "--density", "62.4", "--viscosity", "1"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(
        r.out,
        "Velocity, ft/s: 2.04\nPressure Drop, psi/100 ft: 0.3914\nReynolds No.: 31580\nFriction Factor: 0.0233\n");
    // 50.8 mm is exactly 2 in, and the unit is given in capitals. The JSON must hold the same four
    // figures as strings.
    Result mm = Zel({"pdrop", "--id", "50.8", "--id-unit", "MILLIMETERS", "--flow", "10000", "--density", "62.4",
                     "--viscosity", "1", "--json"});
    auto j = nlohmann::json::parse(mm.out);
    EXPECT_EQ(j["velocity"], "2.04");
    EXPECT_EQ(j["pressure_drop"], "0.3914");
    EXPECT_EQ(j["reynolds"], "31580");
    EXPECT_EQ(j["friction_factor"], "0.0233");
    r = Zel(
        {"pdrop", "--id", "0.5", "--flow", "10000", "--density", "62.4", "--viscosity", "1", "--roughness", "0.03"});
    // A 0.5 inside diameter with roughness 0.03 still exits with a result, but the drop line reads
    // "Out of range".
    EXPECT_NE(r.out.find("Pressure Drop, psi/100 ft: Out of range"), std::string::npos) << r.out;
    // The "user defined" material takes roughness 0. Unit names in any case are accepted, and the
    // velocity label follows the unit chosen.
    r = Zel({"pdrop", "--id", "2", "--flow", "10000", "--density", "62.4", "--viscosity", "1", "--material",
             "user defined", "--roughness", "0", "--pdrop-unit", "kpa/100 m", "--velocity-unit", "M/S"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("Velocity, m/s: "), std::string::npos) << r.out;
}

TEST(ZelPdrop, RefusesBadValuesBeforeThePass) {
    const std::vector<std::string> base = {"pdrop",     "--id", "2",           "--flow", "10000",
                                           "--density", "62.4", "--viscosity", "1"};
    // Each extra is refused on one line, named by its first token. For "--flow=-5" that token is
    // the whole joined option.
    const std::vector<std::vector<std::string>> extras = {
        {"--flow", "-5"},
        {"--flow=-5"},
        {"--id", "0"},
        {"--density", "abc"},
        {"--viscosity", "0"},
        {"--roughness", "-1"},
        {"--material", "User Defined"},
        {"--material", "Concrete", "--roughness", "0.01"},
        {"--material", "Gold"},
        {"--flow-unit", "tons/day"},
        {"--id", "."},
    };
    for (const auto& extra : extras) {
        std::vector<std::string> args = base;
        args.insert(args.end(), extra.begin(), extra.end());
        ExpectOneLineRefusal(Zel(args), extra[0]);
    }
    // With no flow, density or viscosity, the run exits with status 2.
    EXPECT_EQ(Zel({"pdrop", "--id", "2"}).status, 2);
}
