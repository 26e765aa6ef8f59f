/*
 * Draws every picture of the program in code with QPainter: each function creates a pixmap of a
 * fixed or given size and paints shapes, gradients and text into it. DrawColumn is shared by the
 * banner logo and the About picture. AppIcon collects AppIconPixmap at four sizes.
 */
#include "desktop/kit/Artwork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace Artwork {
namespace {
// Navy outlines and fills; steel for the secondary lines.
const QColor kNavy(20, 48, 94);
const QColor kSteel(70, 110, 160);

// Draws outside `r` as well: the exchanger spans r.right()+14 to +48, the overhead line rises 6
// above the top, and the reboiler reaches r.right()+24, so callers leave room to the right. In
// Logo the column's right edge is 24, so the exchanger ends at 72, where the text begins.
void DrawColumn(QPainter& p, const QRectF& r) {
    // A distillation column: a shell with domed ends, trays, a reboiler loop and an overhead exchanger.
    p.setPen(QPen(kNavy, 1.6));
    QLinearGradient shell(r.topLeft(), r.topRight());
    shell.setColorAt(0, QColor(190, 205, 225));
    shell.setColorAt(0.5, QColor(240, 245, 252));
    shell.setColorAt(1, QColor(160, 180, 210));
    p.setBrush(shell);
    // Radii of half the width across and a third down give the shell its domed ends.
    p.drawRoundedRect(r, r.width() / 2, r.width() / 3);
    p.setPen(QPen(kSteel, 1));
    // Seven trays at eighths of the height, inset 3 pixels from the walls.
    for (int i = 1; i < 8; ++i) {
        const double y = r.top() + r.height() * i / 8.0;
        p.drawLine(QPointF(r.left() + 3, y), QPointF(r.right() - 3, y));
    }
    // Overhead line to a shell-and-tube exchanger beside the column.
    const QRectF ex(r.right() + 14, r.top() + 4, 34, 14);
    p.setPen(QPen(kNavy, 1.6));
    p.setBrush(Qt::NoBrush);
    // The overhead line goes up 6 from the top centre, across to the exchanger's centre, and down
    // into it.
    p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.top() - 6));
    p.drawLine(QPointF(r.center().x(), r.top() - 6), QPointF(ex.left() + ex.width() / 2, r.top() - 6));
    p.drawLine(QPointF(ex.left() + ex.width() / 2, r.top() - 6), QPointF(ex.left() + ex.width() / 2, ex.top()));
    p.setBrush(QColor(210, 220, 235));
    p.drawRoundedRect(ex, 6, 6);
    p.setPen(QPen(kSteel, 1));
    // Three tube lines at quarters of the exchanger's height.
    for (int i = 1; i < 4; ++i) {
        const double y = ex.top() + ex.height() * i / 4.0;
        p.drawLine(QPointF(ex.left() + 5, y), QPointF(ex.right() - 5, y));
    }
    // Reflux back into the column near its top, and a reboiler loop at its foot.
    p.setPen(QPen(kNavy, 1.4));
    // Reflux drops from 6 inside the exchanger's left edge to the first tray's height and runs
    // into the column's right wall.
    p.drawLine(QPointF(ex.left() + 6, ex.bottom()), QPointF(ex.left() + 6, r.top() + r.height() / 8));
    p.drawLine(QPointF(ex.left() + 6, r.top() + r.height() / 8), QPointF(r.right(), r.top() + r.height() / 8));
    // The reboiler connection sits a tenth of the height above the foot.
    const double foot = r.bottom() - r.height() / 10;
    p.drawLine(QPointF(r.right(), foot), QPointF(r.right() + 12, foot));
    // A radius-6 reboiler centred 18 right of the column, its return line entering 22 above the
    // foot.
    p.drawEllipse(QPointF(r.right() + 18, foot - 6), 6, 6);
    p.drawLine(QPointF(r.right() + 18, foot - 12), QPointF(r.right() + 18, foot - 22));
    p.drawLine(QPointF(r.right() + 18, foot - 22), QPointF(r.right(), foot - 22));
}
}  // namespace

QPixmap AppIconPixmap(int size) {
    QPixmap pm(size, size);
    // Transparent, so the rounded corners show what lies behind the icon.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Pen widths scale too: at size 16 everything, the 1.2 tray pen included, is halved.
    p.scale(size / 32.0, size / 32.0);  // drawn on a 32 x 32 grid at every size
    p.setBrush(kNavy);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(1, 1, 30, 30), 6, 6);
    p.setBrush(QColor(235, 242, 250));
    p.drawRoundedRect(QRectF(11, 5, 10, 22), 5, 4);
    p.setPen(QPen(kNavy, 1.2));
    // Four tray lines, at y 10, 14, 18 and 22.
    for (int y = 10; y <= 22; y += 4) p.drawLine(12, y, 20, y);
    p.setPen(QPen(QColor(255, 190, 60), 2));
    p.drawLine(22, 9, 27, 9);
    p.drawLine(27, 9, 27, 16);
    return pm;
}

QIcon AppIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64}) icon.addPixmap(AppIconPixmap(size));
    return icon;
}

