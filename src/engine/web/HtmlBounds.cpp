#include "engine/web/HtmlBounds.h"

#include <array>
#include <cctype>

namespace Web {
namespace {

enum Group { Table, List, None };

// The group a tag belongs to, and whether it opens a new level of it.
Group GroupOf(std::string_view name, bool& opensLevel) {
    static constexpr std::array<std::string_view, 8> tableParts{"tr",    "td",    "th",      "tbody",
                                                                "thead", "tfoot", "caption", "colgroup"};
    static constexpr std::array<std::string_view, 3> listParts{"li", "dd", "dt"};
    opensLevel = name == "table" || name == "ul" || name == "ol" || name == "dl";
    if (name == "table") return Table;
    if (name == "ul" || name == "ol" || name == "dl") return List;
    for (auto p : tableParts)
        if (name == p || name == "col") return Table;
    for (auto p : listParts)
        if (name == p) return List;
    return None;
}

}  // namespace

std::string BoundNesting(std::string_view html, int maxDepth, int maxPictures) {
    int pictures = 0;
    std::string out;
    out.reserve(html.size());
    std::array<int, 2> depth{0, 0};
    std::size_t at = 0;
    while (at < html.size()) {
        const std::size_t lt = html.find('<', at);
        out.append(html.substr(at, lt == std::string_view::npos ? std::string_view::npos : lt - at));
        if (lt == std::string_view::npos) break;
        if (html.substr(lt, 4) == "<!--") {  // a comment, whole
            const std::size_t end = html.find("-->", lt + 4);
            const std::size_t stop = end == std::string_view::npos ? html.size() : end + 3;
            out.append(html.substr(lt, stop - lt));
            at = stop;
            continue;
        }
        const std::size_t gt = html.find('>', lt);
        const std::size_t stop = gt == std::string_view::npos ? html.size() : gt + 1;
        std::size_t p = lt + 1;
        const bool closing = p < html.size() && html[p] == '/';
        if (closing) ++p;
        std::string name;
        while (p < stop && std::isalnum(static_cast<unsigned char>(html[p])))
            name += static_cast<char>(std::tolower(static_cast<unsigned char>(html[p++])));
        bool opens = false;
        const Group g = GroupOf(name, opens);
        bool keep = true;
        if (name == "img" && !closing) keep = ++pictures <= maxPictures;
        if (g != None) {
            int& d = depth[static_cast<std::size_t>(g)];
            if (opens && !closing) {
                ++d;
                keep = d <= maxDepth;
            } else if (opens && closing) {
                keep = d <= maxDepth;
                if (d > 0) --d;
            } else {
                keep = d <= maxDepth;
            }
        }
        if (keep)
            out.append(html.substr(lt, stop - lt));
        else
            out += ' ';  // the words either side stay apart
        at = stop;
    }
    return out;
}

}  // namespace Web
