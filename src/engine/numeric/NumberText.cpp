#include "engine/numeric/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/numeric/NameText.h"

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

std::string SignificantText(double value, int digits, char decimalSep) {
    digits = std::clamp(digits, 1, 17);  // a double holds no more than 17 meaningful digits
    char buf[512];
    if (!std::isfinite(value)) return std::string(buf, std::to_chars(buf, buf + sizeof buf, value).ptr);
    if (value == 0) value = 0.0;  // the pages never show -0
    // Rounded to its digits first: the exponent of that rounding (9.9996 is 1.000e+01) picks the form, as %g does.
    const auto sci = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, digits - 1);
    const char* e = std::find(buf, sci.ptr, 'e');
    int exponent = 0;
    std::from_chars(*(e + 1) == '+' ? e + 2 : e + 1, sci.ptr, exponent);
    if (exponent < -4 || exponent >= digits) return WithSeparator(std::string(buf, sci.ptr), decimalSep);
    // Plain form: the decimals that leave `digits` significant ones, none (and no point) when the integer has them all.
    const auto fixed = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, digits - 1 - exponent);
    return WithSeparator(std::string(buf, fixed.ptr), decimalSep);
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

}  // namespace zel
