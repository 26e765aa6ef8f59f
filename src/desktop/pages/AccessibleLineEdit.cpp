/*
 * Gives each QLineEdit that is not a combo box's own editor an accessible interface. It answers
 * text, selection, cursor and editing queries directly from the QLineEdit, and reports the whole
 * text as one run with no attributes. InstallAccessibleLineEdits registers Factory once.
 * interface_cast hands out this same object as its text and editable-text interfaces, so all three
 * views read and write the same line edit. Every edit made through the interface ends in
 * QLineEdit::setText, so the box's textChanged fires as though the text had been typed.
 */
#include "desktop/pages/AccessibleLineEdit.h"

#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace ViewKit {
namespace {

class AccessibleLineEdit : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
public:
    explicit AccessibleLineEdit(QLineEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {
        addControllingSignal(QLatin1String("textChanged(QString)"));
    }
    QLineEdit* edit() const { return static_cast<QLineEdit*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (t == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return edit()->text();
        return QAccessibleWidget::text(t);
    }
    void setText(QAccessible::Text t, const QString& text) override {
        if (t != QAccessible::Value) return QAccessibleWidget::setText(t, text);
        edit()->setText(text);  // as typed: the box's textChanged reaches its page
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = !edit()->isReadOnly();
        s.readOnly = edit()->isReadOnly();
        s.selectableText = true;
        return s;
    }

    // Text.
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        // Only selection 0 exists; any other index, or no selected text, leaves both ends at 0.
        if (index != 0 || !edit()->hasSelectedText()) return;
        *start = edit()->selectionStart();
        *end = edit()->selectionEnd();
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override {
        if (index == 0) edit()->deselect();
    }
    void setSelection(int index, int start, int end) override {
        // The accessibility layer gives start and end, but QLineEdit takes a start and a length:
        // start 2, end 5 selects 3 characters.
        if (index == 0) edit()->setSelection(start, end - start);
    }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }
    // mid takes a length, so text(1, 4) of "12345" is "234".
    QString text(int start, int end) const override { return edit()->text().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(edit()->text().size()); }
    // Estimated from font metrics rather than from QLineEdit's own layout. x is the advance of the
    // text before offset. w is the width of the character at offset, or 0 at the end of the text.
    // The rectangle is centred vertically in the content rect and then mapped to screen
    // coordinates.
    QRect characterRect(int offset) const override {
        const QString t = edit()->text();
        const QFontMetrics fm = edit()->fontMetrics();
        const QRect inner = edit()->contentsRect().adjusted(2, 0, -2, 0);  // the style's text margin, about
        const int x = fm.horizontalAdvance(t.left(offset));
        const int w = offset < t.size() ? fm.horizontalAdvance(t.at(offset)) : 0;
        const QRect r(inner.left() + x, inner.top() + (inner.height() - fm.height()) / 2, w, fm.height());
        return QRect(edit()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        // The point arrives in screen coordinates and is mapped into the edit's coordinates before
        // asking for a cursor position.
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int, int) override {}
    // One run of no attributes over the whole text (Qt's own gives empty runs, which lose the last character).
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return QString();
    }

    // Editable text.
    void deleteText(int start, int end) override { replaceText(start, end, QString()); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString& text) override {
        QString t = edit()->text();
        // Rebuilds the whole text and sets it. insertText(2, "5") on "100" becomes replaceText(2,
        // 2, "5"), which gives "1050".
        t.replace(start, end - start, text);
        edit()->setText(t);
    }
};

QAccessibleInterface* Factory(const QString& className, QObject* object) {
    auto* edit = qobject_cast<QLineEdit*>(object);
    // A list's own editor stays Qt's: the list's interface speaks for it.
    if (!edit || className != QLatin1String("QLineEdit") || qobject_cast<QComboBox*>(edit->parent())) return nullptr;
    return new AccessibleLineEdit(edit);
}

}  // namespace

void InstallAccessibleLineEdits() {
    static bool installed = false;
    // The static flag keeps Factory from being installed twice.
    if (installed) return;
    installed = true;
    QAccessible::installFactory(Factory);
}

}  // namespace ViewKit
