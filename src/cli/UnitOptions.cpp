#include "cli/UnitOptions.h"

#include "cli/CliSupport.h"
#include "engine/units/Vocabulary.h"

namespace zelcli {

int UnitItem(const UnitList& list, const std::string& name, bool ignoreBlanks) {
    if (int i = IndexOf(list.items, name, ignoreBlanks); i >= 0) return i;
    const Vocabulary::Unit* wanted = Vocabulary::Find(name);
    std::vector<std::string> candidates = list.shortNames;
    candidates.insert(candidates.end(), list.items.begin(), list.items.end());
    for (std::size_t i = 0; i < list.vocabulary.size(); ++i) {
        const Vocabulary::Unit* item = list.vocabulary[i] ? Vocabulary::Find(list.vocabulary[i]) : nullptr;
        if (!item) continue;
        if (wanted && Vocabulary::SameUnit(*wanted, *item)) return static_cast<int>(i);
        candidates.insert(candidates.end(), item->names.begin(), item->names.end());
        candidates.insert(candidates.end(), Vocabulary::MoreNames(*item).begin(), Vocabulary::MoreNames(*item).end());
    }
    std::vector<std::string> shown = list.shortNames;
    shown.insert(shown.end(), list.items.begin(), list.items.end());
    const std::string accepted = "; accepted: " + Join(shown);
    if (wanted && !list.vocabulary.empty())  // a unit, but not one the list offers: no near name is the same unit
        throw UsageError("'" + name + "' is not in the page's " + list.what + " list" + accepted);
    throw UnknownName("unknown " + list.what + " '" + name + "'", name, candidates, accepted);
}

}  // namespace zelcli
