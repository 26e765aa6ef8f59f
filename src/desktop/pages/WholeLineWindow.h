#pragma once
// The Whole Line window: made when asked for, seeded with the Pressure Drop page's inputs; the user adds the
// length, the rise and the fittings and reads the total and its parts. Its model decides everything.
#include "desktop/pages/PageView.h"

#include "engine/line/WholeLineModel.h"

class QComboBox;
class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

class WholeLineView : public PageView {
    Q_OBJECT
public:
    WholeLineView(const PressureDropPageModel& page, QWidget* parent);
    void Render() override;
    QList<QWidget*> TabStops() const override;
    const WholeLineModel& model() const { return model_; }

private:
    WholeLineModel model_;
    QLineEdit* length_;
    QLineEdit* elevation_;
    QComboBox* size_;
    QComboBox* schedule_;
    QComboBox* fitting_;
    QSpinBox* count_;
    QPushButton* add_;
    QPushButton* remove_;
    QTableWidget* table_;
    QLabel* message_;
    QLabel* lengthUnit_;
    QLabel* elevationUnit_;
};

// Opens the window over `parent` (deleted when closed).
QDialog* OpenWholeLine(const PressureDropPageModel& page, QWidget* parent);
