/*
 * Builds the Steam page and keeps it in step with its model. The page has a calculation list,
 * temperature and pressure unit lists, an output unit system list, two captioned input boxes, a
 * Calculate button, a result sentence, and a five-by-two grid of liquid and vapour results with
 * row captions. Widget signals reach the model's handlers through React, and Render copies
 * captions, texts, units and the method note back from the model. The result cells are children of
 * a ResultGrid so screen readers meet them as a table. Each cell copies the model's grid text and
 * offers the IAPWS-IF97 comparison, a dialog that ShowComparison builds from Steam::Compare when
 * asked.
 */
#include "desktop/pages/SteamPageView.h"

#include <QAction>
#include <QComboBox>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

#include "desktop/kit/WindowFit.h"
#include "desktop/pages/ResultGrid.h"
#include "desktop/pages/ViewKit.h"
#include "engine/steam/SteamReference.h"

using namespace ViewKit;

namespace {
// One quantity per grid row, in row order, used in the cells' accessible names: cell 3 (row 1,
// vapour) is named "Vapor density".
const char* const kQuantities[5] = {"enthalpy", "density", "specific heat", "viscosity", "thermal conductivity"};
}

SteamPageView::SteamPageView(SteamPageModel& model, QWidget* parent) : PageView(parent), model_(model) {
    setObjectName("SteamPage");
    setFont(PageFont());
    options_ = Named(new QComboBox(this), "cboSteamOptions", "Steam calculation");
    Place(options_, 90, 480, 3270, 300);

    const char* const rowNames[3] = {"Temp. Units", "Pressure Units", "Output units"};
    const char* const accessible[3] = {"Temperature unit", "Pressure unit", "Output unit system"};
    for (int i = 0; i < 3; ++i) {
        // Unit rows are 315 apart from 810, and each caption sits 45 below the top of its list.
        const double top = 810 + i * 315;
        auto* caption = Named(new QLabel(rowNames[i], this), QString("lblunits(%1)").arg(i));
        Place(caption, 105, top + 45, 1350, 225);
        // The first two lists go into units_ and the third into unitSystem_. Either assignment
        // yields the new list, which is then named and placed.
        QComboBox* combo = i < 2 ? zel::At(units_, i) = new QComboBox(this) : unitSystem_ = new QComboBox(this);
        Named(combo, i < 2 ? QString("cboUnits(%1)").arg(i) : QString("cboUnitSystem"), accessible[i]);
        Place(combo, 1500, top, 1860, 300);
    }
    for (int i = 0; i < 2; ++i) {
        // The two input rows start at 1800 and 2115.
        const double top = 1800 + i * 315;
        zel::At(lblIn_, i) = Named(new QLabel(this), QString("lblIn(%1)").arg(i));
        Place(zel::At(lblIn_, i), 105, top + 45, 2160, 225);
        zel::At(txtIn_, i) = Named(new QLineEdit(this), QString("txtIn(%1)").arg(i),
                                   i == 0 ? "First input value" : "Second input value");
        Place(zel::At(txtIn_, i), 2280, top, 1080, 300);
    }

    // Render replaces this text, appending the model's method note.
    band_ = Band(this, "  Steam Properties", "Label6", QPalette::Dark);
    Place(band_, 90, 2460, 3270, 330);
    calculate_ = Named(new QPushButton("Calculate", this), "cmdCalculate", "Calculate");
    calculate_->setToolTip("Calculate Steam Properties");
    Place(calculate_, 2430, 2475, 915, 300);
    // eventFilter watches the button for mouse presses and focus loss.
    calculate_->installEventFilter(this);

    sentence_ = ResultLabel(this, "lblOut(0)", "Saturation result");
    Place(sentence_, 105, 2835, 3270, 225);
    auto* liquid = Named(new QLabel("Liquid", this), "Label12");
    auto* vapour = Named(new QLabel("Vapor", this), "Label13");
    for (QLabel* h : {liquid, vapour}) {
        QFont f = h->font();
        f.setUnderline(true);
        h->setFont(f);
        h->setAlignment(Qt::AlignRight);
    }
    Place(liquid, 1620, 3075, 840, 225);
    Place(vapour, 2520, 3075, 840, 225);
    // A table for screen readers: the row captions and Liquid, Vapor its headers; it holds the ten cells.
    auto* grid = new ResultGrid(this, 5, 2);
    Place(grid, 1620, 3315, 1740, 4 * 255 + 225);
    grid->SetColumnHeader(0, liquid);
    grid->SetColumnHeader(1, vapour);
    // Compare with IAPWS-IF97 from anywhere on the page: its key, and its context menu (Shift+F10, the Menu key).
    auto* comparePage = new QAction(tr("Compare with IAPWS-IF97..."), this);
    comparePage->setObjectName("mnuSteamCompare");
    comparePage->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    comparePage->setShortcutContext(Qt::WindowShortcut);
    connect(comparePage, &QAction::triggered, this, [this] {
        if (isVisible()) ShowComparison();
    });
    addAction(comparePage);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    for (int r = 0; r < 5; ++r) {
        const double top = 3315 + r * 255;
        zel::At(rowCaptions_, r) = Named(new QLabel(this), QString("Label7(%1)").arg(r));
        Place(zel::At(rowCaptions_, r), 105, top, 1560, 225);
        grid->SetRowHeader(r, zel::At(rowCaptions_, r));
        for (int c = 0; c < 2; ++c) {
            // 2 * r + c matches ResultGrid's row * columns + column, because the cells are added
            // in this same order. Row 2's vapour cell is number 5.
            const int index = 2 * r + c;
            // The grid is the cell's parent from the start, which is what lets the accessibility
            // factory recognise the label as a cell.
            auto* cell = ResultLabel(grid, QString("Text1(%1)").arg(index),
                                     QString(c == 0 ? "Liquid " : "Vapor ") + kQuantities[r]);
            cell->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            Place(cell, c == 0 ? 1620 : 2520, top, 840, 225);
            // Place works in page coordinates. Subtracting the grid's position converts to the
            // grid's own coordinates, so a liquid cell at page x 1620, the grid's own left edge,
            // lands at grid x 0.
            cell->move(cell->pos() - grid->pos());  // placed on the page, inside the grid
            grid->AddCell(cell);
            zel::At(cells_, index) = cell;
            // The copied text is whatever the model's GridText gives at the moment of copying.
            MakeCopyable(cell, [this] { return QString::fromStdString(model_.GridText()); });
            cell->addAction(comparePage);
        }
        // A separator goes under every row but the last, 232 below the row's top.
        if (r < 4) {
            auto* line = Named(new QFrame(this), QString("Line1(%1)").arg(r));
            line->setFrameShape(QFrame::HLine);
            line->setFrameShadow(QFrame::Sunken);
            Place(line, 90, top + 232, 3270, 30);
        }
    }

    React(options_, &QComboBox::activated, [this](int i) { model_.SelectOption(i); });
    for (int i = 0; i < 2; ++i) {
        React(zel::At(units_, i), &QComboBox::activated, [this, i](int index) { model_.SelectUnit(i, index); });
        React(zel::At(txtIn_, i), &QLineEdit::textChanged,
              [this, i](const QString& t) { model_.TypeIn(i, t.toStdString()); });
    }
    React(unitSystem_, &QComboBox::activated, [this](int i) { model_.SelectUnitSystem(i); });
    // The click goes to the model here. The mouse press that comes before it reaches the model
    // separately, through eventFilter.
    React(calculate_, &QPushButton::clicked, [this] { model_.cmdCalculate_Click(); });
    // This must come last, because TabStops reads controls that are only made above.
    ChainTabStops();
}

