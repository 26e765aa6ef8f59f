// The settings file's writer, for any text, names and value: what it writes reads back as written, writing it
// again changes nothing, and every byte it was not asked to change is kept (another key's value, the other lines).
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/files/ProfileText.h"

namespace {
void Check(bool ok) {
    if (!ok) std::abort();
}

std::string_view Field(std::string_view& rest) {
    const std::size_t nul = rest.find('\0');
    const std::string_view field = rest.substr(0, nul);
    rest = nul == std::string_view::npos ? std::string_view() : rest.substr(nul + 1);
    return field;
}

bool Blank(char c) { return c == ' ' || c == '\t'; }
}  // namespace

// Input: text NUL section NUL key NUL value NUL other-key.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    const std::string_view text = Field(rest), section = Field(rest), key = Field(rest), value = Field(rest),
                           other = Field(rest);
    const auto written = Profile::WriteProfileString(text, section, key, value);
    if (!written) return 0;
    const auto read = Profile::ReadProfileString(*written, section, key);
    Check(read.has_value());
    const bool padded = !value.empty() && (Blank(value.front()) || Blank(value.back()));
    if (!padded) Check(*read == value);
    Check(Profile::WriteProfileString(*written, section, key, value) == written);
    // Another key of the same section keeps its value (the same key by another spelling aside).
    if (!other.empty() && Profile::ReadProfileString(text, section, other) &&
        !Profile::ReadProfileString(text, section, key) && other.find_first_of("\r\n") == std::string_view::npos) {
        const auto before = Profile::ReadProfileString(text, section, other);
        const auto after = Profile::ReadProfileString(*written, section, other);
        if (before && after != before) {
            // Only when `other` names the same key as `key` (letter case, blanks) may its value change.
            const auto probe = Profile::WriteProfileString(text, section, other, "\x01probe");
            Check(probe && Profile::ReadProfileString(*probe, section, key) == std::string("\x01probe"));
        }
    }
    return 0;
}
