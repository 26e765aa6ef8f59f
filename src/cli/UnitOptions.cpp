#include "cli/UnitOptions.h"

#include "cli/Messages.h"
#include "engine/numeric/NumberText.h"

namespace zelcli {

int UnitItem(const UnitList& list, const std::string& name, bool ignoreBlanks) {
    std::string error;
    const int i = Vocabulary::PageItem(list, name, ignoreBlanks, error);
    if (i < 0) throw UsageError(error);
    return i;
}

UnitOption::UnitOption(const std::string& name, const char* option, std::int16_t quantity, const char* siName,
                       bool gaugeAllowed)
    : shown(zel::Trim(name)) {
    si = Vocabulary::Find(siName, quantity);
    const Vocabulary::Lookup found = Vocabulary::Require(name, quantity);
    if (!found.unit) throw UsageError(std::string(option) + ": " + found.error);
    unit = found.unit;
    if (unit->gauge && !gaugeAllowed)
        throw UsageError(std::string(option) + ": a gauge pressure needs an atmosphere; give an absolute unit");
}

}  // namespace zelcli
