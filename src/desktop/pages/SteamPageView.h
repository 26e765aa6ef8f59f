#pragma once
// The Steam page on screen: builds its controls, forwards each event to the model and renders it back.
#include <array>

#include "desktop/pages/PageView.h"

#include "engine/steam/SteamPageModel.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class ResultField;

class SteamPageView : public PageView {
    Q_OBJECT
public:
    SteamPageView(SteamPageModel& model, QWidget* parent = nullptr);
    void Render() override;
    QList<QWidget*> TabStops() const override;
    SteamPageModel& model() { return model_; }
    QPushButton* calculateButton() const { return calculate_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    SteamPageModel& model_;
    QComboBox* options_;
    std::array<QComboBox*, 2> units_{};
    QComboBox* unitSystem_;
    std::array<QLabel*, 2> lblIn_{};
    std::array<QLineEdit*, 2> txtIn_{};
    QPushButton* calculate_;
    QLabel* sentence_;
    QLabel* band_;  // says which method computes
    std::array<QLabel*, 5> rowCaptions_{};
    std::array<ResultField*, 10> cells_{};
    void ShowComparison();  // the page beside IAPWS-IF97 for the state just calculated
};
