/*
 * Turns Qt key events into the platform key codes the calculator uses, and pairs each release with
 * its press by physical scan code, so that TabStripKeys can report, for each release, the code of
 * the character that the press typed.
 */
#include "desktop/shell/KeyCodes.h"

namespace KeyCodes {

int VirtualKeyCode(const QKeyEvent& e) {
    const bool keypad = e.modifiers() & Qt::KeypadModifier;
    const int key = e.key();
    // Digits split on the keypad flag: 5 on the keypad gives 96 + 5 = 101, and 5 on the main row
    // gives 48 + 5 = 53.
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return (keypad ? 96 : 48) + (key - Qt::Key_0);
    switch (key) {
        case Qt::Key_Asterisk: return 106;
        case Qt::Key_Plus: return 107;
        case Qt::Key_Minus: return keypad ? 109 : 189;
        case Qt::Key_Period: return keypad ? 110 : 190;
        case Qt::Key_Comma: return keypad ? 110 : 0;  // the keypad's separator key on German and other layouts
        case Qt::Key_Slash: return keypad ? 111 : 191;
        case Qt::Key_Return:
        case Qt::Key_Enter: return 13;
        case Qt::Key_F9: return 120;
        case Qt::Key_Equal: return 187;
        default: return 0;
    }
}

void KeyUpCapture::Press(const QKeyEvent& e) {
    // Without a physical key (a synthesised event) there is nothing to pair a release with.
    if (!e.isAutoRepeat() && e.nativeScanCode() != 0) pressed_.insert(e.nativeScanCode(), VirtualKeyCode(e));
}

int KeyUpCapture::Release(const QKeyEvent& e) {
    if (e.isAutoRepeat() || e.nativeScanCode() == 0) return VirtualKeyCode(e);
    const auto it = pressed_.constFind(e.nativeScanCode());
    if (it == pressed_.constEnd()) return VirtualKeyCode(e);
    const int code = *it;
    // Erased so that a later release of that key, with no press seen, falls back to its own code.
    pressed_.erase(it);
    return code;
}

bool TabStripKeys::eventFilter(QObject* watched, QEvent* event) {
    // Presses are only recorded; they still pass on to the watched object.
    if (event->type() == QEvent::KeyPress) keys_.Press(*static_cast<QKeyEvent*>(event));
    if (event->type() != QEvent::KeyRelease) return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const int code = keys_.Release(*key);
    // 187 is what VirtualKeyCode gives the "=" key, and 13 is what it gives Return and Enter;
    // every release is consumed here.
    released_(code == 187 ? 13 : code, *key);
    return true;
}

}  // namespace KeyCodes
