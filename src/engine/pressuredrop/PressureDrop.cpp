/*
 * Converts a page's inputs to the working units (lb/hr flow, lb/cu ft density, centipoise
 * viscosity) and computes a single-phase pressure drop per 100 ft. The chain is velocity, then
 * Reynolds number, then a Colebrook friction factor, then DropPer100Ft. Each step runs inside
 * Guard or GuardVoid under its log name, so a run-time error raised by the checked helpers is
 * caught there. The Get* converters write their out parameter only for the unit indices they know;
 * any other index leaves it as the caller had it.
 */
#include "engine/pressuredrop/PressureDrop.h"

#include <cmath>

#include "engine/numeric/Definitions.h"
#include "engine/numeric/Guard.h"
#include "engine/units/UConCalcs.h"

namespace PressureDrop {
namespace {
using zel::Div;
using zel::Guard;
using zel::GuardVoid;
using zel::Mul;

// Each helper looks both units up by name on every call and returns the factor from the named unit
// to the working one.
double FlowFactorToCuFtPerMin(const char* from) {
    return UConCalcs::GetFlowRateUnitsConvFac(UConCalcs::GetFlowRateUnitsIndex(from),
                                              UConCalcs::GetFlowRateUnitsIndex("cu ft/min"));
}
double AbsViscToCp(const char* from) {
    return UConCalcs::GetAbsViscUnitsConvFac(UConCalcs::GetAbsViscUnitsIndex(from),
                                             UConCalcs::GetAbsViscUnitsIndex("Centipoises"));
}
double KinViscToSqFtPerHr(const char* from) {
    return UConCalcs::GetKinViscUnitsConvFac(UConCalcs::GetKinViscUnitsIndex(from),
                                             UConCalcs::GetKinViscUnitsIndex("sq ft/hr"));
}
double DensityToLbPerCuFt(const char* from) {
    return UConCalcs::GetDensityUnitsConvFac(UConCalcs::GetDensityUnitsIndex(from),
                                             UConCalcs::GetDensityUnitsIndex("lb/cu ft"));
}
}  // namespace

// Unit 0 is lb/hr as given and unit 1 is kg/hr. Units 2 to 9 index volumeUnits from 2, so unit 4
// is "cu m/hr".
void GetFlowlbPerhr(double flow, double density, std::int16_t unit, double& W) {
    // Volume flows go to cu ft/min by the flow table, then to cu ft/hr and by the density to lb/hr.
    static const char* const volumeUnits[] = {"cu ft/min",   "cu ft/sec",  "cu m/hr",     "liters/sec",
                                              "gal(US)/min", "gal(US)/hr", "bbl(42)/day", "bbl(42)/hr"};
    GuardVoid("Pressure Drop: GetFlowlbPerhr", [&] {
        if (unit == 0) {
            W = flow;
        } else if (unit == 1) {
            W = Mul(flow, UConCalcs::GetMassUnitsConvFac(UConCalcs::GetMassUnitsIndex("Kilograms"),
                                                         UConCalcs::GetMassUnitsIndex("Pound (Avoir)")));
        } else if (unit >= 2 && unit <= 9) {
            // The product is lb/hr only when density is already in lb/cu ft.
            W = Mul(Mul(Mul(flow, FlowFactorToCuFtPerMin(volumeUnits[unit - 2])), 60), density);
        }
    });
}

// Unit 0 is lb/cu ft as given; units 1 to 3 index the table from 1, so unit 2 is "kg/cu m".
void GetDensityLbPerCft(double density, std::int16_t unit, double& rho) {
    static const char* const units[] = {"lb/gal (US)", "kg/cu m", "g/cu cm"};
    GuardVoid("Pressure Drop: GetDensityLbPerCft", [&] {
        if (unit == 0)
            rho = density;
        else if (unit >= 1 && unit <= 3)
            rho = Mul(density, DensityToLbPerCuFt(units[unit - 1]));
    });
}

// Unit 0 is centipoise as given. Units 1 to 4 are absolute viscosities and units 5 to 10 kinematic
// ones, each indexed from the first unit of its range.
void GetViscosityCP(double viscosity, double density, std::int16_t unit, double& mu) {
    static const char* const absolute[] = {"lb/sec-ft", "lb/hr-ft", "lb[force]-sec/sq ft", "kg/hr-m"};
    static const char* const kinematic[] = {"Centistokes", "sq cm/sec (Stokes)", "sq ft/hr", "sq ft/sec",
                                            "sq m/hr",     "sq cm/sec (Stokes)"};
    GuardVoid("Pressure Drop: GetViscosityCP", [&] {
        if (unit == 0) {
            mu = viscosity;
        } else if (unit >= 1 && unit <= 4) {
            mu = Mul(viscosity, AbsViscToCp(absolute[unit - 1]));
        } else if (unit >= 5 && unit <= 10) {
            // Kinematic: to sq ft/hr, times the density gives lb/hr-ft, then to centipoise.
            mu = Mul(Mul(Mul(viscosity, KinViscToSqFtPerHr(kinematic[unit - 5])), density), AbsViscToCp("lb/hr-ft"));
        }
    });
}

// Unit 0 is ft/s as given; only unit 1 is scaled.
void GetVelocity(double v, std::int16_t unit, double& velocity) {
    GuardVoid("Pressure Drop: GetVelocity", [&] {
        if (unit == 0) velocity = v;
        if (unit == 1) velocity = Mul(v, Definitions::kFoot);
    });
}

void GetPressureDrop(double dp, std::int16_t unit, double& pressureDrop) {
    GuardVoid("Pressure Drop: GetPressureDrop", [&] {
        if (unit == 0) pressureDrop = dp;
        // Per 100 ft to per 100 m, by the page's own rounded kPa and kg/cm2 in one psi.
        if (unit == 1) pressureDrop = Mul(dp, 6.895) / Definitions::kFoot;
        if (unit == 2) pressureDrop = Mul(dp, 0.07031) / Definitions::kFoot;
    });
}

// The result is in ft/s. W/rho is cu ft/hr, and dividing by 3600 gives cu ft/s. The inside
// diameter d is in inches, so πd²/576 is the bore area in sq ft; d = 12 gives about 0.785.
double PipeVelocity(double W, double rho, double d) {
    return Guard("Pressure Drop: PipeVelocity", [&] { return Div(Div(W, rho) / 3600, 3.141592654 * d * d / 576); });
}

// The diameter goes to feet, and 6.71969e-4 turns centipoise into lb/ft-s, which leaves the
// Reynolds number without units.
double NRe(double W, double rho, double mu, double d) {
    return Guard("Pressure Drop: NRe", [&] {
        const double v = Div(Div(W, rho) / 3600, 3.141592654 * d * d / 576);
        return Div(Mul(Mul(d / 12, v), rho), 6.71969e-4 * mu);
    });
}

// This is the Colebrook residual, -2 log10(eps/(3.7 D) + 2.51/(Re √f)) - 1/√f, with D = d/12 in
// feet and log10 taken as ln/2.302585. It is zero at the friction factor, and f must be above 0
// for Sqrt and Div.
double Colebrook(double f, double Re, double eps, double d) {
    return Guard("Pressure Drop: Colebrook", [&] {
        const double inv = Div(1, zel::Sqrt(f));
        return zel::Checked(-2 * zel::Ln(Div(eps, (3.7 * d) / 12) + Div(2.51, Re) * inv) / 2.302585 - inv);
    });
}

double FrictionFactor(double Re, double eps, double d) {
    return Guard("Pressure Drop: FrictionFactor", [&] {
        if (Re < 2000) return Div(64, Re);
        double x1 = 0.006, x2 = 0.08;
        double g1 = Colebrook(x1, Re, eps, d), g2 = Colebrook(x2, Re, eps, d);
        int counter = 0;
        while (std::fabs(g2) > 1e-8) {
            const double x3 = zel::Checked(x2 - Div(x2 - x1, g2 - g1) * g2);
            const double g3 = Colebrook(x3, Re, eps, d);
            if (g3 < 0) {
                x1 = x3;
                g1 = g3;
            } else {
                x2 = x3;
                g2 = g3;
            }
            // After 100 steps without |g2| at or below 1e-8, -1 signals failure to the caller.
            if (++counter == 100) return -1.0;
        }
        return x2;
    });
}

double SinglePhaseLineDrop(double W, double rho, double mu, double d, double eps) {
    return Guard("Pressure Drop: SinglePhaseLineDrop", [&] {
        // A negative roughness is read as a smooth pipe.
        if (eps < 0) eps = 0;
        const double v = PipeVelocity(W, rho, d);
        const double Re = NRe(W, rho, mu, d);
        const double f = FrictionFactor(Re, eps, d);
        // A failed friction factor passes through as -1 instead of a drop.
        if (f < 0) return -1.0;
        return DropPer100Ft(f, v, rho, d);
    });
}

double DropPer100Ft(double f, double v, double rho, double d) {
    // This is the Darcy drop over 100 ft of pipe, f·(100/D)·v²·rho, divided by
    // kVelocityHeadDivisor.
    return zel::Checked(Div(f * 100, d / 12) * v * v * rho / kVelocityHeadDivisor);
}

}  // namespace PressureDrop
