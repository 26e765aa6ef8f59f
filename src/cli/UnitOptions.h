#pragma once
// The unit options of zel steam and zel pdrop: a page's own unit list, also reached by every name zel's vocabulary
// has for the same unit (--pressure-unit bar is the Steam page's "Bars a", --flow-unit gpm the Pressure Drop
// page's "gal(US)/min").
#include <string>

#include "engine/units/Vocabulary.h"

namespace zelcli {

using UnitList = Vocabulary::PageList;

// The index of the item `name` chooses; otherwise a usage error that names what the list accepts.
int UnitItem(const UnitList& list, const std::string& name, bool ignoreBlanks = false);

}  // namespace zelcli
