// zel if97: states from every pair in the units asked for, and the edges of the range.
#include <map>
#include <nlohmann/json.hpp>

#include "ZelRun.h"

TEST(ZelIf97, StatesFromEveryPairInTheUnitsAskedFor) {
    // The same state, 10 MPa and 3000 kJ/kg, asked every way: each answer names the same temperature.
    auto json = [](const std::vector<std::string>& args) {
        std::vector<std::string> all{"if97"};
        all.insert(all.end(), args.begin(), args.end());
        all.push_back("--json");
        const Result r = Zel(all);
        EXPECT_EQ(r.status, 0) << r.err;
        return nlohmann::json::parse(r.out.empty() ? "{}" : r.out);
    };
    const auto ph = json({"--p", "10", "--h", "3000"});
    EXPECT_EQ(ph["region"], 2);
    EXPECT_EQ(ph["phase"], "vapour");
    EXPECT_TRUE(ph["x"].is_null());
    const double t = ph["T"];
    EXPECT_NEAR(t, 643.486114, 1e-6);
    auto full = [](double v) { return nlohmann::json(v).dump(); };  // every digit
    const double s = ph["s"];
    EXPECT_NEAR(json({"--p", "10", "--s", full(s)})["T"].get<double>(), t, 1e-6);
    EXPECT_NEAR(json({"--h", "3000", "--s", full(s)})["p"].get<double>(), 10, 1e-6);
    EXPECT_NEAR(json({"--p", "100", "--p-unit", "bar", "--T", full(t - 273.15), "--T-unit", "C"})["h"].get<double>(),
                3000, 1e-6);
    const auto english = json({"--p", "1450.377", "--p-unit", "psia", "--h", "1289.77", "--h-unit", "Btu/lb",
                               "--T-unit", "F", "--s-unit", "Btu/lb-F"});
    EXPECT_NEAR(english["T"].get<double>(), (t - 273.15) * 1.8 + 32, 0.01);
    EXPECT_EQ(english["units"]["T"], "F");
    // Wet steam: its quality, and no cp.
    const auto wet = json({"--p", "1", "--h", "2000"});
    EXPECT_EQ(wet["phase"], "two-phase");
    EXPECT_NEAR(wet["x"].get<double>(), 0.6142249, 1e-6);
    EXPECT_TRUE(wet["cp"].is_null());
    EXPECT_EQ(json({"--T", "100", "--T-unit", "C", "--x", "1"})["T"], 100.0);  // given values shown as given

    // A batch, CSV: a state a line; a refused line names its line and why.
    const Result batch = Zel({"if97", "--p", "-", "--h", "-", "--csv"}, "1 3000\n150 3000\n10,2500\n");
    EXPECT_EQ(batch.status, 2);
    std::istringstream rows(batch.out);
    std::string header, line;
    std::getline(rows, header);
    EXPECT_EQ(header, "T,p,h,s,u,v,rho,cp,cv,w,mu,k,x,region,phase,error");
    int count = 0;
    while (std::getline(rows, line)) ++count;
    EXPECT_EQ(count, 3);
    EXPECT_NE(batch.err.find("line 2: p = 150 MPa is outside the standard's range"), std::string::npos);

    struct Refused {
        std::vector<std::string> args;
        std::string says;
    };
    const Refused refused[] = {
        {{"if97", "--p", "10"}, "give two of --p, --T, --h, --s and --x"},
        {{"if97", "--h", "3000", "--T", "500"}, "as one of the pairs"},
        {{"if97", "--p", "60", "--T", "1500"}, "outside the standard's range: 273.15 K to 1073.15 K up to 100 MPa"},
        {{"if97", "--p", "1", "--x", "2"}, "x = 2 is outside 0 to 1"},
        {{"if97", "--p", "1", "--T", "300", "--T-unit", "kg"}, "'kg' is a unit of Mass, not of Temperature"},
        {{"if97", "--p", "abc", "--T", "300"}, "--p must be a number"},
    };
    for (const Refused& r : refused) {
        const Result out = Zel(r.args);
        EXPECT_EQ(out.status, 2) << r.says;
        EXPECT_NE(out.err.find(r.says), std::string::npos) << out.err;
    }
}

