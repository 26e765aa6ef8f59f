/*
 * Drives a windowless Pressure Drop page. Startup fills the seven lists and selects item 0 of
 * each, and every handler ends in cmdCalc_Click, which recomputes the four result labels and the
 * raw figures. A value box goes through Type, SetBoxText and ValueBoxChanged to the pass. A list
 * goes through Select and ListClicked, and the material list also keeps the roughness label and
 * box in step. Each handler runs inside GuardVoid under its own log text.
 */
#include "engine/pressuredrop/PressureDropPageModel.h"

#include "engine/numeric/ArithFns.h"
#include "engine/numeric/Definitions.h"
#include "engine/numeric/Guard.h"
#include "engine/numeric/NameText.h"
#include "engine/numeric/NumberText.h"
#include "engine/pressuredrop/PressureDrop.h"

using namespace PressureDrop;
using zel::GuardVoid;

namespace {
constexpr std::size_t Idx(auto e) { return static_cast<std::size_t>(e); }

template <std::size_t N>
void Fill(zel::ComboBox& combo, const std::array<std::string, N>& items) {
    // Appends, so calling Startup a second time would list every item twice.
    combo.items.insert(combo.items.end(), items.begin(), items.end());  // not cleared first
}
}  // namespace

PressureDropPageModel::PressureDropPageModel(zel::PageHost& host, char decimalSep)
    : host_(host), decimalSep_(decimalSep) {
    // Hidden at first because the material list starts on a fixed material, whose roughness the
    // label shows.
    boxes_[Idx(Box::Roughness)].visible = false;
}

const char* PressureDropPageModel::ControlName(Box b) {
    static const char* const names[] = {"Text11(0)", "txtFlow", "txtDensity", "txtViscosity", "txtRoughnessVal"};
    return names[Idx(b)];
}

std::string PressureDropPageModel::Shown(double v, int decimals) const {
    return zel::GeneralText(ArithFns::Round(v, static_cast<std::int16_t>(decimals)), decimalSep_);
}

void PressureDropPageModel::Startup() {
    struct Step {
        const char* logText;
        List list;
    };
    const Step steps[] = {
        {"Pressure Drop: FillPipeId", List::PipeId},
        {"Pressure Drop: PopulateFlowUnits", List::Flow},
        {"Pressure Drop: PopulateDensityUnits", List::Density},
        {"Pressure Drop: PopulateViscosityUnits", List::Viscosity},
        {"Pressure Drop: PopulatePipeMaterial", List::Material},
        {"Pressure Drop: PopulateVelocityUnits", List::Velocity},
        {"Pressure Drop: PopulatePressureDropUnits", List::PressureDrop},
    };
    for (const Step& s : steps) {
        GuardVoid(s.logText, [&] {
            zel::ComboBox& c = lists_[Idx(s.list)];
            switch (s.list) {
                case List::PipeId: Fill(c, kPipeIdUnits); break;
                case List::Flow: Fill(c, kFlowUnits); break;
                case List::Density: Fill(c, kDensityUnits); break;
                case List::Viscosity: Fill(c, kViscosityUnits); break;
                case List::Material: Fill(c, kMaterials); break;
                case List::Velocity: Fill(c, kVelocityUnits); break;
                case List::PressureDrop: Fill(c, kPressureDropUnits); break;
            }
            // Item 0 runs the list's action when Select reports a change, so Startup already sets
            // the roughness from the first material and runs calculation passes.
            Select(s.list, 0);
        });
    }
}

void PressureDropPageModel::Type(Box box, std::string text) { SetBoxText(box, std::move(text)); }

void PressureDropPageModel::SetBoxText(Box b, std::string text) {
    zel::TextBox& box = boxes_[Idx(b)];
    // Skipping equal text keeps ListClicked, which writes the roughness caption into the box, from
    // running an extra pass when nothing changed.
    if (box.text == text) return;  // an unchanged text raises no change
    box.text = std::move(text);
    // The roughness box goes straight to the pass, with no validity message of its own.
    if (b == Box::Roughness)
        GuardVoid("frmZELAssistant: txtRoughness_Change", [&] { cmdCalc_Click(); });  // no check of its own
    else
        ValueBoxChanged(b);
}

