#include "engine/files/ProfileText.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace Profile {
namespace {

std::string_view Trim(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

struct Line {
    std::size_t begin, end;  // the line's text, without its line end
};

std::vector<Line> Lines(std::string_view text) {
    std::vector<Line> lines;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t nl = text.find('\n', at);
        std::size_t stop = nl == std::string_view::npos ? text.size() : nl;
        std::size_t end = (stop > at && text[stop - 1] == '\r') ? stop - 1 : stop;
        lines.push_back({at, end});
        at = nl == std::string_view::npos ? text.size() : nl + 1;
    }
    return lines;
}

// "[name]" gives name; anything else is not a section header.
bool SectionName(std::string_view line, std::string_view& name) {
    line = Trim(line);
    if (line.size() < 2 || line.front() != '[') return false;
    const std::size_t close = line.find(']');
    if (close == std::string_view::npos) return false;
    name = Trim(line.substr(1, close - 1));
    return true;
}

}  // namespace

std::string WriteProfileString(std::string_view text, std::string_view section, std::string_view key,
                               std::string_view value) {
    const std::string eol = text.find("\r\n") != std::string_view::npos ? "\r\n" : "\n";
    const std::string entry = std::string(key) + "=" + std::string(value);
    const std::vector<Line> lines = Lines(text);

    bool inSection = false;
    std::size_t insertAfter = std::string_view::npos;  // the end of the section's last non-blank line
    for (const Line& l : lines) {
        const std::string_view line = text.substr(l.begin, l.end - l.begin);
        std::string_view name;
        if (SectionName(line, name)) {
            if (inSection) break;  // the section ended without the key
            inSection = SameName(name, section);
            if (inSection) insertAfter = l.end;
            continue;
        }
        if (!inSection) continue;
        const std::string_view trimmed = Trim(line);
        if (trimmed.empty()) continue;
        insertAfter = l.end;
        if (trimmed.front() == ';' || trimmed.front() == '#') continue;
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos || !SameName(Trim(line.substr(0, eq)), key)) continue;
        // The key's own spelling and the blanks before '=' stay; the value is replaced.
        return std::string(text.substr(0, l.begin)) + std::string(line.substr(0, eq + 1)) + std::string(value) +
               std::string(text.substr(l.end));
    }
    if (insertAfter != std::string_view::npos) {
        // After the section's last entry: its line end follows, so the new entry takes one of its own.
        return std::string(text.substr(0, insertAfter)) + eol + entry + std::string(text.substr(insertAfter));
    }
    std::string out(text);
    if (!out.empty() && out.back() != '\n') out += eol;
    return out + "[" + std::string(section) + "]" + eol + entry + eol;
}

}  // namespace Profile
