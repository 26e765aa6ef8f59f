// The engine for Python: the flat, typed core of the zel package. Its Python part (zel/__init__.py) turns any
// array-like into contiguous float64, broadcasts, reshapes and warns; here each function runs over flat arrays.
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/if97/If97States.h"
#include "engine/numeric/ErrorLog.h"
#include "engine/pages/PageHost.h"
#include "engine/pressuredrop/PressureDrop.h"
#include "engine/pressuredrop/PressureDropPageModel.h"
#include "engine/steam/SteamPageModel.h"
#include "engine/steam/SteamUnits.h"
#include "engine/numeric/NumberText.h"
#include "engine/units/UConCalcs.h"
#include "engine/units/Vocabulary.h"
#include "python/Calls.h"

namespace py = pybind11;
using namespace zelpy;

namespace {

std::int16_t Quantity(const std::optional<std::string>& property, const std::string& from, const std::string& to,
                      bool& known) {
    known = true;
    if (property) {
        std::string error;
        const std::int16_t q = Vocabulary::RequireQuantity(*property, error);
        if (q < 0) Refuse(error);
        return q;
    }
    if (const Vocabulary::Unit* u = Vocabulary::Find(from)) return u->quantity;
    known = false;
    if (const Vocabulary::Unit* u = Vocabulary::Find(to)) return u->quantity;
    return -1;
}

const Vocabulary::Unit& Unit(const std::string& name, std::int16_t quantity, bool known = true) {
    const Vocabulary::Lookup found = Vocabulary::Require(name, quantity, known);
    if (!found.unit) Refuse(found.error);
    return *found.unit;
}

// The number the Units page shows for a result: its fifteen significant digits, read back (what zel's JSON gives as
// result_value). The slow way, through the text, and a fast one that gives the same double: the fifteen digits found
// exactly with 128-bit integers, then one correctly rounded division of two exact doubles.
double ShownByText(double r) {
    char buf[64];
    const auto end = std::to_chars(buf, buf + sizeof buf, r, std::chars_format::general, 15).ptr;
    double shown = r;
    std::from_chars(buf, end, shown);
    return shown;
}

constexpr std::array<double, 23> kPow10 = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                           1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

double Shown(double r) {
    if (r == 0) return 0.0;  // the page shows "0" for -0 too
    if (!std::isfinite(r)) return r;
    const double ax = std::fabs(r);
    int exp2 = 0;
    const double m = std::frexp(ax, &exp2);  // ax = m 2^exp2, m in [0.5, 1)
    // The decimal exponent, from the binary one (log10(2) = 0.30103): right, or one short.
    const int e = static_cast<int>(std::floor((exp2 - 1) * 0.30102999566398120));
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(m, 53));
    const int shift = 53 - exp2;  // ax = mantissa / 2^shift
    if (shift <= 0 || shift >= 120) return ShownByText(r);
    __extension__ typedef unsigned __int128 u128;  // GCC and Clang: exact 128-bit products
    constexpr std::uint64_t k15 = 1000000000000000ULL, k14 = 100000000000000ULL;
    int k = 14 - e;  // ax 10^k has fifteen digits before the point, or sixteen where e is one short
    u128 scaled = 0, digits = 0;
    for (int attempt = 0; attempt < 2; ++attempt, --k) {
        if (k < 1 || k > 22) return ShownByText(r);
        scaled = static_cast<u128>(mantissa) * static_cast<std::uint64_t>(kPow10[static_cast<std::size_t>(k)]);
        digits = scaled >> shift;
        if (digits < k15) break;
    }
    if (digits >= k15 || digits < k14) return ShownByText(r);
    const u128 rest = scaled & ((u128(1) << shift) - 1), half = u128(1) << (shift - 1);
    if (rest > half || (rest == half && (digits & 1))) ++digits;  // to nearest, ties to even, as the text rounds
    const double shown = static_cast<double>(static_cast<std::uint64_t>(digits)) / kPow10[static_cast<std::size_t>(k)];
    return std::copysign(shown, r);
}

