#pragma once
// The WCAG contrast ratio of two colours, 1 to 21: what reads on what, and how well a focus frame is seen.
#include <QColor>

namespace Contrast {
double Ratio(const QColor& a, const QColor& b);
}