void PressureDropPageModel::ValueBoxChanged(Box b) {
    // Only the first four boxes come here, in Box order; Roughness never does.
    static const char* const logTexts[] = {"frmZELAssistant: Text11_Change", "frmZELAssistant: txtFlow_Change",
                                           "frmZELAssistant: txtDensity_Change",
                                           "frmZELAssistant: txtViscosity_Change"};
    GuardVoid(logTexts[Idx(b)], [&] {
        const std::string& text = boxes_[Idx(b)].text;
        // Blank text clears the results without a message. Text that fails IsValid keeps the old
        // results, shows a message and returns focus to the box.
        if (zel::Trim(text).empty()) {
            ClearPdrop();
            return;
        }
        if (!ArithFns::IsValid(text, decimalSep_)) {
            host_.ShowMessage(b == Box::PipeId ? "Enter a valid positive value." : "Enter a valid numeric value.", "");
            host_.SetFocus(ControlName(b));
            return;
        }
        cmdCalc_Click();
    });
}

void PressureDropPageModel::Select(List l, int index) {
    if (lists_[Idx(l)].Select(index)) ListClicked(l);
}

void PressureDropPageModel::ListClicked(List l) {
    static const char* const logTexts[] = {
        "frmZELAssistant: cboPipeId_Click",           "frmZELAssistant: cmbFlowUnits_Click",
        "frmZELAssistant: cmbDensityUnits_Click",     "frmZELAssistant: cmbViscosityUnits_Click",
        "frmZELAssistant: cmbMaterial_Click",         "frmZELAssistant: cmbVelocityUnits_Click",
        "frmZELAssistant: cmbPressureDropUnits_Click"};
    GuardVoid(logTexts[Idx(l)], [&] {
        if (l == List::Material) {
            const int m = lists_[Idx(l)].listIndex;
            zel::TextBox& rough = boxes_[Idx(Box::Roughness)];
            if (m == kUserDefined) {
                // The box starts from the roughness of the material chosen before.
                SetBoxText(Box::Roughness, lblRoughnessVal_.caption);
                // The label is only hidden, so its caption still holds that earlier roughness.
                lblRoughnessVal_.visible = false;
                rough.visible = true;
            } else {
                lblRoughnessVal_.visible = true;
                rough.visible = false;
                // at() throws for an index past the eight fixed roughnesses.
                lblRoughnessVal_.caption = zel::GeneralText(kRoughnessFt.at(static_cast<std::size_t>(m)), decimalSep_);
                // When the text changes, this already runs one pass through the roughness path,
                // and the pass below then runs again with the same inputs.
                SetBoxText(Box::Roughness, lblRoughnessVal_.caption);
            }
        }
        cmdCalc_Click();
    });
}

void PressureDropPageModel::MaterialLostFocus() {
    GuardVoid("frmZELAssistant: cmbMaterial_LostFocus", [&] {
        host_.SetFocus(list(List::Material).listIndex == kUserDefined ? "txtRoughnessVal" : "cmbVelocityUnits");
    });
}

void PressureDropPageModel::RoughnessLostFocus() {
    GuardVoid("frmZELAssistant: txtRoughnessVal_LostFocus", [&] {
        if (box(Box::Roughness).visible) host_.SetFocus("cmbVelocityUnits");
    });
}

void PressureDropPageModel::PressureDropUnitsLostFocus() {
    GuardVoid("frmZELAssistant: cmbPressureDropUnits_LostFocus", [&] { host_.SetFocus("SSTab1"); });
}

void PressureDropPageModel::ClearPdrop() {
    GuardVoid("frmZELAssistnt: ClearPdrop", [&] {
        velocity_.clear();
        pressureDrop_.clear();
        friction_.clear();
        reynolds_.clear();
        figures_ = {NAN, NAN, NAN, NAN};
    });
}

