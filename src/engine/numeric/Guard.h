#pragma once
// The error trap every procedure uses: run the body; on a run-time error write one log line with the
// procedure's fixed text and return the empty result instead.
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/numeric/ErrorLog.h"
#include "engine/numeric/RuntimeError.h"

namespace zel {

// The log text is a fixed text, or a function that makes it when there is an error to log (a text put together
// on every call would cost more than many a body).
template <class Text>
std::string LogText(const Text& text) {
    if constexpr (std::is_invocable_v<const Text&>)
        return std::string(text());
    else
        return std::string(std::string_view(text));
}

template <class Text, class Body, class R = std::invoke_result_t<Body>>
R Guard(const Text& logText, Body&& body, R empty = R{}) {
    try {
        return body();
    } catch (const HostInterrupt&) {
        throw;
    } catch (const RuntimeError& e) {
        ERRLOG::LogError(e.number(), LogText(logText));
        return empty;
    } catch (const std::out_of_range&) {  // a checked container access: a subscript out of range
        ERRLOG::LogError(Err::SubscriptRange, LogText(logText));
        return empty;
    } catch (const std::bad_alloc&) {  // out of memory, on a huge input: the program goes on
        ERRLOG::LogError(Err::OutOfMemory, LogText(logText));
        return empty;
    } catch (const std::exception&) {  // any other failure of the standard library (std::length_error ...)
        ERRLOG::LogError(Err::InvalidCall, LogText(logText));
        return empty;
    }
}

// For procedures without a result: true when the body ran to its end.
template <class Text, class Body>
bool GuardVoid(const Text& logText, Body&& body) {
    return Guard(
        logText,
        [&] {
            body();
            return true;
        },
        false);
}

}  // namespace zel
