// The compiled core of the zel package: its functions registered under the names the package's Python part calls.
// The kernels live a file each topic (Kernels.h); the Python part (zel/__init__.py) turns any array-like into
// contiguous float64, broadcasts, reshapes and warns.
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <memory>

#include "engine/numeric/ErrorLog.h"
#include "python/Calls.h"
#include "python/Kernels.h"

namespace py = pybind11;
using namespace zelpy;

PYBIND11_MODULE(_zel, m) {
    m.doc() = "The compiled core of the zel package: see zel's own docstrings.";
    ERRLOG::SetSink(std::make_shared<ERRLOG::CallbackSink>(CountTrap));
    m.def("convert", &Convert, py::arg("values"), py::arg("from_unit"), py::arg("to_unit"), py::arg("property"),
          py::arg("exact"), py::arg("digits"), py::arg("text"), py::arg("atm"), py::arg("rounded"));
    m.def("units", &Units, py::arg("property"));
    m.def("shown_disagreements", &ShownDisagreements, py::arg("values"));
    m.def("steam", &SteamStates, py::arg("mode"), py::arg("first"), py::arg("second"), py::arg("temperature_unit"),
          py::arg("pressure_unit"), py::arg("units"), py::arg("atm"));
    m.def("pdrop", &Pdrop, py::arg("id"), py::arg("flow"), py::arg("density"), py::arg("viscosity"),
          py::arg("material"), py::arg("roughness"), py::arg("id_unit"), py::arg("flow_unit"), py::arg("density_unit"),
          py::arg("viscosity_unit"), py::arg("velocity_unit"), py::arg("pdrop_unit"), py::arg("rounded"));
    m.def("if97", &If97, py::arg("pair"), py::arg("first"), py::arg("second"), py::arg("p_unit"), py::arg("T_unit"),
          py::arg("h_unit"), py::arg("s_unit"), py::arg("units"), py::arg("atm"));
    m.def("if97_phases", &If97Phases);
    m.def("line", &LineCall, py::arg("numbers"), py::arg("names"), py::arg("fittings"), py::arg("roughness"),
          py::arg("gas"), py::arg("atm"));
    m.def("pipes", &PipeList, py::arg("schedule"));
    m.def("fittings", &FittingList);
}
