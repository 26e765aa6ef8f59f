// zel line, zel pipes and zel fittings: a whole line, liquid or gas, and its limits.
#include <nlohmann/json.hpp>

#include "ZelRun.h"

// A whole line: its parts add up, the straight pipe is zel pdrop's figure for the same pipe, and every way of
// naming a unit or a pipe reaches the same answer.
TEST(ZelLine, LiquidPartsAndThePagesFigure) {
    // The fluid both lines share: 100 gpm at density 62.3 and viscosity 1 in commercial pipe. The
    // elevation check below reads the density as lb/ft3. The line lambda appends each case's
    // geometry and fittings after these arguments.
    const std::vector<std::string> water{"--flow", "100", "--flow-unit", "gpm", "--density", "62.3", "--viscosity", "1",
                                         "--material", "Commercial Pipe"};
    // Runs zel line with --json, expects status 0 and parses stdout. An empty stdout parses as {},
    // so a failed run fails the status check instead of throwing inside parse.
    auto line = [&](std::vector<std::string> more) {
        std::vector<std::string> args{"line", "--json"};
        args.insert(args.end(), water.begin(), water.end());
        args.insert(args.end(), more.begin(), more.end());
        const Result r = Zel(args);
        EXPECT_EQ(r.status, 0) << r.err;
        return nlohmann::json::parse(r.out.empty() ? "{}" : r.out);
    };
    // 350 ft of 2-inch pipe rising 20 ft, with three --fitting entries: four 90 elbows, two gate
    // valves and one exit. parts therefore holds the straight pipe plus three fittings, four
    // entries in all.
    const auto j = line({"--size", "2", "--length", "350", "--elevation", "20", "--fitting", "90 elbow:4", "--fitting",
                         "gate valve:2", "--fitting", "exit"});
    double sum = 0;
    for (const auto& part : j["parts"]) sum += part["pressure_drop"].get<double>();
    // The total must equal the parts' drops plus the elevation term to 1e-12, so no other term
    // enters the total.
    EXPECT_NEAR(sum + j["elevation"].get<double>(), j["total"].get<double>(), 1e-12);
    EXPECT_EQ(j["parts"].size(), 4u);
    // Index 1 is the first fitting after the straight pipe, "90 elbow:4", and its count is the
    // number after the colon.
    EXPECT_EQ(j["parts"][1]["count"], 4);
    // Static head: 62.3 lb/ft3 × 20 ft / 144 in² per ft² ≈ 8.653 psi.
    EXPECT_NEAR(j["elevation"].get<double>(), 62.3 * 20 / 144, 1e-12);
    // zel pdrop for the same inside diameter: its shown figure, and the line's per-100-ft figure agree.
    std::vector<std::string> pdrop{"pdrop", "--json", "--id", "2.06614173228346"};
    pdrop.insert(pdrop.end(), water.begin(), water.end());
    const Result p = Zel(pdrop);
    ASSERT_EQ(p.status, 0) << p.err;
    // pdrop reports its figure under pressure_drop_value. The line's per-100-ft figure must agree
    // with it within 5e-4.
    const double page = nlohmann::json::parse(p.out)["pressure_drop_value"].get<double>();
    EXPECT_NEAR(j["pressure_drop_per_100_ft"].get<double>(), page, 5e-4);
    // The straight-pipe drop scales with length: 350 ft is 3.5 × 100 ft, and the match must hold
    // to 1e-12.
    EXPECT_NEAR(j["straight_pipe"].get<double>(), j["pressure_drop_per_100_ft"].get<double>() * 3.5, 1e-12);
    // The same line in metres, millimetres and kPa.
    const auto metric = line({"--id", "52.48", "--id-unit", "mm", "--length", "106.68", "--length-unit", "m",
                              "--elevation", "6.096", "--pressure-unit", "kPa", "--fitting", "90 ELBOW : 4",
                              "--fitting", "gate valve:2", "--fitting", "exit"});
    // In the metric run, 106.68 m is 350 ft × 0.3048 and 6.096 m is 20 ft. "90 ELBOW : 4" checks
    // that fitting names ignore case and the spaces around the colon. The kPa total must be the
    // psi total × 6.894757293168361 kPa per psi, within 1e-3.
    EXPECT_NEAR(metric["total"].get<double>(), j["total"].get<double>() * 6.894757293168361, 1e-3);
}

