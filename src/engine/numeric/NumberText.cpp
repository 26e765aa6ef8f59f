#include "engine/numeric/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

namespace zel {
namespace {

std::string WithSeparator(std::string text, char decimalSep) {
    if (decimalSep != '.')
        for (char& c : text)
            if (c == '.') c = decimalSep;
    return text;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Length of the number grammar at the start of `s` (after no blanks), 0 if none. Exponent only counts
// when it has digits.
std::size_t ScanNumber(std::string_view s, char decimalSep, std::string& normalized) {
    std::size_t i = 0;
    normalized.clear();
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        if (s[i] == '-') normalized += '-';
        ++i;
    }
    bool digits = false, point = false;
    for (; i < s.size(); ++i) {
        char c = s[i];
        if (IsDigit(c)) {
            digits = true;
            normalized += c;
        } else if ((c == '.' || c == decimalSep) && !point) {
            point = true;
            normalized += '.';
        } else {
            break;
        }
    }
    if (!digits) return 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        std::string exp = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) exp += s[j++];
        std::size_t expDigits = j;
        while (j < s.size() && IsDigit(s[j])) exp += s[j++];
        if (j > expDigits) {
            normalized += exp;
            i = j;
        }
    }
    return i;
}

std::optional<double> Convert(const std::string& normalized) {
    const char* first = normalized.data();
    const char* last = first + normalized.size();
    double value = 0;
    auto [ptr, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || ptr != last) return std::nullopt;  // out of range counts as unreadable
    return value;
}

}  // namespace

std::string_view Trim(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

std::string ToUpper(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

bool SameUpper(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    for (std::size_t i = 0; i < a.size(); ++i)
        if (upper(a[i]) != upper(b[i])) return false;
    return true;
}

std::string GeneralText(double value, char decimalSep) {
    if (value == 0.0) return "0";  // also negative zero
    // %.15G, written without the C library so the process locale cannot change the decimal point.
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
    std::string text(buf, res.ptr);
    for (char& c : text)
        if (c == 'e') c = 'E';
    return WithSeparator(text, decimalSep);
}

std::string FixedText(double value, int decimals, char decimalSep) {
    // Round the shortest decimal text of the double, not a binary product, so that a half is a half as
    // the user reads the number (2.675 shows 2.68), and away from zero.
    char buf[512];
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::fixed);
    std::string text(buf, res.ptr);
    std::size_t dot = text.find('.');
    std::string whole = dot == std::string::npos ? text : text.substr(0, dot);
    std::string frac = dot == std::string::npos ? "" : text.substr(dot + 1);
    bool up = frac.size() > static_cast<std::size_t>(decimals) && frac[decimals] >= '5';
    frac.resize(decimals, '0');
    std::string digits = whole + frac;
    if (up) {
        int i = static_cast<int>(digits.size()) - 1;
        for (; i >= 0 && digits[i] == '9'; --i) digits[i] = '0';
        if (i < 0)
            digits.insert(digits.begin(), '1');
        else
            ++digits[i];
    }
    std::string out = digits.substr(0, digits.size() - decimals);
    if (decimals > 0) out += decimalSep + digits.substr(digits.size() - decimals);
    bool zero = digits.find_first_not_of('0') == std::string::npos;
    if (value < 0 && !zero) out.insert(out.begin(), '-');
    return out;
}

std::optional<double> ParseNumber(std::string_view text, char decimalSep) {
    std::string_view t = Trim(text);
    std::string normalized;
    std::size_t n = ScanNumber(t, decimalSep, normalized);
    if (n == 0 || n != t.size()) return std::nullopt;
    return Convert(normalized);
}

double LeadingNumber(std::string_view text, char decimalSep) {
    std::string_view t = text;
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    std::string normalized;
    std::size_t n = ScanNumber(t, decimalSep, normalized);
    // Shorten until the start reads within the double range ("1e999" reads as 1).
    for (; n > 0; --n) {
        std::string_view head = t.substr(0, n);
        std::size_t m = ScanNumber(head, decimalSep, normalized);
        if (m == n)
            if (auto v = Convert(normalized)) return *v;
    }
    return 0.0;
}

std::size_t EditDistance(std::string_view a, std::string_view b) {
    auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t up = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (upper(a[i - 1]) == upper(b[j - 1]) ? 0 : 1)});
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
    return bestDistance <= TypoLimit(wanted.size()) ? best : "";
}

std::string DidYouMean(const std::string& name) { return name.empty() ? "" : "; did you mean '" + name + "'?"; }

}  // namespace zel