QPixmap Logo(const QSize& size) {
    // Left unfilled because the gradient fill below covers the whole pixmap.
    QPixmap pm(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, size.width(), size.height());
    g.setColorAt(0, kNavy);
    g.setColorAt(1, kSteel);
    p.fillRect(pm.rect(), g);
    // The column is 14 wide and 16 shorter than the pixmap: 44 tall, from y 10, in a 60-high logo.
    DrawColumn(p, QRectF(10, 10, 14, size.height() - 16));
    p.setPen(Qt::white);
    QFont f("Arial", 15, QFont::Bold);
    p.setFont(f);
    // The name takes the upper half from x 72; the tagline takes the lower half below it.
    p.drawText(QRect(72, 4, size.width() - 76, size.height() / 2 + 4), Qt::AlignLeft | Qt::AlignVCenter,
               "ZEL Assistant");
    f.setPointSizeF(8.25);  // the pages' font: no further font to load at start
    f.setBold(false);
    p.setFont(f);
    p.setPen(QColor(220, 230, 245));
    p.drawText(QRect(72, size.height() / 2 + 2, size.width() - 76, size.height() / 2 - 4), Qt::AlignLeft | Qt::AlignTop,
               "for process engineers");
    return pm;
}

QPixmap InformationSign() {
    QPixmap pm(38, 37);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath bubble;
    // An ellipse plus a triangular tail, merged by winding fill and simplified() so their join is
    // not outlined.
    bubble.addEllipse(QRectF(2, 2, 33, 27));
    QPolygonF tail;
    tail << QPointF(9, 24) << QPointF(6, 35) << QPointF(17, 27);
    bubble.addPolygon(tail);
    bubble.setFillRule(Qt::WindingFill);
    p.setPen(QPen(QColor(90, 90, 90), 1.2));
    p.setBrush(Qt::white);
    p.drawPath(bubble.simplified());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 70, 200));
    // The blue dot and stem of the sign.
    p.drawEllipse(QRectF(16.5, 6, 4.5, 4.5));
    p.drawRoundedRect(QRectF(16.5, 12.5, 4.5, 12), 1.5, 1.5);
    return pm;
}

QPixmap KeyFace(int op, bool bold) {
    QPixmap pm(40, 22);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::black);
    QFont big("Arial", 10, bold ? QFont::Black : QFont::Normal);
    QFont small("Arial", 7, bold ? QFont::Black : QFont::Normal);
    // Centres base plus raised exponent with a 1-pixel gap: x = (40 − w − we − 1) / 2, base
    // baseline 17, exponent baseline 10.
    auto power = [&](const QString& base, const QString& exp) {
        const int w = QFontMetrics(big).horizontalAdvance(base);
        const int we = QFontMetrics(small).horizontalAdvance(exp);
        const int x = (pm.width() - w - we - 1) / 2;
        p.setFont(big);
        p.drawText(x, 17, base);
        p.setFont(small);
        p.drawText(x + w + 1, 10, exp);
    };
    // Any other operator gets a blank, transparent face.
    switch (op) {
        case 5: {
            p.setPen(QPen(Qt::black, bold ? 2.2 : 1.3));
            QPolygonF root;
            // The radical's strokes: tick, down to the foot, up to the top bar.
            root << QPointF(11, 12) << QPointF(14, 11) << QPointF(18, 18) << QPointF(22, 4) << QPointF(31, 4);
            p.drawPolyline(root);
            break;
        }
        case 8: power("10", "x"); break;
        case 10: power("e", "x"); break;
        case 11: power("x", "y"); break;
        default: break;
    }
    return pm;
}

QPixmap AboutPicture(const QSize& size) {
    QPixmap pm(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(236, 242, 250));
    sky.setColorAt(1, QColor(200, 215, 235));
    p.fillRect(pm.rect(), sky);
    p.setPen(QPen(kNavy, 2));
    p.setBrush(Qt::NoBrush);
    // Inset so the 2-pixel pen lies inside the pixmap.
    p.drawRect(pm.rect().adjusted(1, 1, -2, -2));
    // A column 34 wide from y 40, 80 shorter than the picture.
    DrawColumn(p, QRectF(34, 40, 34, size.height() - 80));
    p.setPen(kNavy);
    p.setFont(QFont("Arial", 20, QFont::Bold));
    p.drawText(QRect(130, 24, size.width() - 140, 40), Qt::AlignLeft | Qt::AlignVCenter, "ZEL Assistant");
    // The version line sits at the right under the name; the description below it.
    p.setFont(QFont("Arial", 9));
    p.setPen(kSteel);
    p.drawText(QRect(132, 100, size.width() - 144, 60), Qt::AlignLeft | Qt::TextWordWrap,
               "Unit conversion, steam properties,\nline pressure drop and a calculator\nfor process engineers");
    p.setPen(QPen(kSteel, 1));
    // A rule 40 pixels above the bottom, under the text area.
    p.drawLine(130, size.height() - 40, size.width() - 12, size.height() - 40);
    return pm;
}

QPixmap CloseButton() {
    QPixmap pm(73, 24);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 24);
    g.setColorAt(0, QColor(40, 120, 60));
    g.setColorAt(1, QColor(10, 70, 30));
    p.setBrush(g);
    p.setPen(QPen(QColor(5, 45, 20), 1));
    // Half-pixel offsets keep the 1-pixel border on pixel centres.
    p.drawRoundedRect(QRectF(0.5, 0.5, 72, 23), 5, 5);
    p.setPen(Qt::white);
    p.setFont(QFont("Arial", 9, QFont::Bold));
    p.drawText(pm.rect(), Qt::AlignCenter, "Close");
    return pm;
}

}  // namespace Artwork
