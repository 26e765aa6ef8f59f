#pragma once
// Layout sizes are given in twips (1440 to the inch); this turns them into pixels for the screen.
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <cmath>

namespace Twips {

// Screen twips per pixel: 15 at 96 dpi, 12 at 120 dpi.
inline double PerPixel() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
    return 1440.0 / (dpi > 0 ? dpi : 96.0);
}

inline int ToPx(double twips) { return static_cast<int>(std::lround(twips / PerPixel())); }

inline QRect Rect(double left, double top, double width, double height) {
    return QRect(ToPx(left), ToPx(top), ToPx(width), ToPx(height));
}

}  // namespace Twips