QList<QWidget*> SteamPageView::TabStops() const {
    // After the sentence come the ten cells in index order, liquid before vapour within each row.
    QList<QWidget*> stops{options_, units_[0], units_[1], unitSystem_, txtIn_[0], txtIn_[1], calculate_, sentence_};
    for (QLabel* cell : cells_) stops << cell;
    return stops;
}

bool SteamPageView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == calculate_) {
        // The press is reported as it happens, before the button's clicked signal, which comes
        // only on release.
        if (event->type() == QEvent::MouseButtonPress) model_.cmdCalculate_MouseDown();
        // Tab goes on to the results; other ways of leaving give the tab strip the focus, as the page does.
        if (event->type() == QEvent::FocusOut && !LeftByKeyboard(static_cast<QFocusEvent*>(event)))
            model_.CalculateLostFocus();
    }
    return QWidget::eventFilter(watched, event);
}

void SteamPageView::ShowComparison() {
    // Made when asked for, so nothing of it costs anything at start.
    const std::vector<Steam::Deviation> rows = Steam::Compare(model_);
    // One at a time: a new comparison replaces the one open.
    if (auto* open = window()->findChild<QDialog*>("If97Comparison", Qt::FindDirectChildrenOnly)) {
        // The name is cleared before closing so that findChild cannot find the closing dialog
        // again while it is still waiting to be deleted.
        open->setObjectName(QString());
        open->close();
    }
    // Parenting the dialog to the top-level window is what lets the findChild search above, which
    // looks only at direct children, find it next time.
    auto* dialog = new QDialog(window());
    dialog->setObjectName("If97Comparison");
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(tr("Steam page and IAPWS-IF97"));
    auto* layout = new QVBoxLayout(dialog);
    auto* state = Named(new QLabel(QString::fromStdString(Steam::ComparedState(model_)), dialog), "If97State");
    QFont bold = state->font();
    bold.setBold(true);
    state->setFont(bold);
    state->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(state);
    // The note is given whether the comparison produced any rows, so it can speak to an empty
    // table.
    auto* note = new QLabel(QString::fromStdString(Steam::ComparisonNote(model_, rows.empty())), dialog);
    note->setWordWrap(true);
    layout->addWidget(note);
    // One row per deviation and five columns. No deviations gives a table with headers and no
    // rows.
    auto* table = new QTableWidget(static_cast<int>(rows.size()), 5, dialog);
    table->setObjectName("If97Table");
    table->setAccessibleName(tr("Steam page and IAPWS-IF97"));
    table->setHorizontalHeaderLabels({tr("Quantity"), tr("Page"), tr("IAPWS-IF97"), tr("Difference"), tr("%")});
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setWordWrap(false);
    KeyboardTable(table);
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const Steam::Deviation& d = rows[static_cast<std::size_t>(r)];
        // The first column reads as the quantity followed by its side in parentheses.
        const QStringList cells = {QString::fromStdString(d.quantity + " (" + d.side + ")"),
                                   QString::fromStdString(d.page), QString::fromStdString(d.referenceText),
                                   QString::fromStdString(d.differenceText), QString::fromStdString(d.percentText)};
        for (int c = 0; c < 5; ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            if (c > 0) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);  // numbers line up by their ends
            table->setItem(r, c, item);
        }
    }
    // The header items exist because their labels were set above, so they can be right-aligned
    // over the number columns here.
    for (int c = 1; c < 5; ++c) table->horizontalHeaderItem(c)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // As large as its contents and no larger: no empty band below the rows, no stretched rows or columns.
    table->resizeColumnsToContents();
    table->resizeRowsToContents();
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Adjusting to contents with a fixed size policy keeps the table at exactly its rows and
    // columns.
    table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    table->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    layout->addWidget(table);
    // Copy (and Ctrl+C): the table as tab-separated rows under its state.
    const QString text =
        QString::fromStdString(Steam::ComparedState(model_) + "\n" + Steam::ComparisonText(rows));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    QPushButton* copy = buttons->addButton(tr("&Copy"), QDialogButtonBox::ActionRole);
    copy->setObjectName("If97Copy");
    connect(copy, &QPushButton::clicked, dialog, [text] { QGuiApplication::clipboard()->setText(text); });
    auto* copyKey = new QShortcut(QKeySequence::Copy, dialog);
    // Ctrl+C clicks the Copy button, so both copy the same text.
    connect(copyKey, &QShortcut::activated, copy, &QPushButton::click);
    // Close emits rejected, and closing deletes the dialog because of WA_DeleteOnClose.
    connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::close);
    layout->addWidget(buttons);
    // The dialog takes its layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    dialog->show();
    FitToScreen(dialog);
    dialog->activateWindow();
}

