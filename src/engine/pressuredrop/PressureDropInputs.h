#pragma once
// The rules on the Pressure Drop page's inputs that zel pdrop, zel line and Python share: the material a name and a
// roughness choose, the numbers that must be above 0, and the unit lists by any name of their units.
#include <optional>
#include <string>

#include "engine/pages/Refusal.h"
#include "engine/pressuredrop/PressureDropPageModel.h"

namespace PressureDrop {

// The material named (none: the first, or "User Defined" for a roughness alone) with the roughness in feet, which
// must not be below 0; "User Defined" needs a roughness, and a roughness goes with no other material. A name is
// the page's, letter case ignored.
zel::Choice MaterialFrom(const std::optional<std::string>& material, std::optional<double> roughnessFt);

// The page's four numbers: the first that is not above 0 (NaN included), in the order the page asks for them.
zel::Refusal FlowInputsRefusal(double id, double flow, double density, double viscosity);

// An item of one of the page's unit lists (not the material) by the page's name (letter case ignored) or by any name
// the vocabulary has for the same unit: gpm is "gal(US)/min". The refusal's sentence names the list as the face does.
zel::Choice UnitFromWord(PressureDropPageModel::List list, const std::string& word, const zel::Spelling& spelling);

}  // namespace PressureDrop
