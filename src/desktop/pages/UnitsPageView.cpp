#include "desktop/pages/UnitsPageView.h"

#include <QLineEdit>
#include <QTimer>

#include "desktop/pages/ViewKit.h"

using namespace ViewKit;

UnitsPageView::UnitsPageView(UnitsPageModel& model, QWidget* parent) : QWidget(parent), model_(model) {
    setObjectName("UnitsPage");
    setFont(PageFont());
    auto* propertyCaption = Named(new QLabel("Property", this), "lblUC(0)");
    Place(propertyCaption, 105, 795);
    properties_ = Named(new QComboBox(this), "cboUCProperties", "Property");
    propertyCaption->setBuddy(properties_);
    Place(properties_, 105, 1035, 3240, 315);
    Place(Named(new QLabel("Convert from:", this), "lblUC(1)"), 108, 1764);
    inValue_ = Named(new QLineEdit(this), "txtUCInValue", "Value to convert");
    Place(inValue_, 105, 1965, 1635, 315);
    Place(Named(new QLabel("Convert to:", this), "lblUC(4)"), 108, 2964);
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
        combo->onFocusOut = [this, i, combo] {
            if (!model_.CanLeaveUnitCombo(i)) {
                // The text is not one of the list's units: the focus stays in the box.
                QTimer::singleShot(0, combo, [combo] { combo->setFocus(Qt::OtherFocusReason); });
                return;
            }
            model_.UnitComboLostFocus(i);
        };
        connect(combo, &QComboBox::activated, this, [this, i](int index) {
            model_.SelectUnit(i, index);
            Render();
        });
        // Typing, pasting, dictation and assistive tools all change the text; choosing from the list does too,
        // but moves the current item first, and that is the list's own event.
        connect(combo->lineEdit(), &QLineEdit::textChanged, this, [this, i, combo](const QString& text) {
            if (combo->currentIndex() != shownIndex_[static_cast<std::size_t>(i)]) {
                shownIndex_[static_cast<std::size_t>(i)] = combo->currentIndex();
                return;
            }
            model_.TypeUnitText(i, text.toStdString());
        });
    }
    connect(properties_, &QComboBox::activated, this, [this](int index) {
        model_.SelectProperty(index);
        Render();
    });
    connect(inValue_, &QLineEdit::textChanged, this, [this](const QString& text) {
        model_.SetInValueText(text.toStdString());
        Render();
    });
    // Tab order as the page lists its inputs.
    setTabOrder(properties_, inValue_);
    setTabOrder(inValue_, units_[0]);
    setTabOrder(units_[0], units_[1]);
}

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
    ViewKit::Render(outValue_, model_.outValue());
}
