/*
 * Chooses a focus frame colour that stands out from the background and paints a kWidth-pixel
 * border in it. ColorOn tries the highlight, the text colours, then black and white, in that
 * order.
 */
#include "desktop/kit/FocusFrame.h"

#include <QPainter>

#include "desktop/kit/Contrast.h"

namespace FocusFrame {

QColor ColorOn(const QColor& background, const QPalette& palette) {
    const QColor candidates[] = {palette.color(QPalette::Highlight), palette.color(QPalette::WindowText),
                                 palette.color(QPalette::Text), QColor(Qt::black), QColor(Qt::white)};
    QColor best = candidates[0];
    for (const QColor& c : candidates) {
        // The first candidate with 3:1 is returned; otherwise the highest ratio wins, and on a tie
        // the earlier candidate is kept.
        if (Contrast::Ratio(c, background) >= kMinContrast) return c;
        if (Contrast::Ratio(c, background) > Contrast::Ratio(best, background)) best = c;
    }
    return best;
}

void Draw(QPainter& painter, const QRect& rect, const QPalette& palette, const QColor& background) {
    const QColor color = ColorOn(background, palette);
    const QRect r = rect;
    // Pen and brush are restored for the caller.
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawRect(QRect(r.left(), r.top(), r.width(), kWidth));
    // QRect::bottom() is top + height − 1, so this strip covers the last kWidth rows; the side
    // strips overlap the corners.
    painter.drawRect(QRect(r.left(), r.bottom() - kWidth + 1, r.width(), kWidth));
    painter.drawRect(QRect(r.left(), r.top(), kWidth, r.height()));
    painter.drawRect(QRect(r.right() - kWidth + 1, r.top(), kWidth, r.height()));
    painter.restore();
}

}  // namespace FocusFrame
