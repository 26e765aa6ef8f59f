// The calculator fed random key sequences: no crash, no key that hangs, and the display never longer than the
// digits it may hold with a sign, a point and an exponent. A key may take a while (a power carried out by up to a
// million multiplications: 0.3 s in a Release build); one that takes over 5 s here, under the sanitizers, hangs.
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/calculator/CalculatorModel.h"
#include "engine/numeric/ErrorLog.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        ERRLOG::SetSink(std::make_shared<ERRLOG::CallbackSink>([](std::int16_t, const std::string&) {}));
        return true;
    }();
    (void)quiet;
    zel::NullHost host;
    CalculatorModel calc(host);
    for (std::size_t i = 0; i < size; ++i) {
        const auto start = std::chrono::steady_clock::now();
        const int key = data[i] % 26;  // 11 number keys, 12 operators, AC, C
        if (key < 11)
            calc.Number_Click(key);
        else if (key < 23)
            calc.Operator_Click(key - 11);
        else if (key == 23)
            calc.Cancel_Click();
        else
            calc.CancelEntry_Click();
        // 15 significant digits, a sign, a point and an exponent such as E-308; or the error text.
        if (calc.display().size() > 15 + 1 + 1 + 5) std::abort();
        if (calc.operandCount() < 0 || calc.operandCount() > 2) std::abort();
        if (std::chrono::steady_clock::now() - start > std::chrono::seconds(5)) std::abort();
    }
    return 0;
}
