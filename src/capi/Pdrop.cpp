// zel_pdrop: the Pressure Drop page's pass, its lists chosen by the names zel pdrop takes.
#include <optional>
#include <string>
#include <utility>

#include "capi/Calls.h"
#include "capi/PageHost.h"
#include "engine/pressuredrop/PressureDrop.h"
#include "engine/pressuredrop/PressureDropInputs.h"
#include "engine/pressuredrop/PressureDropPageModel.h"

extern "C" int zel_pdrop(double id, double flow, double density, double viscosity, const char* material,
                         const double* roughness, const char* id_unit, const char* flow_unit, const char* density_unit,
                         const char* viscosity_unit, const char* velocity_unit, const char* pdrop_unit,
                         zel_pdrop_result* result, char* message, size_t size) {
    using namespace zelc;
    using namespace PressureDrop;
    using List = PressureDropPageModel::List;
    using Box = PressureDropPageModel::Box;
    return Run(message, size, [&] {
        zel_pdrop_result& out = Out(result, "result");
        // The four numbers are checked before any page is built, so a refusal here never depends
        // on the page.
        if (const zel::Refusal r = FlowInputsRefusal(id, flow, density, viscosity)) Refuse(r);
        // The material is chosen first because it decides, further down, whether the roughness box
        // is typed.
        const int m = Chosen(MaterialFrom(material ? std::optional<std::string>(material) : std::nullopt,
                                          roughness ? std::optional<double>(*roughness) : std::nullopt));
        // The watch starts before the page is built, so an error trapped while starting, selecting
        // or typing counts.
        const TrapWatch watch;
        MessageHost host;
        // The page and its host are locals, built afresh on each call, so no state passes between
        // calls.
        PressureDropPageModel page(host, '.');
        page.Startup();
        // Each unit list is selected by the index the engine matched from its name, NULL taking
        // the page's default name; a name not matched refuses through Chosen, worded with the C
        // parameter's spelling. Every list is set before any box is typed.
        for (const auto& [list, name] : {std::pair{List::PipeId, Name(id_unit, "inches")},
                                         {List::Flow, Name(flow_unit, "lb/hr")},
                                         {List::Density, Name(density_unit, "lb/cft")},
                                         {List::Viscosity, Name(viscosity_unit, "Centipoises")},
                                         {List::Velocity, Name(velocity_unit, "ft/s")},
                                         {List::PressureDrop, Name(pdrop_unit, "psi/100 ft")}})
            page.Select(list, Chosen(UnitFromWord(list, name, ParameterSpelling())));
        page.Select(List::Material, m);
        if (m == kUserDefined) page.Type(Box::Roughness, Typed(*roughness));
        // The diameter first: typed later, the pass would ask for it.
        const std::pair<Box, double> boxes[] = {
            {Box::PipeId, id}, {Box::Flow, flow}, {Box::Density, density}, {Box::Viscosity, viscosity}};
        // Typed in order: diameter, flow, density, viscosity, so the figures read below follow the
        // last box typed.
        for (const auto& [box, value] : boxes) page.Type(box, Typed(value));
        // A message from the page turns the whole call into a refusal with that text, checked
        // before trapped errors.
        if (!host.message.empty()) Refuse(host.message);
        watch.Check();
        // The labels are read in the order of zel_pdrop_result's fields: velocity, pressure drop,
        // Reynolds number, friction factor.
        out = {Shown(page.lblVelocityVal()), Shown(page.lblPressDropValue()), Shown(page.lblReNoVal()),
               Shown(page.lblFricFacVal())};
    });
}
