/*
 * Holds the Steam page's state: the option, the temperature and pressure lists, the unit system,
 * the input boxes, the atmosphere box, and a ten-cell grid of liquid and vapour values for five
 * rows. Handlers named after form events (cbo..._Click, txtIn_Change) run through Select and
 * SetBoxText, and only when Select returns true or a box's text really changes. A calculation
 * checks the boxes, turns inputs into degrees F and psia, checks the ranges, and stores them in
 * calculated_. It then fills the grid by IF97 or by the correlations according to method_, and
 * writes the result sentence. formLoading_ stops unit handlers from calculating during start-up.
 */
#include "engine/steam/SteamPageModel.h"

#include <algorithm>

#include "engine/steam/SteamReference.h"
#include "engine/numeric/ArithFns.h"
#include "engine/numeric/Definitions.h"
#include "engine/numeric/Guard.h"
#include "engine/numeric/NameText.h"
#include "engine/numeric/NumberText.h"
#include "engine/steam/Steam.h"
#include "engine/steam/SteamUnits.h"
#include "engine/units/UConCalcs.h"

using namespace Steam;
using zel::GuardVoid;

namespace {
// The control that takes focus after a calculation started with the mouse, and when the calculate
// button loses focus.
constexpr const char* kTabControl = "SSTab1";

// `from` and `to` are indexes into the temperature unit list, where 0 is degrees F.
double ConvertTemperature(double v, int from, int to) {
    return UConCalcs::ConvertTemp(v, static_cast<std::int16_t>(from), static_cast<std::int16_t>(to)).num();
}

// A box holding only spaces counts as empty, so it neither triggers a calculation nor gets
// converted.
bool Blank(const std::string& s) { return zel::Trim(s).empty(); }
}  // namespace

// The atmosphere controls stay hidden until a gauge pressure unit is chosen (SetAtmPrCntls).
SteamPageModel::SteamPageModel(zel::PageHost& host, char decimalSep) : host_(host), decimalSep_(decimalSep) {
    lblAtmPr_.visible = txtAtmPr_.visible = false;
}

std::string SteamPageModel::Fixed(double v, int decimals) const { return zel::FixedText(v, decimals, decimalSep_); }

double SteamPageModel::BoxNumber(int box) const { return zel::LeadingNumber(zel::At(txtIn_, box).text, decimalSep_); }

// ---- start-up and lists -------------------------------------------------------------------------------

void SteamPageModel::SetUpRequest(int option, int tempUnit, int prUnit, int system) {
    // Start-up runs with formLoading_ set, so the unit clicks it fires arrange the page but never
    // calculate.
    SetFormLoading(true);
    Startup();
    SetFormLoading(false);
    // The option is selected before the units, so the unit handlers see the requested option when
    // they convert boxes and arrange captions.
    SelectOption(option);
    SelectUnit(0, tempUnit);
    SelectUnit(1, prUnit);
    SelectUnitSystem(system);
}

void SteamPageModel::Startup() {
    // The atmosphere starts at the standard value in psia. The gauge conversions add or subtract
    // it.
    atmPr_ = Steam::kAtmospherePsia;
    Populatecbounits();
    PopulatecboSteamOptions();
    // Set after the option list is filled, so the first user option change compares against option
    // 0.
    prevSteamOption_ = 0;
    PopulatecboUnitSystem();
    // Clearing through SetBoxText also empties the grid whenever a box had text.
    SetBoxText(0, "");
    SetBoxText(1, "");
    calcMouseDown_ = false;
}

void SteamPageModel::SelectFromCode(zel::ComboBox& combo, int index, void (SteamPageModel::*click)()) {
    if (combo.Select(index)) (this->*click)();
}

void SteamPageModel::Populatecbounits() {
    GuardVoid("Steam: Populatecbounits", [&] {
        cboUnits_[0].items.assign(kTempUnitNames.begin(), kTempUnitNames.end());
        cboUnits_[1].items.assign(kPrUnitNames.begin(), kPrUnitNames.end());
        // cboUnits_Click(0) first selects index 0 in any list without a selection, so it may
        // already select list 1 and run its handler.
        if (cboUnits_[0].Select(0)) cboUnits_Click(0);
        if (cboUnits_[1].Select(0)) cboUnits_Click(1);
    });
}

