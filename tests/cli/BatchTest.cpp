// Values from standard input, a line each: the same answers as one call each, in JSON lines and CSV.
#include <nlohmann/json.hpp>

#include "ZelRun.h"

TEST(ZelBatch, EachLineAnswersAsOneCallWould) {
    // Values as a script feeds them, the refused ones included: text, a number beyond the page.
    const std::vector<std::string> values = {"12", "-40", "abc", "1e305", "0.5", " 7 ", "1e-3"};
    std::string input;
    for (const auto& v : values) input += v + "\n";
    const Result batch = Zel({"convert", "-", "in", "microns"}, input);
    std::istringstream lines(batch.out);
    std::string expectedErr;
    int worst = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        std::string line;
        ASSERT_TRUE(std::getline(lines, line)) << "line " << i + 1;
        const Result one = Zel({"convert", values[i], "in", "microns"});
        EXPECT_EQ(line + (one.status == 0 ? "\n" : ""), one.out) << "value '" << values[i] << "'";
        if (one.status != 0) {
            EXPECT_EQ(batch.err.find("zel: line " + std::to_string(i + 1) + ": ") != std::string::npos, true)
                << batch.err;
            worst = std::max(worst, one.status);
        }
    }
    EXPECT_FALSE(std::getline(lines, expectedErr));  // no more lines than inputs
    EXPECT_EQ(worst, 2);
    EXPECT_EQ(batch.status, 2);
    EXPECT_EQ(Zel({"convert", "-", "in", "ft"}, "12\n24\n").status, 0);
}

TEST(ZelBatch, JsonLinesAndCsvParse) {
    Result r = Zel({"convert", "-", "psi", "bar", "--json"}, "14.5\nx\n");
    std::istringstream lines(r.out);
    std::string line;
    std::vector<nlohmann::json> objects;
    while (std::getline(lines, line)) objects.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_NEAR(objects[0]["result_value"].get<double>(), 0.99975, 1e-4);
    EXPECT_EQ(objects[1]["line"], 2);
    EXPECT_TRUE(objects[1].contains("error"));

    // Steam's captions hold commas ("Enthalpy, btu/lb"): quoted, they stay one field.
    r = Zel({"steam", "superheated", "-", "--csv"}, "650 250\n300,14.696\n");
    EXPECT_EQ(r.status, 0) << r.err;
    std::istringstream csv(r.out);
    std::string header, row;
    std::getline(csv, header);
    std::getline(csv, row);
    EXPECT_NE(header.find("\"Enthalpy, btu/lb liquid\""), std::string::npos) << header;
    auto fields = [](const std::string& line) { return CsvRecords(line + "\n").front(); };
    EXPECT_EQ(fields(header).size(), fields(row).size());
    EXPECT_EQ(fields(header)[4], "Enthalpy, btu/lb vapor");
    EXPECT_EQ(fields(row)[0], "650");
    EXPECT_EQ(fields(row).back(), "");  // no error

    r = Zel({"pdrop", "--input", "-", "--density", "62.4", "--viscosity", "1", "--json"},
            "id,flow,material\n2,10000,\n3,20000,\"Commercial Pipe\"\n,abc,\n");
    EXPECT_EQ(r.status, 2);
    std::istringstream pd(r.out);
    ASSERT_TRUE(std::getline(pd, line));
    EXPECT_EQ(nlohmann::json::parse(line)["reynolds"], "31580");
    ASSERT_TRUE(std::getline(pd, line));
    ASSERT_TRUE(std::getline(pd, line));
    EXPECT_TRUE(nlohmann::json::parse(line).contains("error"));
    EXPECT_NE(r.err.find("zel: line 4: "), std::string::npos) << r.err;  // the header is line 1
}

