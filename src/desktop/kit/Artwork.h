#pragma once
// The program's pictures, drawn in code: the icon, the banner logo, the calculator's picture keys,
// the message box's information sign, the About box artwork and its Close button.
#include <QIcon>
#include <QPixmap>

namespace Artwork {
QIcon AppIcon();
QPixmap AppIconPixmap(int size);  // the icon at one size; also the installed icons (tools/render_icons.cpp)
QPixmap Logo(const QSize& size);  // the banner's 234 x 60 logo
QPixmap InformationSign();        // 38 x 37
QPixmap KeyFace(int operatorIndex, bool bold);  // square root (5), 10^x (8), e^x (10), x^y (11); 40 x 22
QPixmap AboutPicture(const QSize& size);        // name, a process column with an exchanger
QPixmap CloseButton();                          // 73 x 24, dark green, "Close"
}  // namespace Artwork
