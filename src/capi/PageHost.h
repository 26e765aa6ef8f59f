#pragma once
// What the functions that drive a page model (steam, pdrop) share: its host, which keeps the page's first message, and
// numbers typed into the page's boxes and read back from its labels.
#include <string>

#include "capi/Calls.h"
#include "engine/numeric/NumberText.h"
#include "engine/pages/PageHost.h"
#include "engine/units/Vocabulary.h"

namespace zelc {

using zel::MessageHost;

// A number as typed into a box: the shortest text that reads back as the same double.
inline std::string Typed(double v) { return Vocabulary::ExactText(v); }

// The number a page shows, or NaN for its texts ("T > Tsat") and blanks.
inline double Shown(const std::string& text) { return zel::ParseNumber(text).value_or(kNaN); }

}  // namespace zelc
