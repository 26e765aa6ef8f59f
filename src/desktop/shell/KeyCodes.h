#pragma once
// The platform key code (virtual-key code) of a released key, as the key capture expects it.
#include <QHash>
#include <QKeyEvent>
#include <QObject>
#include <functional>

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

// Watches the keys typed on the tab strip (and what reaches it from the pages below) and hands each release's code
// to `released` ("=" given as Enter's code: the keyboard's "=" key is equals). Releases stop there, as the tab
// control's KeyUp ends them.
class TabStripKeys : public QObject {
public:
    TabStripKeys(QObject* parent, std::function<void(int code, const QKeyEvent&)> released)
        : QObject(parent), released_(std::move(released)) {}
    void Watch(QObject* target) { target->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    KeyUpCapture keys_;
    std::function<void(int, const QKeyEvent&)> released_;
};
}  // namespace KeyCodes
