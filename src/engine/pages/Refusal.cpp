/*
 * Words and FieldKey turn a Refusal into text. FieldKey gives each field its snake_case key, and
 * Words builds one sentence for the refusal's kind, naming inputs through the face's Spelling.
 * Words calls spelling.input for every refusal, even for kinds that never use it, so any Spelling
 * passed to it needs input set. The list of accepted values is joined once and reused by the kinds
 * that show it.
 */
#include "engine/pages/Refusal.h"

#include "engine/numeric/NameText.h"

namespace zel {

// Field::None, and any value outside the enum, falls out of the switch and gets the empty key.
std::string FieldKey(Field field) {
    switch (field) {
        case Field::None: break;
        case Field::Mode: return "mode";
        case Field::UnitSystem: return "units";
        case Field::TemperatureUnit: return "temperature_unit";
        case Field::PressureUnit: return "pressure_unit";
        case Field::Atm: return "atm";
        case Field::Id: return "id";
        case Field::Flow: return "flow";
        case Field::Density: return "density";
        case Field::Viscosity: return "viscosity";
        case Field::IdUnit: return "id_unit";
        case Field::FlowUnit: return "flow_unit";
        case Field::DensityUnit: return "density_unit";
        case Field::ViscosityUnit: return "viscosity_unit";
        case Field::VelocityUnit: return "velocity_unit";
        case Field::PdropUnit: return "pdrop_unit";
        case Field::Material: return "material";
        case Field::Roughness: return "roughness";
        case Field::MolecularWeight: return "molecular_weight";
        case Field::Z: return "z";
        case Field::Property: return "property";
        case Field::FromUnit: return "from_unit";
        case Field::ToUnit: return "to_unit";
        case Field::Size: return "size";
        case Field::Schedule: return "schedule";
        case Field::Length: return "length";
        case Field::Elevation: return "elevation";
        case Field::Fittings: return "fittings";
        case Field::LengthUnit: return "length_unit";
        case Field::Gas: return "gas";
        case Field::Temperature: return "temperature";
        case Field::InletPressure: return "inlet_pressure";
        case Field::OutletPressure: return "outlet_pressure";
    }
    return "";
}

std::string Words(const Refusal& r, const Spelling& spelling) {
    using Kind = Refusal::Kind;
    const std::string input = spelling.input(r.field);
    std::string accepted;
    // The accepted list is joined with ", ", so {"Steel", "Copper"} gives "Steel, Copper"; an
    // empty list gives "".
    for (const std::string& a : r.accepted) accepted += (accepted.empty() ? "" : ", ") + a;
    switch (r.kind) {
        case Kind::None: break;
        case Kind::UnknownName:
            return "unknown " + spelling.Noun(r.field) + " '" + r.name + "'" + DidYouMean(r.suggestion) +
                   "; accepted: " + accepted;
        // UnknownUnit returns the sentence prepared by the vocabulary unchanged; the face's
        // spelling plays no part.
        case Kind::UnknownUnit: return r.sentence;
        case Kind::NotAboveZero: return input + " must be above 0";
        case Kind::BelowZero: return input + " must not be below 0";
        case Kind::Needs:
            // For example, material "User defined" needs roughness (in feet). Only a roughness as
            // the needed field gets the unit note.
            return input + " \"" + r.name + "\" needs " + spelling.input(r.other) +
                   (r.other == Field::Roughness ? " (in feet)" : "");
        case Kind::GoesWithout:
            // The other field is named twice: once for leaving it out, once with the one value
            // that goes with it.
            return input + " goes with no " + spelling.input(r.other) + " or with " + spelling.input(r.other) + " \"" +
                   r.name + "\"";
        // GaugeOnly lists the accepted units in parentheses rather than after a semicolon.
        case Kind::GaugeOnly: return input + " applies to gauge pressure units only (" + accepted + ")";
    }
    return "";
}

}  // namespace zel