// Each value as the page shows it, in place: a loop of its own, as inside the chunk's lambda it ran a tenth slower.
void ShowAll(double* values, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) values[i] = Shown(values[i]);
}

// convert: the result of each value (NaN where refused), or the texts the Units page shows.
py::tuple Convert(const Array& values, const std::string& from, const std::string& to,
                  const std::optional<std::string>& property, bool exact, int digits, bool text, double atmPa,
                  bool rounded) {
    bool known = true;
    const std::int16_t q = Quantity(property, from, to, known);
    const Vocabulary::Unit& a = Unit(from, q, known);
    const Vocabulary::Unit& b = Unit(to, q);
    if (atmPa <= 0 || !std::isfinite(atmPa)) Refuse("atm must be an absolute pressure above 0 Pa");
    Vocabulary::Options options{exact || digits > 0, atmPa};
    const std::size_t n = Length({{"values", &values}});
    // A pair converted by one factor: as the Units page multiplies, without looking the units up for each value.
    bool linear = !exact && digits <= 0 && !a.gauge && !b.gauge && q != UConCalcs::kTemperature &&
                  (a.catalogueUnit >= 0 || a.base >= 0) && (b.catalogueUnit >= 0 || b.base >= 0);
    traps = {};
    const double factor = linear ? UConCalcs::UnitsConvFac(q, a.catalogueUnit >= 0 ? a.catalogueUnit : a.base,
                                                           b.catalogueUnit >= 0 ? b.catalogueUnit : b.base)
                                 : 0;
    linear = linear && traps.count == 0;  // a factor the engine could not give: each value the engine's own way
    Refusals refused;
    py::array_t<double> result(static_cast<py::ssize_t>(n));
    double* out = result.mutable_data();
    MapAhead(out, n);
    const double* v = values.data();
    std::vector<std::string> texts(text ? n : 0);
    const bool round = rounded && !options.exact;
    Chunked(n, 65536, [&](std::size_t from, std::size_t to) {
        if (linear) {
            // One factor for every value: a loop the compiler vectorises, then the values it could not convert.
            const double m1 = a.multiple, m2 = b.multiple;
            double poisoned = 0;  // NaN once any result is infinite or NaN (x * 0), without a branch in the loop
            if (m1 == 1 && m2 == 1) {
                for (std::size_t i = from; i < to; ++i) {
                    out[i] = v[i] * factor;  // as the page multiplies: the same double
                    poisoned += out[i] * 0;
                }
            } else {
                for (std::size_t i = from; i < to; ++i) {
                    out[i] = v[i] * m1 * factor / m2;  // zel convert's order: the same double
                    poisoned += out[i] * 0;
                }
            }
            if (std::isnan(poisoned))
                for (std::size_t i = from; i < to; ++i)
                    if (!std::isfinite(out[i])) {
                        refused.Add(std::isfinite(v[i]) ? "a result out of range" : "a value that is not a number");
                        out[i] = kNaN;
                    }
        } else {
            for (std::size_t i = from; i < to; ++i) {
                double r = kNaN;
                const std::size_t trapped = traps.count;
                if (!std::isfinite(v[i])) {
                    refused.Add("a value that is not a number");
                } else {
                    const Vocabulary::Result c = Vocabulary::Convert(v[i], a, b, options);
                    // An error the engine trapped (an overflow): the empty result it gave is no answer.
                    if (!c.error.empty()) refused.Add(c.error);
                    else if (c.trapped || traps.count != trapped) refused.Add(traps.first);
                    else r = c.value;
                    if (!std::isnan(r) && !std::isfinite(r)) {
                        refused.Add("a result out of range");
                        r = kNaN;
                    }
                }
                out[i] = r;
            }
        }
        if (digits > 0)  // digits: as zel prints them, read back
            for (std::size_t i = from; i < to; ++i)
                if (std::isfinite(out[i])) out[i] = std::strtod(Vocabulary::ExactText(out[i], digits).c_str(), nullptr);
        if (text)
            for (std::size_t i = from; i < to; ++i)
                texts[i] = std::isnan(out[i])  ? ""
                           : options.exact     ? Vocabulary::ExactText(out[i], digits)
                                               : zel::GeneralText(out[i]);
        else if (round)
            ShowAll(out + from, to - from);
    });
    if (text) return py::make_tuple(texts, refused.count, refused.first);
    return py::make_tuple(result, refused.count, refused.first);
}

