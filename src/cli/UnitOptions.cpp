#include "cli/UnitOptions.h"

#include "cli/Messages.h"

namespace zelcli {

int UnitItem(const UnitList& list, const std::string& name, bool ignoreBlanks) {
    std::string error;
    const int i = Vocabulary::PageItem(list, name, ignoreBlanks, error);
    if (i < 0) throw UsageError(error);
    return i;
}

}  // namespace zelcli
