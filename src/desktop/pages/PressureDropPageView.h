#pragma once
// The Pressure Drop page on screen: builds its controls, forwards each event to the model and renders it back.
#include <array>

#include "desktop/pages/PageView.h"

#include "engine/pressuredrop/PressureDropPageModel.h"

class QComboBox;
class QLabel;
class ResultField;
class QLineEdit;

class PressureDropPageView : public PageView {
    Q_OBJECT
public:
    PressureDropPageView(PressureDropPageModel& model, QWidget* parent = nullptr);
    void Render() override;
    QList<QWidget*> TabStops() const override;
    PressureDropPageModel& model() { return model_; }
    // The Whole Line window over the page's current inputs (its context menu and the View menu open it).
    void ShowWholeLine();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PressureDropPageModel& model_;
    std::array<QComboBox*, 7> lists_{};
    std::array<QLineEdit*, 5> boxes_{};
    ResultField* roughnessLabel_;
    ResultField* velocity_;
    ResultField* pressureDrop_;
    ResultField* reynolds_;
    ResultField* friction_;
};