std::vector<std::string> Units(const std::optional<std::string>& property) {
    std::vector<std::string> names;
    if (!property) {
        for (std::int16_t q = 0; q < Vocabulary::kQuantityCount; ++q) names.push_back(Vocabulary::QuantityName(q));
        return names;
    }
    std::string error;
    const std::int16_t q = Vocabulary::RequireQuantity(*property, error);
    if (q < 0) Refuse(error);
    for (std::int16_t u = 0; q < UConCalcs::kPropertyCount && u < UConCalcs::UnitCount(q); ++u)
        names.push_back(UConCalcs::UnitsName(q, u));
    for (const Vocabulary::Unit* u : Vocabulary::Added(q)) names.push_back(u->name());
    return names;
}

// if97: the standard's states from a pair, over two flat arrays of the same length, in the units asked for.
py::tuple If97(const std::string& pair, const Array& first, const Array& second, const std::string& pUnit,
               const std::string& tUnit, const std::string& hUnit, const std::string& sUnit) {
    struct Scale {
        const Vocabulary::Unit* unit;
        const Vocabulary::Unit* si;
        // Vocabulary::Convert's exact arithmetic, inline (no gauge units here): the same doubles zel if97 prints.
        static double Linear(double v, const Vocabulary::Unit& a, const Vocabulary::Unit& b) {
            const long double x = v * a.si + a.offset;
            return static_cast<double>((x - b.offset) / b.si);
        }
        // In the SI unit itself, the value as it is: the same double the arithmetic gives back, for nothing.
        double In(double v) const { return unit == si ? v : Linear(v, *unit, *si); }
        double Out(double v) const { return unit == si ? v : Linear(v, *si, *unit); }
    };
    auto scale = [](const std::string& name, std::int16_t q, const char* si, const char* what) {
        const Vocabulary::Unit& u = Unit(name, q);
        if (u.gauge) Refuse(std::string(what) + ": a gauge pressure needs an atmosphere; give an absolute unit");
        return Scale{&u, Vocabulary::Find(si, q)};
    };
    const Scale P = scale(pUnit, Vocabulary::kPressure, "MPa", "p_unit"), T = scale(tUnit, 6, "K", "T_unit");
    const Scale H = scale(hUnit, 12, "kJ/kg", "h_unit"), S = scale(sUnit, 13, "kJ/kg-K", "s_unit");
    using Solver = IF97::Point (*)(double, double);
    struct Kind {
        const char* name;
        Solver solve;
        const Scale *a, *b;
    };
    const Kind kinds[] = {{"pT", IF97::FromPT, &P, &T}, {"ph", IF97::FromPH, &P, &H}, {"ps", IF97::FromPS, &P, &S},
                          {"hs", IF97::FromHS, &H, &S}, {"px", IF97::FromPX, &P, nullptr},
                          {"Tx", IF97::FromTX, &T, nullptr}};
    const Kind* kind = nullptr;
    for (const Kind& k : kinds)
        if (pair == k.name) kind = &k;
    if (!kind)
        Refuse("give two of p, T, h, s and x, as one of the pairs (p, T), (p, h), (p, s), (h, s), (p, x) or (T, x)");
    const std::size_t n = Length({{"first", &first}, {"second", &second}});
    const double *a = first.data(), *b = second.data();
    const char* keys[] = {"T", "p", "h", "s", "u", "v", "rho", "cp", "cv", "w", "mu", "k", "x", "region"};
    Columns columns(keys, n);
    Refusals refused;
    traps = {};
    Chunked(n, 32768, [&](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i) {
            const double x = a[i], y = b[i];
            const std::size_t trapped = traps.count;
            const IF97::Point pt = kind->solve(kind->a->In(x), kind->b ? kind->b->In(y) : y);
            if (!pt.ok() || traps.count != trapped) {
                refused.Add(pt.ok() ? traps.first : pt.error);
                columns.Missing(i);
                continue;
            }
            const IF97::State& s = pt.state;
            double row[] = {T.Out(s.T), P.Out(s.p), H.Out(s.h), S.Out(s.s), H.Out(pt.u), s.v, s.rho, S.Out(s.cp),
                            S.Out(s.cv), s.w, s.mu, s.k, pt.x >= 0 ? pt.x : kNaN, static_cast<double>(s.region)};
            // The given values as given, as zel if97 shows them: converted there and back they could differ in the last
            // digit.
            auto column = [](char name) {
                return name == 'T' ? 0 : name == 'p' ? 1 : name == 'h' ? 2 : name == 's' ? 3 : 12;
            };
            row[column(pair[0])] = x;
            if (column(pair[1]) != 12 || pt.x >= 0) row[column(pair[1])] = y;
            for (std::size_t c = 0; c < std::size(keys); ++c) columns[c][i] = row[c];
        }
    });
    return py::make_tuple(columns.Dict(), refused.count, refused.first);
}

