#pragma once
// The compiled module's functions, a file each topic: each takes flat arrays and names already checked by the
// package's Python part, and returns arrays (with how many elements were refused and the first one's reason).
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>  // the kernels' names and texts, and their optional arguments

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "python/Calls.h"

namespace zelpy {

// Convert.cpp: the Units page's conversion and the vocabulary.
py::tuple Convert(const Array& values, const std::string& from, const std::string& to,
                  const std::optional<std::string>& property, bool exact, int digits, bool text,
                  const std::optional<Entry>& atm, bool rounded);
std::vector<std::string> Units(const std::optional<std::string>& property);
// For the tests: the shown values found fast against those found through the text; how many differ (0).
std::size_t ShownDisagreements(const Array& values);

// Steam.cpp: the Steam page's calculation.
py::tuple SteamStates(const std::string& mode, const Array& first, const std::optional<Array>& second,
                      const std::string& tempUnit, const std::string& prUnit, const std::string& system,
                      const std::optional<Entry>& atm);

// Pdrop.cpp: the Pressure Drop page's pass.
py::tuple Pdrop(const Array& id, const Array& flow, const Array& density, const Array& viscosity,
                const std::optional<std::string>& material, const std::optional<double>& roughness,
                const std::string& idUnit, const std::string& flowUnit, const std::string& densityUnit,
                const std::string& viscosityUnit, const std::string& velocityUnit, const std::string& pdropUnit,
                bool rounded);

// If97.cpp: the standard's states.
// A unit or a word given, or none (None): the default of its quantity.
using OptionalName = std::optional<std::string>;
py::tuple If97(const std::string& pairName, const Array& first, const Array& second, const OptionalName& pUnit,
               const OptionalName& tUnit, const OptionalName& hUnit, const OptionalName& sUnit,
               const OptionalName& system, const std::optional<Entry>& atm);
// The phases' names, by the number the states' "phase" column gives.
std::vector<std::string> If97Phases();

// Line.cpp: a whole line over arrays of its numbers (keyed by argument), and the tables it reads.
py::tuple LineCall(const py::dict& numbers, const py::dict& names, const std::vector<std::string>& fittings,
                   const std::optional<double>& roughness, bool gas, const std::optional<Entry>& atm);
std::vector<py::dict> PipeList(const std::optional<std::string>& schedule);
std::vector<py::dict> FittingList();

}  // namespace zelpy
