/*
 * Page-model requests reach the window here; once the window is destroyed the guarded pointer is
 * null and focus requests do nothing.
 */
#include "desktop/shell/WindowHost.h"

#include <QApplication>

#include "desktop/shell/MessageBox.h"

void WindowHost::ShowMessage(const std::string& first, const std::string& second) {
    WebBrowserModule::RSMsgBox(window_, QString::fromStdString(first), QString::fromStdString(second), 64,
                               "ZEL Assistant");
}

void WindowHost::SetFocus(const std::string& control) {
    if (!window_) return;
    // A name with no matching child is ignored.
    if (auto* w = window_->findChild<QWidget*>(QString::fromStdString(control))) w->setFocus(Qt::OtherFocusReason);
}

void WindowHost::Beep() { QApplication::beep(); }
