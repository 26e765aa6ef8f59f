#pragma once
// Every line zel writes on stderr, and the wording of its "unknown name" errors, in one place.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/numeric/RuntimeError.h"

namespace zelcli {

// Bad usage or bad input: reported as one "zel: ..." line on stderr, exit status 2. The text is kept whole
// (a NUL byte from the input included), never as a C string.
struct UsageError : std::exception, zel::HostInterrupt {
    explicit UsageError(std::string text) : message(std::move(text)) {}
    const char* what() const noexcept override { return message.c_str(); }
    std::string message;
};

// Input shown safely on a terminal: control characters (C0, DEL, C1, the bidirectional overrides) escaped as
// \n, \t, \xNN or \uNNNN, and bytes that are not UTF-8 as \xNN. The result is valid UTF-8.
std::string Printable(std::string_view text);

// The one writer of zel's stderr lines: "zel: " + the text made printable + a line end.
void Say(std::string_view text);

// "; did you mean 'X'?" for a near miss among `names`, else "" (the engine's Nearest and DidYouMean).
std::string Suggestion(const std::vector<std::string>& names, const std::string& wanted);

// An unknown name: `sentence` (which quotes the name), the suggestion, then `tail` (usually the accepted names).
UsageError UnknownName(const std::string& sentence, const std::string& name, const std::vector<std::string>& names,
                       const std::string& tail = "");

std::string Join(const std::vector<std::string>& items, const std::string& sep = ", ");

}  // namespace zelcli
