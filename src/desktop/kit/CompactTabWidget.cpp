/*
 * Keeps the tab captions in one row by shrinking the tab bar's font until the bar's size hint fits
 * the widget's width, and defines two styles. FitTabs always starts again from tabFont_, so a
 * widening window can grow the font back. It reruns on resize, tab insertion and style change.
 */
#include "desktop/kit/CompactTabWidget.h"

#include <QPainter>
#include <QTabBar>

#include "desktop/kit/FocusFrame.h"

#include <QEvent>
#include <QTabBar>

int NarrowTabStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
    // A fixed 10-pixel horizontal padding per tab, whatever the base style's.
    if (metric == PM_TabBarTabHSpace) return 10;
    return AppStyle::pixelMetric(metric, option, widget);
}

int MenuBarStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                            QStyleHintReturn* returnData) const {
    // Zero turns off the focus move on Alt alone.
    if (hint == SH_MenuBar_AltKeyNavigation) return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

namespace {
// The current tab framed by the program's focus frame while the strip has the focus (styles draw a faint one).
class FramedTabBar : public QTabBar {
public:
    using QTabBar::QTabBar;

protected:
    void paintEvent(QPaintEvent* event) override {
        QTabBar::paintEvent(event);
        if (!hasFocus() || currentIndex() < 0) return;
        QPainter painter(this);
        // The frame sits 2 pixels inside the current tab's rectangle.
        FocusFrame::Draw(painter, tabRect(currentIndex()).adjusted(2, 2, -2, -2), palette(),
                         palette().color(QPalette::Window));
    }
};
}  // namespace

CompactTabWidget::CompactTabWidget(QWidget* parent) : QTabWidget(parent), style_(new NarrowTabStyle) {
    // A widget does not own a style set on it, so the widget itself parents it, deleting it with
    // the tab widget.
    style_->setParent(this);
    setTabBar(new FramedTabBar(this));
    tabBar()->setStyle(style_);
}

void CompactTabWidget::SetTabFont(const QFont& font) {
    tabFont_ = font;
    FitTabs();
}

void CompactTabWidget::FitTabs() {
    QTabBar* bar = tabBar();
    const bool expanding = bar->expanding();
    // With expanding off, the size hint reflects the captions alone.
    bar->setExpanding(false);  // the captions' own widths, not the row's
    QFont f = tabFont_;
    // Steps down by 0.25 pt until the bar fits or reaches 6 pt: from 8.25 pt, at most nine steps.
    for (;;) {
        bar->setFont(f);
        if (bar->sizeHint().width() <= width() || f.pointSizeF() <= 6) break;
        f.setPointSizeF(f.pointSizeF() - 0.25);
    }
    // The caller's expanding setting is restored after measuring.
    bar->setExpanding(expanding);
}

void CompactTabWidget::resizeEvent(QResizeEvent* e) {
    QTabWidget::resizeEvent(e);
    FitTabs();
}

void CompactTabWidget::tabInserted(int index) {
    QTabWidget::tabInserted(index);
    FitTabs();
}

void CompactTabWidget::changeEvent(QEvent* e) {
    QTabWidget::changeEvent(e);
    if (e->type() == QEvent::StyleChange) FitTabs();
}
