#pragma once
// The keyboard's ways to a context menu, in every window of the program: Shift+F10 and the Menu key open the
// focused control's context menu (or its page's, where the control has none), and a menu opened so starts with
// its first command chosen, so that a screen reader says the menu and that command instead of nothing.
#include <QObject>

class ContextMenuKeys : public QObject {
public:
    // Installs the one filter on the application (once, whatever the number of calls).
    static void Install();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
    bool opening_ = false;  // a context menu asked for by a key is opening
};
