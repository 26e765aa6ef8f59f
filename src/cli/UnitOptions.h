#pragma once
// The unit options of zel steam and zel pdrop: a page's own unit list, also reached by every name zel's vocabulary
// has for the same unit (--pressure-unit bar is the Steam page's "Bars a", --flow-unit gpm the Pressure Drop
// page's "gal(US)/min").
#include <string>
#include <vector>

namespace zelcli {

struct UnitList {
    std::string what;                    // "pressure unit", for messages
    std::vector<std::string> items;      // the page's list, in index order
    std::vector<const char*> vocabulary;  // each item's name in the vocabulary, or nullptr for one it lacks
    std::vector<std::string> shortNames;  // taken before the items in messages (F, C, R, K)
};

// The index of the item `name` chooses: the page's names first (letter case ignored, and blanks too when
// `ignoreBlanks`), then any name of the same unit. Otherwise a usage error that names what the list accepts.
int UnitItem(const UnitList& list, const std::string& name, bool ignoreBlanks = false);

}  // namespace zelcli
