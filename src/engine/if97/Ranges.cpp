/*
 * Writes the range's limits as text, each number to six significant digits, in the units a face
 * gives.
 */
#include "engine/if97/Ranges.h"

#include <cstdio>

namespace IF97 {

std::string LimitText(double v) {
    char buf[32];
    // A %.6g double needs at most 13 characters, as "-1.23457e+308", so 32 bytes are never cut
    // short.
    std::snprintf(buf, sizeof buf, "%.6g", v);
    return buf;
}

std::string RangeText(const Units& u) {
    return u.T.Text(kTmin) + " to " + u.T.Text(kTmax) + " up to " + u.p.Text(kPmax) + ", and " + u.T.Text(kTmax) +
           " to " + u.T.Text(kT5max) + " up to " + u.p.Text(kP5max);
}

}  // namespace IF97
