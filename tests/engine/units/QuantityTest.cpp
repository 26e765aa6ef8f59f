// The quantities: the catalogue's properties by their own indices, the added ones after them, names both ways.
#include <gtest/gtest.h>

#include "engine/units/Quantity.h"

using namespace Vocabulary;

// Each catalogue property index, 0 to kPropertyCount - 1, must map to a quantity that gives the
// same index back and the catalogue's own name, so the added quantities can only sit after those
// indices.
TEST(Quantity, TheCataloguesPropertiesKeepTheirIndicesAndNames) {
    for (std::int16_t p = 0; p < UConCalcs::kPropertyCount; ++p) {
        ASSERT_TRUE(QuantityAt(p)) << p;
        EXPECT_EQ(Index(*QuantityAt(p)), p);
        EXPECT_TRUE(InCatalogue(*QuantityAt(p)));
        EXPECT_EQ(QuantityName(*QuantityAt(p)), UConCalcs::GetPropertyName(p));
    }
    EXPECT_EQ(QuantityName(Quantity::Pressure), "Pressure");
    EXPECT_EQ(QuantityName(Quantity::Temp), "Temperature");
    EXPECT_EQ(QuantityName(Quantity::ThCond), "Thermal Conductivity");
    EXPECT_EQ(QuantityName(Quantity::MassFlow), "Mass Flow");
    EXPECT_EQ(QuantityName(Quantity::GasFlow), "Standard Gas Flow");
    // Velocity is an added quantity, so it lies outside the catalogue.
    EXPECT_FALSE(InCatalogue(Quantity::Velocity));
    // Every quantity once, in order, and nothing outside them.
    for (std::size_t i = 0; i < kQuantities.size(); ++i) EXPECT_EQ(Index(kQuantities[i]), static_cast<int>(i));
    EXPECT_EQ(kQuantities.back(), Quantity::GasFlow);
    // Negative indices, kQuantityCount (one past GasFlow) and a far index must all give an empty
    // optional.
    const std::int16_t outside[] = {-1, -2, kQuantityCount, 1000};
    for (std::int16_t i : outside) EXPECT_FALSE(QuantityAt(i)) << i;
}

TEST(Quantity, ByNameLetterCaseIgnoredOrRefusedWithEveryName) {
    for (Quantity q : kQuantities) EXPECT_EQ(QuantityNamed(QuantityName(q)), q);
    EXPECT_EQ(QuantityNamed("flow rate"), Quantity::FlowRate);
    EXPECT_EQ(QuantityNamed("STANDARD GAS FLOW"), Quantity::GasFlow);
    // Only letter case is ignored: surrounding spaces, a newline, a prefix of a name or a short
    // form such as "Temp" find nothing.
    for (const char* loose : {"", " Pressure", "Pressure ", "Press", "Temp", "Pressure\n"})
        EXPECT_FALSE(QuantityNamed(loose)) << loose;
    std::string error;
    EXPECT_EQ(RequireQuantity("mass flow", error), Quantity::MassFlow);
    EXPECT_EQ(error, "");
    // A near miss gets one suggestion, then every accepted name with the added ones last; a string
    // close to no name gets the list without "did you mean".
    EXPECT_FALSE(RequireQuantity("Presure", error));
    EXPECT_EQ(error.rfind("unknown property 'Presure'; did you mean 'Pressure'?; accepted: Length, Area, ", 0), 0u)
        << error;
    EXPECT_NE(error.find(", Velocity, Standard Gas Flow"), std::string::npos) << error;
    EXPECT_FALSE(RequireQuantity("qwertyuiop", error));
    EXPECT_EQ(error.find("did you mean"), std::string::npos) << error;
}
