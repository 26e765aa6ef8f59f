/*
 * Builds a dialog that works out a steam state from two input values and shows its properties in a
 * table. If97StateView passes every edit or choice straight to its model. Render copies the
 * model's lists, values, captions, message and rows back onto the widgets, then restarts a
 * single-shot timer that announces the model's pending text once input settles. OpenIf97State
 * keeps one such dialog per parent, reusing an open one; its Copy puts the model's Text on the
 * clipboard.
 */
#include "desktop/pages/If97StateWindow.h"

#include <QClipboard>
#include <algorithm>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QScreen>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

#include "desktop/kit/Announcer.h"
#include "desktop/pages/ViewKit.h"

using ViewKit::Named;

If97StateView::If97StateView(int unitSystem, char decimalSep, QWidget* parent)
    : PageView(parent), model_(unitSystem, decimalSep) {
    setObjectName("If97StateView");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* form = new QFormLayout;
    // A caption names its control, so that its Alt key reaches it.
    auto caption = [this](const QString& text, QWidget* buddy) {
        auto* label = new QLabel(text, this);
        label->setBuddy(buddy);
        return label;
    };
    pair_ = Named(new QComboBox(this), "If97Pair", tr("Inputs"));
    form->addRow(caption(tr("&Inputs"), pair_), pair_);
    system_ = Named(new QComboBox(this), "If97UnitSystem", tr("Unit system"));
    form->addRow(caption(tr("Unit &system"), system_), system_);
    // Two rows, each a value box and a unit list, indexed 0 and 1 in values_, units_ and
    // captions_. The caption texts stay empty here and are filled in by Render from the model.
    for (int i = 0; i < 2; ++i) {
        auto* row = new QHBoxLayout;
        zel::At(values_, i) = Named(new QLineEdit(this), QString("If97Value(%1)").arg(i));
        zel::At(units_, i) = Named(new QComboBox(this), QString("If97Unit(%1)").arg(i));
        QComboBox* unit = zel::At(units_, i);
        unit->setEditable(true);  // any unit of the vocabulary by any of its names
        unit->setInsertPolicy(QComboBox::NoInsert);
        unit->setCompleter(nullptr);  // a name completed to another ("psi" to "psig") would be another unit
        unit->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        unit->setMinimumContentsLength(12);
        row->addWidget(zel::At(values_, i), 1);
        row->addWidget(unit);
        zel::At(captions_, i) = caption(QString(), zel::At(values_, i));
        form->addRow(zel::At(captions_, i), row);
        React(zel::At(values_, i), &QLineEdit::textChanged,
              [this, i](const QString& t) { model_.TypeValue(i, t.toStdString()); });
        // activated fires only when the user picks an item, not when Render sets one, so rendering
        // does not feed the model.
        React(unit, &QComboBox::activated, [this, i, unit](int index) {
            model_.TypeUnit(i, unit->itemText(index).toStdString());
        });
        // A typed name is taken when it is finished, so that half a name is never refused.
        React(unit->lineEdit(), &QLineEdit::editingFinished,
              [this, i, unit] { model_.TypeUnit(i, unit->currentText().toStdString()); });
    }
    atm_ = Named(new QLineEdit(this), "If97Atmosphere", tr("Atmosphere of the gauge pressure"));
    atmCaption_ = caption(tr("A&tmosphere"), atm_);
    form->addRow(atmCaption_, atm_);
    layout->addLayout(form);

    state_ = ViewKit::ResultLabel(this, "If97StateText", tr("State"), false);  // said with the properties
    QFont bold = state_->font();
    bold.setBold(true);
    state_->setFont(bold);
    layout->addWidget(state_);
    message_ = Named(new QLabel(this), "If97Message");
    message_->setWordWrap(true);
    layout->addWidget(message_);

    table_ = new QTableWidget(0, 2, this);
    table_->setObjectName("If97StateTable");
    table_->setAccessibleName(tr("Properties of the state"));
    table_->setHorizontalHeaderLabels({tr("Value"), tr("Unit")});
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setTabKeyNavigation(false);  // Tab leaves the table; the arrows move in it
    table_->setWordWrap(false);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);  // rows as tight as text
    layout->addWidget(table_, 1);

    React(pair_, &QComboBox::activated, [this](int i) { model_.SelectPair(i); });
    React(system_, &QComboBox::activated, [this](int i) { model_.SelectUnitSystem(i); });
    React(atm_, &QLineEdit::textChanged, [this](const QString& t) { model_.TypeAtmosphere(t.toStdString()); });
    // Debounce: each Render restarts the timer, so only the last of a burst of changes is
    // announced, kSettleMs after it.
    settle_.setSingleShot(true);
    settle_.setInterval(Announcer::kSettleMs);
    connect(&settle_, &QTimer::timeout, this,
            [this] { Announcer::SayFor(this, QString::fromStdString(model_.TakeAnnouncement())); });
    ChainTabStops();
    // The first Render fills the widgets from the model's initial state and also starts settle_,
    // which is stopped right after.
    Render();
    settle_.stop();  // nothing to say at start
}

QList<QWidget*> If97StateView::TabStops() const {
    // Inputs from top to bottom, then the state line and the table.
    return {pair_, system_, values_[0], units_[0], values_[1], units_[1], atm_, state_, table_};
}