// value,from,to a line, each pair its own: every answer is the one call's with the same options, a refused line is
// that line's error; --atm serves the gauge lines only.
TEST(ZelBatch, MixedUnitsAnswerEachLineAsOneCallWould) {
    struct Case {
        std::string line;
        std::vector<std::string> call;  // the one call it answers as; none for a line refused by its form
        bool gauge = false;
    };
    const std::vector<Case> cases = {
        {"value,from,to", {}},  // a header: answered as a blank line
        {"12,in,ft", {"12", "in", "ft"}},
        {" 1 , bar , kPa ", {"1", "bar", "kPa"}},
        {"", {}},
        {"-40,C,F", {"-40", "C", "F"}},
        {"1,\"lb[force]/sq in.\",bar", {"1", "lb[force]/sq in.", "bar"}},
        {"100,psig,kPa", {"100", "psig", "kPa"}, true},
        {"1,parsec,ft", {"1", "parsec", "ft"}},
        {"abc,psi,bar", {"abc", "psi", "bar"}},
        {"1e305,in,microns", {"1e305", "in", "microns"}},
        {"1 psi bar", {}},
        {"1,psi", {}},
        {"1,psi,bar,x", {}},
        {"1,,bar", {}},
        {"1,\"psi,bar", {}},
        {"3600,kg/h,kg/s", {"3600", "kg/h", "kg/s"}},
    };
    std::string input;
    for (const Case& c : cases) input += c.line + "\n";
    for (const std::vector<std::string>& options : {std::vector<std::string>{}, {"--digits", "4", "--atm", "90 kPa"}}) {
        std::vector<std::string> args = {"convert", "--input", "-"};
        args.insert(args.end(), options.begin(), options.end());
        const Result batch = Zel(args, input);
        const std::vector<std::string> lines = Lines(batch.out);
        ASSERT_EQ(lines.size(), cases.size()) << batch.out;
        for (std::size_t i = 0; i < cases.size(); ++i) {
            const Case& c = cases[i];
            const bool said = batch.err.find("zel: line " + std::to_string(i + 1) + ": ") != std::string::npos;
            if (c.call.empty()) {
                EXPECT_EQ(lines[i], "") << c.line;
                EXPECT_EQ(said, !c.line.empty() && i > 0) << c.line << "\n" << batch.err;
                continue;
            }
            std::vector<std::string> one = {"convert"};
            for (std::size_t o = 0; o < options.size(); o += 2)
                if (options[o] != "--atm" || c.gauge) one.insert(one.end(), {options[o], options[o + 1]});
            one.push_back("--");  // -40 is a value
            one.insert(one.end(), c.call.begin(), c.call.end());
            const Result single = Zel(one);
            EXPECT_EQ(lines[i] + (single.status == 0 ? "\n" : ""), single.out) << c.line;
            EXPECT_EQ(said, single.status != 0) << c.line << "\n" << batch.err;
        }
        EXPECT_EQ(batch.status, 2);
    }

    // JSON and CSV as the one-pair batch writes them, each line with its own units; the header is line 1.
    Result r = Zel({"convert", "-", "--json"}, "value,from,to\n12,in,ft\n1,psi\n");
    std::vector<nlohmann::json> objects;
    for (const std::string& line : Lines(r.out)) objects.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(objects.size(), 3u) << r.out;
    EXPECT_EQ(objects[0], nlohmann::json::parse(R"({"line": 1})"));
    EXPECT_EQ(objects[1], nlohmann::json::parse(Zel({"convert", "12", "in", "ft", "--json"}).out));
    EXPECT_EQ(objects[2], nlohmann::json::parse(R"({"line": 3, "error": "expected value,from,to; got 2 fields"})"));
    r = Zel({"convert", "-", "--csv"}, "12,in,ft\n-40,C,F\nx,y,z\n");
    EXPECT_EQ(r.out.substr(0, r.out.find(",,,,")),
              "value,from,to,result,error\n12,Inches,Feet,0.999996,\n-40,°C,°F,-40,\n");
    EXPECT_EQ(r.status, 2);
}

// The pairs come beside the one-pair batch: with FROM and TO given a line is a value, and "1,psi,bar" is none; an
// --atm without its unit would be read in each line's own unit, and is refused before any line is read.
TEST(ZelBatch, MixedUnitsComeBesideTheOnePairBatch) {
    EXPECT_EQ(Zel({"convert", "-", "psi", "bar"}, "1,psi,bar\n").status, 2);
    const std::string file = ::testing::TempDir() + "zel-pairs-" + std::to_string(getpid()) + ".csv";
    std::ofstream(file) << "12,in,ft\n";
    EXPECT_EQ(Zel({"convert", "--input", file}).out, "0.999996\n");
    EXPECT_EQ(Zel({"convert", "-", "--input", file}).out, "0.999996\n");
    EXPECT_EQ(Zel({"convert", "--input", file, "24", "in", "ft"}).status, 2);  // the file's lines are values
    std::remove(file.c_str());
    ExpectOneLineRefusal(Zel({"convert", "--input", "-", "--atm", "14.2"}, "1,psig,psia\n"), "bare --atm");
    ExpectOneLineRefusal(Zel({"convert", "--input", "-", "1"}, "1,psig,psia\n"), "VALUE without units");
}
