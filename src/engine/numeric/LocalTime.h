#pragma once
// The local calendar time of a moment: the one place that knows each C library's thread-safe call.
#include <ctime>

namespace zel {
inline std::tm LocalTime(std::time_t t) {
    std::tm tm{};
#ifdef _WIN32
    localtime_s(&tm, &t);  // the Windows C library's, with its arguments the other way round
#else
    localtime_r(&t, &tm);
#endif
    return tm;
}
}  // namespace zel
