#pragma once
#include <QDialog>

// The About box: frameless, modal, centred on the screen, closed by its "Close" button (or Escape).
class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* owner);
};