// A page model's host that keeps the page's messages: a message is the page refusing the values it was given.
struct MessageHost : zel::PageHost {
    std::string message;
    void ShowMessage(const std::string& first, const std::string& second) override {
        if (message.empty()) message = first + (second.empty() ? "" : " " + second);
    }
    void SetFocus(const std::string&) override {}
    void Beep() override {}
};

template <class Items>
int PageUnit(const char* what, const Items& items, const std::vector<const char*>& vocabulary, const std::string& name,
             std::vector<std::string> shortNames = {}) {
    std::string error;
    const int i = Vocabulary::PageItem({what, {items.begin(), items.end()}, vocabulary, std::move(shortNames)}, name,
                                       true, error);
    if (i < 0) Refuse(error);
    return i;
}

// The number a page shows, or NaN for its texts ("T > Tsat") and blanks.
double Number(const std::string& text) { return zel::ParseNumber(text).value_or(kNaN); }

std::string Text(double v) { return Vocabulary::ExactText(v); }

// steam: the Steam page's calculation for each value (or pair), its sentence's number and its ten values.
py::tuple SteamStates(const std::string& mode, const Array& first, const Array& second, const std::string& tempUnit,
                const std::string& prUnit, const std::string& system, const std::optional<double>& atm) {
    const std::array<std::string, 3> modes{"pressure", "temperature", "superheated"};
    const auto at = std::find(modes.begin(), modes.end(), mode);
    if (at == modes.end())
        Refuse("unknown steam calculation '" + mode + "'; accepted: pressure, temperature, superheated");
    const int option = static_cast<int>(at - modes.begin());
    const int tu = PageUnit("temperature unit", Steam::kTempUnitNames, Steam::kTempUnitVocabulary, tempUnit,
                            {"F", "C", "R", "K"});
    const int pu = PageUnit("pressure unit", Steam::kPrUnitNames, Steam::kPrUnitVocabulary, prUnit);
    const std::array<std::string, 3> systems{"english", "si", "metric"};
    const auto sys = std::find(systems.begin(), systems.end(), system);
    if (sys == systems.end()) Refuse("unknown unit system '" + system + "'; accepted: english, si, metric");
    if (atm && !Steam::IsGauge(pu))
        Refuse("--atm applies to gauge pressure units only (psig, atm g, Bars g, kPa g, kg/cm2 g)");
    const std::size_t n = Length({{"first", &first}, {"second", &second}});
    const double *a = first.data(), *b = second.data();
    traps = {};  // from here: a trap while the page is set up leaves no answer for any value
    MessageHost host;
    SteamPageModel page(host, '.');
    page.SetFormLoading(true);
    page.Startup();
    page.SetFormLoading(false);
    page.SelectOption(option);
    page.SelectUnit(0, tu);
    page.SelectUnit(1, pu);
    page.SelectUnitSystem(static_cast<int>(sys - systems.begin()));
    const std::size_t setUp = traps.count;
    const char* keys[] = {"saturation", "h_liquid", "h_vapor",  "rho_liquid", "rho_vapor", "cp_liquid",
                          "cp_vapor",   "mu_liquid", "mu_vapor", "k_liquid",   "k_vapor"};
    Columns columns(keys, n);
    Refusals refused;
    Chunked(n, 1024, [&](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i) {
            host.message.clear();
            const std::size_t trapped = setUp ? 0 : traps.count;
            if (atm) page.TypeAtmPr(Text(*atm));
            page.TypeIn(0, Text(a[i]));
            if (option == 2) page.TypeIn(1, Text(b[i]));
            page.PressCalculate(false);
            if (!host.message.empty() || traps.count != trapped) {
                refused.Add(host.message.empty() ? traps.first : host.message);
                columns.Missing(i);
                continue;
            }
            const std::string& sentence = page.lblOut(0).caption;  // "... = 212.00 ..." : its first number
            const auto eq = sentence.find("= ");
            columns[0][i] = eq == std::string::npos ? kNaN : zel::LeadingNumber(sentence.substr(eq + 2), '.');
            for (int cell = 0; cell < 10; ++cell)
                columns[static_cast<std::size_t>(cell) + 1][i] = Number(page.cell(cell));
        }
    });
    return py::make_tuple(columns.Dict(), refused.count, refused.first);
}

