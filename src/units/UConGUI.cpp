/*
 * Converts one value from one named unit to another for a given property. Temperatures go through
 * the degree functions, which handle offsets as well as scale. Other properties in range use a
 * factor from the unit table. The whole body runs under zel::GuardVoid, and GetUCFinalValue
 * returns that guard's result.
 */
#include "units/UConGUI.h"

#include "numeric/Guard.h"
#include "units/UConCalcs.h"

namespace UConGUI {

bool GetUCFinalValue(std::int16_t property, const std::string& fromName, double value,
                     const std::string& toName, double& result) {
    return zel::GuardVoid("UConGUI : GetUCFinalValue ", [&] {
        using namespace UConCalcs;
        if (property == kTemperature) {
            std::int16_t from = GetTempUnitsIndex(fromName);
            switch (GetTempUnitsIndex(toName)) {
                case 0: result = degF(value, from).num(); break;
                case 1: result = degC(value, from).num(); break;
                case 2: result = degR(value, from).num(); break;
                case 3: result = degK(value, from).num(); break;
                default: break;  // not a temperature unit: the result stays as it was
            }
        } else if (property >= 0 && property < kPropertyCount) {
            double factor = UnitsConvFac(property, UnitsIndex(property, fromName), UnitsIndex(property, toName));
            result = zel::Mul(factor, value);
        } else {
            // A property number outside 0 to kPropertyCount-1 gives a result of 0 instead of a
            // lookup.
            result = 0;
        }
    });
}

}  // namespace UConGUI
