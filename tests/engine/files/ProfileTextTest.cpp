#include <gtest/gtest.h>

#include "engine/files/ProfileText.h"

namespace {

struct Case {
    const char* what;
    std::string before;
    std::string after;  // after setting [ZEL] Tray=ABC
};

TEST(ProfileText, ChangesOneKeyAndKeepsEveryOtherByte) {
    const Case cases[] = {
        {"empty file", "", "[ZEL]\nTray=ABC\n"},
        {"key replaced, comments and odd values kept",
         "; written by hand\n[ZEL]\nIcon=PQR\nTray=PQR\nList=a;b\nwith blank=1\n",
         "; written by hand\n[ZEL]\nIcon=PQR\nTray=ABC\nList=a;b\nwith blank=1\n"},
        {"names matched ignoring case, spelling kept", "[zel]\ntRAY = old\n", "[zel]\ntRAY =ABC\n"},
        {"CR LF and no final line end", "[ZEL]\r\nIcon=PQR", "[ZEL]\r\nIcon=PQR\r\nTray=ABC"},
        {"missing key goes after the section's last entry, before blank lines", "[ZEL]\nIcon=PQR\n\n[Other]\nTray=X\n",
         "[ZEL]\nIcon=PQR\nTray=ABC\n\n[Other]\nTray=X\n"},
        {"other sections untouched, missing section appended", "[Other]\nTray=X", "[Other]\nTray=X\n[ZEL]\nTray=ABC\n"},
        {"a commented-out key is not the key", "[ZEL]\n;Tray=old\n", "[ZEL]\n;Tray=old\nTray=ABC\n"},
        {"only the first of two sections of the name", "[ZEL]\nA=1\n[ZEL]\nTray=2\n",
         "[ZEL]\nA=1\nTray=ABC\n[ZEL]\nTray=2\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Profile::WriteProfileString(c.before, "ZEL", "Tray", "ABC"), c.after) << c.what;
}

}  // namespace
