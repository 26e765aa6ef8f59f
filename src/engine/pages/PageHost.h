#pragma once
// How a page model talks back to whatever shows it: the desktop view, the command line or a test.
//
// Reading the code: names the product documents give (procedures such as SteamSatT, controls such as
// txtUCInValue, handlers such as cmdCalculate_Click, and every log text) are kept verbatim, as object names, log
// texts and event handlers; everything else follows the project's own style. An event travels one way: a widget's
// signal reaches the page model's action (the handler of the documented name), the model changes its state and
// may call back through this host (a message, a focus move, a beep), and the view's Render() then shows the
// model's state with the widgets' signals blocked, so that showing never re-enters the model.
#include <string>

namespace zel {

class PageHost {
public:
    virtual ~PageHost() = default;
    // A modal notice with two lines (the second may be empty); returns when the user has closed it.
    virtual void ShowMessage(const std::string& first, const std::string& second) = 0;
    // Move the keyboard focus to the named control ("txtUCInValue", "SSTab1", "Text1(4)").
    virtual void SetFocus(const std::string& control) = 0;
    virtual void Beep() = 0;
};

// A host that ignores everything, for models driven without anyone watching.
class NullHost : public PageHost {
public:
    void ShowMessage(const std::string&, const std::string&) override {}
    void SetFocus(const std::string&) override {}
    void Beep() override {}
};

// A host that keeps the page's first message, for the faces that compute with a page (Python, the C library): a
// message is the page refusing the values it was given.
struct MessageHost : NullHost {
    std::string message;
    void ShowMessage(const std::string& first, const std::string& second) override {
        if (message.empty()) message = first + (second.empty() ? "" : " " + second);
    }
};

}  // namespace zel
