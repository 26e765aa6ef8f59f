/*
 * Computes a water and steam state from two inputs chosen as an IF97 pair, each with a value box
 * and a unit box, plus a unit system and an atmosphere box for gauge pressure. Every change ends
 * in Calculate, which settles each quantity's unit, converts the two values to SI, calls
 * IF97::FromPair and fills the rows, the state text or a message. Typed values and units are kept
 * per input in valueTexts_ and UnitText, so switching pairs brings back what was typed for an
 * input; ShowPair copies them into the two visible boxes. TakeAnnouncement hands out the status
 * only when it differs from the last one.
 */
#include "engine/steam/If97StateModel.h"

#include <algorithm>
#include <cmath>

#include "engine/numeric/NameText.h"
#include "engine/numeric/NumberText.h"
#include "engine/steam/SteamUnits.h"
#include "engine/units/Atmosphere.h"

using IF97::Input;
using Steam::StateQuantity;

namespace {
// clang-format off
const std::array<const char*, Steam::kStateQuantities.size()> kNames{
    "Temperature", "Pressure", "Specific enthalpy", "Specific entropy", "Specific internal energy", "Specific volume",
    "Density", "Isobaric heat capacity", "Isochoric heat capacity", "Speed of sound", "Viscosity",
    "Thermal conductivity"};
// clang-format on
const char* const kQualityName = "Vapour quality";
constexpr int kDigits = 9;  // as zel if97 prints

std::size_t Index(StateQuantity q) { return static_cast<std::size_t>(q); }

// The quantity an input is, if it has a unit.
std::optional<StateQuantity> QuantityOf(Input input) {
    // Vapour quality has no unit, so it maps to no quantity.
    switch (input) {
        case Input::p: return StateQuantity::p;
        case Input::T: return StateQuantity::T;
        case Input::h: return StateQuantity::h;
        case Input::s: return StateQuantity::s;
        case Input::x: return std::nullopt;
    }
    return std::nullopt;
}

std::string NameOf(Input input) {
    const auto q = QuantityOf(input);
    return q ? kNames[Index(*q)] : kQualityName;
}

// The unit list of an input's quantity: every unit the vocabulary has for it, by its display name.
std::vector<std::string> UnitItems(StateQuantity q) {
    std::vector<std::string> items;
    // Several vocabulary units can share a display name; each name is listed once, in the
    // vocabulary's order.
    for (const Vocabulary::Unit* u : Vocabulary::All())
        if (u->quantity == Steam::QuantityOf(q) &&
            std::find(items.begin(), items.end(), u->name()) == items.end())
            items.push_back(u->name());
    return items;
}
}  // namespace

If97StateModel::If97StateModel(int unitSystem, char decimalSep) : decimalSep_(decimalSep) {
    for (IF97::Pair pair : IF97::kPairs) {
        const auto inputs = IF97::InputsOf(pair);
        // Captions join the two inputs' names with the second in lower case, e.g. Pressure and
        // temperature.
        pairs_.items.push_back(NameOf(inputs[0]) + " and " + zel::Lower(NameOf(inputs[1])));
    }
    pairs_.Select(0);
    systems_.items = {Steam::kUnitSystems.begin(), Steam::kUnitSystems.end()};
    // Unit systems outside 0 to 2 are clamped to the nearest end.
    SelectUnitSystem(std::clamp(unitSystem, 0, 2));
}

void If97StateModel::SelectPair(int index) {
    if (!pairs_.Select(index)) return;
    const auto inputs = IF97::InputsOf(zel::At(IF97::kPairs, index));
    // The pair's inputs are kept so that TakeAnnouncement can leave the given quantities out.
    std::copy(inputs.begin(), inputs.end(), pairInputs_.begin());
    ShowPair();
    Calculate();
}

void If97StateModel::SelectUnitSystem(int index) {
    if (!systems_.Select(index)) return;
    const auto system = static_cast<Steam::UnitSystem>(index);
    for (Input i : IF97::kInputs)
        if (const auto q = QuantityOf(i)) UnitText(i) = Steam::UnitOf(*q, system);
    ShowPair();
    Calculate();
}

