/*
 * A small, fixed-size modal message dialog: an information picture, two word-wrapped texts and a
 * default OK button that accepts it. RSMsgBox builds one on the stack, fills in its caption and
 * texts, centres it over the main window when one is given, and runs it modally.
 */
#include "desktop/shell/MessageBox.h"

#include <QLabel>
#include <QPushButton>

#include "desktop/kit/Artwork.h"
#include "desktop/kit/Twips.h"
#include "engine/numeric/Guard.h"

frmMessageBox::frmMessageBox(QWidget* owner) : QDialog(owner, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName("frmMessageBox");
    setWindowTitle("Message Box");
    setModal(true);
    // The box lives on the caller's stack in RSMsgBox, so deleting it on close would destroy it
    // twice.
    setAttribute(Qt::WA_DeleteOnClose, false);
    QFont font("Arial");
    font.setPointSizeF(8.25);
    setFont(font);
    // 3060 x 1725 twips for the area inside the frame, so the laid-out controls fit whatever the frame is.
    setFixedSize(Twips::ToPx(3060), Twips::ToPx(1725));

    auto* picture = new QLabel(this);
    picture->setObjectName("Picture1");
    picture->setPixmap(Artwork::InformationSign());
    picture->setGeometry(Twips::Rect(135, 210, 570, 555));
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    label1_ = new QLabel(this);
    label1_->setObjectName("Label1");
    label1_->setWordWrap(true);
    label1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label1_->setGeometry(Twips::Rect(825, 210, 2115, 495));

    label2_ = new QLabel(this);
    label2_->setObjectName("Label2");
    label2_->setWordWrap(true);
    label2_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label2_->setGeometry(Twips::Rect(825, 750, 2115, 420));

    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("cmdOK");
    ok->setGeometry(Twips::Rect(1455, 1200, 855, 420));
    // Enter presses OK.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this,
            [this] { zel::GuardVoid("frmMessageBox: cmdOK_Click", [&] { accept(); }); });
}

void frmMessageBox::SetTexts(const QString& caption, const QString& first, const QString& second) {
    setWindowTitle(caption);
    label1_->setText(first);
    // The accessible names follow the texts, so a screen reader reads the message itself.
    label1_->setAccessibleName(first);
    label2_->setText(second);
    label2_->setAccessibleName(second);
}

namespace WebBrowserModule {

void RSMsgBox(QWidget* mainWindow, const QString& first, const QString& second, int /*style*/, const QString& caption) {
    zel::GuardVoid("WebBrowserModule: RSMsgBox", [&] {
        frmMessageBox box(mainWindow);
        box.SetTexts(caption, first, second);
        if (mainWindow) {
            // Centred over the main window's outer rectangle, wherever that is docked.
            const QRect owner = mainWindow->frameGeometry();
            // Before the box is shown, its frame geometry may not include the frame, so the larger
            // of the two sizes is used.
            const QSize size = box.frameGeometry().size().expandedTo(box.size());
            // For an owner at (100, 50) sized 300 x 500 and a box of 200 x 115, the box goes to
            // (150, 242).
            box.move(owner.left() + (owner.width() - size.width()) / 2,
                     owner.top() + (owner.height() - size.height()) / 2);
        }
        box.exec();  // the event loop runs on, so the timers keep firing
    });
}

}  // namespace WebBrowserModule
