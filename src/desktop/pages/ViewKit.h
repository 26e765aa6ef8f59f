#pragma once
// Small helpers the page views share: named controls in the pages' fonts, twips placement, a combo box
// that reports its drop-down, and rendering of the models' list and text states without re-entering them.
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <functional>
#include <type_traits>

#include "desktop/kit/Announcer.h"
#include "desktop/kit/Twips.h"
#include "engine/pages/Controls.h"

namespace ViewKit {

// Positions given for a page are from the top of the tab control; the page itself starts below the tab strip.
inline constexpr int kTabStripTwips = 400;

QFont PageFont(bool bold = false);  // Arial 8.25
void Place(QWidget* w, double left, double top, double width = -1, double height = -1);

void AnnounceItemChanges(QComboBox* box);
// A text box tells screen readers it has the focus before it selects its text: Qt says so after, and a screen
// reader that hears of the selection first takes the box as already presented and says nothing.
void FocusBeforeSelection(QLineEdit* box);

template <class W>
W* Named(W* w, const QString& objectName, const QString& accessibleName = {}) {
    w->setObjectName(objectName);
    if (!accessibleName.isEmpty()) w->setAccessibleName(accessibleName);
    // A list keeps Qt's own accessible interface, whose name is the current item on Linux: its purpose is said
    // as its description. (A caption label as its buddy would be said instead of the item: lists have none.)
    if constexpr (std::is_base_of_v<QComboBox, W>) {
        if (!accessibleName.isEmpty()) w->setAccessibleDescription(accessibleName);
        AnnounceItemChanges(w);
    }
    if constexpr (std::is_base_of_v<QLineEdit, W>) FocusBeforeSelection(w);
    return w;  // the font comes from the page, set once on it
}

// Focus leaving by Tab or Shift+Tab goes where the keyboard sends it; the pages' own focus moves on leaving a
// control (to the tab strip, to the next list) are for the other ways of leaving it.
bool LeftByKeyboard(const QFocusEvent* event);

// Colours that read on each other under any palette, light or dark (WCAG contrast ratio, 1 to 21).
double Contrast(const QColor& a, const QColor& b);
// The first of the palette's text colours that reads on `background` (ratio 4.5), else the one that reads best.
QColor TextOn(const QColor& background, const QPalette& palette);
// `preferred` where it reads on `background`; otherwise the same hue at the mirrored lightness.
QColor Readable(const QColor& preferred, const QColor& background);

// A bold heading band across a page: the given system colour, with text of the palette that reads on it.
QLabel* Band(QWidget* page, const QString& text, const QString& objectName, QPalette::ColorRole background);

// A result is read by its purpose (`description`), its unit (ResultField::SetUnit) and its value. It is in its
// page's Tab chain, and a change of its text is announced to a screen reader (not for the clock and stopwatch:
// `announce` false).
ResultField* ResultLabel(QWidget* parent, const QString& objectName, const QString& description, bool announce = true);

// A table the keyboard enters and leaves: Tab and Shift+Tab go on to the next control, the arrows move among the
// cells, and the first cell is current on entry (read as the focus arrives, not skipped by the first arrow).
void KeyboardTable(QAbstractItemView* table);

// Lets the user copy what a result shows: Ctrl+C while it has the focus and the context menu's Copy put `text()`
// on the clipboard.
void MakeCopyable(QWidget* result, std::function<QString()> text);

class DropDownCombo : public QComboBox {
public:
    using QComboBox::QComboBox;
    std::function<void()> onDropDown;
    std::function<void(QFocusEvent*)> onFocusOut;
    std::function<void()> onEscape;
    void showPopup() override;

protected:
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};

// Says a list's new item when the user moves through it with the keyboard (Up, Down, typing its first letters):
// Qt tells screen readers nothing then.
void AnnounceItemChanges(QComboBox* box);

void Render(QComboBox* box, const zel::ComboBox& state);
void Render(QLineEdit* box, const zel::TextBox& state);
void Render(QLineEdit* box, const std::string& text);
void Render(QLabel* label, const zel::Label& state);
void Render(QLabel* label, const std::string& text, bool keepAccessibleName = false);

}  // namespace ViewKit
