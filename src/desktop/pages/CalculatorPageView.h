#pragma once
// The Calculator page on screen: the calculator's display and keys, the clock and the stopwatch.
#include <QWidget>
#include <array>
#include <functional>

#include "engine/calculator/CalculatorModel.h"
#include "engine/calculator/StopwatchModel.h"

class QLabel;
class QPushButton;

class CalculatorPageView : public QWidget {
    Q_OBJECT
public:
    CalculatorPageView(CalculatorModel& calc, StopwatchModel& watch, QWidget* parent = nullptr);
    void Render();
    // Key presses and releases on the keys go to the window's key capture.
    std::function<void(QKeyEvent*)> onKey;
    void UseBoldPictures(bool bold);
    QPushButton* equalsButton() const { return operators_[4]; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CalculatorModel& calc_;
    StopwatchModel& watch_;
    QLabel* readout_;
    std::array<QPushButton*, 11> numbers_{};
    std::array<QPushButton*, 12> operators_{};
    QLabel* time_;
    QLabel* date_;
    QLabel* timer_;
    QPushButton* start_;
    QPushButton* pause_;
    QPushButton* continue_;
    QPushButton* reset_;
};
