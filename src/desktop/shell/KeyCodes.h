#pragma once
// The platform key code (virtual-key code) of a released key, as the key capture expects it.
#include <QHash>
#include <QKeyEvent>

namespace KeyCodes {
// The typed character decides where the keyboard makes one ('*' multiplies, '+' adds, whichever key
// produced it); 0 for keys the calculator does not use.
int VirtualKeyCode(const QKeyEvent& e);

// The calculator acts on key release, but the character belongs to the press: let go of Shift before 8 and
// the release says "8" although the press typed "*". Each press is remembered by its physical key until
// that key is released.
class KeyUpCapture {
public:
    void Press(const QKeyEvent& e);
    int Release(const QKeyEvent& e);  // the press's code, or the release's own when no press was seen

private:
    QHash<quint32, int> pressed_;  // native scan code -> code of the press
};
}  // namespace KeyCodes
