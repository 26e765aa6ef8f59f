#pragma once
// The releases print their check values to 9 significant digits: agreement to half a unit in the last.
#include <gtest/gtest.h>

#include <cmath>

inline void ExpectDigits(double value, double printed, const char* what) {
    EXPECT_LE(std::fabs(value - printed), std::fabs(printed) * 5e-9) << what << ": " << value << " vs " << printed;
}
