/*
 * Turns unit option text into the vocabulary's units and list indexes, and turns each failed
 * lookup or impossible value into a UsageError whose text names the option. UnitOption resolves
 * its unit and its SI unit when it is built, so ToSi only has to report values the unit cannot
 * have.
 */
#include "cli/UnitOptions.h"

#include <optional>

#include "cli/CliSupport.h"
#include "cli/Messages.h"
#include "engine/pressuredrop/PressureDropInputs.h"
#include "engine/numeric/NameText.h"

namespace zelcli {

int UnitItem(const UnitList& list, const std::string& name, bool ignoreBlanks) {
    std::string error;
    const int i = Vocabulary::PageItem(list, name, ignoreBlanks, error);
    // PageItem reports failure as a negative index with the reason in `error`, which becomes the
    // usage error unchanged.
    if (i < 0) throw UsageError(error);
    return i;
}

std::string UnitNotFound(const Vocabulary::Lookup& found) {
    // Without a listing there is no quantity to point the user to, so the lookup's own error
    // stands alone.
    if (!found.listing) return found.error;
    return found.error + " (see 'zel units " + zel::Lower(Vocabulary::QuantityName(*found.listing)) + " --all')";
}

int MaterialItem(const std::string& material, const std::string& roughness) {
    std::optional<double> feet;
    // An empty --roughness leaves `feet` unset, so the engine's material rule alone decides; a
    // given one must read as a number.
    if (!roughness.empty()) feet = RequireNumber(roughness, "--roughness");
    return Chosen(PressureDrop::MaterialFrom(material.empty() ? std::nullopt : std::optional(material), feet));
}

Vocabulary::Atmosphere RequireAtmosphere(const std::string& atm, const Vocabulary::Unit* bare, bool gaugeGiven) {
    if (atm.empty()) return {};
    if (!gaugeGiven) {
        std::string names;
        // Joins the gauge names with ", ", with no separator before the first.
        for (const std::string& n : Vocabulary::GaugeNames()) names += (names.empty() ? "" : ", ") + n;
        throw UsageError("--atm applies to gauge pressure units only (" + names + ")");
    }
    Vocabulary::Atmosphere a = Vocabulary::ReadAtmosphere(atm, bare);
    if (!a) throw UsageError("--atm " + a.error);
    return a;
}

UnitOption::UnitOption(const std::string& name, const char* option, Vocabulary::Quantity quantity,
                       const char* siName, bool gaugeAllowed)
    : UnitScale{.shown = std::string(zel::Trim(name))} {
    si = Vocabulary::Find(siName, quantity);
    const Vocabulary::Lookup found = Vocabulary::Require(name, quantity);
    // The option's flag leads the message, followed by the vocabulary's reason and, where it
    // helps, where to see the listing.
    if (!found.unit) throw UsageError(std::string(option) + ": " + UnitNotFound(found));
    unit = found.unit;
    if (unit->gauge && !gaugeAllowed)
        throw UsageError(std::string(option) + ": a gauge pressure needs an atmosphere; give an absolute unit");
}

double UnitOption::ToSi(double v) const {
    const Vocabulary::Result r = UnitScale::ToSi(v);
    // The value is echoed in exact text with the unit as typed (trimmed), then the scale's reason.
    if (!r.error.empty()) throw UsageError(Vocabulary::ExactText(v) + " " + shown + " is " + r.error);
    return r.value;
}

}  // namespace zelcli
