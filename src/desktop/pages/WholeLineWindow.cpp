/*
 * Builds the Whole Line window: a view that owns its own WholeLineModel, made from the Pressure
 * Drop page's model, and wraps it in a dialog. Each edit, choice and button press goes through
 * React to that model, and Render writes the model's inputs, unit labels, part table and message
 * back onto the controls. The table's first row is the straight pipe, the fittings follow, and the
 * last row is drawn bold and read as the total. OpenWholeLine adds Close and Copy buttons and
 * fixes the dialog's size to its layout, so the window grows and shrinks as Render resizes the
 * table.
 */
#include "desktop/pages/WholeLineWindow.h"

#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include "desktop/pages/ViewKit.h"

using ViewKit::Named;

WholeLineView::WholeLineView(const PressureDropPageModel& page, QWidget* parent) : PageView(parent), model_(page) {
    setObjectName("WholeLineView");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* seed = Named(new QLabel(QString::fromStdString(model_.seedText()), this), "WholeLineSeed");
    seed->setWordWrap(true);
    seed->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(seed);

    auto* form = new QFormLayout;
    // Puts a box and a new unit label in one row, and stores the label through the reference into
    // lengthUnit_ or elevationUnit_ so Render can update it later; both show the model's length
    // unit.
    auto withUnit = [this](QLineEdit* box, QLabel*& unit) {
        auto* row = new QHBoxLayout;
        row->addWidget(box);
        unit = new QLabel(QString::fromStdString(model_.lengthUnit()), this);
        row->addWidget(unit);
        return row;
    };
    length_ = Named(new QLineEdit(this), "WholeLineLength", tr("Length"));
    elevation_ = Named(new QLineEdit(this), "WholeLineElevation", tr("Rise from inlet to outlet"));
    // A caption names its first control, so that its Alt key reaches it.
    auto caption = [this](const QString& text, QWidget* buddy) {
        auto* label = new QLabel(text, this);
        label->setBuddy(buddy);
        return label;
    };
    // The caption is the length box's buddy, so Alt+L moves the focus into the box.
    form->addRow(caption(tr("&Length"), length_), withUnit(length_, lengthUnit_));
    form->addRow(caption(tr("&Rise, inlet to outlet"), elevation_), withUnit(elevation_, elevationUnit_));
    auto* pipe = new QHBoxLayout;
    size_ = Named(new QComboBox(this), "WholeLineSize", tr("Nominal pipe size"));
    schedule_ = Named(new QComboBox(this), "WholeLineSchedule", tr("Pipe schedule"));
    pipe->addWidget(size_);
    pipe->addWidget(new QLabel(tr("schedule"), this));
    pipe->addWidget(schedule_);
    pipe->addStretch();
    form->addRow(caption(tr("&Pipe"), size_), pipe);
    auto* add = new QHBoxLayout;
    fitting_ = Named(new QComboBox(this), "WholeLineFitting", tr("Fitting or valve"));
    count_ = Named(new QSpinBox(this), "WholeLineCount", tr("How many"));
    // The count starts at one and the Add handler sets it back to one after each addition.
    count_->setRange(1, 10000);
    add_ = Named(new QPushButton(tr("&Add"), this), "WholeLineAdd");
    add->addWidget(fitting_, 1);
    add->addWidget(count_);
    add->addWidget(add_);
    form->addRow(caption(tr("&Fitting"), fitting_), add);
    layout->addLayout(form);

    // Starts with no rows and four columns (part, count, K, drop); Render sets the rows and
    // headers.
    table_ = new QTableWidget(0, 4, this);
    table_->setObjectName("WholeLineTable");
    table_->setAccessibleName(tr("Pressure drop of the line and its parts"));
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Whole rows and only one at a time, so currentRow names a single part for Remove.
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    table_->setMinimumWidth(420);
    table_->setWordWrap(false);
    // No scroll bar is needed because Render fixes the table's height to fit all of its rows.
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(table_);
    message_ = Named(new QLabel(this), "WholeLineMessage");
    message_->setWordWrap(true);
    layout->addWidget(message_);

    remove_ = Named(new QPushButton(tr("Re&move Fitting"), this), "WholeLineRemove");
    auto* removeRow = new QHBoxLayout;
    removeRow->addStretch();
    removeRow->addWidget(remove_);
    layout->addLayout(removeRow);

    React(length_, &QLineEdit::textEdited, [this](const QString& t) { model_.TypeLength(t.toStdString()); });
    React(elevation_, &QLineEdit::textEdited, [this](const QString& t) { model_.TypeElevation(t.toStdString()); });
    React(size_, &QComboBox::activated, [this](int i) { model_.SelectSize(i); });
    React(schedule_, &QComboBox::activated, [this](int i) { model_.SelectSchedule(i); });
    React(fitting_, &QComboBox::activated, [this](int i) { model_.SelectFitting(i); });
    React(add_, &QPushButton::clicked, [this] {
        model_.AddFitting(count_->value());
        count_->setValue(1);
    });
    // A fitting's row is the row after the straight pipe's.
    React(remove_, &QPushButton::clicked, [this] { model_.RemoveFitting(table_->currentRow() - 1); });
    connect(table_, &QTableWidget::currentCellChanged, this, [this](int row) {
        // Enabled only on rows 1 through the number of fittings: with two fittings, rows 1 and 2
        // enable it, and row 0 (the pipe) and row 3 do not.
        remove_->setEnabled(row >= 1 && row <= static_cast<int>(model_.fittings().size()));
    });
    ChainTabStops();
    // The first render shows the seeded model before any event arrives.
    Render();
}

