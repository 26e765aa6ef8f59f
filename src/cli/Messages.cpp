#include "cli/Messages.h"

#include <iostream>

#include "engine/numeric/NameText.h"

namespace zelcli {

namespace {
const char* const kHex = "0123456789abcdef";

// Length of the valid UTF-8 sequence at `s[i]` and its code point; 0 when the bytes there are not UTF-8.
std::size_t DecodeUtf8(std::string_view s, std::size_t i, char32_t& cp) {
    // Reads bytes relative to i. Bytes after the lead are read only once the bound check below has
    // passed.
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[i + k]); };
    const unsigned char c = b(0);
    std::size_t n = 0;
    if (c < 0x80) {
        cp = c;
        return 1;
    }
    // Lead bytes 0xc0 and 0xc1 are left out because they only begin overlong two-byte forms. Leads
    // above 0xf4 are left out because they would pass U+10FFFF.
    if (c >= 0xc2 && c <= 0xdf) {
        n = 2, cp = c & 0x1f;
    } else if (c >= 0xe0 && c <= 0xef) {
        n = 3, cp = c & 0x0f;
    } else if (c >= 0xf0 && c <= 0xf4) {
        n = 4, cp = c & 0x07;
    } else {
        return 0;
    }
    if (i + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        if ((b(k) & 0xc0) != 0x80) return 0;
        cp = (cp << 6) | (b(k) & 0x3f);
    }
    // Overlong forms, surrogates and code points past U+10FFFF are not UTF-8.
    if ((n == 3 && cp < 0x800) || (n == 4 && (cp < 0x10000 || cp > 0x10ffff)) || (cp >= 0xd800 && cp <= 0xdfff))
        return 0;
    return n;
}

bool MustEscape(char32_t cp) {
    return cp < 0x20 || cp == 0x7f || (cp >= 0x80 && cp <= 0x9f) || (cp >= 0x202a && cp <= 0x202e) ||
           (cp >= 0x2066 && cp <= 0x2069) || cp == 0x2028 || cp == 0x2029;
}
}  // namespace

std::string Printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char32_t cp = 0;
        const std::size_t n = DecodeUtf8(text, i, cp);
        if (n == 0) {
            const auto c = static_cast<unsigned char>(text[i++]);
            out += std::string("\\x") + kHex[c >> 4] + kHex[c & 15];
            continue;
        }
        if (!MustEscape(cp)) {
            out.append(text.substr(i, n));
        } else if (cp == '\n') {
            out += "\\n";
        } else if (cp == '\t') {
            out += "\\t";
        } else if (cp == '\r') {
            out += "\\r";
        } else if (cp < 0x80) {
            // ASCII controls other than \n, \t and \r become \xNN; ESC (0x1b), for example,
            // becomes "\x1b". Every escaped code point above ASCII is below 0x10000, so four hex
            // digits always suffice.
            out += std::string("\\x") + kHex[cp >> 4] + kHex[cp & 15];
        } else {
            out += "\\u";
            for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(cp >> shift) & 15];
        }
        i += n;
    }
    return out;
}

void Say(std::string_view text) { std::cerr << "zel: " << Printable(text) << "\n"; }

std::string Suggestion(const std::vector<std::string>& names, const std::string& wanted) {
    return zel::DidYouMean(zel::Nearest(names, wanted));
}

UsageError UnknownName(const std::string& sentence, const std::string& name, const std::vector<std::string>& names,
                       const std::string& tail) {
    return UsageError(sentence + Suggestion(names, name) + tail);
}

std::string Join(const std::vector<std::string>& items, const std::string& sep) {
    std::string out;
    // The separator goes before every item but the first, and an empty list gives "".
    for (std::size_t i = 0; i < items.size(); ++i) out += (i ? sep : "") + items[i];
    return out;
}

}  // namespace zelcli
