#pragma once
// The tool tabs of the narrow window: all four captions in one row under any style, in a smaller font where the
// style's padding leaves no room; and the menu bar's style, which keeps Alt alone from taking the focus.
#include <QFont>
#include <QProxyStyle>

#include "desktop/kit/AppStyle.h"
#include <QTabWidget>

// All four tabs in one row of the narrow window: tabs with a narrower padding than the style's own (and the
// program's focus frame, as every control).
class NarrowTabStyle : public AppStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
};

// Alt alone does not take the focus to the menu bar (F10 does, and Alt with a letter opens its menu), as on Linux
// desktops: a screen reader between the keyboard and the program can make Alt+S arrive as Alt alone, and the focus
// went to the menu bar instead of the Steam page.
class MenuBarStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;
};

class CompactTabWidget : public QTabWidget {
public:
    explicit CompactTabWidget(QWidget* parent);
    void SetTabFont(const QFont& font);

protected:
    void resizeEvent(QResizeEvent* e) override;
    void tabInserted(int index) override;
    void changeEvent(QEvent* e) override;

private:
    // Styles differ in tab padding, frames and fonts: whatever the user's style, the captions fit the row.
    void FitTabs();
    NarrowTabStyle* style_;
    QFont tabFont_ = font();
};
