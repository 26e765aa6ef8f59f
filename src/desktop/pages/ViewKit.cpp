#include "desktop/pages/ViewKit.h"

#include "desktop/kit/Announcer.h"
#include "desktop/kit/Contrast.h"
#include "desktop/pages/AccessibleLineEdit.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <algorithm>
#include <cmath>

namespace ViewKit {

QFont PageFont(bool bold) {
    // Every page, the title, the tabs and the menus ask for this one font (or its bold): Qt matches it once.
    QFont f("Arial");
    f.setPointSizeF(8.25);
    f.setBold(bold);
    return f;
}

void Place(QWidget* w, double left, double top, double width, double height) {
    // Only a control without a given size asks for its size hint, which is costly.
    const QSize hint = (width > 0 && height > 0) ? QSize() : w->sizeHint();
    const int x = Twips::ToPx(left), y = Twips::ToPx(top - kTabStripTwips);
    w->setGeometry(x, y, width > 0 ? Twips::ToPx(width) : hint.width(),
                   height > 0 ? Twips::ToPx(height) : hint.height());
}

double Contrast(const QColor& a, const QColor& b) { return Contrast::Ratio(a, b); }

QColor TextOn(const QColor& background, const QPalette& palette) {
    const QColor candidates[] = {palette.color(QPalette::HighlightedText), palette.color(QPalette::WindowText),
                                 palette.color(QPalette::Base), QColor(Qt::white), QColor(Qt::black)};
    QColor best = candidates[0];
    for (const QColor& c : candidates) {
        if (Contrast(c, background) >= 4.5) return c;
        if (Contrast(c, background) > Contrast(best, background)) best = c;
    }
    return best;
}

QColor Readable(const QColor& preferred, const QColor& background) {
    if (Contrast(preferred, background) >= 4.5) return preferred;
    const QColor hsl = preferred.toHsl();
    return QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), 255 - hsl.lightness());
}

QLabel* Band(QWidget* page, const QString& text, const QString& objectName, QPalette::ColorRole background) {
    auto* band = Named(new QLabel(text, page), objectName);
    band->setFont(PageFont(true));
    band->setAutoFillBackground(true);
    QPalette pal = band->palette();
    pal.setColor(QPalette::Window, page->palette().color(background));
    pal.setColor(QPalette::WindowText, TextOn(page->palette().color(background), page->palette()));
    band->setPalette(pal);
    return band;
}

ResultField* ResultLabel(QWidget* parent, const QString& objectName, const QString& description, bool announce) {
    auto* l = Named(new ResultField(parent), objectName);
    l->SetPurpose(description);
    l->setFocusPolicy(Qt::StrongFocus);
    l->setProperty("zelAnnounce", announce);
    return l;
}

bool LeftByKeyboard(const QFocusEvent* event) {
    return event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
}

void KeyboardTable(QAbstractItemView* table) {
    table->setTabKeyNavigation(false);
    table->setSelectionBehavior(QAbstractItemView::SelectItems);
    if (table->model() && table->model()->rowCount() > 0 && !table->currentIndex().isValid())
        table->setCurrentIndex(table->model()->index(0, 0));
}

void MakeCopyable(QWidget* result, std::function<QString()> text) {
    if (result->focusPolicy() == Qt::NoFocus) result->setFocusPolicy(Qt::ClickFocus);
    auto* copy = new QAction(QObject::tr("&Copy"), result);
    copy->setObjectName(result->objectName() + "Copy");
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetShortcut);
    QObject::connect(copy, &QAction::triggered, result,
                     [text = std::move(text)] { QGuiApplication::clipboard()->setText(text()); });
    result->addAction(copy);
    result->setContextMenuPolicy(Qt::ActionsContextMenu);
}

void DropDownCombo::showPopup() {
    if (onDropDown) onDropDown();
    QComboBox::showPopup();
}

void DropDownCombo::focusOutEvent(QFocusEvent* e) {
    QComboBox::focusOutEvent(e);
    // A popup of its own takes the focus for a moment; that is not leaving the box.
    if (onFocusOut && e->reason() != Qt::PopupFocusReason) onFocusOut(e);
}

