// zel calc: the Calculator page's keys.
#include <nlohmann/json.hpp>

#include "ZelRun.h"

TEST(ZelCalc, PressesTheKeys) {
    struct Case {
        std::vector<std::string> args;
        const char* out;
        const char* err;
    };
    // Keys come as separate arguments or as one string split at spaces, and X, x and * all
    // multiply. Both first cases give 20, so keys apply in the order pressed: 2 + 3 = 5, then 5 ×
    // 4 = 20, not 2 + 12.
    const Case cases[] = {
        {{"calc", "2", "+", "3", "X", "4", "="}, "20\n", ""},
        {{"calc", "2 + 3 * 4 ="}, "20\n", ""},
        {{"calc", "12.5", "x", "2", "="}, "25\n", ""},
        {{"calc", "5 / 0 = + 2 ="}, "7\n", "zel: message:  Division by Zero is not allowed.\n"},
        {{"calc", "123456789012345"}, "12345678901234\n", "zel: beep\n"},
        {{"calc", "2", "x^y", "10", "="}, "1024\n", ""},
        {{"calc", "-", "5", "="}, "-5\n", ""},
    };
    // Status stays 0 even when the page shows a message or beeps; those reach stderr as zel: lines
    // while the display still prints.
    for (const auto& c : cases) {
        Result r = Zel(c.args);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, c.out) << c.args[1];
        EXPECT_EQ(r.err, c.err);
    }
    Result r = Zel({"calc", "400 10^x", "--json"});
    EXPECT_EQ(nlohmann::json::parse(r.out),
              nlohmann::json::parse(R"({"display": "400", "messages": ["Enter value upto 308."], "beeps": 0})"));
    // An unknown key, no keys at all, or -5 as one token is a usage error with nothing on stdout.
    for (const std::vector<std::string>& bad :
         {std::vector<std::string>{"calc", "2", "plus", "3"}, {"calc"}, {"calc", "-5"}}) {
        r = Zel(bad);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err.rfind("zel: ", 0), 0u) << r.err;
    }
}
