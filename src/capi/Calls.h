#pragma once
// How each function of the C library runs a call: its answer or a status and zel's reason in the caller's buffer,
// and nothing thrown past the library's edge. The reasons name the C parameters (flow_unit), as Python names its
// arguments.
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>

#include "capi/zel.h"
#include "engine/numeric/ErrorLog.h"
#include "engine/pages/Refusal.h"

namespace zelc {

inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Why a call has no answer, with its status: thrown inside the library only.
struct Failure {
    int status;
    std::string message;
};
[[noreturn]] inline void Refuse(std::string message) { throw Failure{ZEL_REFUSED, std::move(message)}; }
[[noreturn]] void Refuse(const zel::Refusal& refusal);
// The index the engine chose from a word, or that refusal.
int Chosen(const zel::Choice& choice);
const zel::Spelling& ParameterSpelling();

// A name given, or `fallback` for NULL.
inline std::string Name(const char* text, const char* fallback) { return text ? text : fallback; }
// An output the caller must give.
template <class T>
T& Out(T* pointer, const char* name) {
    if (!pointer) Refuse(std::string(name) + " is a null pointer");
    return *pointer;
}

// The engine's trapped errors on this thread while `body` runs: a trap leaves the engine's empty result, no answer.
class TrapWatch {
public:
    TrapWatch() : before_(ERRLOG::Count()) {}
    bool Trapped() const { return ERRLOG::Count() != before_; }
    // ZEL_TRAPPED with where and which error, when the engine trapped one since the watch began.
    void Check() const;

private:
    unsigned long before_;
};

// `message` of `size` bytes: `text` cut at a whole UTF-8 character where it does not fit, always ended by a NUL.
void Write(const std::string& text, char* message, std::size_t size);

// Runs body(): ZEL_OK and an empty message, or the failure's status and reason. Nothing escapes.
template <class Body>
int Run(char* message, std::size_t size, Body&& body) noexcept {
    try {
        body();
        Write("", message, size);
        return ZEL_OK;
    } catch (const Failure& f) {
        Write(f.message, message, size);
        return f.status;
    } catch (const std::bad_alloc&) {
        Write("out of memory", message, size);
    } catch (const std::exception& e) {
        Write(e.what(), message, size);
    } catch (...) {
        Write("the library failed", message, size);
    }
    return ZEL_FAILED;
}

}  // namespace zelc
