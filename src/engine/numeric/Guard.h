#pragma once
// The error trap every procedure uses: run the body; on a run-time error write one log line with the
// procedure's fixed text and return the empty result instead.
#include <new>
#include <stdexcept>
#include <string_view>
#include <type_traits>

#include "engine/numeric/ErrorLog.h"
#include "engine/numeric/RuntimeError.h"

namespace zel {

template <class Body, class R = std::invoke_result_t<Body>>
R Guard(std::string_view logText, Body&& body, R empty = R{}) {
    try {
        return body();
    } catch (const HostInterrupt&) {
        throw;
    } catch (const RuntimeError& e) {
        ERRLOG::LogError(e.number(), std::string(logText));
        return empty;
    } catch (const std::out_of_range&) {  // a checked container access: a subscript out of range
        ERRLOG::LogError(Err::SubscriptRange, std::string(logText));
        return empty;
    } catch (const std::bad_alloc&) {  // out of memory, on a huge input: the program goes on
        ERRLOG::LogError(Err::OutOfMemory, std::string(logText));
        return empty;
    } catch (const std::exception&) {  // any other failure of the standard library (std::length_error ...)
        ERRLOG::LogError(Err::InvalidCall, std::string(logText));
        return empty;
    }
}

// For procedures without a result: true when the body ran to its end.
template <class Body>
bool GuardVoid(std::string_view logText, Body&& body) {
    return Guard(
        logText,
        [&] {
            body();
            return true;
        },
        false);
}

}  // namespace zel
