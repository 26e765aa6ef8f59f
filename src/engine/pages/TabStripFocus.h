#pragma once
// Where the focus goes after a key of the calculator or the stopwatch is pressed. Clicked, the key gives the focus
// to the tab strip, whose key capture then takes the typing (the page's rule). Pressed from the keyboard (Space on
// the focused key), it keeps the focus where the user put it: moving it would lose the user's place.
#include "engine/pages/PageHost.h"

namespace zel {

class TabStripFocus {
public:
    explicit TabStripFocus(PageHost& host) : host_(host) {}
    // Set while a key pressed from the keyboard is handled.
    void SetFromKeyboard(bool on) { fromKeyboard_ = on; }
    void Move() {
        if (!fromKeyboard_) host_.SetFocus("SSTab1");
    }

private:
    PageHost& host_;
    bool fromKeyboard_ = false;
};

}  // namespace zel
