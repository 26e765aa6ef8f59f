#pragma once
// The Pressure Drop page on screen: builds its controls, forwards each event to the model and renders it back.
#include <QWidget>
#include <array>

#include "engine/pressuredrop/PressureDropPageModel.h"

class QComboBox;
class QLabel;
class QLineEdit;

class PressureDropPageView : public QWidget {
    Q_OBJECT
public:
    PressureDropPageView(PressureDropPageModel& model, QWidget* parent = nullptr);
    void Render();
    PressureDropPageModel& model() { return model_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PressureDropPageModel& model_;
    std::array<QComboBox*, 7> lists_{};
    std::array<QLineEdit*, 5> boxes_{};
    QLabel* roughnessLabel_;
    QLabel* velocity_;
    QLabel* pressureDrop_;
    QLabel* reynolds_;
    QLabel* friction_;
};