// The edges of zel if97's range: the degrees users type on a region's boundary, a state just above the critical
// pressure, and a pressure below the lowest the equations are used at, refused as a usage error naming the range.
TEST(ZelIf97, EdgesOfTheRange) {
    struct Edge {
        std::vector<std::string> args;
        int region;
        double w;  // m/s
    };
    const Edge edges[] = {
        // w of python3-iapws 1.5.2 at the same states
        {{"--p", "50", "--T", "350", "--T-unit", "C"}, 1, 980.0533328042765},  // 623.15 K: region 1's, not 3's
        {{"--p", "500", "--p-unit", "bar", "--T", "662", "--T-unit", "F"}, 1, 980.0533328042765},
        {{"--p", "10", "--T", "800", "--T-unit", "C"}, 2, 781.116761623868},    // 1073.15 K: region 2's, not 5's
        {{"--p", "1", "--p-unit", "Pa", "--T", "300"}, 2, 428.93896216626104},  // the lowest pressure itself
        {{"--p", "22.0640001", "--h", "2087.5"}, 3, 314.5542284105651},         // just above the critical pressure
    };
    for (const Edge& e : edges) {
        std::vector<std::string> args{"if97"};
        args.insert(args.end(), e.args.begin(), e.args.end());
        args.push_back("--json");
        const Result r = Zel(args);
        ASSERT_EQ(r.status, 0) << args[2] << ": " << r.err;
        const auto j = nlohmann::json::parse(r.out);
        EXPECT_EQ(j["region"], e.region) << args[2];
        EXPECT_NEAR(j["w"].get<double>(), e.w, 1e-6) << args[2];
    }
    const std::string range = "outside the standard's range as used here: 1e-06 MPa to 100 MPa";
    for (const std::vector<std::string>& args : {std::vector<std::string>{"if97", "--p", "1e-300", "--T", "300"},
                                                 {"if97", "--p", "1e-300", "--h", "2551.4"},
                                                 {"if97", "--p", "4.9e-324", "--s", "12", "--json"},
                                                 {"if97", "--p", "0", "--T", "1500"}}) {
        const Result r = Zel(args);
        EXPECT_EQ(r.status, 2) << args[2];
        EXPECT_EQ(r.out, "") << args[2];
        EXPECT_EQ(r.err.rfind("zel: p = ", 0), 0u) << r.err;
        EXPECT_NE(r.err.find(range), std::string::npos) << r.err;
    }
    // In the unit the pressure was given in.
    const Result pa = Zel({"if97", "--p", "0.5", "--p-unit", "Pa", "--T", "300"});
    EXPECT_EQ(pa.status, 2);
    EXPECT_EQ(pa.err.rfind("zel: p = 0.5 Pa is outside the standard's range as used here: 1 Pa to 1e+08 Pa", 0), 0u)
        << pa.err;
    // In a batch, the line below the range is refused and named; the lines around it are answered.
    const Result batch = Zel({"if97", "--p", "-", "--T", "300", "--csv"}, "1\n1e-300\n0.001\n");
    EXPECT_EQ(batch.status, 2);
    EXPECT_NE(batch.err.find("line 2: p = 1e-300 MPa is " + range), std::string::npos) << batch.err;
    EXPECT_EQ(std::count(batch.out.begin(), batch.out.end(), '\n'), 4) << batch.out;
}