void SteamPageModel::PopulatecboSteamOptions() {
    GuardVoid("Steam: PopulatecboSteamOptions", [&] {
        cboSteamOptions_.items.assign(kSteamOptions.begin(), kSteamOptions.end());
        SelectFromCode(cboSteamOptions_, 0, &SteamPageModel::cboSteamOptions_Click);
    });
}

void SteamPageModel::PopulatecboUnitSystem() {
    GuardVoid("Steam: PopulatecboUnitSystem", [&] {
        cboUnitSystem_.items.assign(kUnitSystems.begin(), kUnitSystems.end());
        SelectFromCode(cboUnitSystem_, 0, &SteamPageModel::cboUnitSystem_Click);
    });
}

// ---- user actions -------------------------------------------------------------------------------------

void SteamPageModel::SelectOption(int index) {
    SelectFromCode(cboSteamOptions_, index, &SteamPageModel::cboSteamOptions_Click);
}

void SteamPageModel::SelectUnit(int list, int index) {
    if (zel::At(cboUnits_, list).Select(index)) cboUnits_Click(list);
}

void SteamPageModel::SelectUnitSystem(int index) {
    SelectFromCode(cboUnitSystem_, index, &SteamPageModel::cboUnitSystem_Click);
}

void SteamPageModel::TypeIn(int box, std::string text) { SetBoxText(box, std::move(text)); }

// Sets the text directly, so the grid and sentence are kept. The new atmosphere is read only at
// the next conversion or calculation.
void SteamPageModel::TypeAtmPr(std::string text) { txtAtmPr_.text = std::move(text); }

void SteamPageModel::PressCalculate(bool withMouse) {
    // The mouse flag is set before the click handler runs, because that handler decides from it
    // whether to move focus.
    if (withMouse) cmdCalculate_MouseDown();
    cmdCalculate_Click();
}

void SteamPageModel::CalculateLostFocus() { host_.SetFocus(kTabControl); }

void SteamPageModel::SetBoxText(int box, std::string text) {
    zel::TextBox& b = zel::At(txtIn_, box);
    if (b.text == text) return;  // an unchanged text raises no Change
    b.text = std::move(text);
    txtIn_Change(box);
}

// ---- handlers -----------------------------------------------------------------------------------------

void SteamPageModel::cboSteamOptions_Click() {
    // The boxes are cleared only when the option really changes, so reselecting the same option
    // keeps what was typed.
    GuardVoid("frmZELAssistant: cboSteamOptions_Click", [&] {
        const int option = cboSteamOptions_.listIndex;
        ArrangeControlsFor(OptionAt(option), cboUnits_[0].text, cboUnits_[1].text);
        if (prevSteamOption_ != option) InitializeValues();
        prevSteamOption_ = option;
    });
}

void SteamPageModel::cboUnitSystem_Click() {
    GuardVoid("frmZELAssistant: cboUnitSystem_Click", [&] {
        // An unselected list (-1) is read as the first system. Each row caption is rewritten with
        // that system's units before recalculating.
        const auto system = static_cast<std::size_t>(std::max(0, cboUnitSystem_.listIndex));
        for (std::size_t row = 0; row < label7_.size(); ++row) label7_[row].caption = kRowCaptions[row].at(system);
        if (!Blank(txtIn_[0].text) && !formLoading_) cmdCalculate_Click();
    });
}