void SteamPageView::Render() {
    // The band shows the model's method note after the fixed title.
    band_->setText("  Steam Properties" + QString::fromStdString(model_.MethodNote(true)));
    ViewKit::Render(options_, model_.options());
    for (int i = 0; i < 2; ++i) {
        ViewKit::Render(zel::At(units_, i), model_.units(i));
        ViewKit::Render(zel::At(lblIn_, i), model_.lblIn(i));
        ViewKit::Render(zel::At(txtIn_, i), model_.txtIn(i));
        // The accessible name follows the caption with colons removed, and the last name is kept
        // while the caption is empty.
        if (!model_.lblIn(i).caption.empty())
            zel::At(txtIn_, i)->setAccessibleName(QString::fromStdString(model_.lblIn(i).caption).remove(':'));
        // The box's unit, said after its value.
        zel::At(txtIn_, i)->setAccessibleDescription(QString::fromStdString(model_.units(model_.BoxUnitList(i)).text));
    }
    ViewKit::Render(unitSystem_, model_.unitSystem());
    ViewKit::Render(sentence_, model_.lblOut(0));
    for (int r = 0; r < 5; ++r) ViewKit::Render(zel::At(rowCaptions_, r), model_.rowCaption(r).caption);
    for (int i = 0; i < 10; ++i) {
        // Both cells of a row share its unit: cells 4 and 5 take row 2's unit. The unit is set
        // before the value is shown.
        zel::At(cells_, i)->SetUnit(QString::fromStdString(model_.rowUnit(i / 2)));  // said with the value
        ViewKit::Render(zel::At(cells_, i), model_.cell(i));
    }
}
