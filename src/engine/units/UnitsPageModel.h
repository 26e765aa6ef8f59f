#pragma once
// The Units page without a window: its lists, texts, events, message and focus rules.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/pages/Controls.h"
#include "engine/pages/PageHost.h"
#include "engine/units/Quantity.h"

class UnitsPageModel {
public:
    explicit UnitsPageModel(zel::PageHost& host, char decimalSep = '.');

    // Start-up: fills the property list and selects "Length".
    void PopulateUCProperties();

    // More units (off by default): the property list gains Mass Flow, Velocity and Standard Gas Flow, each unit
    // list gains the units beyond the catalogue's (kPa, kW, kg/m3 ...), and a unit typed by any name zel takes
    // (psi, cP, W/m2K) stands for the entry it names. Switching refills the lists and keeps the property.
    void SetMoreUnits(bool on);
    bool moreUnits() const { return moreUnits_; }

    // What the user does.
    void SelectProperty(int index);                  // choose an entry of cboUCProperties
    void OpenUnitList(int combo);                    // open the drop-down of lstUCUnits(combo)
    void SelectUnit(int combo, int index);           // choose an entry of lstUCUnits(combo)
    void TypeUnitText(int combo, std::string text);  // edit the text of lstUCUnits(combo)
    bool CanLeaveUnitCombo(int combo) const;         // the combo's validation before the focus moves
    // Why the focus stays in lstUCUnits(combo) (empty when it may leave): shown and said while it stays.
    std::string UnitRefusal(int combo) const;
    void UnitComboLostFocus(int combo);
    // With more units, a unit typed by another of its names becomes the entry it names and converts; the focus
    // leaving the box by any way does this (nothing without more units).
    void TakeTypedUnit(int combo);
    void RevertUnitText(int combo);         // Escape in lstUCUnits(combo): back to the unit last chosen or accepted
    void SetInValueText(std::string text);  // every change of txtUCInValue

    // The handlers, raised by the actions above and by each other.
    void cboUCProperties_Click();
    void lstUCUnits_Click(int combo);
    void lstUCUnits_DropDown(int combo);
    void txtUCInValue_Change();
    void PopulateUCUnits(int combo);
    void ConvertUnits();

    const std::vector<std::string>& properties() const { return properties_; }
    int propertyIndex() const { return propertyIndex_; }
    const zel::ComboBox& units(int combo) const { return units_.at(static_cast<std::size_t>(combo)); }
    const std::string& inValue() const { return inValue_; }
    const std::string& outValue() const { return outValue_; }
    char decimalSep() const { return decimalSep_; }

private:
    // The chosen property as a quantity of the vocabulary; none before a choice.
    std::optional<Vocabulary::Quantity> ChosenQuantity() const {
        return Vocabulary::QuantityAt(static_cast<std::int16_t>(propertyIndex_));
    }

    zel::PageHost& host_;
    char decimalSep_;
    std::vector<std::string> properties_;
    int propertyIndex_ = -1;
    std::array<zel::ComboBox, 2> units_;
    std::array<std::string, 2> accepted_;  // each combo's last unit that was chosen or left with
    std::string inValue_;
    std::string outValue_;
    bool moreUnits_ = false;
};
