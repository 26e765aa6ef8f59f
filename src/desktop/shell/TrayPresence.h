#pragma once
// The program's presence in the notification area: the icon and its menu, and the one way the window comes back
// to the front. The window stays in the task list and Alt+Tab, where the keyboard finds it.
#include <QObject>
#include <functional>

class QMenu;
class QSystemTrayIcon;
class QWidget;

class TrayPresence : public QObject {
public:
    struct Handlers {
        std::function<void()> showWindow;  // the menu's "ZEL Assistant"
        std::function<void()> exit;        // the menu's "Close"
        std::function<void()> clicked;     // a click or double click on the icon
    };
    TrayPresence(QWidget* window, bool available, Handlers handlers);

    bool available() const { return available_; }
    QSystemTrayIcon* icon() const { return icon_; }
    QMenu* menu() const { return menu_; }
    // Shows the icon (where there is a notification area) and gives the window its frame.
    void Enter();
    void HideIcon();
    // Shows, raises and activates `window`, restoring it from minimised.
    static void BringToFront(QWidget* window);

private:
    QWidget* window_;
    bool available_;
    QMenu* menu_ = nullptr;
    QSystemTrayIcon* icon_ = nullptr;
};
