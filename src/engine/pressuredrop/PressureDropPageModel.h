#pragma once
// The Pressure Drop page without a window: lists, value boxes, roughness fields, results, handlers and the
// calculation pass that runs after every change.
#include <array>
#include <cmath>
#include <string>

#include "engine/pages/Controls.h"
#include "engine/pages/PageHost.h"

class PressureDropPageModel {
public:
    enum class Box { PipeId, Flow, Density, Viscosity, Roughness };  // Text11(0), txtFlow, ... txtRoughnessVal
    enum class List { PipeId, Flow, Density, Viscosity, Material, Velocity, PressureDrop };

    explicit PressureDropPageModel(zel::PageHost& host, char decimalSep = '.');

    void Startup();

    // What the user does.
    void Type(Box box, std::string text);  // every change of a value box raises its handler
    void Select(List list, int index);     // choosing an item raises the list's action
    void MaterialLostFocus();
    void RoughnessLostFocus();
    void PressureDropUnitsLostFocus();

    void cmdCalc_Click();  // the calculation pass
    void ClearPdrop();

    const zel::ComboBox& list(List l) const { return lists_.at(static_cast<std::size_t>(l)); }
    const zel::TextBox& box(Box b) const { return boxes_.at(static_cast<std::size_t>(b)); }
    const zel::Label& lblRoughnessVal() const { return lblRoughnessVal_; }
    const std::string& lblVelocityVal() const { return velocity_; }
    const std::string& lblPressDropValue() const { return pressureDrop_; }
    const std::string& lblReNoVal() const { return reynolds_; }
    const std::string& lblFricFacVal() const { return friction_; }
    // The pass's figures before the labels round them; NaN where a label shows no number of its own (blank, "Out
    // of range"). Where the drop shows "Too high...", the drop.
    struct Figures {
        double velocity, pressureDrop, reynolds, friction;
    };
    const Figures& figures() const { return figures_; }
    static const char* ControlName(Box b);
    char decimalSep() const { return decimalSep_; }

private:
    void ValueBoxChanged(Box b);
    void ListClicked(List l);
    void SetBoxText(Box b, std::string text);
    std::string Shown(double v, int decimals) const;

    zel::PageHost& host_;
    char decimalSep_;
    std::array<zel::ComboBox, 7> lists_;
    std::array<zel::TextBox, 5> boxes_;
    zel::Label lblRoughnessVal_;
    std::string velocity_, pressureDrop_, reynolds_, friction_;
    Figures figures_{NAN, NAN, NAN, NAN};
};
