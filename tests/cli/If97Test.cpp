// zel if97: states from every pair in the units asked for, and the edges of the range.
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
        {{"if97", "--p", "1", "--T", "300", "--p-unit", "psig"}, "gauge pressure needs an atmosphere"},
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
                                                 {"if97", "--p", "0.5", "--p-unit", "Pa", "--T", "300"},
                                                 {"if97", "--p", "1e-300", "--h", "2551.4"},
                                                 {"if97", "--p", "4.9e-324", "--s", "12", "--json"},
                                                 {"if97", "--p", "0", "--T", "1500"}}) {
        const Result r = Zel(args);
        EXPECT_EQ(r.status, 2) << args[2];
        EXPECT_EQ(r.out, "") << args[2];
        EXPECT_EQ(r.err.rfind("zel: p = ", 0), 0u) << r.err;
        EXPECT_NE(r.err.find(range), std::string::npos) << r.err;
    }
    // In a batch, the line below the range is refused and named; the lines around it are answered.
    const Result batch = Zel({"if97", "--p", "-", "--T", "300", "--csv"}, "1\n1e-300\n0.001\n");
    EXPECT_EQ(batch.status, 2);
    EXPECT_NE(batch.err.find("line 2: p = 1e-300 MPa is " + range), std::string::npos) << batch.err;
    EXPECT_EQ(std::count(batch.out.begin(), batch.out.end(), '\n'), 4) << batch.out;
}
