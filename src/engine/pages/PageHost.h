#pragma once
// How a page model talks back to whatever shows it: the desktop view, the command line or a test.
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

}  // namespace zel