void If97StateModel::TypeValue(int box, std::string text) {
    // Stored by input as well as in the box, so the text returns when a later pair uses the same
    // input.
    zel::At(valueTexts_, static_cast<int>(InputAt(box))) = text;
    zel::At(values_, box).text = std::move(text);
    Calculate();
}

void If97StateModel::TypeUnit(int box, std::string text) {
    if (!unitVisible(box)) return;
    UnitText(InputAt(box)) = text;
    ShowPair();
    Calculate();
}

void If97StateModel::TypeAtmosphere(std::string text) {
    atm_.text = std::move(text);
    Calculate();
}

void If97StateModel::ShowPair() {
    for (int box = 0; box < 2; ++box) {
        const Input input = InputAt(box);
        zel::At(captions_, box).caption = NameOf(input);
        zel::At(values_, box).text = zel::At(valueTexts_, static_cast<int>(input));
        zel::ComboBox& list = zel::At(units_, box);
        // Cleared for every input, so vapour quality's list stays empty.
        list.Clear();
        const auto q = QuantityOf(input);
        if (!q) continue;
        list.items = UnitItems(*q);
        list.text = UnitText(input);
        // The item of the same unit, when the name typed is one of its other names (F for degF).
        const Vocabulary::Unit* typed = Vocabulary::Find(list.text, Steam::QuantityOf(*q));
        // A typed name that no item matches leaves listIndex as Clear left it.
        for (std::size_t i = 0; typed && i < list.items.size(); ++i)
            if (const Vocabulary::Unit* item = Vocabulary::Find(list.items[i], Steam::QuantityOf(*q));
                item && Vocabulary::SameUnit(*item, *typed)) {
                list.listIndex = static_cast<int>(i);
                break;
            }
    }
}

std::string If97StateModel::Shown(double v) const {
    if (!std::isfinite(v)) return "";
    std::string text = Vocabulary::ExactText(v, kDigits);
    // ExactText writes a point, which is swapped here for the page's separator.
    if (decimalSep_ != '.') std::replace(text.begin(), text.end(), '.', decimalSep_);
    return text;
}

