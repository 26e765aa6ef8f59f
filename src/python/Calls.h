#pragma once
// How each function of the compiled module runs a call: its arrays' common length, its refusals and the engine's
// trapped errors (one warning a call), the arrays it returns, and its loop in chunks without the GIL.
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/numeric/NameText.h"

namespace zelpy {
namespace py = pybind11;

inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
using Array = py::array_t<double, py::array::c_style | py::array::forcecast>;
// What zel takes as a text and Python also as a number (atm): PageCalls.h types the number as a text.
using Entry = std::variant<std::string, double>;

// Refused elements: how many, and the first one's reason (the call warns once).
struct Refusals {
    std::size_t count = 0;
    std::string first;
    void Add(const std::string& why) {
        if (count++ == 0) first = why;
    }
};

// A message with what was typed in it, shown as zel shows it: control characters (C0, DEL, C1, the line separators
// and the bidirectional overrides) escaped, so that a NUL typed in a name neither ends the message (Python takes it
// as a C string) nor hides in it. Names come from Python as UTF-8.
inline std::string Printable(std::string_view text) {
    constexpr const char* kHex = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto at = [&](std::size_t k) {
            return i + k < text.size() ? static_cast<unsigned char>(text[i + k]) : 0u;
        };
        unsigned code = 0;
        std::size_t length = 0;
        if (at(0) < 0x20 || at(0) == 0x7f) {
            code = at(0), length = 1;
        } else if (at(0) == 0xc2 && at(1) >= 0x80 && at(1) <= 0x9f) {  // U+0080 to U+009F
            code = at(1), length = 2;
        } else if (at(0) == 0xe2 && ((at(1) == 0x80 && at(2) >= 0xa8 && at(2) <= 0xae) ||    // U+2028 to U+202E
                                     (at(1) == 0x81 && at(2) >= 0xa6 && at(2) <= 0xa9))) {  // U+2066 to U+2069
            code = 0x2000 | ((at(1) & 0x3fu) << 6) | (at(2) & 0x3fu), length = 3;
        }
        if (length == 0) {
            out += text[i];
            continue;
        }
        i += length - 1;
        if (code == '\n' || code == '\t' || code == '\r') {
            out += code == '\n' ? "\\n" : code == '\t' ? "\\t" : "\\r";
        } else {
            out += code < 0x80 ? "\\x" : "\\u";
            for (int shift = code < 0x80 ? 4 : 12; shift >= 0; shift -= 4) out += kHex[(code >> shift) & 15];
        }
    }
    return out;
}

// A bad argument: ValueError with zel's message.
[[noreturn]] inline void Refuse(const std::string& message) { throw py::value_error(Printable(message)); }

// The engine's trapped errors on this thread. The error log's sink counts them, as zel's does, and keeps the first
// one's place for the warning; each thread its own, as the loops run without the GIL.
struct Traps {
    std::size_t count = 0;
    std::string first = "the engine trapped an error";
};
inline thread_local Traps traps;

inline void CountTrap(std::int16_t number, const std::string& where) {
    if (traps.count++ == 0)
        traps.first = "the engine trapped error " + std::to_string(number) + " in " + std::string(zel::Trim(where));
}

// Runs body(from, to) over [0, n), `chunk` elements at a time (some 10 ms of work), without the GIL: other Python
// threads (a threaded dask scheduler, a progress ticker) run meanwhile, as the engine keeps no shared mutable
// state. Between chunks, with the GIL, it looks for signals, so Ctrl+C ends a long call within a chunk. A call of
// less than a sixteenth of a chunk keeps the GIL: waiting to take it back could cost more than the work.
template <class Body>
void Chunked(std::size_t n, std::size_t chunk, Body&& body) {
    if (n * 16 < chunk) {
        body(std::size_t{0}, n);
        return;
    }
    for (std::size_t from = 0; from < n; from += chunk) {
        {
            py::gil_scoped_release release;
            body(from, std::min(n, from + chunk));
        }
        if (PyErr_CheckSignals() != 0) throw py::error_already_set();
    }
}

// The length that the arrays of one call share: each is read up to it, so a shorter one is refused, not read past
// its end.
inline std::size_t Length(std::initializer_list<std::pair<const char*, const Array*>> arrays) {
    const auto& [firstName, first] = *arrays.begin();
    for (const auto& [name, array] : arrays) {
        if (array->ndim() != 1) Refuse(std::string(name) + " must be a flat array (one dimension)");
        if (array->size() != first->size())
            Refuse(std::string(firstName) + " and " + name + " must be arrays of one length; got " +
                   std::to_string(first->size()) + " and " + std::to_string(array->size()) + " values");
    }
    return static_cast<std::size_t>(first->size());
}

// A large new array's pages, given by the kernel in one request instead of a fault each as they are first written
// (dear on virtual machines); nothing where the kernel does not know the request (before Linux 5.14).
inline void MapAhead(double* data, std::size_t n) {
#ifdef MADV_POPULATE_WRITE
    constexpr std::uintptr_t kPage = 4096;
    const auto from = (reinterpret_cast<std::uintptr_t>(data) + kPage - 1) & ~(kPage - 1);
    const auto to = reinterpret_cast<std::uintptr_t>(data + n) & ~(kPage - 1);
    if (to > from + 16 * kPage) madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE);
#else
    (void)data, (void)n;
#endif
}

// The arrays a function returns, one a key, written in place and handed to Python without a copy.
class Columns {
public:
    template <std::size_t N>
    Columns(const char* const (&keys)[N], std::size_t n) : Columns(std::vector<const char*>(keys, keys + N), n) {}
    Columns(std::vector<const char*> keys, std::size_t n) : keys_(std::move(keys)) {
        for (std::size_t c = 0; c < keys_.size(); ++c) {
            arrays_.emplace_back(static_cast<py::ssize_t>(n));
            data_.push_back(arrays_.back().mutable_data());
            MapAhead(data_.back(), n);
        }
    }
    double* operator[](std::size_t c) { return data_[c]; }
    // Every row is written once: by its values, or as missing (NaN in every column) where it was refused.
    void Missing(std::size_t i) {
        for (double* column : data_) column[i] = kNaN;
    }
    py::dict Dict() const {
        py::dict out;
        for (std::size_t c = 0; c < keys_.size(); ++c) out[keys_[c]] = arrays_[c];
        return out;
    }

private:
    std::vector<const char*> keys_;
    std::vector<py::array_t<double>> arrays_;
    std::vector<double*> data_;
};

}  // namespace zelpy
