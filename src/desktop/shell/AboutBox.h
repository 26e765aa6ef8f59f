#pragma once
#include <QDialog>

// The About box: frameless, modal, centred on the screen, closed by its "Close" picture.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* owner);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* close_;
};
