#include "desktop/shell/KeyCodes.h"

namespace KeyCodes {

int VirtualKeyCode(const QKeyEvent& e) {
    const bool keypad = e.modifiers() & Qt::KeypadModifier;
    const int key = e.key();
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return (keypad ? 96 : 48) + (key - Qt::Key_0);
    switch (key) {
        case Qt::Key_Asterisk: return 106;
        case Qt::Key_Plus: return 107;
        case Qt::Key_Minus: return keypad ? 109 : 189;
        case Qt::Key_Period: return keypad ? 110 : 190;
        case Qt::Key_Slash: return keypad ? 111 : 191;
        case Qt::Key_Return:
        case Qt::Key_Enter: return 13;
        case Qt::Key_F9: return 120;
        case Qt::Key_Equal: return 187;
        default: return 0;
    }
}

}  // namespace KeyCodes
