/*
 * Builds the Calculator page: a black-and-green display, a 5×5 key grid laid out from kGrid, and
 * two group boxes for the clock and the stopwatch. Each key's click goes through keyGroup_ to the
 * action stored for it in keyAction_, which calls CalculatorModel; the stopwatch buttons call
 * StopwatchModel. Render copies the models' display text, times and button states back onto the
 * widgets. An event filter on every key and stopwatch button tells both models when a press came
 * from Space, and passes lost focus on Start and Reset to the stopwatch.
 */
#include "desktop/pages/CalculatorPageView.h"

#include <QAction>
#include <QButtonGroup>
#include <QClipboard>
#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>

#include "desktop/kit/Artwork.h"
#include "desktop/pages/ViewKit.h"

using namespace ViewKit;

namespace {
// The key grid, row by row: digits as "0".."9" and "." (Number), the rest by operator index, AC and C.
struct Key {
    // kind is 'n' for a digit key, 'o' for an operator, 'a' for all clear and 'c' for clear entry.
    // index is the digit (10 for the point) or the operator number handed to the model.
    char kind;
    int index;
    // face is the key's text, null for the four keys drawn with a picture instead (operators 5, 8,
    // 10 and 11, set by UseBoldPictures). name is the accessible name.
    const char* face;
    const char* name;
};
const Key kGrid[5][5] = {
    {{'o', 7, "log", "Base-10 logarithm"},
     {'o', 8, nullptr, "Ten to the power"},
     {'o', 9, "ln", "Natural logarithm"},
     {'o', 10, nullptr, "e to the power"},
     {'o', 11, nullptr, "Power"}},
    {{'n', 7, "7", "7"},
     {'n', 8, "8", "8"},
     {'n', 9, "9", "9"},
     {'a', 0, "AC", "All clear"},
     {'c', 0, "C", "Clear entry"}},
    {{'n', 4, "4", "4"}, {'n', 5, "5", "5"}, {'n', 6, "6", "6"}, {'o', 1, "+", "Plus"}, {'o', 3, "-", "Minus"}},
    {{'n', 1, "1", "1"}, {'n', 2, "2", "2"}, {'n', 3, "3", "3"}, {'o', 2, "X", "Times"}, {'o', 0, "/", "Divide"}},
    {{'n', 0, "0", "0"},
     {'n', 10, ".", "Point"},
     {'o', 4, "=", "Equals"},
     {'o', 5, nullptr, "Square root"},
     {'o', 6, "%", "Percent"}},
};
}  // namespace

CalculatorPageView::CalculatorPageView(CalculatorModel& calc, StopwatchModel& watch, QWidget* parent)
    : PageView(parent), calc_(calc), watch_(watch) {
    setObjectName("CalculatorPage");
    setFont(PageFont());
    readout_ = ResultLabel(this, "Readout", "Calculator display");
    readout_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    readout_->setFrameShape(QFrame::Box);
    readout_->setAutoFillBackground(true);
    QPalette pal = readout_->palette();
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::WindowText, QColor(0, 255, 0));
    readout_->setPalette(pal);
    readout_->setIndent(4);
    QFont big("Arial", 12, QFont::Bold);
    readout_->setFont(big);
    Place(readout_, 90, 480, 3270, 390);
    // Ctrl+C copies the display whenever the page is shown (the page has no text box whose selection it would
    // take); the display's context menu has the same Copy.
    auto* copy = new QAction(tr("&Copy"), this);
    copy->setObjectName("ReadoutCopy");
    copy->setShortcut(QKeySequence::Copy);
    // A window shortcut fires from anywhere in the window, even while another page is shown, hence
    // the isVisible check in the handler.
    copy->setShortcutContext(Qt::WindowShortcut);
    connect(copy, &QAction::triggered, this, [this] {
        if (isVisible()) QGuiApplication::clipboard()->setText(readout_->text());
    });
    addAction(copy);
    readout_->addAction(copy);
    // ActionsContextMenu makes the display's right-click menu list its actions, here the single
    // Copy.
    readout_->setContextMenuPolicy(Qt::ActionsContextMenu);

    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c) {
            const Key& k = kGrid[r][c];
            auto* b = new QPushButton(this);
            QString name;
            // Object names follow kind and index: {'o', 4} becomes Operator(4) and {'n', 10}
            // becomes Number(10).
            if (k.kind == 'n') name = QString("Number(%1)").arg(k.index);
            if (k.kind == 'o') name = QString("Operator(%1)").arg(k.index);
            if (k.kind == 'a') name = "Cancel";
            if (k.kind == 'c') name = "CancelEntry";
            Named(b, name, k.name);
            if (k.face) b->setText(k.face);
            keys_ << b;
            // Keys are 630 by 375, placed on a 660 by 405 pitch starting at 90, 930. Row 2, column
            // 3 starts at 90 + 3·660 = 2070, 930 + 2·405 = 1740.
            Place(b, 90 + c * 660, 930 + r * 405, 630, 375);
            // Digit and operator keys are also kept by index, so equalsButton can return
            // operators_[4] and UseBoldPictures can reach the picture keys.
            if (k.kind == 'n') numbers_[static_cast<std::size_t>(k.index)] = b;
            if (k.kind == 'o') operators_[static_cast<std::size_t>(k.index)] = b;
            keyGroup_.addButton(b);
            // The action is chosen by kind and captures the key's index by value.
            keyAction_.insert(b, k.kind == 'n' ? std::function<void()>([this, i = k.index] { calc_.Number_Click(i); })
                                 : k.kind == 'o'
                                     ? std::function<void()>([this, i = k.index] { calc_.Operator_Click(i); })
                                 : k.kind == 'a' ? std::function<void()>([this] { calc_.Cancel_Click(); })
                                                 : std::function<void()>([this] { calc_.CancelEntry_Click(); }));
        }
    // Every key through one group: its action, then the display.
    React(&keyGroup_, &QButtonGroup::buttonClicked, [this](QAbstractButton* b) { keyAction_.value(b)(); });
    // Runs only after operators_ is filled, because it reads the picture keys from it; the keys
    // start with their plain faces.
    UseBoldPictures(false);

    auto* frame1 = Named(new QGroupBox("Time", this), "Frame1");
    Place(frame1, 90, 2985, 3270, 540);
    time_ = ResultLabel(frame1, "txtTime", "Time of day", false);
    time_->setGeometry(Twips::Rect(120, 240, 1500, 225));
    date_ = ResultLabel(frame1, "txtDate", "Date", false);
    date_->setAlignment(Qt::AlignRight);
    date_->setGeometry(Twips::Rect(1650, 240, 1500, 225));

    auto* frame2 = Named(new QGroupBox("Timer", this), "Frame2");
    Place(frame2, 90, 3555, 3270, 1005);
    timer_ = ResultLabel(frame2, "txtTimer", "Stopwatch", false);
    timer_->setAlignment(Qt::AlignCenter);
    timer_->setGeometry(Twips::Rect(60, 255, 3150, 240));
    struct Button {
        QPushButton** b;
        const char* caption;
        const char* name;
        const char* tip;
    };
    const Button buttons[] = {{&start_, "Start", "cmdStart", "Start Timer"},
                              {&pause_, "Pause", "cmdStop", "Pause Timer"},
                              {&continue_, "Continue", "cmdContinue", "Continue Timer"},
                              {&reset_, "Reset", "cmdClear", "Reset Timer"}};
    for (int i = 0; i < 4; ++i) {
        *buttons[i].b = Named(new QPushButton(buttons[i].caption, frame2), buttons[i].name, buttons[i].caption);
        (*buttons[i].b)->setToolTip(buttons[i].tip);
        (*buttons[i].b)->setGeometry(Twips::Rect(60 + i * 795, 570, 780, 345));
    }
    React(start_, &QPushButton::clicked, [this] { watch_.cmdStart_Click(); });
    React(pause_, &QPushButton::clicked, [this] { watch_.cmdStop_Click(); });
    React(continue_, &QPushButton::clicked, [this] { watch_.cmdContinue_Click(); });
    React(reset_, &QPushButton::clicked, [this] { watch_.cmdClear_Click(); });
    for (QPushButton* b : {start_, pause_, continue_, reset_}) b->installEventFilter(this);
    for (QPushButton* key : keys_) key->installEventFilter(this);
    ChainTabStops();
}

