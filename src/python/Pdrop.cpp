// pdrop: the Pressure Drop page's pass for each set of values, with the material, roughness and units zel pdrop
// takes; roughness in feet for a "User Defined" material.
#include <optional>
#include <string>

#include "engine/pressuredrop/PressureDrop.h"
#include "engine/pressuredrop/PressureDropInputs.h"
#include "engine/pressuredrop/PressureDropPageModel.h"
#include "python/Kernels.h"
#include "python/PageCalls.h"
#include "python/Words.h"

namespace zelpy {

// One page model is set up for the whole call: units, material and roughness are chosen once, then
// each set's four values are typed into the boxes and the results are read back as four columns,
// NaN where a set is refused.
py::tuple Pdrop(const Array& id, const Array& flow, const Array& density, const Array& viscosity,
                const std::optional<std::string>& material, const std::optional<double>& roughness,
                const std::string& idUnit, const std::string& flowUnit, const std::string& densityUnit,
                const std::string& viscosityUnit, const std::string& velocityUnit, const std::string& pdropUnit,
                bool rounded) {
    using namespace PressureDrop;
    using List = PressureDropPageModel::List;
    using Box = PressureDropPageModel::Box;
    // The material is resolved before any array is read, so a bad material or roughness refuses
    // the call.
    const int m = Chosen(MaterialFrom(material, roughness));
    const std::size_t n = Length({{"id", &id}, {"flow", &flow}, {"density", &density}, {"viscosity", &viscosity}});
    // Same order as the boxes typed below: diameter, flow, density, viscosity.
    const double* const values[] = {id.data(), flow.data(), density.data(), viscosity.data()};
    traps = {};  // from here: a trap while the page is set up leaves no answer for any set of values
    // The page reports a refusal through this host's message, which is cleared before each set.
    MessageHost host;
    PressureDropPageModel page(host, '.');
    page.Startup();
    for (const auto& [list, name] : {std::pair{List::PipeId, &idUnit},
                                     {List::Flow, &flowUnit},
                                     {List::Density, &densityUnit},
                                     {List::Viscosity, &viscosityUnit},
                                     {List::Velocity, &velocityUnit},
                                     {List::PressureDrop, &pdropUnit}})
        page.Select(list, Chosen(UnitFromWord(list, *name, ArgumentSpelling())));
    page.Select(List::Material, m);
    // Roughness is typed only for the user-defined material.
    if (m == kUserDefined) page.Type(Box::Roughness, Typed(*roughness));
    // The number of traps raised while the page was set up.
    const std::size_t setUp = traps.count;
    const char* keys[] = {"velocity", "pressure_drop", "reynolds", "friction_factor"};
    Columns columns(keys, n);
    Refusals refused;
    Chunked(n, 2048, [&](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i) {
            // A set the inputs' rule refuses is never typed into the page.
            if (const zel::Refusal r = FlowInputsRefusal(values[0][i], values[1][i], values[2][i], values[3][i])) {
                refused.Add(Words(r));
                columns.Missing(i);
                continue;
            }
            host.message.clear();
            // If setup trapped, the baseline is 0, so traps.count can never equal it: e.g. with
            // setUp 1 every set is refused with the first trap's reason.
            const std::size_t trapped = setUp ? 0 : traps.count;
            // The diameter first: typed later, the pass would ask for it.
            const Box boxes[] = {Box::PipeId, Box::Flow, Box::Density, Box::Viscosity};
            for (std::size_t j = 0; j < 4; ++j) page.Type(boxes[j], Typed(values[j][i]));
            if (!host.message.empty() || traps.count != trapped) {
                refused.Add(host.message.empty() ? traps.first : host.message);
                columns.Missing(i);
                continue;
            }
            const PressureDropPageModel::Figures& f = page.figures();
            // Rounded reads the labels' text back, NaN where a label holds words; otherwise the
            // page's unrounded figures are used.
            const double row[] = {rounded ? Shown(page.lblVelocityVal()) : f.velocity,
                                  rounded ? Shown(page.lblPressDropValue()) : f.pressureDrop,
                                  rounded ? Shown(page.lblReNoVal()) : f.reynolds,
                                  rounded ? Shown(page.lblFricFacVal()) : f.friction};
            for (std::size_t c = 0; c < std::size(keys); ++c) columns[c][i] = row[c];
        }
    });
    return py::make_tuple(columns.Dict(), refused.count, refused.first);
}

}  // namespace zelpy
