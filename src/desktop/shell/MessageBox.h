#pragma once
// The program's own modal notice: two wrapped lines, an information sign and OK, centred over the main window.
#include <QDialog>
#include <QString>

class QLabel;

class frmMessageBox : public QDialog {
    Q_OBJECT
public:
    explicit frmMessageBox(QWidget* owner);
    void SetTexts(const QString& caption, const QString& first, const QString& second);

private:
    QLabel* label1_;
    QLabel* label2_;
};

namespace WebBrowserModule {
// Shows the box modally over `mainWindow` and returns when it is closed. The style is not used: the box
// always shows the information sign and OK.
void RSMsgBox(QWidget* mainWindow, const QString& first, const QString& second, int style, const QString& caption);
}  // namespace WebBrowserModule