void SteamPageModel::cboUnits_Click(int list) {
    GuardVoid("frmZELAssistant: cboUnits_Click", [&] {
        // Both lists must have a selection before their indexes are used below. Selecting index 0
        // runs this handler again for that list.
        for (std::size_t j = 0; j < cboUnits_.size(); ++j)
            if (cboUnits_[j].listIndex < 0 && cboUnits_[j].Select(0)) cboUnits_Click(static_cast<int>(j));
        const int tu = cboUnits_[0].listIndex;
        const int pu = cboUnits_[1].listIndex;
        const Option option = OptionAt(cboSteamOptions_.listIndex);
        if (list == 0) {
            // Box 0 holds a pressure under SaturationAtPressure, so only the other options convert
            // it. For example, "212" in F (index 0) becomes "100.00" when C (index 1) is chosen.
            if (option != Option::SaturationAtPressure && !Blank(txtIn_[0].text))
                SetBoxText(0, Fixed(ConvertTemperature(BoxNumber(0), prevTempUnit_, tu), 2));
            prevTempUnit_ = tu;
        } else {
            const int box = option == Option::SaturationAtPressure ? 0 : 1;
            if (!Blank(zel::At(txtIn_, box).text)) {
                // The box is read in the previous unit. For a gauge unit, the atmosphere box is
                // also read in that previous unit and added. The result is divided by the new
                // unit's psi factor, with the atmosphere taken off first when the new unit is
                // gauge, and written with 4 decimals.
                const double psia = InputPressurePsia(box, prevPrUnit_);
                const double f = zel::At(kPsiPerUnit, pu);
                SetBoxText(box, Fixed(IsGauge(pu) ? (psia - atmPr_) / f : psia / f, 4));
            }
            prevPrUnit_ = pu;
        }
        ArrangeControlsFor(option, cboUnits_[0].text, cboUnits_[1].text);
        // Shows or hides the atmosphere controls and rewrites the atmosphere in the new pressure
        // unit.
        SetAtmPrCntls(atmPr_, cboUnits_[1].text);
        if (!Blank(txtIn_[0].text) && !formLoading_) cmdCalculate_Click();
    });
}

void SteamPageModel::txtIn_Change(int) {
    GuardVoid("frmZELAssistant: txtIn_Change", [&] {
        // Any change to an input empties every grid cell and the result sentence, so no result
        // stays on screen for values it was not computed from.
        for (auto& c : text1_) c.clear();
        lblOut_[0].caption.clear();
    });
}

void SteamPageModel::cmdCalculate_Click() {
    GuardVoid("frmZELAssistant: cmdCalculate_Click", [&] {
        // Focus moves to the tab control only after a successful calculation that came with a
        // mouse press.
        if (SteamCalculationRequest() && calcMouseDown_) host_.SetFocus(kTabControl);
    });
}

void SteamPageModel::cmdCalculate_MouseDown() {
    GuardVoid("frmZELAssistant: cmdCalculate_MouseDown", [&] { calcMouseDown_ = true; });
}

// ---- the calculation ----------------------------------------------------------------------------------

double SteamPageModel::ReadAtmPr(int prUnit) {
    // The atmosphere text is taken in the current pressure unit and scaled to psia. It is stored
    // so later conversions and the result sentence use the same value.
    atmPr_ = zel::LeadingNumber(txtAtmPr_.text, decimalSep_) * zel::At(kPsiPerUnit, prUnit);
    return atmPr_;
}

double SteamPageModel::InputPressurePsia(int box, int prUnit) {
    const double f = zel::At(kPsiPerUnit, prUnit);
    const double v = BoxNumber(box);
    // A gauge reading is turned absolute: value times the unit's psi factor plus the atmosphere in
    // psia.
    if (IsGauge(prUnit)) return v * f + ReadAtmPr(prUnit);
    return v * f;
}

bool SteamPageModel::ValidBox(int box) {
    const std::string& text = zel::At(txtIn_, box).text;
    if (!Blank(text) && ArithFns::IsValid(text, decimalSep_)) return true;
    // On a blank or non-numeric box, the message is shown and focus goes to that box by its
    // control name "txtIn(n)".
    host_.ShowMessage("Enter a valid numeric value.", "");
    host_.SetFocus("txtIn(" + std::to_string(box) + ")");
    return false;
}

