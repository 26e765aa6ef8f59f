/*
 * Reads and rewrites one key of INI text as plain string edits. The text is cut into line spans,
 * and Find locates the first section of the given name, its matching key line and the end of its
 * last non-blank line. The writer then splices the new value or line in at those offsets. The
 * reader uses the same search, so both agree on which line holds a key.
 */
#include "engine/files/ProfileText.h"

#include <algorithm>
#include <vector>

#include "engine/numeric/NameText.h"

namespace Profile {
namespace {
using zel::Trim;

struct Line {
    std::size_t begin, end;  // the line's text, without its line end
};

constexpr std::string_view kByteOrderMark = "\xef\xbb\xbf";

// A final line end opens no empty line: "a\n" gives one span, while "a\n\n" gives two, the second
// of them empty.
std::vector<Line> Lines(std::string_view text) {
    std::vector<Line> lines;
    std::size_t at = text.substr(0, 3) == kByteOrderMark ? 3 : 0;
    while (at < text.size()) {
        const std::size_t stop = std::min(text.find_first_of("\r\n", at), text.size());
        lines.push_back({at, stop});
        at = stop;
        if (at < text.size() && text[at] == '\r') ++at;  // CR, or the CR of CR LF
        if (at < text.size() && text[at] == '\n') ++at;
    }
    return lines;
}

// "[name]" gives name; anything else is not a section header.
bool SectionName(std::string_view line, std::string_view& name) {
    line = Trim(line);
    // The first ']' after the '[' closes the name and any text after it is ignored, so "[ Main ]
    // x" gives "Main".
    if (line.size() < 2 || line.front() != '[') return false;
    const std::size_t close = line.find(']');
    if (close == std::string_view::npos) return false;
    name = Trim(line.substr(1, close - 1));
    return true;
}

struct Found {
    const Line* keyLine = nullptr;                     // the key's line in the section
    std::size_t insertAfter = std::string_view::npos;  // the end of the section's last non-blank line
};

Found Find(std::string_view text, const std::vector<Line>& lines, std::string_view section, std::string_view key) {
    Found found;
    bool inSection = false, seen = false;
    for (const Line& l : lines) {
        const std::string_view line = text.substr(l.begin, l.end - l.begin);
        std::string_view name;
        if (SectionName(line, name)) {
            if (inSection) break;  // the section ended without the key
            // `seen` keeps later sections of the same name out of the search. The header's own end
            // is the insertion point while the section has no lines.
            inSection = !seen && zel::SameUpper(name, section);
            seen = seen || inSection;
            if (inSection) found.insertAfter = l.end;
            continue;
        }
        if (!inSection) continue;
        const std::string_view trimmed = Trim(line);
        if (trimmed.empty()) continue;
        // Comment lines count as entries for insertion, so a new key goes after a trailing comment
        // of the section.
        found.insertAfter = l.end;
        if (trimmed.front() == ';' || trimmed.front() == '#') continue;
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos || !zel::SameUpper(Trim(line.substr(0, eq)), key)) continue;
        found.keyLine = &l;
        return found;
    }
    return found;
}

bool HasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

}  // namespace

std::optional<std::string> WriteProfileString(std::string_view text, std::string_view section, std::string_view key,
                                              std::string_view value) {
    section = Trim(section);
    key = Trim(key);
    if (section.empty() || key.empty() || section.find(']') != std::string_view::npos ||
        key.find('=') != std::string_view::npos || key.front() == ';' || key.front() == '#' || key.front() == '[' ||
        HasLineBreak(section) || HasLineBreak(key) || HasLineBreak(value))
        return std::nullopt;
    // Example: "a\rb\n" has CR and LF but no CR LF pair, so new lines get LF.
    const std::string eol = text.find("\r\n") != std::string_view::npos ? "\r\n"
                            : text.find('\r') != std::string_view::npos && text.find('\n') == std::string_view::npos
                                ? "\r"
                                : "\n";
    const std::string entry = std::string(key) + "=" + std::string(value);
    const std::vector<Line> lines = Lines(text);
    const Found found = Find(text, lines, section, key);
    if (found.keyLine) {
        // The key's own spelling and the blanks before '=' stay; the value is replaced.
        const Line& l = *found.keyLine;
        const std::size_t eq = text.find('=', l.begin);
        // Everything after '=' up to the line end is the old value and is dropped, blanks
        // included: "Key = 1" set to 2 becomes "Key =2".
        return std::string(text.substr(0, eq + 1)) + std::string(value) + std::string(text.substr(l.end));
    }
    if (found.insertAfter != std::string_view::npos) {
        // After the section's last entry: its line end follows, so the new entry takes one of its own.
        return std::string(text.substr(0, found.insertAfter)) + eol + entry +
               std::string(text.substr(found.insertAfter));
    }
    std::string out(text);
    // A last line without a line end gets one before the new header. Empty text or a bare
    // byte-order mark needs none, so empty text becomes "[s]", eol, "k=v", eol.
    if (!out.empty() && out.back() != '\n' && out.back() != '\r' && out != kByteOrderMark) out += eol;
    return out + "[" + std::string(section) + "]" + eol + entry + eol;
}

std::optional<std::string> ReadProfileString(std::string_view text, std::string_view section, std::string_view key) {
    const std::vector<Line> lines = Lines(text);
    const Found found = Find(text, lines, Trim(section), Trim(key));
    if (!found.keyLine) return std::nullopt;
    const std::string_view line = text.substr(found.keyLine->begin, found.keyLine->end - found.keyLine->begin);
    // The found line always holds '=', so this find cannot fail. An empty value gives an empty
    // string, not nothing.
    return std::string(Trim(line.substr(line.find('=') + 1)));
}

}  // namespace Profile
