// Finding a unit by name: the units built from the tables, once, and the index of their names.
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <tuple>
#include <cctype>

#include "engine/numeric/NameText.h"
#include "engine/units/UnitExpression.h"
#include "engine/units/UnitTables.h"
#include "engine/units/Vocabulary.h"

namespace Vocabulary {
namespace {
using Tables::Symbols;

// Built in steps, each once: a property's catalogue units (all a conversion between two of them needs), then, when
// a name is not the catalogue's, the added units and the index of every added name.
struct AddedIndex {
    std::vector<Unit> units;                                // the added units, in table order
    std::vector<const Unit*> all;                           // catalogue units, then added ones
    // Every name of every unit (the catalogue's names, aliases and symbols too): canonical, and canonical folded.
    std::multimap<std::string, const Unit*> exact, folded;
};

// The key a name is indexed by: its look-alikes plain, then its joiners dropped.
std::string Key(std::string_view name) { return zel::Canonical(Expression::Spelled(name)); }

// One property's catalogue units, built when the property is first asked for: a conversion touches one. Built
// once even when threads ask at the same time (the Python package computes in several).
std::vector<Unit>& PropertyUnits(std::int16_t p) {
    static std::array<std::vector<Unit>, UConCalcs::kPropertyCount> properties;
    static std::array<std::once_flag, UConCalcs::kPropertyCount> built;
    const auto at = static_cast<std::size_t>(p);
    std::vector<Unit>& units = properties[at];
    std::call_once(built[at], [&] {
        units.reserve(static_cast<std::size_t>(UConCalcs::UnitCount(p)));
        for (std::int16_t u = 0; u < UConCalcs::UnitCount(p); ++u) {
            Unit unit;
            unit.quantity = static_cast<Quantity>(p);
            unit.catalogueUnit = u;
            unit.si = Tables::CatalogueSi(p, u);
            unit.offset = Tables::CatalogueOffset(p, u);
            unit.names = UConCalcs::AcceptedNames(p, u);
            units.push_back(std::move(unit));
        }
        for (const Tables::Symbol& s : Symbols())
            if (Index(s.quantity) == p)
                units[static_cast<std::size_t>(UConCalcs::UnitsIndex(p, s.unit))].names.push_back(s.symbol);
    });
    return units;
}

Unit& CatalogueUnit(std::int16_t property, std::int16_t index) {
    return PropertyUnits(property).at(static_cast<std::size_t>(index));
}

// The catalogue unit a table names by its quantity and display name.
Unit& CatalogueUnit(Quantity quantity, const char* name) {
    return CatalogueUnit(Index(quantity), UConCalcs::UnitsIndex(Index(quantity), name));
}

const AddedIndex& TheAddedIndex() {
    static const AddedIndex index = [] {
        AddedIndex ix;
        for (const Tables::Added& a : Tables::AddedUnits()) {
            if (a.base && a.amount == 1 && !a.gauge) {
                // Another spelling of a catalogue unit (kg/m3 is "kg/cu m"): more names for it, not a unit.
                Unit& unit = CatalogueUnit(a.quantity, a.base);
                for (const std::string& n : a.names) {
                    unit.moreNames.push_back(n);
                    ix.exact.emplace(Key(n), &unit);
                    if (!a.prefixed) ix.folded.emplace(zel::Lower(Key(n)), &unit);
                }
                continue;
            }
            Unit unit;
            unit.quantity = a.quantity;
            unit.gauge = a.gauge;
            unit.names = a.names;
            unit.caseMatters = a.prefixed;
            const std::int16_t p = Index(a.quantity);
            unit.si = a.base ? a.amount * Tables::CatalogueSi(p, UConCalcs::UnitsIndex(p, a.base)) : a.amount;
            ix.units.push_back(std::move(unit));
        }
        for (std::int16_t p = 0; p < UConCalcs::kPropertyCount; ++p)
            for (const Unit& u : PropertyUnits(p)) {
                ix.all.push_back(&u);
                for (const std::string& n : u.names) {
                    ix.exact.emplace(Key(n), &u);
                    ix.folded.emplace(zel::Lower(Key(n)), &u);
                }
            }
        for (const Unit& u : ix.units) {
            ix.all.push_back(&u);
            for (const std::string& n : u.names) {
                ix.exact.emplace(Key(n), &u);
                if (!u.caseMatters) ix.folded.emplace(zel::Lower(Key(n)), &u);
            }
        }
        return ix;
    }();
    return index;
}

bool Within(const Unit& u, std::optional<Quantity> quantity) { return !quantity || u.quantity == *quantity; }
bool Within(const Expression::Reading& r, std::optional<Quantity> quantity) {
    return !quantity || r.quantity == *quantity;
}

// `u` added to `readings` unless a unit of the same size is there already.
void Distinct(const Unit* u, std::vector<const Unit*>& readings) {
    if (std::none_of(readings.begin(), readings.end(), [u](const Unit* r) { return SameUnit(*r, *u); }))
        readings.push_back(u);
}

// The unit an expression reads: a unit of the tables of the same size when there is one (kg/m^3 is the catalogue's
// kg/cu m, converted by its table), otherwise a unit of its own, named as written, kept for the program's life.
const Unit* Interned(const Expression::Reading& r, const std::string& spelled) {
    Unit made;
    made.quantity = r.quantity;
    made.si = r.si;
    made.gauge = r.gauge;
    made.caseMatters = true;
    made.names = {spelled};
    for (const Unit* u : TheAddedIndex().all)
        if (SameUnit(*u, made)) return u;
    static std::mutex guard;
    static std::map<std::tuple<std::string, Quantity, bool, long double>, std::unique_ptr<Unit>> madeUnits;
    std::lock_guard lock(guard);
    auto& slot = madeUnits[{spelled, r.quantity, r.gauge, r.si}];
    if (!slot) slot = std::make_unique<Unit>(std::move(made));
    return slot.get();
}

// The one unit that `range` of index entries names within `quantity`, if they all agree.
template <class Range>
const Unit* Agreed(const Range& range, std::optional<Quantity> quantity) {
    const Unit* found = nullptr;
    for (auto it = range.first; it != range.second; ++it) {
        const Unit& u = *it->second;
        if (!Within(u, quantity)) continue;
        if (found && found != &u) return nullptr;
        found = &u;
    }
    return found;
}

}  // namespace

const std::vector<const Unit*>& All() { return TheAddedIndex().all; }

const std::vector<std::string>& MoreNames(const Unit& unit) {
    TheAddedIndex();  // fills them
    return unit.moreNames;
}

std::vector<const Unit*> Added(Quantity quantity) {
    std::vector<const Unit*> out;
    for (const Unit& u : TheAddedIndex().units)
        if (u.quantity == quantity) out.push_back(&u);
    return out;
}

const Unit* Catalogue(std::int16_t property, std::int16_t index) {
    if (property < 0 || property >= UConCalcs::kPropertyCount || index < 0 || index >= UConCalcs::UnitCount(property))
        return nullptr;
    return &CatalogueUnit(property, index);
}

namespace {
const Unit* FindAsWritten(const std::string& spelled, std::optional<Quantity> quantity);
}

const Unit* Find(std::string_view name, std::optional<Quantity> quantity) {
    const std::string spelled = Expression::Spelled(name);
    if (const Unit* u = FindAsWritten(spelled, quantity)) return u;
    if (quantity && *quantity != Quantity::Pressure) return nullptr;
    // A gauge or absolute mark after any name of a pressure (lb/in2 g, kg/sq cm a), when the name has no reading
    // of its own: the same pressure, gauge or absolute.
    const Unit* marked = nullptr;
    for (const auto& [split, gauge] : Expression::MarkSplits(spelled)) {
        const std::string_view unmarked = zel::Trim(split);
        const Unit* u = FindAsWritten(std::string(unmarked), Quantity::Pressure);
        if (!u || u->gauge) continue;
        // One mark only: MPaaa is no MPa a with another a, psia g no pressure at all.
        const auto twice = Expression::MarkSplits(unmarked);
        if (std::any_of(twice.begin(), twice.end(), [](const auto& split) {
                return FindAsWritten(std::string(split.first), Quantity::Pressure) != nullptr;
            }))
            continue;
        const Unit* found = gauge ? Interned({Quantity::Pressure, u->si, true}, spelled) : u;
        if (marked && !SameUnit(*marked, *found)) return nullptr;
        marked = found;
    }
    return marked;
}

namespace {
const Unit* FindAsWritten(const std::string& spelled, std::optional<Quantity> quantity) {
    if (spelled.empty() || spelled.size() > 64) return nullptr;
    const AddedIndex& ix = TheAddedIndex();
    // As written: a name of the tables (unless an exponent's sign would be lost with its joiners), then the name
    // read as an expression. Two readings of different size are no reading.
    const bool tables = Expression::TablesMayRead(spelled);
    if (tables)
        if (const Unit* u = Agreed(ix.exact.equal_range(zel::Canonical(spelled)), quantity)) return u;
    std::vector<const Unit*> readings;
    for (const Expression::Reading& r : Expression::Read(spelled, false))
        if (Within(r, quantity)) Distinct(Interned(r, spelled), readings);
    if (!readings.empty()) return readings.size() == 1 ? readings.front() : nullptr;
    // In another letter case, only where every reading in any case, in any quantity, is the same unit: KPA and KW
    // are kPa and kW; MPA (MPa or mPa), MM (mm or Mm) and Nm (nm or N m) are nothing. A single letter never folds.
    const auto letters =
        std::count_if(spelled.begin(), spelled.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
    if (letters < 2) return nullptr;
    if (tables) {
        const auto range = ix.folded.equal_range(zel::Lower(zel::Canonical(spelled)));
        for (auto it = range.first; it != range.second; ++it) Distinct(it->second, readings);
    }
    for (const Expression::Reading& r : Expression::Read(spelled, true)) Distinct(Interned(r, spelled), readings);
    if (readings.size() != 1 || !Within(*readings.front(), quantity)) return nullptr;
    const Unit& u = *readings.front();
    return Expression::OnlyMeaning(spelled, {u.quantity, u.si, u.gauge}) ? &u : nullptr;
}
}  // namespace

Lookup Require(const std::string& name, std::optional<Quantity> quantity, bool quantityKnown) {
    if (const Unit* u = Find(name, quantity)) return {u, ""};
    if (quantity && quantityKnown) {
        if (const Unit* other = Find(name))
            return {nullptr, "'" + name + "' is a unit of " + QuantityName(other->quantity) + ", not of " +
                                 QuantityName(*quantity)};
        return {nullptr,
                "'" + name + "' is not a unit of " + QuantityName(*quantity) + zel::DidYouMean(Suggest(name, quantity)),
                quantity};
    }
    return {nullptr, "'" + name + "' is not a unit of any property" + zel::DidYouMean(Suggest(name, quantity))};
}

int PageItem(const PageList& list, const std::string& name, bool ignoreBlanks, std::string& error) {
    auto key = [ignoreBlanks](const std::string& text) {
        return ignoreBlanks ? zel::Squashed(text) : zel::Lower(text);
    };
    for (std::size_t i = 0; i < list.items.size(); ++i)
        if (key(list.items[i]) == key(name)) return static_cast<int>(i);
    const Unit* wanted = Find(name);
    std::vector<std::string> candidates = list.shortNames;
    candidates.insert(candidates.end(), list.items.begin(), list.items.end());
    for (std::size_t i = 0; i < list.vocabulary.size(); ++i) {
        const Unit* item = list.vocabulary[i] ? Find(list.vocabulary[i]) : nullptr;
        if (!item) continue;
        if (wanted && SameUnit(*wanted, *item)) return static_cast<int>(i);
        candidates.insert(candidates.end(), item->names.begin(), item->names.end());
        candidates.insert(candidates.end(), MoreNames(*item).begin(), MoreNames(*item).end());
    }
    std::string accepted;
    for (const auto* names : {&list.shortNames, &list.items})
        for (const std::string& n : *names) accepted += (accepted.empty() ? "" : ", ") + n;
    accepted = "; accepted: " + accepted;
    if (wanted && !list.vocabulary.empty())  // a unit, but not one the list offers: no near name is the same unit
        error = "'" + name + "' is not in the page's " + list.what + " list" + accepted;
    else
        error = "unknown " + list.what + " '" + name + "'" + zel::DidYouMean(zel::Nearest(candidates, name)) + accepted;
    return -1;
}

bool SameUnit(const Unit& a, const Unit& b) {
    if (&a == &b) return true;
    return a.quantity == b.quantity && a.gauge == b.gauge && a.offset == b.offset &&
           Expression::SameSize(a.si, b.si);
}

}  // namespace Vocabulary
