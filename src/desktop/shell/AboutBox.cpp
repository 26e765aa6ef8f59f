/*
 * Shows a frameless, modal About box of fixed size: a picture fills it, two white-backed text
 * labels lie over the picture, and a flat button drawn as a picture closes it. The building of the
 * contents and the close click each run inside zel::GuardVoid, labelled with the event's name.
 * Once it is built, the box is centred on the primary screen.
 */
#include "desktop/shell/AboutBox.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "desktop/kit/Artwork.h"
#include "desktop/kit/Twips.h"
#include "engine/numeric/Guard.h"

frmAbout::frmAbout(QWidget* owner) : QDialog(owner, Qt::FramelessWindowHint | Qt::Dialog) {
    setObjectName("frmAbout");
    setWindowTitle("About ZEL Assistant");
    setModal(true);
    // 5430 by 3555 twips, turned into pixels for the current screen.
    const QSize size(Twips::ToPx(5430), Twips::ToPx(3555));
    setFixedSize(size);
    zel::GuardVoid("frmAbout: Form_Load", [&] {
        auto* picture = new QLabel(this);
        picture->setObjectName("Picture1");
        picture->setGeometry(Twips::Rect(30, 30, 5370, 3495));
        picture->setPixmap(Artwork::AboutPicture(picture->size()));
        auto* version = new QLabel("Version 1.01", this);
        version->setObjectName("Label1");
        version->setStyleSheet("background: white; padding: 1px 3px;");
        version->move(Twips::ToPx(4185), Twips::ToPx(1110));
        version->adjustSize();
        // Keeps the label's right edge 12 px inside the box: for a box 362 px wide and a label 80
        // px wide ending at 370, the label moves to x = 350 - 80 = 270.
        if (version->geometry().right() > width() - 12) version->move(width() - 12 - version->width(), version->y());
        auto* notice = new QLabel("Built for the engineers who keep the plant running.", this);
        notice->setObjectName("Label2");
        notice->setStyleSheet("background: white; padding: 1px 3px;");
        notice->move(Twips::ToPx(1695), Twips::ToPx(3165));
        notice->adjustSize();
        // The same kind of pull back as the version label, here with a 6 px margin.
        if (notice->geometry().right() > width() - 6) notice->move(width() - 6 - notice->width(), notice->y());
        // A button drawn as its picture: Tab, Enter, Space and Escape reach it, and screen readers name it.
        auto* close = new QPushButton(this);
        close->setObjectName("cmdOK");
        close->setAccessibleName("Close");
        close->setFlat(true);
        const QPixmap face = Artwork::CloseButton();
        close->setIcon(QIcon(face));
        close->setIconSize(face.size());
        constexpr int kRoom = 4;  // around the picture, for the focus frame
        const QRect at = Twips::Rect(4110, 2685, 945, 360);
        // Only the rectangle's top-left corner is used; the size comes from the picture plus kRoom
        // on each side, so a 63 by 24 picture gives a 71 by 32 button placed 4 px up and to the
        // left.
        close->setGeometry(at.left() - kRoom, at.top() - kRoom, face.width() + 2 * kRoom, face.height() + 2 * kRoom);
        close->setCursor(Qt::PointingHandCursor);
        // As the default button with the focus, it is pressed by Enter as soon as the box opens.
        close->setDefault(true);
        connect(close, &QPushButton::clicked, this, [this] { zel::GuardVoid("frmAbout: cmdOK_Click", [&] { accept(); }); });
        close->setFocus();
        // Centred on the screen, not over the main window.
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect s = screen->geometry();
            // For example, on a 1920 by 1080 screen, a box of 362 by 237 px goes to (779, 421).
            move(s.left() + (s.width() - size.width()) / 2, s.top() + (s.height() - size.height()) / 2);
        }
    });
}
