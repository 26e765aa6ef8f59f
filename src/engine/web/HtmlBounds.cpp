#include "engine/web/HtmlBounds.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <optional>
#include <vector>

namespace Web {
namespace {

enum Group { Table, List, None };

// The group a tag belongs to, and whether it opens a new level of it.
Group GroupOf(std::string_view name, bool& opensLevel) {
    static constexpr std::array<std::string_view, 9> tableParts{"tr",    "td",      "th",       "tbody", "thead",
                                                                "tfoot", "caption", "colgroup", "col"};
    static constexpr std::array<std::string_view, 3> listParts{"li", "dd", "dt"};
    opensLevel = name == "table" || name == "ul" || name == "ol" || name == "dl";
    if (name == "table") return Table;
    if (name == "ul" || name == "ol" || name == "dl") return List;
    if (std::find(tableParts.begin(), tableParts.end(), name) != tableParts.end()) return Table;
    if (std::find(listParts.begin(), listParts.end(), name) != listParts.end()) return List;
    return None;
}

template <std::size_t N>
bool OneOf(std::string_view name, const std::array<std::string_view, N>& names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Elements that never have content, so never stay open.
bool IsVoid(std::string_view name) {
    static constexpr std::array<std::string_view, 14> names{"br",   "img", "hr",    "input", "meta",   "link",  "area",
                                                            "base", "col", "embed", "param", "source", "track", "wbr"};
    return OneOf(name, names);
}

// Elements that an opening tag of `name` ends without a closing tag, as HTML readers do: another item of a
// list, another cell or row, another paragraph (or a block element after a paragraph).
bool ClosesImplicitly(std::string_view name, std::string_view open) {
    static constexpr std::array<std::string_view, 14> blocks{"p",  "div", "table", "ul", "ol", "dl",  "h1",
                                                             "h2", "h3",  "h4",    "h5", "h6", "pre", "blockquote"};
    if (open == "p") return OneOf(name, blocks);
    if (open == "li") return name == "li";
    if (open == "dt" || open == "dd") return name == "dt" || name == "dd";
    if (open == "td" || open == "th") return name == "td" || name == "th" || name == "tr";
    if (open == "tr") return name == "tr";
    if (open == "option") return name == "option";
    return false;
}

// Where an implicit end stops looking: the element that holds lists, tables and paragraphs.
bool IsScope(std::string_view name) {
    static constexpr std::array<std::string_view, 9> scopes{"table",      "ul",   "ol",   "dl",    "div",
                                                            "blockquote", "body", "html", "select"};
    return OneOf(name, scopes);
}

bool IsStyle(std::string_view name) { return name == "style" || name == "script"; }

// The tags are read as Qt's HTML reader reads them, or the bound would count other elements than the ones laid out:
// blanks may come before a name (and before the '/' of an end tag), a name or a value may be quoted, a quoted value
// may hold '>', and a blank is any Unicode space. A name is read for sure only when it is plain ASCII: an entity
// (`<t&#97;ble>`), a quote or another character could make it any element, so such a tag is dropped.

// The length in bytes of the blank at `at` (any of Qt's spaces, as UTF-8), 0 when there is none.
std::size_t BlankAt(std::string_view s, std::size_t at) {
    const auto byte = [&](std::size_t i) { return i < s.size() ? static_cast<unsigned char>(s[i]) : 0u; };
    const unsigned c = byte(at);
    if (c == ' ' || (c >= 0x09 && c <= 0x0d)) return 1;
    if (c == 0xc2 && (byte(at + 1) == 0x85 || byte(at + 1) == 0xa0)) return 2;
    if (c < 0xe1 || c > 0xe3 || (byte(at + 1) & 0xc0) != 0x80 || (byte(at + 2) & 0xc0) != 0x80) return 0;
    const unsigned cp = ((c & 0x0f) << 12) | ((byte(at + 1) & 0x3f) << 6) | (byte(at + 2) & 0x3f);
    const bool space = cp == 0x1680 || (cp >= 0x2000 && cp <= 0x200a) || cp == 0x2028 || cp == 0x2029 || cp == 0x202f ||
                       cp == 0x205f || cp == 0x3000;
    return space ? 3 : 0;
}

// Skips blanks, but not a paragraph separator (U+2029), as the reader does between the parts of a tag.
std::size_t SkipBlanks(std::string_view s, std::size_t at) {
    while (const std::size_t n = BlankAt(s, at)) {
        if (s.substr(at, 3) == "\xe2\x80\xa9") break;
        at += n;
    }
    return at;
}

struct Word {
    std::size_t end;        // one past the word and its quotes
    std::string_view text;  // without the quotes
    bool plain;             // unquoted, ASCII and without entities: read as it is written
};

// A tag's name, an attribute's name or its value: quoted, or up to a blank, '<', '=', '>' or "/>".
Word ReadWord(std::string_view s, std::size_t at) {
    if (at < s.size() && (s[at] == '"' || s[at] == '\'')) {
        std::size_t i = at + 1;
        // A single quote after a backslash does not end the word; a double quote always does.
        while (i < s.size() && !(s[i] == s[at] && (s[at] == '"' || s[i - 1] != '\\'))) ++i;
        return {std::min(i + 1, s.size()), s.substr(at + 1, i - at - 1), false};
    }
    std::size_t i = at;
    bool plain = true;
    while (i < s.size()) {
        const char c = s[i];
        if (c == '>' || (c == '/' && i + 1 < s.size() && s[i + 1] == '>') || c == '<' || c == '=' || BlankAt(s, i))
            break;
        const bool known = std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == ':' || c == '_' || c == '.';
        if (!known) plain = false;
        ++i;
    }
    return {i, s.substr(at, i - at), plain};
}

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

struct TagRead {
    enum Kind { Open, Close, Comment };
    Kind kind = Open;
    std::size_t end = 0;  // one past the tag, where the reader goes on
    std::string name;     // lower case; empty when the tag has none the bound can read
    bool plainName = true;
    bool complete = false;  // ended by '>' (not by the end of the page)
    int span = 1;           // the columns a cell takes
    // Attributes that must not reach the reader (from, to): a cell span too large or unreadable, or an attribute
    // whose own name cannot be read for sure (it might be a span).
    std::vector<std::pair<std::size_t, std::size_t>> dropped;
};

std::size_t PastGreater(std::string_view s, std::size_t at, bool& found) {
    const std::size_t gt = s.find('>', at);
    found = gt != std::string_view::npos;
    return found ? gt + 1 : s.size();
}

// A span the bound keeps: plain digits, at most kMaxSpan.
bool SpanWithin(const Word& value) {
    if (value.text.empty() || value.text.size() > 4) return false;
    if (!std::all_of(value.text.begin(), value.text.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
    return std::stoi(std::string(value.text)) <= static_cast<int>(kMaxSpan);
}

// Reads the tag at `lt` (a '<') as Qt's reader does.
TagRead ReadTag(std::string_view s, std::size_t lt) {
    TagRead tag;
    std::size_t p = SkipBlanks(s, lt + 1);
    if (p < s.size() && s[p] == '!') {  // a comment or a declaration: no element
        tag.kind = TagRead::Comment;
        if (s.substr(p + 1, 2) == "--") {
            const std::size_t end = s.find("-->", p + 3);
            tag.complete = end != std::string_view::npos;
            tag.end = tag.complete ? end + 3 : s.size();
        } else {
            tag.end = PastGreater(s, p, tag.complete);
        }
        return tag;
    }
    if (p < s.size() && s[p] == '/') {  // no blank between '/' and the name
        tag.kind = TagRead::Close;
        const Word name = ReadWord(s, p + 1);
        tag.name = Lower(name.text);
        tag.plainName = name.plain;
        tag.end = PastGreater(s, name.end, tag.complete);
        return tag;
    }
    const Word name = ReadWord(s, p);
    tag.name = Lower(name.text);
    tag.plainName = name.plain;
    p = name.end;
    if (p < s.size() && BlankAt(s, p)) {  // attributes only after a blank
        while (p < s.size()) {
            const std::size_t from = p;
            p = SkipBlanks(s, p);
            if (p >= s.size() || s[p] == '>' || s[p] == '/') break;
            const Word key = ReadWord(s, p);
            p = key.end;
            if (key.text.empty()) break;
            p = SkipBlanks(s, p);
            std::optional<Word> value;
            if (p < s.size() && s[p] == '=') {
                value = ReadWord(s, SkipBlanks(s, p + 1));
                p = value->end;
            }
            const std::string lowerKey = Lower(key.text);
            const bool span = lowerKey == "colspan" || lowerKey == "rowspan";
            if (!key.plain || (span && (!value || !SpanWithin(*value))))
                tag.dropped.emplace_back(from, p);
            else if (lowerKey == "colspan")
                tag.span = std::max(1, std::stoi(std::string(value->text)));
        }
    }
    tag.end = PastGreater(s, p, tag.complete);
    return tag;
}

// An element the reader holds open; a table also counts the grid it builds.
struct Open {
    std::string name;
    int rows = 0, columns = 0, widest = 0;  // of a table: rows so far, cells of the last row, the widest row
    bool operator==(std::string_view other) const { return name == other; }
};

class Bounder {
public:
    Bounder(std::string_view html, int maxNesting, int maxPictures)
        : html_(html), maxNesting_(maxNesting), maxPictures_(maxPictures) {
        out_.reserve(std::min(html.size(), kMaxText + 64 * 1024));
    }

    std::string Run() {
        std::size_t at = 0;
        while (at < html_.size() && !full_) {
            const std::size_t lt = html_.find('<', at);
            Text(html_.substr(at, lt == std::string_view::npos ? std::string_view::npos : lt - at));
            if (lt == std::string_view::npos) break;
            const TagRead tag = ReadTag(html_, lt);
            Tag(tag, lt);
            at = tag.end;
        }
        return std::move(out_);
    }

private:
    void Text(std::string_view text) {
        if (text.empty()) return;
        if (text_ + text.size() > kMaxText) {
            text = text.substr(0, kMaxText - text_);
            full_ = true;
        }
        text_ += text.size();
        const bool style = !stack_.empty() && IsStyle(stack_.back().name);
        for (std::size_t i = 0; i < text.size(); ++i) {
            const auto c = static_cast<unsigned char>(text[i]);
            const bool space = std::isspace(c) != 0;
            // A break opportunity inside a long word, never inside an entity or a UTF-8 sequence, nor in a style.
            if (!style && !space && word_ >= kMaxWord && entity_ == 0 && (c & 0xc0) != 0x80) {
                out_ += "\xe2\x80\x8b";
                word_ = 0;
            }
            if (space) {
                word_ = entity_ = 0;
            } else {
                ++word_;
                if (c == '&')
                    entity_ = 1;
                else if (entity_ > 0)
                    entity_ = (c == ';' || entity_ >= 12) ? 0 : entity_ + 1;
            }
            out_ += static_cast<char>(c);
        }
    }

    void Drop() {  // the words either side stay apart
        if (out_.empty() || out_.back() != ' ') out_ += ' ';
    }

    // Keeps the tag as written, less the attributes it must not carry.
    void Keep(const TagRead& tag, std::size_t lt) {
        std::size_t from = lt;
        for (const auto& [dropFrom, dropTo] : tag.dropped) {
            out_.append(html_.substr(from, dropFrom - from));
            from = dropTo;
        }
        out_.append(html_.substr(from, tag.end - from));
        if (++tags_ >= kMaxTags) full_ = true;
    }

    int Depth(Group g) const {
        return static_cast<int>(std::count_if(stack_.begin(), stack_.end(), [g](const Open& open) {
            bool opens = false;
            return GroupOf(open.name, opens) == g && opens;
        }));
    }

    // A row or a cell may be added to the nearest open table while the page's tables hold at most kMaxCells
    // cells: the reader fills every row to the widest, so a long row over many short ones is a large grid.
    bool GridTakes(std::string_view name, int span) {
        const auto table = std::find(stack_.rbegin(), stack_.rend(), std::string_view("table"));
        if (table == stack_.rend()) return true;  // the reader makes a table for it: counted when it is one
        int rows = table->rows, columns = table->columns;
        if (name == "tr" || rows == 0) ++rows, columns = 0;
        if (name != "tr") columns += span;
        const int widest = std::max(table->widest, columns);
        // A nested table is laid out again for each level that holds it: its cells weigh twice per level.
        const long depth = std::count(table, stack_.rend(), std::string_view("table"));
        const long grown = (long(rows) * widest - long(table->rows) * table->widest) << (depth - 1);
        if (cells_ + grown > long(kMaxCells)) return false;
        cells_ += grown;
        table->rows = rows;
        table->columns = columns;
        table->widest = widest;
        return true;
    }

    void Tag(const TagRead& tag, std::size_t lt) {
        word_ = 0;
        // Dropped tags cost time too: a page that is mostly markup that cannot be kept ends early.
        if (++seen_ >= 10 * kMaxTags) full_ = true;
        const std::string_view raw = html_.substr(lt, tag.end - lt);
        if (raw.size() > kMaxTagBytes) return Drop();
        if (tag.kind == TagRead::Comment) {  // the reader builds nothing of it
            out_.append(raw);
            return;
        }
        if (!tag.plainName) return Drop();  // a name the reader may take for any element
        const std::string& name = tag.name;
        if (name.empty() || !tag.complete) return Keep(tag, lt);  // not an element: Qt shows or skips it
        const bool closing = tag.kind == TagRead::Close;
        bool opens = false;
        const Group g = GroupOf(name, opens);
        const bool inDroppedLevel = g != None && groupExcess_[static_cast<std::size_t>(g)] > 0;
        if (closing) {
            // The end of an element that was dropped is dropped too, so it cannot end an outer one early.
            if (auto dropped = excess_.find(name); dropped != excess_.end() && dropped->second > 0) {
                --dropped->second;
                if (opens) --groupExcess_[static_cast<std::size_t>(g)];
                return Drop();
            }
            if (inDroppedLevel) return Drop();  // a cell or item of a dropped table or list
            // Closes the nearest open element of the name (and what it holds); closes nothing: dropped.
            const auto open = std::find(stack_.rbegin(), stack_.rend(), std::string_view(name));
            if (open == stack_.rend()) return Drop();
            stack_.erase(std::prev(open.base()), stack_.end());
            return Keep(tag, lt);
        }
        if (name == "img" && ++pictures_ > maxPictures_) return Drop();
        if (inDroppedLevel && !opens) return Drop();
        // "<b/>" may still open a b for the reader: only elements without content are taken as closed.
        if (IsVoid(name)) return Keep(tag, lt);
        // Elements that this one ends without a closing tag leave the stack, as the reader will end them (a new
        // row ends the cell and then the row before it).
        for (bool closed = true; closed;) {
            closed = false;
            for (auto it = stack_.rbegin(); it != stack_.rend() && !IsScope(it->name); ++it)
                if (ClosesImplicitly(name, it->name)) {
                    stack_.erase(std::prev(it.base()), stack_.end());
                    closed = true;
                    break;
                }
        }
        const bool cell = name == "td" || name == "th" || name == "tr";
        if (static_cast<int>(stack_.size()) >= kMaxDepth || inDroppedLevel || (opens && Depth(g) + 1 > maxNesting_) ||
            (cell && !GridTakes(name, tag.span))) {
            ++excess_[name];
            if (opens) ++groupExcess_[static_cast<std::size_t>(g)];
            return Drop();
        }
        stack_.push_back({name});
        Keep(tag, lt);
    }

    std::string_view html_;
    int maxNesting_, maxPictures_;
    std::string out_;
    std::vector<Open> stack_;               // the open elements, outermost first
    std::map<std::string, int> excess_;     // openings dropped and not yet closed, by name
    std::array<int, 2> groupExcess_{0, 0};  // tables and lists dropped and not yet closed
    int pictures_ = 0, tags_ = 0, seen_ = 0;
    long cells_ = 0;  // of all the page's tables
    std::size_t text_ = 0, word_ = 0, entity_ = 0;
    bool full_ = false;
};

}  // namespace

std::string BoundNesting(std::string_view html, int maxDepth, int maxPictures) {
    return Bounder(html, maxDepth, maxPictures).Run();
}

}  // namespace Web
