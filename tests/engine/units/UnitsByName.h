#pragma once
// Units by name and conversions between them, for the vocabulary's tests: a name that finds no unit fails the test
// that uses it, and a refused conversion is a failure where a value is expected.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "engine/units/Vocabulary.h"

namespace zeltest {

inline const Vocabulary::Unit& U(const char* name, std::optional<Vocabulary::Quantity> quantity = std::nullopt) {
    const Vocabulary::Unit* u = Vocabulary::Find(name, quantity);
    if (!u) throw std::runtime_error(std::string("no unit ") + name);
    return *u;
}

inline double Converted(bool exact, double v, const char* from, const char* to, double atmPa) {
    const Vocabulary::Result r = Vocabulary::Convert(v, U(from), U(to), {exact, atmPa});
    EXPECT_EQ(r.error, "") << from << " -> " << to;
    return r.value;
}
inline double Exact(double v, const char* from, const char* to, double atmPa = 101325) {
    return Converted(true, v, from, to, atmPa);
}
inline double ByTables(double v, const char* from, const char* to, double atmPa = 101325) {
    return Converted(false, v, from, to, atmPa);
}

}  // namespace zeltest