// pdrop: the Pressure Drop page's pass for each set of values; roughness in feet for a "User Defined" material.
py::tuple Pdrop(const Array& id, const Array& flow, const Array& density, const Array& viscosity,
                const std::optional<std::string>& material, const std::optional<double>& roughness,
                const std::string& idUnit, const std::string& flowUnit, const std::string& densityUnit,
                const std::string& viscosityUnit, const std::string& velocityUnit, const std::string& pdropUnit) {
    using namespace PressureDrop;
    using List = PressureDropPageModel::List;
    using Box = PressureDropPageModel::Box;
    const int m = material ? PageUnit("material", kMaterials, {}, *material) : roughness ? kUserDefined : 0;
    if (m == kUserDefined && !roughness) Refuse("--material \"User Defined\" needs --roughness (in feet)");
    if (m != kUserDefined && roughness)
        Refuse("--roughness goes with no --material or with --material \"User Defined\"");
    if (roughness && !(*roughness >= 0)) Refuse("--roughness must not be below 0");
    const std::size_t n = Length({{"id", &id}, {"flow", &flow}, {"density", &density}, {"viscosity", &viscosity}});
    const double* const values[] = {id.data(), flow.data(), density.data(), viscosity.data()};
    traps = {};  // from here: a trap while the page is set up leaves no answer for any set of values
    MessageHost host;
    PressureDropPageModel page(host, '.');
    page.Startup();
    page.Select(List::PipeId, PageUnit("--id-unit", kPipeIdUnits, kPipeIdVocabulary, idUnit));
    page.Select(List::Flow, PageUnit("--flow-unit", kFlowUnits, kFlowVocabulary, flowUnit));
    page.Select(List::Density, PageUnit("--density-unit", kDensityUnits, kDensityVocabulary, densityUnit));
    page.Select(List::Viscosity, PageUnit("--viscosity-unit", kViscosityUnits, kViscosityVocabulary, viscosityUnit));
    page.Select(List::Velocity, PageUnit("--velocity-unit", kVelocityUnits, kVelocityVocabulary, velocityUnit));
    page.Select(List::PressureDrop, PageUnit("--pdrop-unit", kPressureDropUnits, {}, pdropUnit));
    page.Select(List::Material, m);
    if (m == kUserDefined) page.Type(Box::Roughness, Text(*roughness));
    const std::size_t setUp = traps.count;
    const char* keys[] = {"velocity", "pressure_drop", "reynolds", "friction_factor"};
    Columns columns(keys, n);
    Refusals refused;
    Chunked(n, 2048, [&](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i) {
            const char* names[] = {"--id", "--flow", "--density", "--viscosity"};
            std::string bad;
            for (std::size_t j = 0; j < 4 && bad.empty(); ++j)
                if (!(values[j][i] > 0)) bad = std::string(names[j]) + " must be above 0";
            if (!bad.empty()) {
                refused.Add(bad);
                columns.Missing(i);
                continue;
            }
            host.message.clear();
            const std::size_t trapped = setUp ? 0 : traps.count;
            // The diameter first: typed later, the pass would ask for it.
            const Box boxes[] = {Box::PipeId, Box::Flow, Box::Density, Box::Viscosity};
            for (std::size_t j = 0; j < 4; ++j) page.Type(boxes[j], Text(values[j][i]));
            if (!host.message.empty() || traps.count != trapped) {
                refused.Add(host.message.empty() ? traps.first : host.message);
                columns.Missing(i);
                continue;
            }
            const double row[] = {Number(page.lblVelocityVal()), Number(page.lblPressDropValue()),
                                  Number(page.lblReNoVal()), Number(page.lblFricFacVal())};
            for (std::size_t c = 0; c < std::size(keys); ++c) columns[c][i] = row[c];
        }
    });
    return py::make_tuple(columns.Dict(), refused.count, refused.first);
}

