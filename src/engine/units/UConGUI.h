#pragma once
#include <cstdint>
#include <string>

namespace UConGUI {

// Converts `value` from the unit named `fromName` to `toName` of property `property` into `result`.
// Temperature converts by the target scale's function; every other property by its factor table (an
// unknown name gives factor 0). `result` is left as it was when the conversion does not apply; the
// return value is false when a run-time error was trapped (and logged) on the way.
bool GetUCFinalValue(std::int16_t property, const std::string& fromName, double value, const std::string& toName,
                     double& result);

}  // namespace UConGUI
