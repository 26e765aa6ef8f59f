#pragma once
// The platform key code (virtual-key code) of a released key, as the key capture expects it.
#include <QKeyEvent>

namespace KeyCodes {
// The typed character decides where the keyboard makes one ('*' multiplies, '+' adds, whichever key
// produced it); 0 for keys the calculator does not use.
int VirtualKeyCode(const QKeyEvent& e);
}  // namespace KeyCodes
