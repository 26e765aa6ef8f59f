#pragma once
#include <QString>
#include <QWidget>

namespace Module1 {
// Opens the help's contents page from the program folder in the help window, whatever the current folder.
void ShowHelpContents(const QString& helpFolder);
QWidget* HelpWindowForTests();
}  // namespace Module1
