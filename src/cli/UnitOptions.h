#pragma once
// The unit options of zel steam and zel pdrop: a page's own unit list, also reached by every name zel's vocabulary
// has for the same unit (--pressure-unit bar is the Steam page's "Bars a", --flow-unit gpm the Pressure Drop
// page's "gal(US)/min").
#include <array>
#include <string>
#include <vector>

#include "engine/units/Atmosphere.h"
#include "engine/units/UnitScale.h"
#include "engine/units/Vocabulary.h"

namespace zelcli {

using UnitList = Vocabulary::PageList;

// The index of the item `name` chooses; otherwise a usage error that names what the list accepts.
int UnitItem(const UnitList& list, const std::string& name, bool ignoreBlanks = false);
// The same for a page's list as the engine declares it, with the vocabulary's names for its items.
template <std::size_t N>
int UnitItem(const std::array<std::string, N>& items, const std::string& name, const std::string& what,
             std::vector<const char*> vocabulary = {}) {
    return UnitItem({what, {items.begin(), items.end()}, std::move(vocabulary), {}}, name);
}

// Why the vocabulary found no unit by a name, in zel's words: where a listing of the quantity's units would help, it
// says where to see it.
std::string UnitNotFound(const Vocabulary::Lookup& found);

// The Pressure Drop page's material from --material and --roughness (feet), as zel pdrop and zel line take them
// (the engine's rule); a usage error otherwise.
int MaterialItem(const std::string& material, const std::string& roughness);

// The atmosphere of --atm (1 atm when it is not given), for gauge pressures in `bare`: a number without a unit is in
// `bare` (on its absolute scale when it is a gauge unit). `gaugeGiven` false: no gauge unit takes it, a usage error.
Vocabulary::Atmosphere RequireAtmosphere(const std::string& atm, const Vocabulary::Unit* bare, bool gaugeGiven);

// A unit option of zel if97 and zel line: a unit of its quantity by any name zel takes, converted by its
// definition. A gauge pressure is refused unless `gaugeAllowed`; its atmosphere is `atmospherePa`.
struct UnitOption : Vocabulary::UnitScale {
    UnitOption(const std::string& name, const char* option, Vocabulary::Quantity quantity, const char* siName,
               bool gaugeAllowed = false);
    // A value the unit cannot have (below absolute zero, below vacuum) is a usage error.
    double ToSi(double v) const;
};

}  // namespace zelcli
