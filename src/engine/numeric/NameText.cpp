/*
 * Normalizes user-typed names so that different writings compare equal, and finds the likely
 * intended name for a typo. Case changes touch only ASCII letters. Multi-byte UTF-8 signs are
 * matched as byte sequences and skipped by moving the index past their extra bytes. Nearest ranks
 * candidates by a case-blind edit distance, and DidYouMean words its pick.
 */
#include "engine/numeric/NameText.h"

#include <algorithm>

namespace zel {
namespace {
// Plain ASCII shifts, so any byte of a UTF-8 sign passes through unchanged, whatever the locale.
char UpperChar(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char LowerChar(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
}  // namespace

std::string_view Trim(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

std::string ToUpper(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), UpperChar);
    return out;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), LowerChar);
    return out;
}

bool SameUpper(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return UpperChar(x) == UpperChar(y); });
}

std::string Squashed(std::string_view text) {
    std::string out;
    for (char c : text)
        if (!(c == ' ' || (c >= '\t' && c <= '\r'))) out += LowerChar(c);
    return out;
}

std::string Folded(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // The degree sign is two bytes in UTF-8, so this ++i and the loop's own ++i skip both of
        // them.
        if (text.substr(i).starts_with("\u00b0")) {
            ++i;
            continue;
        }
        if (c == ' ' || c == '\t') {
            // A blank is added only after a non-blank, so runs collapse to one and leading blanks
            // vanish; a trailing blank is removed after the loop.
            if (!out.empty() && out.back() != ' ') out += ' ';
            continue;
        }
        out += LowerChar(c);
    }
    if (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

std::string Canonical(std::string_view name) {
    std::string out;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        const std::string_view rest = name.substr(i);
        if (c == ' ' || c == '-' || c == '.' || c == '*' || c == '^' || c == '(' || c == ')' || c == '\t') continue;
        if (rest.starts_with("\u00b7") || rest.starts_with("\u22c5")) {  // middle dot, dot operator
            // The middle dot is two bytes and the dot operator three, so the index skips one or
            // two more.
            i += rest.starts_with("\u00b7") ? 1 : 2;
            continue;
        }
        if (rest.starts_with("\u00b2") || rest.starts_with("\u00b3")) {  // superscript two, three
            // Both superscripts share their first byte, so the second byte tells them apart.
            out += rest[1] == '\xb2' ? '2' : '3';
            ++i;
            continue;
        }
        if (rest.starts_with("\u00b5") || rest.starts_with("\u03bc")) {  // micro sign, Greek mu
            out += 'u';
            ++i;
            continue;
        }
        if (rest.starts_with("\u00b0")) {  // the degree sign: "Btu/h-ft2-°F" is "Btu/h-ft2-F"
            ++i;
            continue;
        }
        out += c;
    }
    return out;
}

std::size_t EditDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        // Only one row of the table is kept: diagonal holds the previous row's value at j-1 before
        // it is overwritten, and up saves row[j] for the next column.
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t up = row[j];
            const std::size_t change = UpperChar(a[i - 1]) == UpperChar(b[j - 1]) ? 0 : 1;
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + change});
            diagonal = up;
        }
    }
    return row[b.size()];
}

std::string Nearest(const std::vector<std::string>& names, std::string_view wanted) {
    // A name far longer than any candidate is no typo; it is not worth a quadratic comparison either.
    if (wanted.size() > 64) return "";
    std::string best;
    std::size_t bestDistance = std::string::npos;
    for (const std::string& name : names) {
        const std::size_t d = EditDistance(name, wanted);
        if (d < bestDistance) {
            bestDistance = d;
            best = name;
        }
    }
    // For 'prssure' (7 letters) TypoLimit gives 2, so 'pressure' at distance 1 is returned. On a
    // tie the earlier name wins, and an empty list gives "".
    return bestDistance <= TypoLimit(wanted.size()) ? best : "";
}

std::string DidYouMean(const std::string& name) { return name.empty() ? "" : "; did you mean '" + name + "'?"; }

}  // namespace zel