// Air through 10000 ft of 4-inch pipe from 100 psig. Each call adds either --flow or
// --outlet-pressure, so one base serves the forward runs, the backward runs and the refusals.
TEST(ZelLine, GasLineAndItsLimits) {
    const std::vector<std::string> air{"line", "--gas", "--size", "4", "--viscosity", "0.018", "--material",
                                       "Commercial Pipe", "--length", "10000", "--molecular-weight", "28.96",
                                       "--temperature", "60", "--inlet-pressure", "100", "--pressure-unit", "psig"};
    // Returns the raw Result rather than parsed JSON, so the refusals' status, stderr and stdout
    // can be checked.
    auto with = [&](std::vector<std::string> more) {
        std::vector<std::string> args = air;
        args.insert(args.end(), more.begin(), more.end());
        return Zel(args);
    };
    Result r = with({"--flow", "5000", "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto j = nlohmann::json::parse(r.out);
    EXPECT_NEAR(j["total"].get<double>(), 26.32, 0.01);  // 23.26 psi by the page's figure: not within 10 %
    // (26.32 − 23.26) / 26.32 ≈ 11.6 %, which is over the 10 % bound, so the flag must be false.
    EXPECT_FALSE(j["incompressible_within_10_percent"].get<bool>());
    // Pressures stay in the gauge unit given. A drop is a difference, so it is reported in plain
    // psi.
    EXPECT_EQ(j["pressure_unit"], "psig");
    EXPECT_EQ(j["drop_unit"], "psi");
    // Given that outlet pressure, the same flow.
    r = with({"--outlet-pressure", j["outlet_pressure"].dump(), "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NEAR(nlohmann::json::parse(r.out)["flow"].get<double>(), 5000, 1e-6);
    // Each entry pairs the extra arguments with the expected start of stderr. Messages that end in
    // \n pin the whole line. Messages cut at "(" or mid-sentence check only the prefix, leaving
    // computed figures unchecked.
    const std::pair<std::vector<std::string>, const char*> bad[] = {
        {{"--flow", "50000"}, "zel: the flow would choke: the line cannot pass it from that inlet pressure (at most "
                              "7882.54 lb/hr)\n"},
        {{"--outlet-pressure", "120"}, "zel: the outlet pressure must be below the inlet pressure\n"},
        {{"--outlet-pressure", "-10"}, "zel: the outlet pressure is below the lowest this line reaches before the "
                                       "flow chokes ("},
        {{"--flow", "5000", "--outlet-pressure", "50"}, "zel: give --flow (for the outlet pressure) or"},
        {{"--flow", "5000", "--density", "1"}, "zel: --density does not go with --gas"},
        {{"--flow", "5000", "--fitting", "gate valv:2"},
         "zel: --fitting: unknown fitting 'gate valv'; did you mean 'gate valve'? (see 'zel fittings')\n"},
        {{"--flow", "5000", "--schedule", "41"}, "zel: unknown schedule '41'; did you mean '40'?"},
        {{"--flow", "5000", "--z", "0"}, "zel: --z must be above 0\n"},
        // The most the line passes, in the unit the flow was given in: a volume at the inlet.
        {{"--flow", "500", "--flow-unit", "cft/min"},
         "zel: the flow would choke: the line cannot pass it from that inlet pressure (at most 220.577 cft/min)\n"},
        {{"--flow", "5000", "--elevation", "1e7"},
         "zel: the outlet pressure would fall to zero: the line cannot lift this gas so high\n"},
        {{"--flow", "5000", "--fitting", "sudden contraction 1"},
         "zel: --fitting: a sudden contraction needs the ratio of the smaller inside diameter to the larger, above 0 "
         "and below 1 ('sudden contraction 0.5') (see 'zel fittings')\n"},
    };
    // Every refusal must exit with status 2 and write nothing to stdout. Its stderr must begin
    // with the expected text, since rfind(error, 0) == 0 is a starts-with test.
    for (const auto& [more, error] : bad) {
        r = with(more);
        EXPECT_EQ(r.status, 2) << error;
        EXPECT_EQ(r.err.rfind(error, 0), 0u) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

// Gauge pressures over the atmosphere of --atm (or of each line's atm column): a gas line's pressures move with it, a
// drop, a difference, does not.
TEST(ZelLine, GaugePressuresOverTheAtmosphereGiven) {
    // The gas base leaves out the size, so the single runs and the CSV batch can supply it in
    // their own form. run passes optional text as stdin.
    const std::vector<std::string> air{"line", "--gas", "--viscosity", "0.018", "--material", "Commercial Pipe",
                                       "--molecular-weight", "28.96", "--temperature", "60", "--pressure-unit", "psig"};
    auto run = [&](std::vector<std::string> more, const std::string& input = "") {
        std::vector<std::string> args = air;
        args.insert(args.end(), more.begin(), more.end());
        return Zel(args, input);
    };
    const std::vector<std::string> line{"--size", "4", "--flow", "5000", "--length", "10000", "--inlet-pressure", "100",
                                        "--csv"};
    // Prepends the single line's arguments to the given --atm ones. It returns the last CSV line,
    // the data row after the header, for comparison with the batch rows.
    auto alone = [&](std::vector<std::string> atm) {
        atm.insert(atm.begin(), line.begin(), line.end());
        const Result r = run(atm);
        EXPECT_EQ(r.status, 0) << r.err;
        return Lines(r.out).back();
    };
    // Four batch rows that differ only in the atm column: empty, a bare 12.2, "84.1 kPa" with its
    // unit, and 0. One refused row makes the batch exit 2, yet every row is still printed.
    const Result batch = run({"--input", "-", "--csv"}, "size,flow,length,inlet-pressure,atm\n4,5000,10000,100,\n"
                                                        "4,5000,10000,100,12.2\n4,5000,10000,100,84.1 kPa\n"
                                                        "4,5000,10000,100,0\n");
    EXPECT_EQ(batch.status, 2);
    const std::vector<std::string> rows = Lines(batch.out);
    // One header line plus the four data rows.
    ASSERT_EQ(rows.size(), 5u);
    // A batch row has a trailing error column that is empty on success, hence the added ",". An
    // empty atm cell must match giving no --atm at all.
    EXPECT_EQ(rows[1], alone({}) + ",");
    EXPECT_EQ(rows[2], alone({"--atm", "12.2"}) + ",");
    // "84.1 kPa" in a cell and "84.1kPa" on the command line must read alike.
    EXPECT_EQ(rows[3], alone({"--atm", "84.1kPa"}) + ",");
    EXPECT_NE(rows[2], rows[1]);  // 100 psig over 12.2 psia is a thinner gas: it drops more
    // The row with atm 0 carries its refusal in its own error column rather than stopping the
    // batch.
    EXPECT_NE(rows[4].find("--atm must be above 0"), std::string::npos) << rows[4];

    // Returns 0 on empty stdout, so a failed run reports through the status check instead of a
    // parse exception.
    auto total = [](const std::vector<std::string>& args) {
        const Result r = Zel(args);
        EXPECT_EQ(r.status, 0) << r.err;
        return r.out.empty() ? 0 : nlohmann::json::parse(r.out)["total"].get<double>();
    };
    // The liquid argument list ends with --pressure-unit, so whatever is appended next becomes the
    // unit.
    const std::vector<std::string> water{"line", "--size", "2", "--flow", "100", "--density", "62.3", "--viscosity",
                                         "1", "--length", "350", "--json", "--pressure-unit"};
    std::vector<std::string> gauge = water, absolute = water;
    gauge.insert(gauge.end(), {"kPag", "--atm", "90 kPa"});
    absolute.push_back("kPa");
    // This liquid line has no inlet pressure, and its total is a drop. A gauge unit over a 90 kPa
    // atmosphere must therefore give exactly the same double as absolute kPa.
    EXPECT_EQ(total(gauge), total(absolute));
}

// The fittings cell separates fittings with ";". Row 2 asks for schedule 41, which is unknown.
TEST(ZelLine, BatchPipesAndFittings) {
    const Result r = Zel({"line", "--input", "-", "--csv", "--density", "62.3", "--viscosity", "1", "--flow-unit", "gpm"},
                         "size,schedule,flow,length,fittings\n2,40,100,100,90 elbow:2;gate valve\n2,41,100,100,\n"
                         "3,80,200,50,\n");
    // Row 2's error sets status 2, but rows 1 and 3 are still computed and printed.
    EXPECT_EQ(r.status, 2);
    std::istringstream rows(r.out);
    std::string header, first, second, third;
    std::getline(rows, header);
    std::getline(rows, first);
    std::getline(rows, second);
    std::getline(rows, third);
    EXPECT_EQ(header, "length,flow,straight_pipe,fittings,elevation,total,error");
    // Output rows start with length, then flow ("100,100," and "50,200,"), even though the input
    // gives flow before length.
    EXPECT_EQ(first.rfind("100,100,", 0), 0u);
    EXPECT_NE(second.find("unknown schedule '41'"), std::string::npos);
    EXPECT_EQ(third.rfind("50,200,", 0), 0u);
    const Result pipes = Zel({"pipes", "--json"});
    ASSERT_EQ(pipes.status, 0);
    const auto all = nlohmann::json::parse(pipes.out)["pipes"];
    EXPECT_EQ(all.size(), 382u);
    const Result fittings = Zel({"fittings"});
    // The plain listing shows a sudden contraction with an R where the ratio goes.
    EXPECT_NE(fittings.out.find("gate valve"), std::string::npos);
    EXPECT_NE(fittings.out.find("sudden contraction R"), std::string::npos);
}

// A whole line at the edges of the range: a trapped error is status 1 and no figure; an input that takes the line
// out of the range of numbers is refused naming its option; a line of next to no resistance chokes at the sonic flow.
// No answer ever shows nan or inf.
TEST(ZelLine, TrapsRangeAndANearlyFrictionlessGasLine) {
    // Water and mercury differ only in density and viscosity. Mercury's 849 makes a 1e308
    // elevation too great a rise in pressure, while water tests the unit-conversion refusals.
    const std::vector<std::string> water{"line", "--flow", "10000", "--density", "62.4", "--viscosity", "1"};
    const std::vector<std::string> mercury{"line", "--flow", "10000", "--density", "849", "--viscosity", "1.5"};
    const std::vector<std::string> air{"line", "--gas", "--size", "4", "--viscosity", "0.018", "--molecular-weight",
                                       "28.96", "--temperature", "60", "--inlet-pressure", "114.7"};
    struct Case {
        const std::vector<std::string>* base;
        std::vector<std::string> more;
        int status;
        const char* err;  // the start of stderr's last line
    };
    // 1e-300 in --id makes the engine trap (status 1). Values in m are refused as out of range at
    // their option. A length of 1e-300 makes the gas line nearly frictionless: 200000 lb/hr is
    // past the sonic 179050 and chokes, while 170000 passes, and so does 5e-324, the smallest
    // positive double.
    const Case cases[] = {
        {&water, {"--id", "1e-300", "--length", "100"}, 1, "zel: the engine trapped an error, so there is no result"},
        {&water, {"--size", "2", "--length", "1e308", "--length-unit", "m"}, 2,
         "zel: --length: 1e308 m is out of range"},
        {&water, {"--size", "2", "--length", "1", "--elevation", "-1e308", "--length-unit", "m"}, 2,
         "zel: --elevation: -1e308 m is out of range"},
        {&mercury, {"--size", "2", "--length", "100", "--elevation", "1e308"}, 2,
         "zel: --elevation: the rise or fall is too great"},
        {&water, {"--id", "0.05", "--length", "1e308"}, 2, "zel: --length: the length is too great"},
        {&air, {"--flow", "6000", "--length", "1e308"}, 2, "zel: --length: the length is too great"},
        {&air, {"--outlet-pressure", "1", "--length", "1e308"}, 2, "zel: --length: the length is too great"},
        {&air, {"--flow", "1e-305", "--length", "0", "--fitting", "globe valve:10000", "--fitting", "globe valve:10000",
                "--fitting", "globe valve:10000"},
         2, "zel: --fitting: the fittings' resistance is out of range"},
        {&air, {"--flow", "200000", "--length", "1e-300"}, 2,
         "zel: the flow would choke: the line cannot pass it from that inlet pressure (at most 179050 lb/hr)"},
        {&air, {"--outlet-pressure", "100", "--length", "1e-300"}, 2,
         "zel: the outlet pressure is below the lowest this line reaches before the flow chokes (114.7 psi)"},
        {&air, {"--flow", "170000", "--length", "1e-300"}, 0, ""},
        {&air, {"--flow", "6000", "--length", "5e-324"}, 0, ""},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = *c.base;
        args.insert(args.end(), c.more.begin(), c.more.end());
        // Labels failures by the last three arguments, which hold the option under test.
        const std::string name = args[args.size() - 3] + " " + args[args.size() - 2] + " " + args.back();
        Result r = Zel(args);
        EXPECT_EQ(r.status, c.status) << name << ": " << r.err;
        // Only stderr's last "zel: " line is compared, since earlier lines may precede it. With no
        // such line the whole stderr is used, which for the passing cases must begin with the
        // empty string.
        const std::size_t last = r.err.rfind("zel: ");
        EXPECT_EQ(r.err.substr(last == std::string::npos ? 0 : last).rfind(c.err, 0), 0u) << name << ": " << r.err;
        // Neither nan nor inf may ever appear in stdout, whether the run passes or is refused.
        for (const char* word : {"nan", "inf"}) EXPECT_EQ(r.out.find(word), std::string::npos) << name << ": " << r.out;
        if (c.status != 0) {
            EXPECT_EQ(r.out, "") << name;
            continue;
        }
        // At this flow the line's resistance is next to nothing: no drop, and the flow well below the sonic one.
        args.push_back("--json");
        const auto j = nlohmann::json::parse(Zel(args).out);
        // Exact equality: the drop must print as exactly 0 and the outlet pressure must equal the
        // inlet pressure.
        EXPECT_EQ(j["total"], 0) << name;
        EXPECT_EQ(j["outlet_pressure"], j["inlet_pressure"]) << name;
    }
}

// What zel pipes and zel fittings list is what zel line takes: every size of every schedule, with the inside diameter
// listed, and every fitting (one with a ratio after its name).
TEST(ZelLine, EveryListedPipeAndFittingIsTaken) {
    // Builds a CSV with one size,schedule row for each listed pipe, in list order.
    const auto pipes = nlohmann::json::parse(Zel({"pipes", "--json"}).out)["pipes"];
    std::string rows = "size,schedule\n";
    for (const auto& p : pipes) rows += p["size"].get<std::string>() + "," + p["schedule"].get<std::string>() + "\n";
    // Each batch row yields one JSON line, so answers[i] lines up with pipes[i].
    const Result lines = Zel({"line", "--input", "-", "--json", "--length", "100", "--flow", "100", "--density", "62.3",
                              "--viscosity", "1"},
                             rows);
    ASSERT_EQ(lines.status, 0) << lines.err;
    const std::vector<std::string> answers = Lines(lines.out);
    ASSERT_EQ(answers.size(), pipes.size());
    // EXPECT_DOUBLE_EQ allows 4 ULPs, so the diameter used must be the listed millimetres / 25.4
    // to the last digits.
    for (std::size_t i = 0; i < answers.size(); ++i)
        EXPECT_DOUBLE_EQ(nlohmann::json::parse(answers[i])["inside_diameter_in"].get<double>(),
                         pipes[i]["inside_mm"].get<double>() / 25.4)
            << answers[i];

    const auto fittings = nlohmann::json::parse(Zel({"fittings", "--json"}).out)["fittings"];
    std::vector<std::string> args{"line", "--json", "--size", "2", "--length", "100", "--flow", "100", "--density",
                                  "62.3", "--viscosity", "1"};
    // Adds every listed fitting once. Names beginning "sudden" need a ratio, so they get " 0.5".
    for (const auto& f : fittings) {
        const std::string name = f["name"];
        args.insert(args.end(), {"--fitting", name.rfind("sudden", 0) == 0 ? name + " 0.5" : name});
    }
    const Result all = Zel(args);
    ASSERT_EQ(all.status, 0) << all.err;
    // One part per fitting plus the straight pipe, so no listed fitting is dropped or merged.
    EXPECT_EQ(nlohmann::json::parse(all.out)["parts"].size(), fittings.size() + 1);
}
