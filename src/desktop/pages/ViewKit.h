#pragma once
// Small helpers the page views share: named controls in the pages' fonts, twips placement, a combo box
// that reports its drop-down, and rendering of the models' list and text states without re-entering them.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <functional>

#include "desktop/kit/Twips.h"
#include "engine/pages/Controls.h"

namespace ViewKit {

// Positions given for a page are from the top of the tab control; the page itself starts below the tab strip.
inline constexpr int kTabStripTwips = 400;

QFont PageFont(bool bold = false);  // Arial 8.25
void Place(QWidget* w, double left, double top, double width = -1, double height = -1);

template <class W>
W* Named(W* w, const QString& objectName, const QString& accessibleName = {}) {
    w->setObjectName(objectName);
    if (!accessibleName.isEmpty()) w->setAccessibleName(accessibleName);
    return w;  // the font comes from the page, set once on it
}

// A bold heading band across a page: highlight-coloured text on the given system colour.
QLabel* Band(QWidget* page, const QString& text, const QString& objectName, QPalette::ColorRole background);

// A result label keeps its shown text as its accessible name and describes itself.
QLabel* ResultLabel(QWidget* parent, const QString& objectName, const QString& description);

class DropDownCombo : public QComboBox {
public:
    using QComboBox::QComboBox;
    std::function<void()> onDropDown;
    std::function<void()> onFocusOut;
    void showPopup() override;

protected:
    void focusOutEvent(QFocusEvent* e) override;
};

void Render(QComboBox* box, const zel::ComboBox& state);
void Render(QLineEdit* box, const zel::TextBox& state);
void Render(QLineEdit* box, const std::string& text);
void Render(QLabel* label, const zel::Label& state);
void Render(QLabel* label, const std::string& text, bool keepAccessibleName = false);

}  // namespace ViewKit
