/*
 * Folds a typed name to one comparable form, byte by byte into a new string.
 */
#include "engine/line/LineNames.h"

namespace Line {

std::string Folded(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // The degree sign's two UTF-8 bytes are dropped with no blank left, so "90°" meets "90".
        if (c == '\xc2' && i + 1 < text.size() && text[i + 1] == '\xb0') {
            ++i;
            continue;
        }
        if (c == ' ' || c == '\t') {
            if (!out.empty() && out.back() != ' ') out += ' ';
            continue;
        }
        out += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    if (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

}  // namespace Line
