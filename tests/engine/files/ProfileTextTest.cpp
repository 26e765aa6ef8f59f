/*
 * Tests Profile::WriteProfileString and ReadProfileString, which work on the whole text of an
 * ini-style file. The write returns the new text with one key set, or nullopt when a name or value
 * could not be read back. The tests check that a write changes only the key's line and keeps line
 * ends, comments, a byte-order mark and other sections. They also check that names match ignoring
 * case and surrounding blanks, and that what is written reads back. Fixed cases come first, then
 * 20000 random files.
 */
#include <gtest/gtest.h>

#include <random>

#include "engine/files/ProfileText.h"

namespace {

// what labels the case in failure output.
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
    // Every case sets the same key, [ZEL] Tray, to ABC.
    for (const Case& c : cases)
        EXPECT_EQ(Profile::WriteProfileString(c.before, "ZEL", "Tray", "ABC"), c.after) << c.what;
}

TEST(ProfileText, ReadsEveryLineEndAndAByteOrderMarkAndNeverAddsASecondEntry) {
    const Case cases[] = {
        {"CR-only line ends", "[ZEL]\rTray=old\rIcon=PQR\r", "[ZEL]\rTray=ABC\rIcon=PQR\r"},
        {"CR-only, key missing", "[ZEL]\rIcon=PQR", "[ZEL]\rIcon=PQR\rTray=ABC"},
        {"byte-order mark before the section", "\xef\xbb\xbf[ZEL]\nTray=old\n", "\xef\xbb\xbf[ZEL]\nTray=ABC\n"},
        {"byte-order mark alone", "\xef\xbb\xbf", "\xef\xbb\xbf[ZEL]\nTray=ABC\n"},
        {"blanks around the section name", "[ ZEL ]\nTray=old\n", "[ ZEL ]\nTray=ABC\n"},
        {"mixed line ends", "[ZEL]\r\nA=1\rTray=old\nB=2", "[ZEL]\r\nA=1\rTray=ABC\nB=2"},
    };
    for (const Case& c : cases) {
        // once is dereferenced below; the EXPECT just before it has already compared it with text
        // that is present.
        const auto once = Profile::WriteProfileString(c.before, "ZEL", "Tray", "ABC");
        EXPECT_EQ(once, c.after) << c.what;
        // Written twice, the file does not grow: the entry written is found again.
        EXPECT_EQ(Profile::WriteProfileString(*once, "ZEL", "Tray", "ABC"), once) << c.what;
        // The read uses different letter cases, "zel" and "TRAY", to check that lookup ignores
        // case.
        EXPECT_EQ(Profile::ReadProfileString(*once, "zel", "TRAY"), "ABC") << c.what;
    }
}

TEST(ProfileText, RefusesNamesAndValuesThatCouldNotBeReadBack) {
    const std::string file = "[ZEL]\nTray=old\n";
    struct Refused {
        const char *section, *key, *value;
    };
    // Refused inputs: a key holding '=' or starting with ';', '#' or '['; a ']' in the section;
    // empty names; and a line break in any part. The value "1\n[X]\nY=2" would otherwise write a
    // new section into the file.
    const Refused refused[] = {
        {"ZEL", "a=b", "1"},    {"ZEL", ";Tray", "1"},  {"ZEL", "#Tray", "1"},  {"ZEL", "[Tray", "1"},
        {"Z]EL", "Tray", "1"},  {"ZEL", "", "1"},       {"", "Tray", "1"},      {"ZEL", "Tray", "1\n[X]\nY=2"},
        {"ZEL", "Tray", "1\r"}, {"ZEL", "Tr\nay", "1"}, {"ZE\nL", "Tray", "1"},
    };
    for (const Refused& r : refused)
        EXPECT_EQ(Profile::WriteProfileString(file, r.section, r.key, r.value), std::nullopt)
            << r.section << "/" << r.key << "/" << r.value;
    // Blanks around the names are not part of them, as the file's own names are read.
    EXPECT_EQ(Profile::WriteProfileString(file, " ZEL ", " Tray ", "ABC"), "[ZEL]\nTray=ABC\n");
}

// Random files of profile-like pieces and random names: every byte outside the one key's line is kept, and the
// key reads back with the value written.
TEST(ProfileText, KeepsEveryOtherByteOfRandomFiles) {
    const std::vector<std::string> pieces = {
        "[", "]",  "ZEL", "zel", "Other", "Tray", "tray", "Icon",         "=",    ";", "#",
        " ", "\t", "\r",  "\n",  "\r\n",  "x",    "1",    "\xef\xbb\xbf", "\xff", "\0"};
    const std::vector<std::string> names = {"ZEL", "zel", "Other", "Tray", "Icon", "x"};
    // A fixed seed makes every run build the same files, so a failure repeats.
    std::mt19937 random(20261213);
    auto pick = [&](const std::vector<std::string>& from) { return from[random() % from.size()]; };
    for (int round = 0; round < 20000; ++round) {
        std::string text;
        // Each file has from 0 to 29 pieces.
        for (int n = static_cast<int>(random() % 30); n > 0; --n) text += pick(pieces);
        const std::string section = pick(names), key = pick(names), value = pick({"ABC", "", "a b", "v=1", ";x"});
        const auto written = Profile::WriteProfileString(text, section, key, value);
        // None of the names or values picked here is in the refused list, so every write must
        // succeed.
        ASSERT_TRUE(written) << text;
        ASSERT_EQ(Profile::ReadProfileString(*written, section, key), std::string(value == "a b" ? "a b" : value))
            << "file '" << text << "' " << section << "/" << key;
        // What changed lies within one line of the old text.
        std::size_t head = 0;
        while (head < text.size() && head < written->size() && text[head] == (*written)[head]) ++head;
        // Counts matching bytes from the end, but never reaches into the common prefix of either
        // string, so head + tail fits both lengths. For example, "A=1\n" written as "A=2\n" gives
        // head 2 and tail 1.
        std::size_t tail = 0;
        while (tail < text.size() - head && tail < written->size() - head &&
               text[text.size() - 1 - tail] == (*written)[written->size() - 1 - tail])
            ++tail;
        // removed holds the old bytes that were replaced. If it contains no CR or LF, no line
        // break of the old text was lost, although the new text may add lines.
        const std::string removed = text.substr(head, text.size() - head - tail);
        ASSERT_EQ(removed.find_first_of("\r\n"), std::string::npos) << "file '" << text << "' lost '" << removed << "'";
    }
}

}  // namespace
