#include "engine/if97/Ranges.h"

#include <cstdio>

namespace IF97 {

std::string LimitText(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6g", v);
    return buf;
}

std::string RangeText() {
    return LimitText(kTmin) + " K to " + LimitText(kTmax) + " K up to " + LimitText(kPmax) + " MPa, and " +
           LimitText(kTmax) + " K to " + LimitText(kT5max) + " K up to " + LimitText(kP5max) + " MPa";
}

}  // namespace IF97
