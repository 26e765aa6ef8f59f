#pragma once
// Gas flows as gas lines are quoted, beside the page's mass and actual volume flows: standard volumes (Nm3/h at 0 °C
// and 1 atm, Sm3/h at 15 °C and 1 atm, scfm, scfh, scfd, MMscfd at 60 °F and 14.696 psia) and molar flows (kmol/h,
// lbmol/h, mol/s), every name the vocabulary reads as a Standard Gas Flow. A standard volume is an amount of ideal
// gas at its reference state, n = P V / (R T), and an amount times the molecular weight is a mass: so a standard or
// molar flow is a mass flow once the gas is known. Every face (zel line, Python, the C library, the Whole Line
// window) converts here and states the reference state it was given by ReferenceText.
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Line {

// The state a standard volume is measured at.
struct ReferenceState {
    const char* volume;  // "Nm3"
    double cubicMetres;  // in one volume
    double kelvins, pascals;
    const char* text;  // "0 °C and 1 atm (101.325 kPa)"
};
// Nm3, Sm3 and scf, as the vocabulary defines them.
std::span<const ReferenceState> ReferenceStates();

struct StandardFlowUnit {
    double molPerSecond = 0;                     // in one of the unit
    const ReferenceState* reference = nullptr;   // nullptr: a molar flow, which needs no reference state
};
// `name` as a standard or molar gas flow unit; none when it names no such unit (a page flow unit, say).
std::optional<StandardFlowUnit> FindStandardFlowUnit(std::string_view name);

// The mass flow (lb/hr) of `flow` in `unit` of a gas of molecular weight `molecularWeight` (kg/kmol), and back.
double StandardFlowToLbPerHr(double flow, const StandardFlowUnit& unit, double molecularWeight);
double LbPerHrToStandardFlow(double lbPerHr, const StandardFlowUnit& unit, double molecularWeight);

// What the flow was taken as, for an answer to state: "standard volume at 0 °C and 1 atm (101.325 kPa), ideal gas"
// or "molar flow".
std::string ReferenceText(const StandardFlowUnit& unit);

}  // namespace Line
