/*
 * Converts one value between two units named by text, using the temperature functions for
 * Temperature and a factor table for every other catalogue property. It runs inside
 * zel::GuardVoid, so a trapped run-time error comes back as the return value.
 */
#include "engine/units/UConGUI.h"

#include "engine/numeric/Guard.h"
#include "engine/units/UConCalcs.h"

namespace UConGUI {

bool GetUCFinalValue(std::int16_t property, const std::string& fromName, double value, const std::string& toName,
                     double& result) {
    return zel::GuardVoid("UConGUI : GetUCFinalValue ", [&] {
        using namespace UConCalcs;
        if (property == kTemperature) {
            const std::int16_t to = GetTempUnitsIndex(toName);
            // Only a target scale from 0 to 3 writes result.
            if (to >= 0 && to <= 3) result = ConvertTemp(value, GetTempUnitsIndex(fromName), to).num();
            // not a temperature unit: the result stays as it was
        } else if (property >= 0 && property < kPropertyCount) {
            double factor = UnitsConvFac(property, UnitsIndex(property, fromName), UnitsIndex(property, toName));
            result = zel::Mul(factor, value);
        } else {
            // A property outside the catalogue writes 0 instead of leaving result as it was.
            result = 0;
        }
    });
}

}  // namespace UConGUI