void If97StateModel::Calculate() {
    rows_.clear();
    stateText_.clear();
    message_.clear();
    point_ = IF97::Point{};
    point_.error = "no state";
    // A list with nothing chosen (-1) counts as the first unit system.
    const auto system = static_cast<Steam::UnitSystem>(std::max(0, systems_.listIndex));

    // Each quantity's unit: an input's own (u follows h's, cp and cv s's), the system's for the rest and for a unit
    // no longer in sight that does not read.
    Steam::AskedUnits asked;
    for (Input i : IF97::kInputs)
        if (const auto q = QuantityOf(i)) asked[Index(*q)] = UnitText(i);
    std::vector<Steam::StateUnit> units;
    for (StateQuantity q : Steam::kStateQuantities) {
        Steam::StateUnit unit = Steam::FindStateUnit(q, Steam::ShownUnitName(q, asked, system));
        // A unit that does not read falls back to the one ShownUnitName gives the system with
        // nothing asked.
        if (!unit) unit = Steam::FindStateUnit(q, Steam::ShownUnitName(q, {}, system));
        units.push_back(std::move(unit));
    }
    for (int box = 0; box < 2; ++box) {
        const auto q = QuantityOf(InputAt(box));
        if (!q) continue;
        // The units of the two inputs in sight must read. The first one that does not stops the
        // pass with its error and leaves no rows.
        const Steam::StateUnit typed = Steam::FindStateUnit(*q, UnitText(InputAt(box)));
        if (!typed) {
            message_ = NameOf(InputAt(box)) + " unit: " + typed.error;
            return;
        }
        units[Index(*q)] = typed;
    }
    Steam::StateUnit& p = units[Index(StateQuantity::p)];
    // The atmosphere box shows only for a gauge pressure unit, and that atmosphere must read
    // before anything is computed.
    atm_.visible = atmCaption_.visible = p.unit->gauge;
    if (p.unit->gauge) {
        const Vocabulary::Atmosphere a = Vocabulary::ReadAtmosphere(atm_.text, p.unit);
        if (!a) {
            message_ = "Atmosphere " + a.error;
            return;
        }
        p.options.atmospherePa = a.pascals;
    }

    // The rows' names and units, shown with or without a state.
    for (StateQuantity q : Steam::kStateQuantities)
        rows_.push_back({Steam::QuantityKey(q), kNames[Index(q)], "", units[Index(q)].name});
    rows_.push_back({"x", kQualityName, "", ""});

    double in[2];
    for (int box = 0; box < 2; ++box) {
        const Input input = InputAt(box);
        const std::string& text = zel::At(values_, box).text;
        // A blank value ends the pass quietly, with rows but no message.
        if (zel::Trim(text).empty()) return;
        const std::optional<double> v = zel::ParseNumber(text, decimalSep_);
        if (!v) {
            message_ = NameOf(input) + ": '" + std::string(zel::Trim(text)) + "' is not a number";
            return;
        }
        in[box] = *v;
        if (const auto q = QuantityOf(input)) {
            std::string why;
            // ToSi reports a failure by writing to why.
            in[box] = units[Index(*q)].ToSi(*v, why);
            if (!why.empty()) {
                message_ = NameOf(input) + ": " + why;
                return;
            }
        }
    }
    const auto pair = IF97::PairOf(InputAt(0), InputAt(1));
    const IF97::Point pt = IF97::FromPair(*pair, in[0], in[1]);
    if (!pt.ok()) {
        // In the units the values were given in; SI's own words where a unit is SI's.
        IF97::Units wording;
        auto scale = [&](IF97::Units::Scale& to, StateQuantity q) {
            const Steam::StateUnit& u = units[Index(q)];
            // Only non-SI units get a scale, and the lambda holds its own copy of the unit.
            if (u.unit != u.si) to = {u.name, [u](double v) { return u.FromSi(v); }};
        };
        scale(wording.p, StateQuantity::p);
        scale(wording.T, StateQuantity::T);
        scale(wording.h, StateQuantity::h);
        scale(wording.s, StateQuantity::s);
        message_ = IF97::Words(pt.failure, wording);
        return;
    }
    point_ = pt;
    for (StateQuantity q : Steam::kStateQuantities)
        rows_[Index(q)].value = Shown(units[Index(q)].FromSi(Steam::ValueOf(pt, q)));
    // A negative quality gives a blank quality row.
    rows_.back().value = pt.x >= 0 ? Shown(pt.x) : "";
    // The given values as given: converted there and back they could differ in the last digit.
    for (int box = 0; box < 2; ++box) {
        const auto q = QuantityOf(InputAt(box));
        std::string& shown = q ? rows_[Index(*q)].value : rows_.back().value;
        // The parse succeeded earlier in this pass, so the dereference holds.
        shown = Shown(*zel::ParseNumber(zel::At(values_, box).text, decimalSep_));
    }
    stateText_ = "IAPWS-IF97 region " + std::to_string(pt.state.region) + ", " + IF97::PhaseName(pt.phase);
}

std::string If97StateModel::Text() const {
    // The status line, then a tab-separated table with a header row.
    std::string text = (stateText_.empty() ? message_ : stateText_) + "\nQuantity\tValue\tUnit\n";
    for (const Row& r : rows_) text += r.name + "\t" + r.value + "\t" + r.unit + "\n";
    return text;
}

std::string If97StateModel::TakeAnnouncement() {
    std::string now = message_;
    if (now.empty() && !stateText_.empty()) {
        now = stateText_;
        // The properties after the inputs the user has just typed.
        for (const Row& r : rows_) {
            // Rows of the two given inputs are left out, matched by row key against the input's
            // name.
            const bool given = std::any_of(pairInputs_.begin(), pairInputs_.end(),
                                           [&](Input i) { return r.key == IF97::InputName(i); });
            if (!given && !r.value.empty()) now += ". " + r.name + " " + r.value + (r.unit.empty() ? "" : " " + r.unit);
        }
    }
    // An unchanged status returns empty, so each status is handed out only once.
    if (now == said_) return "";
    said_ = now;
    return now;
}
