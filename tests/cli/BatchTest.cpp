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
