#pragma once
// The Steam page without a window: lists, input rows, result grid and sentence, the atmospheric-pressure
// pair, every event handler and the calculation request behind Calculate.
#include <array>
#include <cstdint>
#include <string>

#include "engine/pages/Controls.h"
#include "engine/pages/PageHost.h"
#include "engine/steam/SteamUnits.h"

class SteamPageModel {
public:
    explicit SteamPageModel(zel::PageHost& host, char decimalSep = '.');

    // The main window's load runs this while FormLoading is set.
    void Startup();
    // The program-wide flag: while set, unit changes never start a calculation.
    void SetFormLoading(bool loading) { formLoading_ = loading; }
    // IAPWS-IF97 instead of the page's correlations for the saturation line and the ten values, with the same
    // layout, units, decimals, messages and ranges; a calculation on show is made again the new way.
    void SetMethod(Steam::Method method);
    Steam::Method method() const { return method_; }
    // What the page's titles add to say which method is in use: "" for its own correlations; `brief` for the band
    // beside the Calculate button, which has room for less.
    std::string MethodNote(bool brief = false) const {
        return method_ == Steam::Method::If97 ? (brief ? " (IF97)" : " (IAPWS-IF97)") : "";
    }

    // The page as a request without a window finds it (zel steam, Python, the C library): loaded, then the
    // calculation, its two units and the output units chosen in that order, as a user would choose them.
    void SetUpRequest(int option, int tempUnit, int prUnit, int system);

    // What the user does.
    void SelectOption(int index);
    void SelectUnit(int list, int index);  // list 0: temperature, 1: pressure
    void SelectUnitSystem(int index);
    void TypeIn(int box, std::string text);  // txtIn(box)
    void TypeAtmPr(std::string text);        // txtAtmPr, when shown
    void PressCalculate(bool withMouse);     // MouseDown (when by mouse), then Click
    void CalculateLostFocus();

    // Handlers, raised by the actions above and by each other.
    void cboSteamOptions_Click();
    void cboUnits_Click(int list);
    void cboUnitSystem_Click();
    void txtIn_Change(int box);
    void cmdCalculate_Click();  // also what F9 runs
    void cmdCalculate_MouseDown();

    // The calculation and its helpers.
    bool SteamCalculationRequest();  // true when it ran to its end (no message stopped it)
    void CalcSteam(double P, double T);
    void DisplaylblOut(double P, double T, double atm, const std::string& prName, const std::string& tempName);
    void InitializeValues();
    void SetAtmPrCntls(double atm, const std::string& prName);
    void ArrangeControlsFor(Steam::Option option, const std::string& tempName, const std::string& prName);
    static void GetTemperatureInOutputUnits(double T, int unit, double& out);
    static void GetPressureInOutputUnits(double P, double atm, int unit, double& out);

    // State, for views and tests.
    const zel::ComboBox& options() const { return cboSteamOptions_; }
    const zel::ComboBox& units(int list) const { return zel::At(cboUnits_, list); }
    const zel::ComboBox& unitSystem() const { return cboUnitSystem_; }
    // The unit list (0 temperature, 1 pressure) whose unit a value box is typed in.
    int BoxUnitList(int box) const;
    const zel::Label& lblIn(int i) const { return zel::At(lblIn_, i); }
    const zel::TextBox& txtIn(int i) const { return zel::At(txtIn_, i); }
    const zel::Label& lblOut(int i) const { return zel::At(lblOut_, i); }
    const zel::Label& rowCaption(int row) const { return zel::At(label7_, row); }
    // The unit a row's values are in, as its caption names it ("btu/lb" of "Enthalpy, btu/lb").
    std::string rowUnit(int row) const;
    const std::string& cell(int i) const { return zel::At(text1_, i); }
    // The ten cells the page's own correlations give for the last calculation, whichever method the page shows:
    // its cells under the correlations; under IAPWS-IF97, the state the user gave worked out the page's own way.
    std::array<std::string, 10> CorrelationCells() const;
    // The result grid as a spreadsheet pastes it: a heading row, then a quantity and its two values a row,
    // separated by tabs.
    std::string GridText() const;
    const zel::Label& lblAtmPr() const { return lblAtmPr_; }
    const zel::TextBox& txtAtmPr() const { return txtAtmPr_; }
    double AtmPr() const { return atmPr_; }
    // The request of the last calculation, as the page took it: its option, the pressure in psia and the
    // temperature in degrees F (for a reference calculation of the same state).
    struct Calculated {
        Steam::Option option = Steam::Option::None;
        double P = 0, T = 0;
    };
    const Calculated& calculated() const { return calculated_; }
    int PrevSteamOption() const { return prevSteamOption_; }
    int PrevTempUnit() const { return prevTempUnit_; }
    int PrevPrUnit() const { return prevPrUnit_; }
    bool CalcMouseDown() const { return calcMouseDown_; }

private:
    void Populatecbounits();
    void PopulatecboSteamOptions();
    void PopulatecboUnitSystem();
    void SelectFromCode(zel::ComboBox& combo, int index, void (SteamPageModel::*click)());
    void SetBoxText(int box, std::string text);  // writing a box raises its Change when the text changes
    double BoxNumber(int box) const;
    double ReadAtmPr(int prUnit);  // AtmPr read back from its box in the unit's base
    double InputPressurePsia(int box, int prUnit);
    std::string Fixed(double v, int decimals) const;
    bool ValidBox(int box);

    zel::PageHost& host_;
    char decimalSep_;
    bool formLoading_ = false;

    zel::ComboBox cboSteamOptions_;
    std::array<zel::ComboBox, 2> cboUnits_;
    zel::ComboBox cboUnitSystem_;
    std::array<zel::Label, 4> lblIn_;
    std::array<zel::TextBox, 4> txtIn_;
    std::array<zel::Label, 4> lblOut_;
    std::array<zel::Label, 5> label7_;
    std::array<std::string, 10> text1_;
    zel::Label lblAtmPr_;
    zel::TextBox txtAtmPr_;

    double SaturationT(double psia) const;  // degrees F, by the method in use
    double SaturationP(double degF) const;  // psia
    bool CalcSteamIf97(double P, double T);
    void CorrelationCells(double P, double T, std::array<std::string, 10>& cells) const;

    Calculated calculated_;
    Steam::Method method_ = Steam::Method::Correlations;
    double atmPr_ = Steam::kAtmospherePsia;
    int prevSteamOption_ = 0;
    int prevTempUnit_ = 0;
    int prevPrUnit_ = 0;
    bool calcMouseDown_ = false;
};
