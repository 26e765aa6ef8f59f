#include "desktop/shell/TrayPresence.h"

#include <QAction>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QIcon>
#include <QWidget>


TrayPresence::TrayPresence(QWidget* window, bool available, Handlers handlers)
    : QObject(window), window_(window), available_(available) {
    menu_ = new QMenu("System Tray", window);
    menu_->setObjectName("mnuSystemTray");
    QAction* show = menu_->addAction("ZEL Assistant");
    show->setObjectName("mnumnuMainForm");
    QAction* dash = menu_->addSeparator();
    dash->setObjectName("mnumnuDash1");
    QAction* close = menu_->addAction("Close");
    close->setObjectName("mnumnuExitApp");
    connect(show, &QAction::triggered, this, handlers.showWindow);
    connect(close, &QAction::triggered, this, handlers.exit);
    icon_ = new QSystemTrayIcon(window->windowIcon(), window);  // the window's icon: drawn once for both
    icon_->setObjectName("TrayIcon");
    icon_->setToolTip("ZEL Assistant");
    icon_->setContextMenu(menu_);
    connect(icon_, &QSystemTrayIcon::activated, this,
            [clicked = handlers.clicked](QSystemTrayIcon::ActivationReason reason) {
                // A double click where the notification area reports one; a click (Trigger) is all that D-Bus
                // notification areas (KDE Plasma, GNOME's AppIndicator extension) ever report.
                if (reason == QSystemTrayIcon::DoubleClick || reason == QSystemTrayIcon::Trigger) clicked();
            });
}

void TrayPresence::Enter() {
    constexpr Qt::WindowFlags frame =
        Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint;
    // An ordinary window either way: a tool window kept out of the task list drops out of Alt+Tab too, and is
    // not given the focus when it opens, so the keyboard could not reach it.
    if (available_) icon_->show();
    window_->setWindowFlags(Qt::Window | frame | Qt::MSWindowsFixedSizeDialogHint);
}

void TrayPresence::HideIcon() { icon_->hide(); }

void TrayPresence::BringToFront(QWidget* window) {
    if (window->isMinimized()) window->showNormal();
    window->show();
    window->raise();
    window->activateWindow();
}
