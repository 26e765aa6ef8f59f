/*
 * Checks the Pressure Drop page's inputs apart from the page itself. A material name and a
 * roughness become a material index, the four flow numbers are tested in the page's order, and a
 * unit word becomes an index into one of the page's unit lists. Results come back as a
 * zel::Choice, whose index is negative whenever it carries a refusal, or as a zel::Refusal that is
 * empty when the numbers pass. Unit words are matched by handing Vocabulary::PageItem a PageList
 * built from the page's items and their vocabulary names.
 */
#include "engine/pressuredrop/PressureDropInputs.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/numeric/NameText.h"
#include "engine/pressuredrop/PressureDrop.h"
#include "engine/units/Vocabulary.h"

namespace PressureDrop {

zel::Choice MaterialFrom(const std::optional<std::string>& material, std::optional<double> roughnessFt) {
    using Kind = zel::Refusal::Kind;
    using zel::Field;
    zel::Choice c;
    // Written as !(x >= 0) so that NaN is refused along with negatives.
    if (roughnessFt && !(*roughnessFt >= 0)) {
        c.refusal = {.kind = Kind::BelowZero, .field = Field::Roughness};
        return c;
    }
    if (!material) {
        // With no name, a roughness alone chooses User Defined (index 8), and neither chooses the
        // first material.
        c.index = roughnessFt ? kUserDefined : 0;
    } else {
        const auto at = std::find_if(kMaterials.begin(), kMaterials.end(),
                                     [&](const std::string& m) { return zel::SameUpper(m, *material); });
        if (at == kMaterials.end()) {
            // Nearest and the refusal's accepted list take a vector, so the array's names are
            // copied into one.
            const std::vector<std::string> names(kMaterials.begin(), kMaterials.end());
            c.refusal = {.kind = Kind::UnknownName,
                         .field = Field::Material,
                         .name = *material,
                         .suggestion = zel::Nearest(names, *material),
                         .accepted = names};
            return c;
        }
        c.index = static_cast<int>(at - kMaterials.begin());
    }
    const std::string& userDefined = kMaterials[kUserDefined];
    // Two pairings are refused: User Defined without a roughness, and a roughness with a fixed
    // material such as Cast Iron (index 4). Either refusal then sets the index to -1.
    if (c.index == kUserDefined && !roughnessFt)
        c.refusal = {.kind = Kind::Needs, .field = Field::Material, .other = Field::Roughness, .name = userDefined};
    if (c.index != kUserDefined && roughnessFt)
        c.refusal = {
            .kind = Kind::GoesWithout, .field = Field::Roughness, .other = Field::Material, .name = userDefined};
    if (c.refusal) c.index = -1;
    return c;
}

zel::Refusal FlowInputsRefusal(double id, double flow, double density, double viscosity) {
    using zel::Field;
    for (const auto& [value, field] :
         {std::pair{id, Field::Id}, {flow, Field::Flow}, {density, Field::Density}, {viscosity, Field::Viscosity}})
        if (zel::Refusal r = zel::AboveZero(value, field)) return r;
    return {};
}

namespace {
// A unit list of the page with the vocabulary's names of its items, and the input that chooses from it.
struct UnitList {
    Vocabulary::PageList page;
    zel::Field field;
};

template <std::size_t N>
UnitList Listed(const std::array<std::string, N>& items, const std::vector<const char*>& vocabulary, zel::Field field) {
    return {{"", {items.begin(), items.end()}, vocabulary, {}}, field};
}

UnitList UnitListOf(PressureDropPageModel::List list) {
    using List = PressureDropPageModel::List;
    using zel::Field;
    switch (list) {
        case List::PipeId: return Listed(kPipeIdUnits, kPipeIdVocabulary, Field::IdUnit);
        case List::Flow: return Listed(kFlowUnits, kFlowVocabulary, Field::FlowUnit);
        case List::Density: return Listed(kDensityUnits, kDensityVocabulary, Field::DensityUnit);
        case List::Viscosity: return Listed(kViscosityUnits, kViscosityVocabulary, Field::ViscosityUnit);
        case List::Velocity: return Listed(kVelocityUnits, kVelocityVocabulary, Field::VelocityUnit);
        case List::Material: break;  // not a unit list: MaterialFrom
        case List::PressureDrop: break;
    }
    // The PressureDrop list ends here with no vocabulary names, so only the page's own items can
    // match.
    return Listed(kPressureDropUnits, {}, Field::PdropUnit);
}
}  // namespace

zel::Choice UnitFromWord(PressureDropPageModel::List list, const std::string& word, const zel::Spelling& spelling) {
    UnitList unitList = UnitListOf(list);
    unitList.page.what = spelling.Noun(unitList.field);
    zel::Choice c;
    // A negative index means no match, and PageItem has then written the refusal's sentence.
    c.index = Vocabulary::PageItem(unitList.page, word, false, c.refusal.sentence);
    if (c.index < 0) {
        c.refusal.kind = zel::Refusal::Kind::UnknownUnit;
        c.refusal.field = unitList.field;
        c.refusal.name = word;
    }
    return c;
}

}  // namespace PressureDrop