// zel if97 wholly in the units asked for: a unit system sets every unit at once, a unit option beats it, gauge
// pressures are measured from --atm, and refusals speak the same units. The values are python3-iapws's for the same
// states, converted by pint (the I.T. Btu, the thermochemical kcal).
TEST(ZelIf97, WhollyInTheUnitsAsked) {
    auto json = [](std::vector<std::string> args) {
        args.insert(args.begin(), "if97");
        args.push_back("--json");
        const Result r = Zel(args);
        EXPECT_EQ(r.status, 0) << r.err;
        return nlohmann::json::parse(r.out.empty() ? "{}" : r.out);
    };
    using Values = std::map<std::string, double>;
    struct Case {
        std::vector<std::string> args;
        Values values;
    };
    const Case cases[] = {
        {{"--p", "150", "--T", "500", "--units", "english"},
         {{"h", 1274.3117582741538},
          {"s", 1.660236740286967},
          {"u", 1172.1723821321157},
          {"v", 3.67970939725721},
          {"rho", 0.2717605908622519},
          {"cp", 0.5252941869177081},
          {"cv", 0.38953043832775097},
          {"w", 1823.06939771782},
          {"mu", 0.018483480668151836},
          {"k", 0.023942745749828787}}},
        {{"--p", "100", "--h", "1200", "--units", "english"},
         {{"T", 349.2238084160353},
          {"s", 1.6188359245134498},
          {"v", 4.586842547928926},
          {"w", 1663.1615382400141},
          {"k", 0.019239961978722644}}},
        {{"--p", "10", "--T", "200", "--units", "metric"},
         {{"h", 676.2448026667644},
          {"s", 1.6028693371270222},
          {"v", 0.21033590660444443},
          {"rho", 4.754299996341518},
          {"cp", 0.577372645150292},
          {"mu", 0.015883188059632413},
          {"k", 0.03118533088526594}}},
        // 50 psig over an atmosphere of 14.2 psia is 64.2 psia.
        {{"--p", "50", "--p-unit", "psig", "--atm", "14.2", "--T", "400", "--units", "english"},
         {{"p", 50}, {"h", 1233.116904051471}, {"v", 7.796038648939507}, {"k", 0.02014587615992836}}},
    };
    for (const Case& c : cases) {
        const auto j = json(c.args);
        for (const auto& [key, value] : c.values)
            EXPECT_NEAR(j[key].get<double>(), value, 1e-9 * value) << c.args[1] << " " << c.args[3] << ": " << key;
    }
    EXPECT_EQ(json({"--p", "150", "--T", "500", "--units", "english"})["units"],
              nlohmann::json::parse(R"({"T": "F", "p": "psia", "h": "Btu/lb", "s": "Btu/lb-F", "u": "Btu/lb",
                                        "v": "ft3/lb", "rho": "lb/ft3", "cp": "Btu/lb-F", "cv": "Btu/lb-F",
                                        "w": "ft/s", "mu": "cP", "k": "Btu/h-ft-F"})"));
    EXPECT_EQ(json({"--p", "1000", "--T", "200", "--units", "si"})["units"],
              nlohmann::json::parse(R"({"T": "C", "p": "kPa", "h": "kJ/kg", "s": "kJ/kg-K", "u": "kJ/kg",
                                        "v": "m3/kg", "rho": "kg/m3", "cp": "kJ/kg-K", "cv": "kJ/kg-K",
                                        "w": "m/s", "mu": "mPa.s", "k": "W/m-K"})"));

    // A unit option beats the system, and u follows --h-unit, cp and cv --s-unit, unless asked for themselves.
    const auto si = json({"--p", "1", "--T", "500"});
    const auto mixed = json({"--p", "145.0377377302092", "--T", "440.33", "--units", "english", "--h-unit", "kJ/kg",
                             "--cp-unit", "kJ/kg-K", "--mu-unit", "Pa.s", "--v-unit", "cm3/g", "--w-unit", "km/h"});
    EXPECT_EQ(mixed["units"]["u"], "kJ/kg");
    EXPECT_EQ(mixed["units"]["cv"], "Btu/lb-F");
    EXPECT_EQ(mixed["units"]["rho"], "lb/ft3");
    for (const char* key : {"h", "u", "cp", "mu"})
        EXPECT_NEAR(mixed[key].get<double>(), si[key].get<double>(), 1e-6 * si[key].get<double>()) << key;
    EXPECT_NEAR(mixed["v"].get<double>(), si["v"].get<double>() * 1000, 1e-6 * si["v"].get<double>() * 1000);
    EXPECT_NEAR(mixed["w"].get<double>(), si["w"].get<double>() * 3.6, 1e-6 * si["w"].get<double>() * 3.6);
    // A gauge pressure without --atm is over 1 atm.
    EXPECT_EQ(json({"--p", "0", "--p-unit", "psig", "--T", "300"})["h"], json({"--p", "0.101325", "--T", "300"})["h"]);

    // A batch in the system's units.
    const Result batch = Zel({"if97", "--p", "-", "--h", "-", "--units", "english", "--csv"}, "100 1200\n");
    EXPECT_EQ(batch.status, 0) << batch.err;
    EXPECT_NE(batch.out.find("\n349.223808,100,1200,"), std::string::npos) << batch.out;

    struct Refused {
        std::vector<std::string> args;
        std::string says;
    };
    const Refused refused[] = {
        {{"--p", "20000", "--T", "500", "--units", "english"},
         "zel: p = 20000 psia is outside the standard's range as used here: 0.000145038 psia to 14503.8 psia (7251.89 "
         "psia above 1472 F; "},
        {{"--p", "100", "--h", "9000", "--units", "english"},
         "zel: h = 9000 Btu/lb is outside the standard's range at 100 psia: "},
        {{"--T", "800", "--x", "0.5", "--T-unit", "F"},
         "zel: T = 800 F is outside the saturation line: 32 F to 705.103 F"},
        {{"--p", "3300", "--p-unit", "psig", "--x", "0.5", "--atm", "14.7"},
         "zel: p = 3300 psig is outside the saturation line: -14.6114 to 3185.41 psig"},
        {{"--p", "1", "--T", "300", "--units", "imperial"}, "zel: unknown unit system 'imperial'"},
        {{"--p", "1", "--T", "300", "--v-unit", "gal"}, "zel: --v-unit: 'gal' is not a unit of specific volume"},
        {{"--p", "1", "--T", "300", "--rho-unit", "psi"}, "zel: --rho-unit: 'psi' is a unit of Pressure"},
        {{"--p", "1", "--T", "300", "--k-unit", "W/m2-K"}, "zel: --k-unit: "},
    };
    for (const Refused& r : refused) {
        std::vector<std::string> args = r.args;
        args.insert(args.begin(), "if97");
        const Result out = Zel(args);
        ExpectOneLineRefusal(out, r.says);
        EXPECT_EQ(out.err.rfind(r.says, 0), 0u) << out.err;
    }
}
