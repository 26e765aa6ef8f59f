// Unit look-up by name: any text, for every property, gives a unit of that property or -1.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/units/UConCalcs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string name(reinterpret_cast<const char*>(data), size);
    for (std::int16_t p = -1; p <= UConCalcs::kPropertyCount; ++p) {
        const std::int16_t u = UConCalcs::UnitsIndex(p, name);
        if (u < -1 || u >= std::max<std::int16_t>(UConCalcs::UnitCount(p), 0)) std::abort();
        if (u >= 0 && UConCalcs::UnitsName(p, u).empty()) std::abort();
    }
    return 0;
}