bool SteamPageModel::SteamCalculationRequest() {
    // Both range tables are indexed by the temperature list: F, C, R, K in that order.
    static const std::array<std::array<std::string, 2>, 4> kRangeOption2{{
        {"Valid Range:", "40.25 \u00b0F - 1200 \u00b0F."},
        {"Valid Range:", "4.6 \u00b0C - 649 \u00b0C."},
        {" Valid Range:", "500 \u00b0R - 1659.7 \u00b0R."},
        {"Valid Range:", "277.8 \u00b0K - 922 \u00b0K."},
    }};
    static const std::array<std::array<std::string, 2>, 4> kRangeOption1{{
        {"Valid Range:", "40.25 \u00b0F - 700 \u00b0F."},
        {"Valid Range:", "4.6 \u00b0C - 371 \u00b0C."},
        {"Valid Range:", "500 \u00b0R - 1160 \u00b0R."},
        {"Valid Range:", "277.8 \u00b0K - 644.4 \u00b0K."},
    }};
    const Option option = OptionAt(cboSteamOptions_.listIndex);
    const int tu = cboUnits_[0].listIndex;
    const int pu = cboUnits_[1].listIndex;
    auto say = [&](const std::array<std::string, 2>& m) { host_.ShowMessage(m[0], m[1]); };

    if (!ValidBox(0)) return false;
    if (option == Option::Superheated && !ValidBox(1)) return false;
    double T = 0, P = 0;
    if (TakesTemperature(option)) {
        // Read here so that atmPr_ is current for the gauge pressure shown in the result sentence,
        // even when the option takes no pressure input.
        if (IsGauge(pu)) ReadAtmPr(pu);
        // Every check below is in degrees F; unit 0 is already F.
        T = tu == 0 ? BoxNumber(0) : UConCalcs::degF(BoxNumber(0), static_cast<std::int16_t>(tu)).num();
        const auto unit = static_cast<std::size_t>(std::clamp(tu, 0, 3));
        // Superheated accepts 40.25 to 1200 F. Saturation at temperature accepts only 40.25 to 700
        // F.
        if (option == Option::Superheated && !(40.25 <= T && T <= 1200)) {
            say(kRangeOption2[unit]);
            return false;
        }
        if (option == Option::SaturationAtTemperature && !(40.25 <= T && T <= 700)) {
            say(kRangeOption1[unit]);
            host_.SetFocus(kTabControl);
            return false;
        }
        // Saturation at temperature has no pressure input; P comes from the saturation line, by
        // the selected method.
        if (option == Option::SaturationAtTemperature) P = SaturationP(T);
    }
    if (TakesPressure(option)) {
        // Under SaturationAtPressure the pressure is in box 0; under Superheated it is in box 1.
        P = InputPressurePsia(option == Option::SaturationAtPressure ? 0 : 1, pu);
        if (!(0.125 <= P && P <= 3100)) {  // written so that NaN is out of range too
            if (pu == 0)
                host_.ShowMessage("Valid Range:", "0.125 psia - 3100 psia.");
            else
                host_.ShowMessage("The pressure specifed is out of range.", "");
            return false;
        }
        if (option == Option::SaturationAtPressure) T = SaturationT(P);
    }
    // Kept so that SetMethod and CorrelationCells() can recompute the last state.
    calculated_ = Calculated{option, P, T};
    CalcSteam(P, T);
    DisplaylblOut(P, T, atmPr_, zel::At(kPrUnitNames, pu), zel::At(kTempUnitNames, tu));
    return true;
}

double SteamPageModel::SaturationT(double psia) const {
    // The IF97 path converts psia to MPa and caps it at the critical pressure, so a pressure above
    // it still gets a saturation temperature. It then converts kelvins to degrees F.
    if (method_ == Method::Correlations) return SteamSatT(psia).num();
    using namespace Definitions;
    const double kelvins = IF97::SaturationTemperature(std::min(psia * kMPaPerPsi, IF97::kPc));
    return (kelvins - kKelvinAtZeroCelsius) * kRankinePerKelvin + 32;
}

