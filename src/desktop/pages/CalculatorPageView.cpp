#include "desktop/pages/CalculatorPageView.h"

#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>

#include "desktop/kit/Artwork.h"
#include "desktop/pages/ViewKit.h"

using namespace ViewKit;

namespace {
// The key grid, row by row: digits as "0".."9" and "." (Number), the rest by operator index, AC and C.
struct Key {
    char kind;
    int index;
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
    : QWidget(parent), calc_(calc), watch_(watch) {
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
    MakeCopyable(readout_, [this] { return readout_->text(); });

    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c) {
            const Key& k = kGrid[r][c];
            auto* b = new QPushButton(this);
            QString name;
            if (k.kind == 'n') name = QString("Number(%1)").arg(k.index);
            if (k.kind == 'o') name = QString("Operator(%1)").arg(k.index);
            if (k.kind == 'a') name = "Cancel";
            if (k.kind == 'c') name = "CancelEntry";
            Named(b, name, k.name);
            if (k.face) b->setText(k.face);
            b->setFocusPolicy(Qt::ClickFocus);
            Place(b, 90 + c * 660, 930 + r * 405, 630, 375);
            b->installEventFilter(this);
            if (k.kind == 'n') {
                numbers_[static_cast<std::size_t>(k.index)] = b;
                connect(b, &QPushButton::clicked, this, [this, i = k.index] {
                    calc_.Number_Click(i);
                    Render();
                });
            } else if (k.kind == 'o') {
                operators_[static_cast<std::size_t>(k.index)] = b;
                connect(b, &QPushButton::clicked, this, [this, i = k.index] {
                    calc_.Operator_Click(i);
                    Render();
                });
            } else if (k.kind == 'a') {
                connect(b, &QPushButton::clicked, this, [this] {
                    calc_.Cancel_Click();
                    Render();
                });
            } else {
                connect(b, &QPushButton::clicked, this, [this] {
                    calc_.CancelEntry_Click();
                    Render();
                });
            }
        }
    UseBoldPictures(false);

    auto* frame1 = Named(new QGroupBox("Time", this), "Frame1");
    Place(frame1, 90, 2985, 3270, 540);
    time_ = ResultLabel(frame1, "txtTime", "Time of day");
    time_->setGeometry(Twips::Rect(120, 240, 1500, 225));
    date_ = ResultLabel(frame1, "txtDate", "Date");
    date_->setAlignment(Qt::AlignRight);
    date_->setGeometry(Twips::Rect(1650, 240, 1500, 225));

    auto* frame2 = Named(new QGroupBox("Timer", this), "Frame2");
    Place(frame2, 90, 3555, 3270, 1005);
    timer_ = ResultLabel(frame2, "txtTimer", "Stopwatch");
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
    connect(start_, &QPushButton::clicked, this, [this] {
        watch_.cmdStart_Click();
        Render();
    });
    connect(pause_, &QPushButton::clicked, this, [this] {
        watch_.cmdStop_Click();
        Render();
    });
    connect(continue_, &QPushButton::clicked, this, [this] {
        watch_.cmdContinue_Click();
        Render();
    });
    connect(reset_, &QPushButton::clicked, this, [this] {
        watch_.cmdClear_Click();
        Render();
    });
    start_->installEventFilter(this);
    reset_->installEventFilter(this);
}

void CalculatorPageView::UseBoldPictures(bool bold) {
    for (int op : {5, 8, 10, 11}) {
        QPushButton* b = operators_[static_cast<std::size_t>(op)];
        const QPixmap face = Artwork::KeyFace(op, bold && op != 5);
        b->setIcon(QIcon(face));
        b->setIconSize(face.size());
    }
}

bool CalculatorPageView::eventFilter(QObject* watched, QEvent* event) {
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) && onKey && watched != start_ &&
        watched != reset_)
        onKey(static_cast<QKeyEvent*>(event));
    if (event->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
        if (watched == start_) watch_.cmdStart_LostFocus();
        if (watched == reset_) watch_.cmdClear_LostFocus();
    }
    return QWidget::eventFilter(watched, event);
}

void CalculatorPageView::Render() {
    ViewKit::Render(readout_, calc_.display());
    ViewKit::Render(time_, watch_.txtTime());
    ViewKit::Render(date_, watch_.txtDate());
    ViewKit::Render(timer_, watch_.txtTimer());
    start_->setEnabled(watch_.startEnabled());
    pause_->setEnabled(watch_.pauseEnabled());
    continue_->setEnabled(watch_.continueEnabled());
    reset_->setEnabled(watch_.resetEnabled());
}
