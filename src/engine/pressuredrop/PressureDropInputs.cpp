#include "engine/pressuredrop/PressureDropInputs.h"

#include <algorithm>

#include "engine/numeric/NumberText.h"
#include "engine/pressuredrop/PressureDrop.h"
#include "engine/units/Vocabulary.h"

namespace PressureDrop {

zel::Choice MaterialFrom(const std::optional<std::string>& material, std::optional<double> roughnessFt) {
    using Kind = zel::Refusal::Kind;
    using zel::Field;
    zel::Choice c;
    if (roughnessFt && !(*roughnessFt >= 0)) {
        c.refusal = {.kind = Kind::BelowZero, .field = Field::Roughness};
        return c;
    }
    if (!material) {
        c.index = roughnessFt ? kUserDefined : 0;
    } else {
        const auto at = std::find_if(kMaterials.begin(), kMaterials.end(),
                                     [&](const std::string& m) { return zel::SameUpper(m, *material); });
        if (at == kMaterials.end()) {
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
    if (c.index == kUserDefined && !roughnessFt)
        c.refusal = {.kind = Kind::Needs, .field = Field::Material, .other = Field::Roughness, .name = userDefined};
    if (c.index != kUserDefined && roughnessFt)
        c.refusal = {.kind = Kind::GoesWithout, .field = Field::Roughness, .other = Field::Material, .name = userDefined};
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

zel::Choice UnitFromWord(PressureDropPageModel::List list, const std::string& word, const zel::Spelling& spelling) {
    using List = PressureDropPageModel::List;
    using zel::Field;
    auto page = [](const auto& items, const std::vector<const char*>& vocabulary, Field field) {
        return std::pair{Vocabulary::PageList{"", {items.begin(), items.end()}, vocabulary, {}}, field};
    };
    auto [pageList, field] = list == List::PipeId      ? page(kPipeIdUnits, kPipeIdVocabulary, Field::IdUnit)
                             : list == List::Flow      ? page(kFlowUnits, kFlowVocabulary, Field::FlowUnit)
                             : list == List::Density   ? page(kDensityUnits, kDensityVocabulary, Field::DensityUnit)
                             : list == List::Viscosity ? page(kViscosityUnits, kViscosityVocabulary, Field::ViscosityUnit)
                             : list == List::Velocity  ? page(kVelocityUnits, kVelocityVocabulary, Field::VelocityUnit)
                                                       : page(kPressureDropUnits, {}, Field::PdropUnit);
    pageList.what = spelling.Noun(field);
    zel::Choice c;
    c.index = Vocabulary::PageItem(pageList, word, false, c.refusal.sentence);
    if (c.index < 0) c.refusal.kind = zel::Refusal::Kind::UnknownUnit, c.refusal.field = field, c.refusal.name = word;
    return c;
}

}  // namespace PressureDrop
