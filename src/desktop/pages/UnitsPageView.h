#pragma once
// The Units page on screen: builds its controls, forwards each event to the model and renders it back.
#include <array>

#include "desktop/pages/PageView.h"
#include "engine/units/UnitsPageModel.h"

class QComboBox;
class QLabel;
class ResultField;
class QLineEdit;
namespace ViewKit {
class DropDownCombo;
}

class UnitsPageView : public PageView {
    Q_OBJECT
public:
    UnitsPageView(UnitsPageModel& model, QWidget* parent = nullptr);
    void Render() override;
    QList<QWidget*> TabStops() const override;
    UnitsPageModel& model() { return model_; }

private:
    UnitsPageModel& model_;
    QComboBox* properties_;
    QLineEdit* inValue_;
    ResultField* outValue_;
    std::array<ViewKit::DropDownCombo*, 2> units_{};
    std::array<int, 2> shownIndex_{-1, -1};  // each list's current item as last rendered or chosen
};
