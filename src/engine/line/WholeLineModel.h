#pragma once
// The Whole Line window without a window: seeded with the Pressure Drop page's inputs (flow, density, viscosity,
// inside diameter, roughness, as the page reads them), the user adds the length, the rise and the fittings, and may
// name the pipe by size and schedule instead; every change computes the line again.
//
// Units follow the page's pressure drop unit: psi and feet for psi/100 ft, kPa or kg/cm2 and metres for the others.
#include <string>
#include <vector>

#include "engine/line/WholeLine.h"
#include "engine/pages/Controls.h"

class PressureDropPageModel;

class WholeLineModel {
public:
    explicit WholeLineModel(const PressureDropPageModel& page);

    // What came from the page, in its words; and why there is nothing to compute when its inputs are incomplete.
    const std::string& seedText() const { return seed_; }
    // The page's inputs make a line: without them the seed text is the message, already in sight.
    bool seeded() const { return seeded_; }

    void TypeLength(std::string text);
    void TypeElevation(std::string text);
    void SelectSize(int index);      // 0: the page's inside diameter; then the schedule's sizes
    void SelectSchedule(int index);  // keeps the size when the schedule has it
    void SelectFitting(int index);   // the fitting the next AddFitting adds
    std::string AddFitting(int count);  // "" or why not
    void RemoveFitting(int row);        // a row of fittings(), in order

    const zel::TextBox& length() const { return length_; }
    const zel::TextBox& elevation() const { return elevation_; }
    const zel::ComboBox& sizes() const { return sizes_; }
    const zel::ComboBox& schedules() const { return schedules_; }
    const zel::ComboBox& fittingNames() const { return fittingNames_; }
    const std::vector<Line::FittingUse>& fittings() const { return fittings_; }
    std::string lengthUnit() const { return metric_ ? "m" : "ft"; }
    std::string dropUnit() const;

    // The result: a row for the straight pipe, each fitting, the elevation and the total; none and a message when
    // the inputs give no line.
    struct Row {
        std::string part, count, k, drop;
    };
    const std::vector<Row>& rows() const { return rows_; }
    const std::string& message() const { return message_; }
    // The rows as tab-separated text under the seed, for the clipboard.
    std::string Text() const;

private:
    void Calculate();
    double DropFromPsi(double psi) const;
    std::string Shown(double v) const;

    char decimalSep_;
    bool seeded_ = false;
    int dropUnit_ = 0;
    bool metric_ = false;
    Line::LiquidLine line_;  // the page's part of it
    double pageInsideInches_ = 0;
    std::string seed_;
    zel::TextBox length_{"100"}, elevation_{"0"};
    zel::ComboBox sizes_, schedules_, fittingNames_;
    std::vector<Line::FittingUse> fittings_;
    std::vector<Row> rows_;
    std::string message_;
};
