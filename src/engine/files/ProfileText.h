#pragma once
// The settings file is a profile (INI) text that other tools and people may edit too. Writing one key
// changes that key's line alone and keeps every other byte: comments, odd values, blank lines, line ends.
#include <optional>
#include <string>
#include <string_view>

namespace Profile {

// Returns `text` with `key` of `section` set to `value`. Lines end in LF, CR LF or CR; a UTF-8 byte-order mark
// at the start is kept and is no part of the first line. Section and key names match ignoring letter case and
// blanks around them, in the first section of the name; the first matching line is rewritten keeping its key's
// spelling; a missing key goes after the section's last entry, a missing section at the end. New lines use the
// text's line end (CR LF if it has one, else CR if it has only those, else LF).
// Nothing, when the names or the value could not be read back as written: an empty key or section, a key with
// '=' or starting with ';', '#' or '[', a section with ']', or a line break in any of them.
std::optional<std::string> WriteProfileString(std::string_view text, std::string_view section, std::string_view key,
                                              std::string_view value);

// The value of `key` in the first section named `section` (as the writer finds it), blanks around it removed.
std::optional<std::string> ReadProfileString(std::string_view text, std::string_view section, std::string_view key);

}  // namespace Profile
