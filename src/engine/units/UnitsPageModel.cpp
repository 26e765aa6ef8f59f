#include "engine/units/UnitsPageModel.h"

#include <algorithm>

#include "engine/numeric/ArithFns.h"
#include "engine/numeric/Guard.h"
#include "engine/numeric/NumberText.h"
#include "engine/units/UConCalcs.h"
#include "engine/units/UConGUI.h"

using zel::GuardVoid;

UnitsPageModel::UnitsPageModel(zel::PageHost& host, char decimalSep) : host_(host), decimalSep_(decimalSep) {}

void UnitsPageModel::PopulateUCProperties() {
    GuardVoid("UConGUI : PopulateUCProperties ", [&] {
        properties_.clear();
        for (std::int16_t i = 0; i < UConCalcs::kPropertyCount; ++i)
            properties_.push_back(UConCalcs::GetPropertyName(i));
        SelectProperty(0);
    });
}

void UnitsPageModel::SelectProperty(int index) {
    if (index < 0 || index >= static_cast<int>(properties_.size())) return;
    propertyIndex_ = index;
    cboUCProperties_Click();
}

void UnitsPageModel::OpenUnitList(int combo) { lstUCUnits_DropDown(combo); }

void UnitsPageModel::SelectUnit(int combo, int index) {
    zel::ComboBox& c = units_.at(static_cast<std::size_t>(combo));
    if (!c.Select(index)) return;
    accepted_[static_cast<std::size_t>(combo)] = c.text;
    lstUCUnits_Click(combo);
}

void UnitsPageModel::TypeUnitText(int combo, std::string text) {
    zel::ComboBox& c = units_.at(static_cast<std::size_t>(combo));
    c.text = std::move(text);
    c.listIndex = -1;  // typing is not choosing: nothing converts until a unit is chosen
    // But a result beside a name that is no unit would read as a conversion to it ("100 psi = 0.0001 Bars").
    if (!CanLeaveUnitCombo(combo)) outValue_.clear();
}

bool UnitsPageModel::CanLeaveUnitCombo(int combo) const {
    // Checked against the property's units, which is what the list holds once opened: the from list is filled
    // only when it is opened, and its empty or stale list refused even the unit it showed, so the keyboard's
    // focus could never leave the box.
    zel::ComboBox property;
    const auto p = static_cast<std::int16_t>(propertyIndex_);
    for (std::int16_t i = 0; i < UConCalcs::UnitCount(p); ++i) property.items.push_back(UConCalcs::UnitsName(p, i));
    return zel::IsExists(property, units_.at(static_cast<std::size_t>(combo)).text);
}

void UnitsPageModel::UnitComboLostFocus(int combo) {
    accepted_.at(static_cast<std::size_t>(combo)) = units_[static_cast<std::size_t>(combo)].text;
    GuardVoid("frmZELAssistant: lstUCUnits_LostFocus", [&] {
        if (combo == 1) host_.SetFocus("SSTab1");
    });
}

void UnitsPageModel::RevertUnitText(int combo) {
    zel::ComboBox& c = units_.at(static_cast<std::size_t>(combo));
    c.text = accepted_[static_cast<std::size_t>(combo)];
    const auto at = std::find(c.items.begin(), c.items.end(), c.text);
    c.listIndex = at == c.items.end() ? -1 : static_cast<int>(at - c.items.begin());
}

void UnitsPageModel::SetInValueText(std::string text) {
    inValue_ = std::move(text);
    txtUCInValue_Change();
}

void UnitsPageModel::cboUCProperties_Click() {
    GuardVoid("frmZELAssistant: cboUCProperties", [&] {
        PopulateUCUnits(1);
        // The from combo takes the property's first unit as its text; its list is refilled only
        // when it is opened.
        units_[0].text = units_[1].items.empty() ? std::string() : units_[1].items.front();
        accepted_[0] = units_[0].text;
        ConvertUnits();
    });
}

void UnitsPageModel::lstUCUnits_Click(int) {
    GuardVoid("frmZELAssistant: lstUCUnits_Click", [&] { ConvertUnits(); });
}

void UnitsPageModel::lstUCUnits_DropDown(int combo) {
    if (combo == 0) PopulateUCUnits(0);
}

void UnitsPageModel::txtUCInValue_Change() {
    GuardVoid(" frmZELAssistant: txtUCInValue_Change", [&] {
        std::string_view trimmed = zel::Trim(inValue_);
        if (trimmed.empty()) {
            outValue_.clear();
            return;
        }
        if (trimmed != "-" && !ArithFns::IsValid(inValue_, decimalSep_)) {
            host_.ShowMessage("Enter valid numeric value.", "");
            host_.SetFocus("txtUCInValue");
            return;
        }
        ConvertUnits();
    });
}

void UnitsPageModel::PopulateUCUnits(int combo) {
    GuardVoid("UConGUI : PopulateUCUnits ", [&] {
        zel::ComboBox& c = units_.at(static_cast<std::size_t>(combo));
        c.Clear();
        auto property = static_cast<std::int16_t>(propertyIndex_);
        for (std::int16_t i = 0; i < UConCalcs::UnitCount(property); ++i)
            c.items.push_back(UConCalcs::UnitsName(property, i));
        // Both defaults are set whichever combo was refilled; each selection converts.
        if (!units_[0].items.empty()) SelectUnit(0, 0);
        if (!units_[1].items.empty()) SelectUnit(1, 1);
    });
}

void UnitsPageModel::ConvertUnits() {
    GuardVoid("UConGUI : ConvertUnits ", [&] {
        auto value = zel::ParseNumber(inValue_, decimalSep_);
        if (!value) {
            outValue_.clear();
            return;
        }
        double result = 0;
        // A trapped error on the way leaves the label as it was.
        if (UConGUI::GetUCFinalValue(static_cast<std::int16_t>(propertyIndex_), units_[0].text, *value, units_[1].text,
                                     result))
            outValue_ = zel::GeneralText(result, decimalSep_);
    });
}
