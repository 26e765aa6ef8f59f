#pragma once
// The settings file is a profile (INI) text that other tools and people may edit too. Writing one key
// changes that key's line alone and keeps every other byte: comments, odd values, blank lines, line ends.
#include <string>
#include <string_view>

namespace Profile {

// Returns `text` with `key` of `section` set to `value`. Section and key names match ignoring letter case;
// the first matching line is rewritten keeping its key's spelling; a missing key goes after the section's
// last entry, a missing section at the end. New lines use the text's line end ("\r\n" if it has one).
std::string WriteProfileString(std::string_view text, std::string_view section, std::string_view key,
                               std::string_view value);

}  // namespace Profile