double PressurePa(const std::string& text) {
    const auto pa = Vocabulary::PressureInPascals(text);
    if (!pa || *pa <= 0)
        Refuse("atm takes an absolute pressure with its unit, such as \"14.2 psia\" or 0.97atm; got '" +
                              text + "'");
    return *pa;
}

}  // namespace

// For the tests: the fast way against the text over many doubles; the number that differ (0).
std::size_t ShownDisagreements(const Array& values) {
    std::size_t differ = 0;
    const double* v = values.data();
    for (py::ssize_t i = 0; i < values.shape(0); ++i)
        if (std::isfinite(v[i]) && v[i] != 0 && Shown(v[i]) != ShownByText(v[i])) ++differ;
    return differ;
}

PYBIND11_MODULE(_zel, m) {
    m.doc() = "The compiled core of the zel package: see zel's own docstrings.";
    ERRLOG::SetSink(std::make_shared<ERRLOG::CallbackSink>(CountTrap));
    m.def("convert", &Convert, py::arg("values"), py::arg("from_unit"), py::arg("to_unit"), py::arg("property"),
          py::arg("exact"), py::arg("digits"), py::arg("text"), py::arg("atm_pa"), py::arg("rounded"));
    m.def("units", &Units, py::arg("property"));
    m.def("pressure_pa", &PressurePa, py::arg("text"));
    m.def("shown_disagreements", &ShownDisagreements, py::arg("values"));
    m.def("steam", &SteamStates, py::arg("mode"), py::arg("first"), py::arg("second"), py::arg("temperature_unit"),
          py::arg("pressure_unit"), py::arg("units"), py::arg("atm"));
    m.def("pdrop", &Pdrop, py::arg("id"), py::arg("flow"), py::arg("density"), py::arg("viscosity"),
          py::arg("material"), py::arg("roughness"), py::arg("id_unit"), py::arg("flow_unit"), py::arg("density_unit"),
          py::arg("viscosity_unit"), py::arg("velocity_unit"), py::arg("pdrop_unit"));
    m.def("if97", &If97, py::arg("pair"), py::arg("first"), py::arg("second"), py::arg("p_unit"), py::arg("T_unit"),
          py::arg("h_unit"), py::arg("s_unit"));
}
