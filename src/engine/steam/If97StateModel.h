#pragma once
// The IAPWS-IF97 state window without a window: the user picks a pair of inputs (any two of p, T, h, s and x that
// the standard answers from), types their values and units (the vocabulary's names, or a whole unit system of the
// Steam page at once), and reads every property of the state with its region and phase. Every change computes the
// state again.
#include <array>
#include <string>
#include <vector>

#include "engine/if97/Pair.h"
#include "engine/pages/Controls.h"
#include "engine/steam/StateUnits.h"

class If97StateModel {
public:
    // `unitSystem`: the Steam page's list index (0 English, 1 SI, 2 metric), whose units the window starts in.
    explicit If97StateModel(int unitSystem = 0, char decimalSep = '.');

    // What the user does.
    void SelectPair(int index);           // in the order of IF97::kPairs; each value box keeps its quantity's text
    void SelectUnitSystem(int index);     // every unit to the system's
    void TypeValue(int box, std::string text);  // box 0 or 1: the pair's first or second input
    void TypeUnit(int box, std::string text);   // any name of the vocabulary for the box's quantity
    void TypeAtmosphere(std::string text);      // the atmosphere of a gauge pressure unit: "14.2 psia", or a number

    const zel::ComboBox& pairs() const { return pairs_; }
    const zel::ComboBox& unitSystems() const { return systems_; }
    // A value box's caption ("Pressure"), its text, and its unit list: the quantity's units, the text as typed; the
    // quality has no unit (its list is hidden).
    const zel::Label& caption(int box) const { return zel::At(captions_, box); }
    const zel::TextBox& value(int box) const { return zel::At(values_, box); }
    const zel::ComboBox& unit(int box) const { return zel::At(units_, box); }
    bool unitVisible(int box) const { return zel::At(pairInputs_, box) != IF97::Input::x; }
    const zel::Label& atmosphereCaption() const { return atmCaption_; }
    const zel::TextBox& atmosphere() const { return atm_; }

    // The state: a row for each quantity the standard gives and the quality, in zel if97's order; the values empty
    // while there is no state, and where the state has none (a mixture's cp; a single phase's x).
    struct Row {
        std::string key;   // "T", "rho", "x": as zel if97 and Python name it
        std::string name;  // "Temperature"
        std::string value;
        std::string unit;  // "" for the quality
    };
    const std::vector<Row>& rows() const { return rows_; }
    // "IAPWS-IF97 region 2, vapour"; empty without a state.
    const std::string& stateText() const { return stateText_; }
    // Why there is no state: a value or unit refused, a state outside the standard; empty while a box is empty.
    const std::string& message() const { return message_; }
    const IF97::Point& point() const { return point_; }  // the state in SI (ok() false without one)

    // The state as tab-separated rows under its sentence, for the clipboard.
    std::string Text() const;
    // What a screen reader should hear of the last change: the state with every property, purpose and unit, or
    // why there is none; each answer once ("" when it is what was said last).
    std::string TakeAnnouncement();

private:
    void ShowPair();
    void Calculate();
    std::string Shown(double v) const;
    IF97::Input& InputAt(int box) { return zel::At(pairInputs_, box); }
    std::string& UnitText(IF97::Input input) { return zel::At(unitTexts_, static_cast<int>(input)); }

    char decimalSep_;
    zel::ComboBox pairs_, systems_;
    std::array<IF97::Input, 2> pairInputs_{IF97::Input::p, IF97::Input::T};
    std::array<zel::Label, 2> captions_;
    std::array<zel::TextBox, 2> values_;
    std::array<zel::ComboBox, 2> units_;
    zel::Label atmCaption_{"Atmosphere", false};
    zel::TextBox atm_{"1 atm", false};
    // Each input's text and unit name, kept while another pair is shown (in the order of IF97::Input).
    std::array<std::string, 5> valueTexts_, unitTexts_;
    std::vector<Row> rows_;
    std::string stateText_, message_, said_;
    IF97::Point point_;
};
