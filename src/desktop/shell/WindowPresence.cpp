// The window's presence: shown, minimised, hidden in the notification area, brought back, docked to the top-right
// corner, and the program's end. The flags the connection check reads (WindowShown, CheckTicks) are kept here.
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include "desktop/online/Banner.h"
#include "desktop/pages/CalculatorPageView.h"
#include "desktop/shell/MainWindow.h"
#include "desktop/shell/TrayPresence.h"
#include "engine/numeric/Guard.h"

using zel::GuardVoid;

void frmZELAssistant::GoSystemTray() {
    GuardVoid("frmZELAssistant: GoSystemTray", [&] {
        tray_->Enter();
        show();
        activateWindow();  // the keyboard's from the start
    });
}

void frmZELAssistant::UpdateTimer2() {
    // The clock runs only while the Calculator page is current, and not while nobody can see it.
    if (CurrentPage() == Page::Calculator && isVisible() && !isMinimized())
        timer2_.start();
    else
        timer2_.stop();
}

void frmZELAssistant::DockTopRight() {
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect avail = screen->availableGeometry();  // below a top panel, left of a side panel
    move(avail.right() + 1 - frameGeometry().width(), avail.top());
}

void frmZELAssistant::Resized(bool minimised) {
    GuardVoid("frmZELAssistant: Form_resize", [&] {
        if (minimised) {
            options_.platform.WriteSetting("ZEL", "Tray", "ABC");
            state_.WindowShown = false;
            // It lives on in the notification area; hidden once the minimising has finished.
            if (options_.trayAvailable)
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        if (isMinimized()) hide();
                    },
                    Qt::QueuedConnection);
        } else {
            state_.WindowShown = true;
            DockTopRight();
        }
        state_.CheckTicks = 0;
        state_.FormLoading = false;
        steamModel_->SetFormLoading(false);
        UpdateTimer2();
    });
}

void frmZELAssistant::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        const auto* e = static_cast<QWindowStateChangeEvent*>(event);
        const bool wasMinimised = e->oldState() & Qt::WindowMinimized;
        if (isMinimized())
            Resized(true);
        else if (wasMinimised)
            Resized(false);
    }
}

void frmZELAssistant::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (firstShow_) {
        firstShow_ = false;
        Resized(false);  // the first resize comes when the window is first shown
    } else if (!state_.WindowShown) {
        state_.WindowShown = true;  // shown again after a hide: the check count restarts
        state_.CheckTicks = 0;
    }
    UpdateTimer2();
}

void frmZELAssistant::paintEvent(QPaintEvent* event) {
    QMainWindow::paintEvent(event);
    if (!pagesBuilt_) QTimer::singleShot(0, this, [this] { EnsurePages(); });
    if (!state_.WindowShown && isVisible() && !isMinimized()) {
        state_.WindowShown = true;
        state_.CheckTicks = 0;
    }
}

void frmZELAssistant::closeEvent(QCloseEvent* event) {
    if (!options_.trayAvailable) {
        // With no notification area nobody could reach a hidden window: the close box ends the program.
        event->accept();
        mnumnuExitApp_Click();
        return;
    }
    GuardVoid("frmZELAssistant: Form_Unload", [&] {
        hide();
        event->ignore();
        state_.WindowShown = false;
        state_.CheckTicks = 0;
        UpdateTimer2();
    });
}

void frmZELAssistant::mnumnuExit_Click() {
    if (!options_.trayAvailable) {
        // Nothing could bring a hidden window back: Exit ends the program, as the close box does here.
        mnumnuExitApp_Click();
        return;
    }
    hide();  // the connection checks go on: WindowShown stays as it is
    timer2_.stop();
}

void frmZELAssistant::TrayDoubleClick() { TrayPresence::BringToFront(this); }

void frmZELAssistant::mnumnuMainForm_Click() {
    GuardVoid("frmZELAssistant: mnumnuMainForm_Click", [&] {
        state_.WindowShown = true;
        showNormal();
        TrayPresence::BringToFront(this);
    });
}

void frmZELAssistant::mnumnuExitApp_Click() {
    GuardVoid("frmZELAssistant: mnumnuExitApp_Click", [&] {
        tray_->HideIcon();
        options_.platform.WriteSetting("ZEL", "Icon", "PQR");
        options_.platform.WriteSetting("ZEL", "Tray", "PQR");
        timer1_.stop();
        timer2_.stop();
        options_.endProgram();
    });
}
