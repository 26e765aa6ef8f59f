#pragma once
// The IAPWS-IF97 state window: any two of p, T, h, s and x in, every property of the state out, in a table with row
// and column headers. Its model decides everything; the view announces the model's answer once the typing settles.
#include <QTimer>
#include <array>

#include "desktop/pages/PageView.h"

#include "engine/steam/If97StateModel.h"

class QComboBox;
class QDialog;
class QLabel;
class QLineEdit;
class QTableWidget;

class If97StateView : public PageView {
    Q_OBJECT
public:
    If97StateView(int unitSystem, char decimalSep, QWidget* parent);
    void Render() override;
    QList<QWidget*> TabStops() const override;
    If97StateModel& model() { return model_; }

private:
    If97StateModel model_;
    QComboBox* pair_;
    QComboBox* system_;
    std::array<QLabel*, 2> captions_{};
    std::array<QLineEdit*, 2> values_{};
    std::array<QComboBox*, 2> units_{};
    QLabel* atmCaption_;
    QLineEdit* atm_;
    QLabel* state_;
    QLabel* message_;
    QTableWidget* table_;
    QTimer settle_;  // the answer is said once the typing has settled
};

// Opens the window over `parent` in the Steam page's unit system (list index), or brings the one already open to
// the front: one at a time. Numbers in the user's locale, as the pages show them. Deleted when closed.
QDialog* OpenIf97State(int unitSystem, QWidget* parent);