QList<QWidget*> CalculatorPageView::TabStops() const {
    // Tab order: the display, the keys in reading order, the three read-outs, then the stopwatch
    // buttons.
    QList<QWidget*> stops{readout_};
    for (QPushButton* key : keys_) stops << key;
    stops << time_ << date_ << timer_ << start_ << pause_ << continue_ << reset_;
    return stops;
}

void CalculatorPageView::UseBoldPictures(bool bold) {
    // Only the four keys without face text carry a picture, and the square root key (5) never
    // takes the bold one.
    for (int op : {5, 8, 10, 11}) {
        QPushButton* b = operators_[static_cast<std::size_t>(op)];
        const QPixmap face = Artwork::KeyFace(op, bold && op != 5);
        b->setIcon(QIcon(face));
        b->setIconSize(face.size());
    }
}

bool CalculatorPageView::eventFilter(QObject* watched, QEvent* event) {
    // Space lets go of a focused key: its action runs now, told that the keyboard pressed it.
    if (event->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space &&
        !static_cast<QKeyEvent*>(event)->isAutoRepeat()) {
        // The flags are set only around the synchronous delivery to the button, which clicks on
        // Space release. The model's click handlers therefore see them set, while later mouse
        // clicks see them cleared. Returning true keeps the event from being delivered a second
        // time.
        calc_.SetPressedFromKeyboard(true);
        watch_.SetPressedFromKeyboard(true);
        static_cast<QObject*>(watched)->event(event);
        calc_.SetPressedFromKeyboard(false);
        watch_.SetPressedFromKeyboard(false);
        return true;
    }
    if (event->type() == QEvent::FocusOut) {
        const auto* focus = static_cast<QFocusEvent*>(event);
        // Focus lost to a popup, or by a keyboard move as LeftByKeyboard judges it, is not
        // reported. Only Start and Reset report losing focus.
        if (focus->reason() != Qt::PopupFocusReason && !LeftByKeyboard(focus)) {
            if (watched == start_) watch_.cmdStart_LostFocus();
            if (watched == reset_) watch_.cmdClear_LostFocus();
        }
    }
    // All other events, and focus events once reported, go on to the button as usual.
    return QWidget::eventFilter(watched, event);
}

void CalculatorPageView::Render() {
    ViewKit::Render(readout_, calc_.display());
    ViewKit::Render(time_, watch_.txtTime());
    ViewKit::Render(date_, watch_.txtDate());
    ViewKit::Render(timer_, watch_.txtTimer());
    // Enabled before disabled: a focused button that goes grey hands the focus on along the buttons that work.
    const std::pair<QPushButton*, bool> buttons[] = {{start_, watch_.startEnabled()},
                                                     {pause_, watch_.pauseEnabled()},
                                                     {continue_, watch_.continueEnabled()},
                                                     {reset_, watch_.resetEnabled()}};
    // Two passes: first the buttons to enable, then those to disable. Each button's setEnabled is
    // called only in the pass that matches its state.
    for (bool enable : {true, false})
        for (auto [button, enabled] : buttons)
            if (enabled == enable) button->setEnabled(enabled);
}
