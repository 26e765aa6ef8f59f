#include "engine/web/HtmlBounds.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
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
    static constexpr std::array<std::string_view, 15> names{"br",    "img",    "hr",    "input", "meta",
                                                            "link",  "area",   "base",  "col",   "embed",
                                                            "param", "source", "track", "wbr",   "!doctype"};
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

bool IsRawText(std::string_view name) { return name == "style" || name == "script"; }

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
            if (html_.substr(lt, 4) == "<!--") {  // a comment, whole
                const std::size_t end = html_.find("-->", lt + 4);
                const std::size_t stop = end == std::string_view::npos ? html_.size() : end + 3;
                if (stop - lt <= kMaxTagBytes) out_.append(html_.substr(lt, stop - lt));
                at = stop;
                continue;
            }
            const std::size_t gt = html_.find('>', lt);
            const std::size_t stop = gt == std::string_view::npos ? html_.size() : gt + 1;
            Tag(html_.substr(lt, stop - lt));
            at = stop;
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
        const bool raw = !stack_.empty() && IsRawText(stack_.back());
        for (std::size_t i = 0; i < text.size(); ++i) {
            const auto c = static_cast<unsigned char>(text[i]);
            const bool space = std::isspace(c) != 0;
            // A break opportunity inside a long word, never inside an entity or a UTF-8 sequence, nor in a style.
            if (!raw && !space && word_ >= kMaxWord && entity_ == 0 && (c & 0xc0) != 0x80) {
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

    void Keep(std::string_view tag) {
        out_.append(tag);
        if (++tags_ >= kMaxTags) full_ = true;
    }

    int Depth(Group g) const {
        return static_cast<int>(std::count_if(stack_.begin(), stack_.end(), [g](const std::string& name) {
            bool opens = false;
            return GroupOf(name, opens) == g && opens;
        }));
    }

    void Tag(std::string_view tag) {
        word_ = 0;
        // Dropped tags cost time too: a page that is mostly markup that cannot be kept ends early.
        if (++seen_ >= 10 * kMaxTags) full_ = true;
        std::size_t p = 1;
        const bool closing = p < tag.size() && tag[p] == '/';
        if (closing) ++p;
        std::string name;
        while (p < tag.size() && (std::isalnum(static_cast<unsigned char>(tag[p])) || (name.empty() && tag[p] == '!')))
            name += static_cast<char>(std::tolower(static_cast<unsigned char>(tag[p++])));
        if (tag.size() > kMaxTagBytes) return Drop();
        if (name.empty() || tag.back() != '>') return Keep(tag);  // not a tag: Qt shows or skips it
        if (!stack_.empty() && IsRawText(stack_.back()) && !(closing && name == stack_.back())) return Text(tag);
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
            const auto open = std::find(stack_.rbegin(), stack_.rend(), name);
            if (open == stack_.rend()) return Drop();
            stack_.erase(std::prev(open.base()), stack_.end());
            return Keep(tag);
        }
        if (name == "img" && ++pictures_ > maxPictures_) return Drop();
        if (inDroppedLevel && !opens) return Drop();
        // "<b/>" may still open a b for the reader: only elements without content are taken as closed.
        if (IsVoid(name)) return Keep(tag);
        // Elements that this one ends without a closing tag leave the stack, as the reader will end them (a new
        // row ends the cell and then the row before it).
        for (bool closed = true; closed;) {
            closed = false;
            for (auto it = stack_.rbegin(); it != stack_.rend() && !IsScope(*it); ++it)
                if (ClosesImplicitly(name, *it)) {
                    stack_.erase(std::prev(it.base()), stack_.end());
                    closed = true;
                    break;
                }
        }
        if (static_cast<int>(stack_.size()) >= kMaxDepth || inDroppedLevel || (opens && Depth(g) + 1 > maxNesting_)) {
            ++excess_[name];
            if (opens) ++groupExcess_[static_cast<std::size_t>(g)];
            return Drop();
        }
        stack_.push_back(name);
        Keep(tag);
    }

    std::string_view html_;
    int maxNesting_, maxPictures_;
    std::string out_;
    std::vector<std::string> stack_;        // the open elements, outermost first
    std::map<std::string, int> excess_;     // openings dropped and not yet closed, by name
    std::array<int, 2> groupExcess_{0, 0};  // tables and lists dropped and not yet closed
    int pictures_ = 0, tags_ = 0, seen_ = 0;
    std::size_t text_ = 0, word_ = 0, entity_ = 0;
    bool full_ = false;
};

}  // namespace

std::string BoundNesting(std::string_view html, int maxDepth, int maxPictures) {
    return Bounder(html, maxDepth, maxPictures).Run();
}

}  // namespace Web
