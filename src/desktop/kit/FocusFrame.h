#pragma once
// The one focus frame of the program: two pixels wide, in a colour with at least 3:1 contrast against what it is
// drawn on, light palette or dark (a focus indicator must be seen as well as a control's border).
#include <QColor>
#include <QPalette>
#include <QRect>

class QPainter;

namespace FocusFrame {
inline constexpr int kWidth = 2;
inline constexpr double kMinContrast = 3.0;
// The palette's highlight where it stands out from `background` by 3:1, else the first of its text colours,
// black and white that does (or the one that stands out best).
QColor ColorOn(const QColor& background, const QPalette& palette);
// Draws the frame just inside `rect`.
void Draw(QPainter& painter, const QRect& rect, const QPalette& palette, const QColor& background);
}  // namespace FocusFrame
