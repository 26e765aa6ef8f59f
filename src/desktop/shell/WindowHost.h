#pragma once
// The page models' host in the desktop app: messages through the program's message box, focus by
// control name within the main window, the system beep.
#include <QPointer>
#include <QWidget>

#include "engine/pages/PageHost.h"

class WindowHost : public zel::PageHost {
public:
    explicit WindowHost(QWidget* mainWindow) : window_(mainWindow) {}
    void ShowMessage(const std::string& first, const std::string& second) override;
    void SetFocus(const std::string& control) override;
    void Beep() override;

private:
    QPointer<QWidget> window_;
};
