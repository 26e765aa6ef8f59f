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

// Colours that read on each other under any palette, light or dark (WCAG contrast ratio, 1 to 21).
double Contrast(const QColor& a, const QColor& b);
// The first of the palette's text colours that reads on `background` (ratio 4.5), else the one that reads best.
QColor TextOn(const QColor& background, const QPalette& palette);
// `preferred` where it reads on `background`; otherwise the same hue at the mirrored lightness.
QColor Readable(const QColor& preferred, const QColor& background);

// A bold heading band across a page: the given system colour, with text of the palette that reads on it.
QLabel* Band(QWidget* page, const QString& text, const QString& objectName, QPalette::ColorRole background);

// A result label keeps its shown text as its accessible name and describes itself.
QLabel* ResultLabel(QWidget* parent, const QString& objectName, const QString& description);

// Lets the user copy what a result shows: a click gives it the focus (it stays out of the tab chain), Ctrl+C
// and the context menu's Copy put `text()` on the clipboard.
void MakeCopyable(QWidget* result, std::function<QString()> text);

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
