#pragma once
// What the kernels that drive a page model (steam, pdrop) share: a host that keeps the page's message, and numbers
// typed into the page's boxes and read back from its labels.
#include <string>

#include "engine/numeric/NumberText.h"
#include "engine/pages/PageHost.h"
#include "engine/units/Vocabulary.h"
#include "python/Calls.h"

namespace zelpy {

using zel::MessageHost;

// A number as typed into a box: the shortest text that reads back as the same double.
inline std::string Typed(double v) { return Vocabulary::ExactText(v); }
inline std::string Typed(const Entry& e) {
    return std::holds_alternative<double>(e) ? Typed(std::get<double>(e)) : std::get<std::string>(e);
}

// The number a page shows, or NaN for its texts ("T > Tsat") and blanks.
inline double Shown(const std::string& text) { return zel::ParseNumber(text).value_or(kNaN); }

}  // namespace zelpy
