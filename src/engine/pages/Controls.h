#pragma once
// The state a page model keeps for its list controls: entries, the selected position and the text.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/numeric/NameText.h"

namespace zel {

// The control of a control array by its index, as the pages number them (an int), checked.
template <class Array>
auto& At(Array& controls, int index) {
    return controls.at(static_cast<std::size_t>(index));
}

struct ComboBox {
    std::vector<std::string> items;
    int listIndex = -1;  // -1: nothing selected
    std::string text;

    void Clear() {
        items.clear();
        listIndex = -1;
        text.clear();
    }
    // Selects an entry as the user or code would; false when the position does not exist.
    bool Select(int index) {
        if (index < 0 || index >= static_cast<int>(items.size())) return false;
        listIndex = index;
        text = items[static_cast<std::size_t>(index)];
        return true;
    }
    // Position of the entry equal to `name`, letter case ignored; -1 when none is.
    int Find(std::string_view name) const {
        for (std::size_t i = 0; i < items.size(); ++i)
            if (SameUpper(items[i], name)) return static_cast<int>(i);
        return -1;
    }
};

// Whether `text` equals an entry of the list, letter case ignored.
inline bool IsExists(const ComboBox& combo, std::string_view text) { return combo.Find(text) >= 0; }

}  // namespace zel

namespace zel {

struct Label {
    std::string caption;
    bool visible = true;
};

struct TextBox {
    std::string text;
    bool visible = true;
};

}  // namespace zel
