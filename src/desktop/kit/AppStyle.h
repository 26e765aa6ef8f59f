#pragma once
// The program's style: the user's own, except that the menu bar's overflow button gets its picture when the
// button is first drawn instead of when the menu bar is built. That picture is a PNG, and reading the first PNG
// loads every image format plugin: before the window's first paint, for a button that shows only when the menu
// bar is too narrow for its menus.
// The focus is drawn by one frame that stands out 3:1 from what it is on (kit/FocusFrame), and a default button
// is drawn as any other: Enter pressing it is no reason to look focused when it is not.
#include <QProxyStyle>

class AppStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};
