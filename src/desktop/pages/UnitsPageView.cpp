#include "desktop/pages/UnitsPageView.h"

#include <QLineEdit>
#include <QTimer>
#include <QToolTip>

#include "desktop/pages/ViewKit.h"

using namespace ViewKit;

namespace {
constexpr int kSayAfterFocusMs = 300;  // a screen reader tells of the focus first; the reason is not cut off
}

UnitsPageView::UnitsPageView(UnitsPageModel& model, QWidget* parent) : PageView(parent), model_(model) {
    setObjectName("UnitsPage");
    setFont(PageFont());
    auto* propertyCaption = Named(new QLabel("Property", this), "lblUC(0)");
    Place(propertyCaption, 105, 795);
    properties_ = Named(new QComboBox(this), "cboUCProperties", "Property");
    Place(properties_, 105, 1035, 3240, 315);
    auto* fromCaption = Named(new QLabel("Convert from:", this), "lblUC(1)");
    Place(fromCaption, 108, 1764);
    inValue_ = Named(new QLineEdit(this), "txtUCInValue", "Value to convert");
    fromCaption->setBuddy(inValue_);
    Place(inValue_, 105, 1965, 1635, 315);
    auto* toCaption = Named(new QLabel("Convert to:", this), "lblUC(4)");
    Place(toCaption, 108, 2964);
    outValue_ = ResultLabel(this, "txtUCOutValue", "Converted value");
    outValue_->setFrameShape(QFrame::Box);
    outValue_->setLineWidth(1);
    QPalette pal = outValue_->palette();
    pal.setColor(QPalette::WindowText, Readable(QColor(128, 0, 0), pal.color(QPalette::Window)));  // dark red
    outValue_->setPalette(pal);
    outValue_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Place(outValue_, 105, 3165, 1650, 315);

    const QString names[2] = {"Convert from", "Convert to"};
    const double tops[2] = {2310, 3510}, widths[2] = {2565, 2550};
    for (int i = 0; i < 2; ++i) {
        auto* combo = Named(new DropDownCombo(this), QString("lstUCUnits(%1)").arg(i), names[i] + " unit");
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setCompleter(nullptr);
        combo->lineEdit()->setAccessibleName(names[i] + " unit");  // the typing part of the box, for screen readers
        Place(combo, 105, tops[i], widths[i], 315);
        units_[static_cast<std::size_t>(i)] = combo;
        combo->onDropDown = [this, i] {
            model_.OpenUnitList(i);
            Render();
        };
        combo->onFocusOut = [this, i, combo](QFocusEvent* e) {
            if (!model_.CanLeaveUnitCombo(i)) {
                // The text is not one of the list's units: the focus stays in the box (Escape takes the text
                // back), unless the box is no longer shown, as after a change of page. Why is shown beside the box
                // and said once the screen reader has told of the focus.
                const QString why = QString::fromStdString(model_.UnitRefusal(i));
                QTimer::singleShot(0, combo, [combo, why] {
                    if (!combo->isVisible() || !combo->window()->isActiveWindow()) return;
                    combo->setFocus(Qt::OtherFocusReason);
                    QToolTip::showText(combo->mapToGlobal(QPoint(0, combo->height())), why, combo);
                    QTimer::singleShot(kSayAfterFocusMs, combo, [combo, why] { Announcer::SayFor(combo, why); });
                });
                return;
            }
            if (model_.moreUnits()) {
                model_.TakeTypedUnit(i);
                Render();
            }
            if (LeftByKeyboard(e)) return;  // Tab and Shift+Tab go on along the page
            model_.UnitComboLostFocus(i);
        };
        combo->onEscape = [this, i] {
            model_.RevertUnitText(i);
            Render();
        };
        React(combo, &QComboBox::activated, [this, i](int index) { model_.SelectUnit(i, index); });
        // Typing, pasting, dictation and assistive tools all change the text; choosing from the list does too,
        // but moves the current item first, and that is the list's own event.
        connect(combo->lineEdit(), &QLineEdit::textChanged, this, [this, i, combo](const QString& text) {
            if (combo->currentIndex() != shownIndex_[static_cast<std::size_t>(i)]) {
                shownIndex_[static_cast<std::size_t>(i)] = combo->currentIndex();
                return;
            }
            model_.TypeUnitText(i, text.toStdString());
            // Only the result: a whole render would set the box's text under the caret while it is typed.
            ViewKit::Render(outValue_, model_.outValue());
        });
    }
    React(properties_, &QComboBox::activated, [this](int index) { model_.SelectProperty(index); });
    React(inValue_, &QLineEdit::textChanged,
          [this](const QString& text) { model_.SetInValueText(text.toStdString()); });
    ChainTabStops();
}

QList<QWidget*> UnitsPageView::TabStops() const { return {properties_, inValue_, units_[0], outValue_, units_[1]}; }

void UnitsPageView::Render() {
    zel::ComboBox props;
    props.items = model_.properties();
    props.listIndex = model_.propertyIndex();
    ViewKit::Render(properties_, props);
    for (std::size_t i = 0; i < 2; ++i) {
        ViewKit::Render(units_[i], model_.units(static_cast<int>(i)));
        shownIndex_[i] = units_[i]->currentIndex();
    }
    ViewKit::Render(inValue_, model_.inValue());
    inValue_->setAccessibleDescription(QString::fromStdString(model_.units(0).text));  // the value's unit
    outValue_->SetUnit(QString::fromStdString(model_.units(1).text));  // before the value: said with it
    ViewKit::Render(outValue_, model_.outValue());
}
