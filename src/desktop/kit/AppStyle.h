#pragma once
// The program's style: the user's own, except that the menu bar's overflow button gets its picture when the
// button is first drawn instead of when the menu bar is built. That picture is a PNG, and reading the first PNG
// loads every image format plugin: before the window's first paint, for a button that shows only when the menu
// bar is too narrow for its menus.
#include <QProxyStyle>

class AppStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override;
};
