#pragma once
// A rule's "no" to an input, as data: what is wrong with it (its kind) and which input it is (its field). The rule
// lives once, in the engine; each face words the refusal and spells the field its own way (zel as its option,
// --flow-unit; Python as its argument, flow_unit), so that the faces cannot drift apart on what they take.
#include <string>
#include <vector>

namespace zel {

// The inputs a shared rule can refuse.
enum class Field {
    None,
    Mode,             // the Steam page's calculation
    UnitSystem,       // the Steam page's output units
    TemperatureUnit,  // the Steam page's units
    PressureUnit,
    Atm,  // the atmosphere of a gauge pressure
    Id,   // a pipe's inside diameter
    Flow,
    Density,
    Viscosity,
    IdUnit,  // the Pressure Drop page's units
    FlowUnit,
    DensityUnit,
    ViscosityUnit,
    VelocityUnit,
    PdropUnit,
    Material,
    Roughness,
    MolecularWeight,
    Z,         // a gas's compressibility factor
    Property,  // a conversion's quantity, and its two units
    FromUnit,
    ToUnit,
    Size,  // a whole line's pipe, its run and its gas
    Schedule,
    Length,
    Elevation,
    Fittings,
    LengthUnit,
    Gas,
    Temperature,
    InletPressure,
    OutletPressure,
};

struct Refusal {
    enum class Kind {
        None,
        UnknownName,   // `name` is none of `accepted`; `suggestion` is a near one, or ""
        UnknownUnit,   // a unit a page's list does not offer: `sentence` is the vocabulary's words for it
        NotAboveZero,  // a number that must be above 0 (NaN is not)
        BelowZero,     // a number that must not be below 0
        Needs,         // the input as given needs `other` (a user-defined material, its roughness)
        GoesWithout,   // the input goes only without `other`, or with its one value that takes it
        GaugeOnly,     // the input applies to gauge pressure units only
    };
    Kind kind = Kind::None;
    Field field = Field::None;
    Field other = Field::None;
    std::string name{};                   // as typed
    std::string suggestion{};             // a likely meant name, or ""
    std::vector<std::string> accepted{};  // what the input takes
    std::string sentence{};               // UnknownUnit: worded already, with the face's name for the list
    explicit operator bool() const { return kind != Kind::None; }
};

// A choice from a list by a word: the item's index, or the refusal (index -1).
struct Choice {
    int index = -1;
    Refusal refusal{};
};

// The input's name as words joined by "_" (flow_unit, molecular_weight): Python's argument, zel's option once
// written with dashes (--flow-unit).
std::string FieldKey(Field field);

// How a face names the inputs: as it takes them (zel: --flow-unit, Python: flow_unit), and as the thing it did not
// know in "unknown ... 'x'" (zel: "steam calculation"; nullptr: the same as it takes them).
struct Spelling {
    std::string (*input)(Field) = nullptr;
    std::string (*noun)(Field) = nullptr;
    std::string Noun(Field f) const { return noun ? noun(f) : input(f); }
};

// The refusal in a face's words: "--id must be above 0", "roughness must not be below 0" ...
std::string Words(const Refusal& refusal, const Spelling& spelling);

// The number as the rule "above 0" takes it: a refusal naming `field` otherwise.
inline Refusal AboveZero(double value, Field field) {
    if (value > 0) return {};
    return {.kind = Refusal::Kind::NotAboveZero, .field = field};
}

}  // namespace zel