double SteamPageModel::SaturationP(double degF) const {
    if (method_ == Method::Correlations) return SteamSatP(degF).num();
    using namespace Definitions;
    // The inverse of SaturationT's IF97 path: degrees F to kelvins, then the saturation pressure
    // in MPa converted to psia.
    return IF97::SaturationPressure((degF - 32) / kRankinePerKelvin + kKelvinAtZeroCelsius) / kMPaPerPsi;
}

void SteamPageModel::SetMethod(Method method) {
    // Recomputing happens only after a first calculation. It reads the boxes as they are now, not
    // calculated_.
    if (method == method_) return;
    method_ = method;
    if (calculated_.option != Option::None) SteamCalculationRequest();
}

// A state within 0.05 F of the saturation temperature fills both columns from the saturated
// phases. Otherwise only one column is filled. For example, with tsat 212 F and T 300 F, only
// vapour is true, and the liquid cells read "T > Tsat".
bool SteamPageModel::CalcSteamIf97(double P, double T) {
    if (method_ != Method::If97) return false;
    // The page's columns by the standard: both saturated phases on the saturation line (within the page's 0.05 F),
    // else the one phase of the state, the other column saying why it is empty as the page does.
    const auto system = std::clamp(cboUnitSystem_.listIndex, 0, 2);
    const double tsat = SaturationT(P);
    const bool liquid = T <= tsat + 0.05, vapour = T >= tsat - 0.05;
    const Reference ref =
        ReferenceFor(liquid && vapour ? Option::SaturationAtPressure : Option::Superheated, P, T);
    // Outside saturation the reference has one phase; the one with a nonzero region is the state.
    const IF97::State& single = ref.liquid.region ? ref.liquid : ref.vapour;  // the one phase of the state
    for (int side = 0; side < 2; ++side) {
        const bool shown = side == 0 ? liquid : vapour;
        const IF97::State& s = ref.saturation ? (side == 0 ? ref.liquid : ref.vapour) : single;
        // A state the standard does not cover (region 0) leaves the shown column's cells empty.
        const std::vector<double> values = s.region ? InPageUnits(s, system) : std::vector<double>();
        for (int row = 0; row < kRows; ++row) {
            // Cells alternate by side: liquid at even indexes, vapour at odd, two per row.
            std::string& cell = zel::At(text1_, 2 * row + side);
            if (!shown) {
                cell = side == 0 ? "T > Tsat" : "T < Tsat";
            } else if (values.empty()) {
                cell.clear();
            } else {
                const int decimals = zel::At(side == 0 ? kLiquidDecimals : kVapourDecimals, row);
                cell = Fixed(values[static_cast<std::size_t>(row)], decimals);
            }
        }
    }
    return true;
}

void SteamPageModel::CalcSteam(double P, double T) {
    GuardVoid("Steam: CalcSteam", [&] {
        // The correlations fill the grid only when the method is not IF97.
        if (CalcSteamIf97(P, T)) return;
        CorrelationCells(P, T, text1_);
    });
}

void SteamPageModel::CorrelationCells(double P, double T, std::array<std::string, 10>& cells) const {
    const auto system = static_cast<std::size_t>(std::clamp(cboUnitSystem_.listIndex, 0, 2));
    // Values are computed in English units and scaled by the row's multiplier for the chosen
    // system.
    auto show = [&](int cell, int row, double englishValue, int decimals) {
        zel::At(cells, cell) = Fixed(zel::Mul(englishValue, zel::At(kMultiplier, row)[system]), decimals);
    };
    double Tsat = SteamSatT(P).num();
    // The liquid column depends on T only, because saturated-liquid values stand in for subcooled
    // water.
    if (T <= Tsat + 0.05) {
        show(0, 0, SteamHl(T).num(), kLiquidDecimals[0]);
        // Density is shown as one over the specific volume.
        show(2, 1, zel::Div(1, SteamSpVoll(T).num()), kLiquidDecimals[1]);
        show(4, 2, SteamCpl(T).num(), kLiquidDecimals[2]);
        show(6, 3, SteamViscl(T).num(), kLiquidDecimals[3]);
        show(8, 4, SteamKl(T).num(), kLiquidDecimals[4]);
    } else {
        for (int cell = 0; cell < 10; cell += 2) zel::At(cells, cell) = "T > Tsat";
    }
    Tsat = SteamSatT(P).num();
    // A state well below saturation fills the vapour column with "T < Tsat" and keeps the liquid
    // column already written.
    if (T < Tsat - 0.05) {
        for (int cell = 1; cell < 10; cell += 2) zel::At(cells, cell) = "T < Tsat";
        return;
    }
    show(1, 0, SteamHv(T, P).num(), kVapourDecimals[0]);
    show(3, 1, zel::Div(1, SteamSpVolv(T, P).num()), kVapourDecimals[1]);
    show(5, 2, SteamCpV(T, P).num(), kVapourDecimals[2]);
    show(7, 3, SteamViscv(T, P).num(), kVapourDecimals[3]);
    show(9, 4, SteamKv(T, P).num(), kVapourDecimals[4]);
}