void DropDownCombo::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape && onEscape && !(view() && view()->isVisible())) {
        onEscape();
        return;
    }
    QComboBox::keyPressEvent(e);
}

namespace {
// The text box that is taking the focus: until Qt has told of the focus, its caret and selection changes are held
// back (the focus is what a screen reader presents, with the text and its selection).
QObject* focusing = nullptr;
QAccessible::UpdateHandler previousHandler = nullptr;

void HoldCaretUntilFocus(QAccessibleEvent* event) {
    if (focusing && event->object() == focusing) {
        if (event->type() == QAccessible::TextCaretMoved || event->type() == QAccessible::TextSelectionChanged) return;
        if (event->type() == QAccessible::Focus) focusing = nullptr;
    }
    // On to whoever handled updates before (Qt's own bridge when nobody did).
    QAccessible::installUpdateHandler(previousHandler);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(HoldCaretUntilFocus);
}

class FocusFirst : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) {
            auto* box = static_cast<QLineEdit*>(watched);
            focusing = box;
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            // Selected from its end back to its start, the caret stands at the start: screen readers read the line
            // at the caret, and Qt's line at the very end leaves out the last character ("100" read as "10").
            if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                 reason == Qt::ShortcutFocusReason) &&
                !box->hasSelectedText() && !box->text().isEmpty())
                box->setSelection(static_cast<int>(box->text().size()), -static_cast<int>(box->text().size()));
        } else if (event->type() == QEvent::FocusOut && focusing == watched) {
            focusing = nullptr;
        }
        return false;
    }
};
}  // namespace

void FocusBeforeSelection(QLineEdit* box) {
    InstallAccessibleLineEdits();
    static FocusFirst filter;
    static const bool installed = [] {
        previousHandler = QAccessible::installUpdateHandler(HoldCaretUntilFocus);
        return true;
    }();
    (void)installed;
    box->installEventFilter(&filter);
}

void AnnounceItemChanges(QComboBox* box) {
    // Renders block the box's signals: what arrives here is the user's own change.
    QObject::connect(box, &QComboBox::currentIndexChanged, box, [box] {
        if (box->hasFocus() && !(box->view() && box->view()->isVisible()) && !box->isEditable())
            Announcer::SayFor(box, box->currentText());
    });
}

void Render(QComboBox* box, const zel::ComboBox& state) {
    QSignalBlocker block(box);
    QSignalBlocker blockEditor(box->lineEdit());  // an editable box's text: a render never re-enters the model
    QStringList items;
    for (const auto& i : state.items) items << QString::fromStdString(i);
    QStringList current;
    for (int i = 0; i < box->count(); ++i) current << box->itemText(i);
    if (current != items) {
        box->clear();
        box->addItems(items);
    }
    box->setCurrentIndex(state.listIndex);
    const QString text = QString::fromStdString(state.text);
    if (box->isEditable()) {
        if (box->currentText() != text) box->setEditText(text);
    }
}

void Render(QLineEdit* box, const zel::TextBox& state) {
    Render(box, state.text);
    box->setVisible(state.visible);
}

void Render(QLineEdit* box, const std::string& text) {
    QSignalBlocker block(box);
    const QString t = QString::fromStdString(text);
    if (box->text() != t) box->setText(t);
}

void Render(QLabel* label, const zel::Label& state) {
    label->setVisible(state.visible);  // first: a result that appears with its text is announced too
    Render(label, state.caption);
}

void Render(QLabel* label, const std::string& text, bool keepAccessibleName) {
    const QString t = QString::fromStdString(text);
    if (label->text() != t) {
        label->setText(t);
        if (label->property("zelAnnounce").toBool()) Announcer::ResultChanged(label);
    }
    if (auto* field = qobject_cast<ResultField*>(label))
        field->UpdateName();  // what it is, its unit and its value
    else if (!keepAccessibleName)
        label->setAccessibleName(t);
}

}  // namespace ViewKit