void PressureDropPageModel::cmdCalc_Click() {
    GuardVoid("frmZELAssistant: cmdCalc_click", [&] {
        ClearPdrop();
        // Empty, a lone point or not a number: the pass ends quietly.
        auto read = [&](Box b, double& value) {
            const std::string& text = boxes_[Idx(b)].text;
            const std::string_view trimmed = zel::Trim(text);
            // Both '.' and the page's own separator standing alone count as empty, e.g. ',' when
            // the separator is a comma.
            if (trimmed.empty() || trimmed == "." || (trimmed.size() == 1 && trimmed[0] == decimalSep_)) return false;
            auto v = zel::ParseNumber(text, decimalSep_);
            if (!v) return false;
            value = *v;
            return true;
        };
        auto unit = [&](List l) { return static_cast<std::int16_t>(lists_[Idx(l)].listIndex); };

        // Density is read and converted first because the flow conversion takes the density in
        // lb/ft3, which volume flows need to become lb/hr.
        double density = 0, rho = 0, flow = 0, W = 0;
        if (!read(Box::Density, density)) return;
        GetDensityLbPerCft(density, unit(List::Density), rho);
        if (!read(Box::Flow, flow)) return;
        GetFlowlbPerhr(flow, rho, unit(List::Flow), W);
        const std::string& idText = boxes_[Idx(Box::PipeId)].text;
        // Of the boxes, only the pipe ID is checked for validity inside the pass; it is then read
        // by its leading number. A failure shows a message and ends the pass.
        if (!ArithFns::IsValid(idText, decimalSep_)) {
            host_.ShowMessage("Enter valid positive value.", "");
            host_.SetFocus("Text11(0)");
            return;
        }
        double d = zel::LeadingNumber(idText, decimalSep_);
        if (unit(List::PipeId) == 1) d /= Definitions::kMmPerInch;
        // Velocity needs only flow, density and diameter, so it is shown even while viscosity or
        // roughness is missing.
        if (flow <= 0 || density <= 0 || d <= 0) return;

        double velocity = 0;
        GetVelocity(PipeVelocity(W, rho, d), unit(List::Velocity), velocity);
        // Decimals shrink as the figure grows: 12.3456 ft/s shows 2, 3.2 shows 3 and 0.5 shows 4.
        velocity_ = Shown(velocity, velocity >= 10 ? 2 : velocity >= 1 ? 3 : 4);
        figures_.velocity = velocity;

        double viscosity = 0, mu = 0, eps = 0;
        if (!read(Box::Viscosity, viscosity)) return;
        GetViscosityCP(viscosity, rho, unit(List::Viscosity), mu);
        if (!read(Box::Roughness, eps)) return;
        // A roughness of 0 is allowed. A negative roughness or a non-positive viscosity leaves the
        // drop, Reynolds number and friction blank.
        if (viscosity <= 0 || eps < 0) return;

        double dp = 0;
        GetPressureDrop(SinglePhaseLineDrop(W, rho, mu, d, eps), unit(List::PressureDrop), dp);
        // A negative drop, from the -1 of SinglePhaseLineDrop, reads Out of range, and 1000 or
        // more reads Too high...; both tests apply after the unit conversion.
        if (dp < 0)
            pressureDrop_ = "Out of range";
        else if (dp >= 1000)
            pressureDrop_ = "Too high...";
        else
            pressureDrop_ = Shown(dp, dp >= 10 ? 2 : dp >= 1 ? 3 : dp >= 0.01 ? 4 : 6);
        if (dp >= 0) figures_.pressureDrop = dp;

        // The Reynolds number and friction factor are found again here, apart from
        // SinglePhaseLineDrop, from the same inputs.
        const double Re = NRe(W, rho, mu, d);
        reynolds_ = Shown(Re, Re >= 100 ? 0 : 2);
        figures_.reynolds = Re;
        const double f = FrictionFactor(Re, eps, d);
        friction_ = f < 0 ? "Out of range" : Shown(f, 4);
        if (f >= 0) figures_.friction = f;
    });
}