std::array<std::string, 10> SteamPageModel::CorrelationCells() const {
    // Used to set the correlations beside IF97. When the correlations are already the method, or
    // nothing has been calculated, the grid itself is the answer.
    if (method_ == Method::Correlations || calculated_.option == Option::None) return text1_;
    // The state as the correlations take it: the saturation line by them too, from the value the user gave.
    double P = calculated_.P, T = calculated_.T;
    std::array<std::string, 10> cells;
    GuardVoid("Steam: CalcSteam", [&] {
        // A saturation state is put on the correlations' own saturation line, from the value the
        // user gave, not from IF97's.
        if (calculated_.option == Option::SaturationAtPressure) T = SteamSatT(P).num();
        if (calculated_.option == Option::SaturationAtTemperature) P = SteamSatP(T).num();
        CorrelationCells(P, T, cells);
    });
    return cells;
}

void SteamPageModel::GetTemperatureInOutputUnits(double T, int unit, double& out) {
    GuardVoid("Steam: GetTemperatureInOutputUnits", [&] {
        // T is in degrees F. A unit outside 0 to 3 leaves `out` unchanged.
        if (unit >= 0 && unit <= 3) out = ConvertTemperature(T, 0, unit);
    });
}

void SteamPageModel::GetPressureInOutputUnits(double P, double atm, int unit, double& out) {
    GuardVoid("Steam: GetPressureInOutputUnits", [&] {
        if (unit < 0 || unit > 9) return;
        const double f = zel::At(kPsiPerUnit, unit);
        // A gauge unit shows the pressure above the atmosphere; both are in psia before dividing
        // by the unit's factor.
        out = zel::Div(IsGauge(unit) ? P - atm : P, f);
    });
}

void SteamPageModel::DisplaylblOut(double P, double T, double atm, const std::string& prName,
                                   const std::string& tempName) {
    GuardVoid("Steam: DisplaylblOut", [&] {
        for (auto& l : lblOut_) l.visible = false;
        const int tu = cboUnits_[0].listIndex;
        const int pu = cboUnits_[1].listIndex;
        double t = 0, p = 0;
        // Chosen by the option list's index: 0 reports the saturation temperature, 1 the
        // saturation pressure, and 2 the saturation temperature at the given pressure, recomputed
        // by the current method.
        switch (cboSteamOptions_.listIndex) {
            case 0:
                GetTemperatureInOutputUnits(T, tu, t);
                lblOut_[0].caption = "Saturation Temperature, " + tempName + " = " + Fixed(t, 2);
                break;
            case 1:
                GetPressureInOutputUnits(P, atm, pu, p);
                lblOut_[0].caption = "Saturation Pressure, " + prName + " = " + Fixed(p, 2);
                break;
            case 2:
                GetTemperatureInOutputUnits(SaturationT(P), tu, t);
                GetPressureInOutputUnits(P, atm, pu, p);
                lblOut_[0].caption =
                    "Saturation Temp = " + Fixed(t, 2) + " " + tempName + " at " + Fixed(p, 2) + " " + prName;
                break;
            default: break;
        }
        lblOut_[0].visible = true;
    });
}