void If97StateView::Render() {
    ViewKit::Render(pair_, model_.pairs());
    ViewKit::Render(system_, model_.unitSystems());
    for (int i = 0; i < 2; ++i) {
        QLineEdit* box = zel::At(values_, i);
        QComboBox* unit = zel::At(units_, i);
        // The model's caption for each input labels its row, names its box for screen readers and
        // goes into the unit list's description.
        const QString name = QString::fromStdString(model_.caption(i).caption);
        zel::At(captions_, i)->setText(name);
        ViewKit::Render(box, model_.value(i));
        box->setAccessibleName(name);
        ViewKit::Render(unit, model_.unit(i));
        // The unit list shows only where the model has a unit for that input; otherwise the box's
        // description is empty as well.
        unit->setVisible(model_.unitVisible(i));
        // The box's unit, said after its value; the list's purpose, said after its item.
        box->setAccessibleDescription(model_.unitVisible(i) ? QString::fromStdString(model_.unit(i).text) : QString());
        unit->setAccessibleDescription(tr("%1 unit").arg(name));
    }
    ViewKit::Render(atm_, model_.atmosphere());
    atmCaption_->setVisible(model_.atmosphereCaption().visible);
    ViewKit::Render(state_, model_.stateText());
    message_->setText(QString::fromStdString(model_.message()));
    message_->setVisible(!model_.message().empty());

    const auto& rows = model_.rows();
    QStringList names;
    for (const auto& r : rows) names << QString::fromStdString(r.name);
    // Rows are reused: new cells get an item (values right-aligned), and existing items are kept.
    table_->setRowCount(static_cast<int>(rows.size()));
    table_->setVerticalHeaderLabels(names);
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const auto& row = rows[static_cast<std::size_t>(r)];
        const QString cells[2] = {QString::fromStdString(row.value), QString::fromStdString(row.unit)};
        for (int c = 0; c < 2; ++c) {
            QTableWidgetItem* item = table_->item(r, c);
            if (!item) {
                item = new QTableWidgetItem;
                if (c == 0) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);  // numbers line up by their ends
                table_->setItem(r, c, item);
            }
            // Text is set only when it differs, so a Render with the same rows changes no cell.
            if (item->text() != cells[c]) item->setText(cells[c]);
        }
    }
    // Room for nine digits and the longest unit, so that the window does not grow as values come.
    table_->resizeColumnsToContents();
    const QFontMetrics metrics = table_->fontMetrics();
    // Each column is at least as wide as its contents and as a sample string: the widest number
    // format, and the longest unit plus spaces as a margin.
    table_->setColumnWidth(0, std::max(table_->columnWidth(0), metrics.horizontalAdvance("-0.000000000E+000  ")));
    table_->setColumnWidth(1, std::max(table_->columnWidth(1), metrics.horizontalAdvance("Btu/h-ft-F    ")));
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With the horizontal scroll bar off, the minimum width is the sum of the row header, both
    // columns, the vertical scroll bar and both frames, so the columns always fit.
    table_->setMinimumWidth(table_->verticalHeader()->sizeHint().width() + table_->columnWidth(0) +
                            table_->columnWidth(1) + table_->verticalScrollBar()->sizeHint().width() +
                            2 * table_->frameWidth());
    // Every row in sight where the screen has room for them; a scroll bar where it has not (at a large scale).
    int height = table_->horizontalHeader()->sizeHint().height() + 2 * table_->frameWidth();
    // For example, a 20 px header, 2 px frames and 12 rows of 22 px give 20 + 4 + 264 = 288.
    for (int r = 0; r < table_->rowCount(); ++r) height += table_->rowHeight(r);
    // Without a screen the room is the full height. Otherwise half the available screen height
    // caps the minimum, while the maximum stays at the full height, so the table never grows past
    // its rows.
    const int room = screen() ? screen()->availableGeometry().height() / 2 : height;
    table_->setMinimumHeight(std::min(height, room));
    table_->setMaximumHeight(height);
    settle_.start();
}

QDialog* OpenIf97State(int unitSystem, QWidget* parent) {
    // One dialog per parent: a direct child already named If97StateWindow is raised and returned
    // instead of making a new one.
    if (auto* open = parent->findChild<QDialog*>("If97StateWindow", Qt::FindDirectChildrenOnly)) {
        open->raise();
        open->activateWindow();
        return open;
    }
    auto* dialog = new QDialog(parent);
    dialog->setObjectName("If97StateWindow");
    // It is deleted on close, so a later call finds no child and makes a fresh dialog.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(QDialog::tr("Steam State by IAPWS-IF97"));
    new Announcer(dialog);
    auto* layout = new QVBoxLayout(dialog);
    const QString point = QLocale().decimalPoint();
    // The model gets a single char: the first character of the locale's decimal point, or '.' when
    // the locale gives none.
    auto* view = new If97StateView(unitSystem, point.isEmpty() ? '.' : point.at(0).toLatin1(), dialog);
    layout->addWidget(view);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    QPushButton* copy = buttons->addButton(QDialog::tr("&Copy"), QDialogButtonBox::ActionRole);
    copy->setObjectName("If97StateCopy");
    QObject::connect(copy, &QPushButton::clicked, dialog,
                     [view] { QGuiApplication::clipboard()->setText(QString::fromStdString(view->model().Text())); });
    // Ctrl+C anywhere in the dialog clicks the Copy button, so both take the same path.
    QObject::connect(new QShortcut(QKeySequence::Copy, dialog), &QShortcut::activated, copy, &QPushButton::click);
    // Close is the rejecting button, and closing also deletes the dialog.
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::close);
    buttons->button(QDialogButtonBox::Close)->setObjectName("If97StateClose");
    layout->addWidget(buttons);
    // Enter confirms what was typed in a box; it presses no button.
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) button->setAutoDefault(false);
    dialog->show();
    // Focus starts on the Inputs list once the dialog is shown.
    view->findChild<QComboBox*>("If97Pair")->setFocus(Qt::TabFocusReason);
    return dialog;
}
