// zel's help and version.
#include "ZelRun.h"

// A subcommand's help follows its name and must mention one of that subcommand's own options,
// --property, while exiting 0 like the top-level help.
TEST(Zel, HelpAndVersion) {
    Result r = Zel({"--version"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("1.01"), std::string::npos);
    r = Zel({"--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("convert"), std::string::npos);
    r = Zel({"convert", "--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("--property"), std::string::npos);
}