void SteamPageModel::InitializeValues() {
    GuardVoid("Steam: InitializeValues", [&] {
        SetBoxText(0, "");
        SetBoxText(1, "");
        for (auto& c : text1_) c.clear();
    });
}

void SteamPageModel::SetAtmPrCntls(double atm, const std::string& prName) {
    GuardVoid("Steam: SetAtmPrCntls", [&] {
        const int pu = cboUnits_[1].listIndex;
        // Only absolute units hide the controls here; gauge units show them below.
        if (IsAbsolute(pu)) lblAtmPr_.visible = txtAtmPr_.visible = false;
        const std::string upper = zel::ToUpper(prName);
        // "psig" and "psia" lose their last letter and other names lose two, so the caption reads
        // "Atm Pr, psi:" for psig.
        const std::size_t cut = (upper == "PSIG" || upper == "PSIA") ? 1 : 2;
        const std::string base = prName.size() >= cut ? prName.substr(0, prName.size() - cut) : std::string();
        lblAtmPr_.caption = "Atm Pr, " + base + ":";
        if (IsGauge(pu)) {
            lblAtmPr_.visible = txtAtmPr_.visible = true;
            // The stored atmosphere, in psia, is rewritten in the gauge unit with 4 decimals.
            txtAtmPr_.text = Fixed(zel::Div(atm, zel::At(kPsiPerUnit, pu)), 4);
        }
    });
}

void SteamPageModel::ArrangeControlsFor(Option option, const std::string& tempName, const std::string& prName) {
    GuardVoid("Steam: ArrangeControlsFor", [&] {
        // All four input rows and result labels are hidden first, so rows left from another option
        // never stay visible.
        for (int i = 0; i < 4; ++i) {
            zel::At(lblIn_, i).visible = false;
            zel::At(txtIn_, i).visible = false;
            zel::At(lblOut_, i).visible = false;
        }
        auto showRow = [&](int i, std::string caption) {
            zel::At(lblIn_, i).caption = std::move(caption);
            zel::At(lblIn_, i).visible = zel::At(txtIn_, i).visible = true;
        };
        switch (option) {
            case Option::SaturationAtPressure: showRow(0, "Saturation Pressure, " + prName + ":"); break;
            case Option::SaturationAtTemperature: showRow(0, "Saturation Temperature, " + tempName + ":"); break;
            case Option::Superheated:
                showRow(0, "Temperature, " + tempName + ":");
                showRow(1, "Pressure, " + prName + ":");
                break;
            default: break;
        }
    });
}

int SteamPageModel::BoxUnitList(int box) const {
    const Option option = OptionAt(cboSteamOptions_.listIndex);
    const bool pressure =
        (option == Option::SaturationAtPressure && box == 0) || (option == Option::Superheated && box == 1);
    // 1 selects the pressure list for the box holding a pressure; any other box uses the
    // temperature list.
    return pressure ? 1 : 0;
}

std::string SteamPageModel::GridText() const {
    // The sentence first, so that the pasted table says which state it is.
    std::string out = lblOut_[0].caption.empty() ? std::string() : lblOut_[0].caption + "\n";
    // Columns are separated by tabs, so the text pastes as a table.
    out += "\tLiquid\tVapor\n";
    for (std::size_t r = 0; r < label7_.size(); ++r)
        out +=
            std::string(zel::Trim(label7_[r].caption)) + "\t" + text1_.at(2 * r) + "\t" + text1_.at(2 * r + 1) + "\n";
    return out;
}

std::string SteamPageModel::rowUnit(int row) const {
    const std::string& caption = zel::At(label7_, row).caption;
    const std::size_t comma = caption.find(", ");
    // The unit is the trimmed text after the caption's first ", ". A caption without one gives "".
    return comma == std::string::npos ? std::string() : std::string(zel::Trim(std::string_view(caption).substr(comma + 2)));
}
