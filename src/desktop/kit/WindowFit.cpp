/*
 * Shrinks a window to fit the free area of its screen, or of the primary screen, and moves its
 * frame inside that area.
 */
#include "desktop/kit/WindowFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

void FitToScreen(QWidget* window) {
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect free = screen->availableGeometry();
    // The frame the window manager adds, as far as it is known yet.
    const QSize frame = window->frameGeometry().size() - window->size();
    const QSize most(free.width() - frame.width(), free.height() - frame.height());
    if (window->width() > most.width() || window->height() > most.height())
        window->resize(window->size().boundedTo(most));
    QRect r = window->frameGeometry();
    // The max keeps the clamp's range valid: a frame wider than the free area is placed at its
    // left edge.
    r.moveLeft(std::clamp(r.left(), free.left(), std::max(free.left(), free.right() + 1 - r.width())));
    r.moveTop(std::clamp(r.top(), free.top(), std::max(free.top(), free.bottom() + 1 - r.height())));
    window->move(r.topLeft());
}
