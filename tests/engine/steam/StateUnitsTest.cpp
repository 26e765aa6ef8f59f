// The units a state is shown in: each system's are units the vocabulary knows, and the Steam page's systems show
// what the page's own rows show.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/if97/If97States.h"
#include "engine/steam/StateUnits.h"
#include "engine/steam/SteamReference.h"
#include "engine/units/Vocabulary.h"

using namespace Steam;
using IF97::FromPT;
using IF97::Point;

namespace {
// The vocabulary's unit a system names for a quantity: specific volume's by the density it is one over.
const Vocabulary::Unit* UnitFor(StateQuantity q, std::optional<UnitSystem> system) {
    const std::string name = IsReciprocal(q) ? ReciprocalName(UnitOf(q, system)) : UnitOf(q, system);
    return Vocabulary::Find(name, QuantityOf(q));
}

double InSystem(double si, StateQuantity q, UnitSystem system) {
    const Vocabulary::Unit *from = UnitFor(q, std::nullopt), *to = UnitFor(q, system);
    const double v = IsReciprocal(q) ? 1 / si : si;
    const double shown = Vocabulary::Convert(v, *from, *to, {true}).value;
    return IsReciprocal(q) ? 1 / shown : shown;
}
}  // namespace

TEST(StateUnits, EverySystemNamesUnitsTheVocabularyKnows) {
    for (StateQuantity q : kStateQuantities)
        for (std::optional<UnitSystem> system :
             {std::optional<UnitSystem>(), {UnitSystem::English}, {UnitSystem::Si}, {UnitSystem::Metric}})
            EXPECT_NE(UnitFor(q, system), nullptr) << QuantityKey(q) << " " << UnitOf(q, system);
    EXPECT_EQ(ReciprocalName("ft3/lb"), "lb/ft3");
    for (const char* none : {"ft3", "/lb", "m3/", "m3/kg/s"}) EXPECT_EQ(ReciprocalName(none), "") << none;
    // What a quantity follows when it is not asked for.
    EXPECT_EQ(Follows(StateQuantity::u), StateQuantity::h);
    EXPECT_EQ(Follows(StateQuantity::cv), StateQuantity::s);
    EXPECT_EQ(Follows(StateQuantity::rho), std::nullopt);
}

TEST(StateUnits, AUnitAskedBeatsTheOneItFollowsAndTheSystem) {
    AskedUnits asked;
    asked[static_cast<std::size_t>(StateQuantity::h)] = "Btu/lb";
    asked[static_cast<std::size_t>(StateQuantity::cp)] = "kJ/kg-K";
    struct Case {
        StateQuantity q;
        std::optional<UnitSystem> system;
        const char* shown;
    };
    for (const Case& c : {Case{StateQuantity::h, UnitSystem::Metric, "Btu/lb"},  // its own
                          Case{StateQuantity::u, UnitSystem::Metric, "Btu/lb"},  // h's, followed
                          Case{StateQuantity::cp, UnitSystem::English, "kJ/kg-K"},
                          Case{StateQuantity::cv, UnitSystem::English, "Btu/lb-F"},  // s not asked: the system's
                          Case{StateQuantity::T, UnitSystem::Si, "C"}, Case{StateQuantity::v, std::nullopt, "m3/kg"}})
        EXPECT_EQ(ShownUnitName(c.q, asked, c.system), c.shown) << QuantityKey(c.q);
}

TEST(StateUnits, TheSteamPagesSystemsShowWhatThePageShows) {
    // The page's rows (enthalpy, density, specific heat, viscosity, conductivity) in its three systems. English by
    // the definitions, as the page's reference converts; SI and metric by the page's rounded multipliers (and its
    // calorie the I.T. one), so to 0.1 %. The page's SI conductivity, kJ/h-m-K, is shown as W/m-K.
    const Point pt = FromPT(1, 500);
    ASSERT_TRUE(pt.ok());
    const StateQuantity rows[] = {StateQuantity::h, StateQuantity::rho, StateQuantity::cp, StateQuantity::mu,
                                  StateQuantity::k};
    const double si[] = {pt.state.h, pt.state.rho, pt.state.cp, pt.state.mu, pt.state.k};
    for (UnitSystem system : {UnitSystem::English, UnitSystem::Si, UnitSystem::Metric}) {
        const std::vector<double> page = Steam::InPageUnits(pt.state, static_cast<int>(system));
        for (std::size_t r = 0; r < std::size(rows); ++r) {
            if (system == UnitSystem::Si && rows[r] == StateQuantity::k) continue;
            const double tolerance = system == UnitSystem::English ? 1e-12 : 1e-3;
            EXPECT_NEAR(InSystem(si[r], rows[r], system) / page[r], 1, tolerance)
                << QuantityKey(rows[r]) << " in system " << static_cast<int>(system);
        }
    }
    // Specific volume one over density in every system: ft3/lb of lb/ft3.
    EXPECT_NEAR(InSystem(pt.state.v, StateQuantity::v, UnitSystem::English) *
                    InSystem(pt.state.rho, StateQuantity::rho, UnitSystem::English),
                1, 1e-15);
}
