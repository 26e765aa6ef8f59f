/*
 * Installs one application-wide event filter that turns Shift+F10 and the Menu key into keyboard
 * context-menu events. It sends one to the focused widget and then to each ancestor up to the
 * window, until one opens a menu. The opening_ flag ties that request to the next QMenu Show
 * event, where the first usable command is made active.
 */
#include "desktop/kit/ContextMenuKeys.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QWidget>

void ContextMenuKeys::Install() {
    static ContextMenuKeys* filter = nullptr;
    // Nothing happens without an application; the static pointer makes later calls do nothing, and
    // qApp owns the filter.
    if (filter || !qApp) return;
    filter = new ContextMenuKeys(qApp);
    qApp->installEventFilter(filter);
}

bool ContextMenuKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool asks = (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier) ||
                          (key->key() == Qt::Key_Menu && key->modifiers() == Qt::NoModifier);
        QWidget* focus = QApplication::focusWidget();
        // An application filter sees the key at each object it reaches, so it is handled only at
        // the focused widget, and then consumed.
        if (!asks || key->isAutoRepeat() || !focus || watched != focus) return false;
        // Where the caret is in a text box, else the control's middle.
        const QRect caret = focus->testAttribute(Qt::WA_InputMethodEnabled)
                                ? focus->inputMethodQuery(Qt::ImCursorRectangle).toRect()
                                : QRect();
        const QPoint at = caret.isValid() ? caret.center() : focus->rect().center();
        // A control that takes the request without a menu (a list does) leaves it to the controls around it.
        opening_ = true;
        // opening_ is cleared when a menu shows while an event is being handled, which ends the
        // walk. A widget that opens none leaves it set, so its parent is asked next; the walk
        // stops at the window.
        for (QWidget* w = focus; w && opening_; w = w->isWindow() ? nullptr : w->parentWidget()) {
            // The same point, mapped into each ancestor's coordinates.
            const QPoint here = focus->mapTo(w, at);
            QContextMenuEvent menu(QContextMenuEvent::Keyboard, here, w->mapToGlobal(here));
            QApplication::sendEvent(w, &menu);
        }
        opening_ = false;
        return true;
    }
    // The Menu key may arrive as a context menu request already.
    if (event->type() == QEvent::ContextMenu &&
        static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard)
        opening_ = true;
    // A mouse press disarms it, so a menu opened by mouse starts with no command chosen.
    if (event->type() == QEvent::MouseButtonPress) opening_ = false;
    if (event->type() == QEvent::Show && opening_) {
        if (auto* menu = qobject_cast<QMenu*>(watched)) {
            opening_ = false;
            // The first visible, enabled command that is not a separator.
            for (QAction* a : menu->actions())
                if (a->isVisible() && a->isEnabled() && !a->isSeparator()) {
                    menu->setActiveAction(a);
                    break;
                }
        }
    }
    return false;
}
