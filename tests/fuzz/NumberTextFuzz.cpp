// Number texts: reading any text never crashes, and what is written reads back as the number written.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/numeric/NumberText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (char sep : {'.', ','}) {
        (void)zel::LeadingNumber(text, sep);
        if (auto v = zel::ParseNumber(text, sep)) {
            if (!std::isfinite(*v)) std::abort();  // no inf or nan is ever read
            const std::string written = zel::GeneralText(*v, sep);
            auto back = zel::ParseNumber(written, sep);
            // 15 significant digits: the number written reads back within its last digit.
            if (!back || std::fabs(*back - *v) > std::fabs(*v) * 1e-14 + 1e-300) std::abort();
        }
    }
    return 0;
}
