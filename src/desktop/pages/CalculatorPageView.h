#pragma once
// The Calculator page on screen: the calculator's display and keys, the clock and the stopwatch.
#include <array>

#include <QButtonGroup>
#include <QHash>
#include <functional>
#include "desktop/pages/PageView.h"

#include "engine/calculator/CalculatorModel.h"
#include "engine/calculator/StopwatchModel.h"

class QLabel;
class QPushButton;

class CalculatorPageView : public PageView {
    Q_OBJECT
public:
    CalculatorPageView(CalculatorModel& calc, StopwatchModel& watch, QWidget* parent = nullptr);
    void Render() override;
    QList<QWidget*> TabStops() const override;
    // Keys typed while a key of the page has the focus go on up to the window's key capture, as from the display.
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
    QList<QPushButton*> keys_;  // the key grid in reading order
    QButtonGroup keyGroup_;
    QHash<QAbstractButton*, std::function<void()>> keyAction_;
};