QList<QWidget*> WholeLineView::TabStops() const {
    return {length_, elevation_, size_, schedule_, fitting_, count_, add_, table_, remove_};
}

void WholeLineView::Render() {
    ViewKit::Render(length_, model_.length());
    ViewKit::Render(elevation_, model_.elevation());
    ViewKit::Render(size_, model_.sizes());
    ViewKit::Render(schedule_, model_.schedules());
    ViewKit::Render(fitting_, model_.fittingNames());
    lengthUnit_->setText(QString::fromStdString(model_.lengthUnit()));
    elevationUnit_->setText(QString::fromStdString(model_.lengthUnit()));
    const auto& rows = model_.rows();
    // The headers are set on every render because the drop column's caption carries the model's
    // current drop unit.
    table_->setHorizontalHeaderLabels(
        {tr("Part"), tr("Count"), tr("K"), tr("Drop, %1").arg(QString::fromStdString(model_.dropUnit()))});
    // The row count follows the model, and every cell gets a new item; the items are not kept
    // between renders.
    table_->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const WholeLineModel::Row& row = rows[static_cast<std::size_t>(r)];
        const QStringList cells{QString::fromStdString(row.part), QString::fromStdString(row.count),
                                QString::fromStdString(row.k), QString::fromStdString(row.drop)};
        for (int c = 0; c < 4; ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            if (c > 0) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // Only the last row, the total, is bold.
            if (r + 1 == static_cast<int>(rows.size())) {
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
            }
            table_->setItem(r, c, item);
        }
    }
    table_->resizeColumnsToContents();
    table_->resizeRowsToContents();
    // The Part column is set to stretch again after the columns are sized to their contents, so it
    // takes the spare width.
    table_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    // Every row in sight: the table is as tall as its rows, and the window grows with them.
    int height = table_->horizontalHeader()->height() + 2 * table_->frameWidth();
    for (int r = 0; r < table_->rowCount(); ++r) height += table_->rowHeight(r);
    table_->setFixedHeight(height);
    message_->setText(QString::fromStdString(model_.message()));
    // Without the page's inputs the sentence at the top already says what to do.
    message_->setVisible(!model_.message().empty() && model_.seeded());
    // The total, said as the result it is.
    table_->setAccessibleDescription(rows.empty() ? message_->text()
                                                  : tr("Total %1 %2").arg(QString::fromStdString(rows.back().drop),
                                                                          QString::fromStdString(model_.dropUnit())));
    // Setting the row count can move the current row without the user, so Remove's state is worked
    // out again here, by the same rule as the currentCellChanged handler.
    const int row = table_->currentRow();
    remove_->setEnabled(row >= 1 && row <= static_cast<int>(model_.fittings().size()));
}

QDialog* OpenWholeLine(const PressureDropPageModel& page, QWidget* parent) {
    auto* dialog = new QDialog(parent);
    dialog->setObjectName("WholeLine");
    // Closing the dialog deletes it and the view inside it; the pointer this function returns is
    // valid only until then.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(QDialog::tr("Whole Line"));
    auto* layout = new QVBoxLayout(dialog);
    auto* view = new WholeLineView(page, dialog);
    layout->addWidget(view);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    QPushButton* copy = buttons->addButton(QDialog::tr("&Copy"), QDialogButtonBox::ActionRole);
    copy->setObjectName("WholeLineCopy");
    // Copy puts the model's Text() on the clipboard, and Ctrl+C anywhere in the dialog clicks this
    // same button.
    QObject::connect(copy, &QPushButton::clicked, dialog,
                     [view] { QGuiApplication::clipboard()->setText(QString::fromStdString(view->model().Text())); });
    QObject::connect(new QShortcut(QKeySequence::Copy, dialog), &QShortcut::activated, copy, &QPushButton::click);
    // Close and Escape both raise rejected; close() then deletes the dialog.
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::close);
    layout->addWidget(buttons);
    // Enter confirms what was typed in a box; it presses no button (a dialog would press Add, its first).
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) button->setAutoDefault(false);
    layout->setSizeConstraint(QLayout::SetFixedSize);  // grows and shrinks with the table's rows
    // show, not exec: the window is modeless, and this function returns at once.
    dialog->show();
    return dialog;
}
