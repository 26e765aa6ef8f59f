#include "engine/units/UnitsPageModel.h"

#include <algorithm>
#include <cmath>

#include "engine/numeric/ArithFns.h"
#include "engine/numeric/Guard.h"
#include "engine/numeric/NameText.h"
#include "engine/numeric/NumberText.h"
#include "engine/units/UConCalcs.h"
#include "engine/units/UConGUI.h"
#include "engine/units/Vocabulary.h"

using zel::GuardVoid;

UnitsPageModel::UnitsPageModel(zel::PageHost& host, char decimalSep) : host_(host), decimalSep_(decimalSep) {}

void UnitsPageModel::PopulateUCProperties() {
    GuardVoid("UConGUI : PopulateUCProperties ", [&] {
        properties_.clear();
        properties_.reserve(Vocabulary::kQuantityCount);
        for (std::int16_t i = 0; i < UConCalcs::kPropertyCount; ++i)
            properties_.push_back(UConCalcs::GetPropertyName(i));
        if (moreUnits_)
            for (Vocabulary::Quantity q : Vocabulary::kQuantities)
                if (!Vocabulary::InCatalogue(q)) properties_.push_back(Vocabulary::QuantityName(q));
        SelectProperty(0);
    });
}

void UnitsPageModel::SetMoreUnits(bool on) {
    if (on == moreUnits_) return;
    moreUnits_ = on;
    const int property = propertyIndex_;
    const std::string value = inValue_;
    PopulateUCProperties();
    // The same property when it is still listed; the value stays in its box.
    if (property > 0 && property < static_cast<int>(properties_.size())) SelectProperty(property);
    inValue_ = value;
    ConvertUnits();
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
    const std::string& text = units_.at(static_cast<std::size_t>(combo)).text;
    return zel::IsExists(property, text) || (moreUnits_ && Vocabulary::Find(text, ChosenQuantity()));
}

std::string UnitsPageModel::UnitRefusal(int combo) const {
    if (CanLeaveUnitCombo(combo)) return {};
    const std::string& text = units_.at(static_cast<std::size_t>(combo)).text;
    const std::string property =
        propertyIndex_ >= 0 && propertyIndex_ < static_cast<int>(properties_.size())
            ? properties_[static_cast<std::size_t>(propertyIndex_)]
            : std::string("this property");
    std::string why = zel::Trim(text).empty() ? "Enter a unit of " + property
                      : moreUnits_            ? Vocabulary::Require(text, ChosenQuantity()).error
                                              : "'" + text + "' is not in the list of " + property + " units";
    return why + ". Choose a unit from the list, or press Escape to take back the text.";
}

void UnitsPageModel::TakeTypedUnit(int combo) {
    zel::ComboBox& c = units_.at(static_cast<std::size_t>(combo));
    if (moreUnits_ && c.listIndex < 0) {
        // A unit typed by another of its names is taken as the entry it names, and converts.
        if (const Vocabulary::Unit* u = Vocabulary::Find(c.text, ChosenQuantity())) {
            const auto at = std::find_if(c.items.begin(), c.items.end(), [u](const std::string& item) {
                const Vocabulary::Unit* entry = Vocabulary::Find(item, u->quantity);
                return entry && Vocabulary::SameUnit(*entry, *u);
            });
            if (at != c.items.end()) {
                c.text = *at;
                c.listIndex = static_cast<int>(at - c.items.begin());
            }
            ConvertUnits();
        }
    }
}

void UnitsPageModel::UnitComboLostFocus(int combo) {
    TakeTypedUnit(combo);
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
        c.items.reserve(static_cast<std::size_t>(UConCalcs::UnitCount(property)));
        for (std::int16_t i = 0; i < UConCalcs::UnitCount(property); ++i)
            c.items.push_back(UConCalcs::UnitsName(property, i));
        if (moreUnits_)
            if (const auto q = ChosenQuantity())
                for (const Vocabulary::Unit* u : Vocabulary::Added(*q)) c.items.push_back(u->name());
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
        if (moreUnits_) {
            // Units beyond the catalogue's convert by their definitions.
            const auto p = static_cast<std::int16_t>(propertyIndex_);
            const Vocabulary::Unit* from = Vocabulary::Find(units_[0].text, ChosenQuantity());
            const Vocabulary::Unit* to = Vocabulary::Find(units_[1].text, ChosenQuantity());
            const bool catalogue = from && to && from->catalogueUnit >= 0 && to->catalogueUnit >= 0 &&
                                   UConCalcs::UnitsIndex(p, units_[0].text) >= 0 &&
                                   UConCalcs::UnitsIndex(p, units_[1].text) >= 0;
            // With more units, a temperature below absolute zero gets no result, between catalogue units too.
            if (!catalogue || (from && !Vocabulary::Impossible(*value, *from).empty())) {
                const Vocabulary::Result r =
                    from && to ? Vocabulary::Convert(*value, *from, *to) : Vocabulary::Result{0, "no unit"};
                const bool shown = r.error.empty() && !r.trapped && std::isfinite(r.value);
                outValue_ = shown ? zel::GeneralText(r.value, decimalSep_) : "";
                return;
            }
        }
        // A trapped error on the way leaves the label as it was.
        if (UConGUI::GetUCFinalValue(static_cast<std::int16_t>(propertyIndex_), units_[0].text, *value, units_[1].text,
                                     result))
            outValue_ = zel::GeneralText(result, decimalSep_);
    });
}
