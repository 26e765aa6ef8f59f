// zel if97: the states of IAPWS-IF97 from any two of p, T, h, s and x, in SI or in the units asked for.
#include <cmath>
#include <iostream>
#include <memory>
#include <sstream>

#include "cli/BatchInput.h"
#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "cli/UnitOptions.h"
#include "engine/if97/If97States.h"
#include "engine/if97/Pair.h"
#include "engine/numeric/NumberText.h"
#include "engine/steam/StateUnits.h"
#include "engine/steam/SteamWords.h"
#include "engine/units/Vocabulary.h"

namespace zelcli {
namespace {

using IF97::Input;
using Steam::StateQuantity;
using Vocabulary::Quantity;

// The enum's ordinal is used as an array index, so the arrays below depend on the enums' order.
std::size_t Index(Input input) { return static_cast<std::size_t>(input); }
std::size_t Index(StateQuantity q) { return static_cast<std::size_t>(q); }

// A value text of "-" is read from each batch line, and an empty one means the value was not
// given.
struct If97Args {
    // In the order of IF97::Input, the order a batch line gives the values taken as "-".
    std::array<std::string, 5> values;  // p, T, h, s, x
    // --T-unit, --p-unit ... as given, in the order of Steam::kStateQuantities; empty: not asked for.
    Steam::AskedUnits units;
    std::string system, atm, input;
    std::string& operator[](Input input) { return values[Index(input)]; }
    const std::string& operator[](Input input) const { return values[Index(input)]; }
};

std::string UnitOptionName(StateQuantity q) { return std::string("--") + Steam::QuantityKey(q) + "-unit"; }

// A quantity's unit; specific volume's by the density unit it is the reciprocal of.
struct ShownUnit {
    UnitOption option;
    bool reciprocal = false;
    std::string name;  // as shown

    // For specific volume the option holds the density unit that is its reciprocal, and the name
    // shown is the unit as asked, trimmed.
    ShownUnit(StateQuantity q, const std::string& asked)
        : option(Option(q, asked)), reciprocal(Steam::IsReciprocal(q)), name(option.name()) {
        if (reciprocal) name = zel::Trim(asked);
    }
    double FromSi(double v) const {
        // An SI unit returns the value untouched. For specific volume, 0.5 m3/kg is taken as 2
        // kg/m3, converted to the asked density unit, and inverted back.
        if (option.unit == option.si) return v;
        return reciprocal ? 1 / option.FromSi(1 / v) : option.FromSi(v);
    }

private:
    static UnitOption Option(StateQuantity q, const std::string& asked) {
        const std::string option = UnitOptionName(q);
        if (!Steam::IsReciprocal(q))
            return UnitOption(asked, option.c_str(), Steam::QuantityOf(q), Steam::UnitOf(q), q == StateQuantity::p);
        // The asked volume unit is turned into the name of a density unit; an empty result, or one
        // that is not a density unit, is refused.
        const std::string density = Steam::ReciprocalName(zel::Trim(asked));
        if (density.empty() || !Vocabulary::Find(density, Steam::QuantityOf(q)))
            throw UsageError(option + ": '" + std::string(zel::Trim(asked)) +
                             "' is not a unit of specific volume (a volume per mass: m3/kg, ft3/lb, cm3/g ...)");
        return UnitOption(density, option.c_str(), Steam::QuantityOf(q),
                          Steam::ReciprocalName(Steam::UnitOf(q)).c_str());
    }
};

// The input a quantity is given as, if it is one.
std::optional<Input> InputOf(StateQuantity q) {
    // Only p, T, h and s can be given as inputs; x is handled apart, and the other quantities are
    // only computed.
    switch (q) {
        case StateQuantity::p: return Input::p;
        case StateQuantity::T: return Input::T;
        case StateQuantity::h: return Input::h;
        case StateQuantity::s: return Input::s;
        default: return std::nullopt;
    }
}

class If97Request {
public:
    // The steps run in order: unit system, the shown unit of each quantity, the atmosphere of the
    // pressure unit, the wording of refusals, and last the input pair.
    explicit If97Request(const If97Args& a) {
        std::optional<Steam::UnitSystem> system;
        if (!a.system.empty()) system = static_cast<Steam::UnitSystem>(Chosen(Steam::SystemFromWord(a.system)));
        for (StateQuantity q : Steam::kStateQuantities)
            units_.emplace_back(q, Steam::ShownUnitName(q, a.units, system));
        UnitOption& p = units_[Index(StateQuantity::p)].option;
        // The --atm text is read against the pressure unit and its pascals are stored on the p
        // option, which then uses them for its conversions.
        p.atmospherePa = RequireAtmosphere(a.atm, p.unit, p.unit->gauge).pascals;
        // Refusals in the units asked for; SI's own wording where a unit is SI's.
        auto scale = [&](IF97::Units::Scale& to, StateQuantity q) {
            const UnitOption& o = Unit(q).option;
            // An SI unit leaves the scale at its default so that refusals keep SI's wording; o is
            // captured by value.
            if (o.unit != o.si) to = {o.name(), [o](double v) { return o.FromSi(v); }};
        };
        scale(wording_.p, StateQuantity::p);
        scale(wording_.T, StateQuantity::T);
        scale(wording_.h, StateQuantity::h);
        scale(wording_.s, StateQuantity::s);
        std::vector<Input> given;
        for (Input i : IF97::kInputs)
            if (!a[i].empty()) given.push_back(i);
        // Exactly two inputs must be given, and they must form a known pair: three given inputs,
        // or one, are refused.
        const auto pair = given.size() == 2 ? IF97::PairOf(given[0], given[1]) : std::nullopt;
        if (!pair) throw UsageError("give two of --p, --T, --h, --s and --x, as one of the pairs " + IF97::PairsText());
        pair_ = *pair;
        // fixed_ follows the pair's own input order; a "-" becomes an empty slot that each batch
        // line fills.
        for (Input i : IF97::InputsOf(pair_)) fixed_.push_back(a[i] == "-" ? std::optional<std::string>() : a[i]);
    }

    bool IsBatch() const {
        // A batch is run when either value of the pair is "-".
        return std::any_of(fixed_.begin(), fixed_.end(), [](const auto& v) { return !v; });
    }

    static std::vector<std::string> CsvHeader() {
        return {"T", "p", "h", "s", "u", "v", "rho", "cp", "cv", "w", "mu", "k", "x", "region", "phase"};
    }

    Answer FromLine(const std::string& line) {
        const std::vector<std::string> fields = SplitFields(line);
        // One field is wanted per "-" slot. With --p - --h 3000 the line "10" has to hold exactly
        // one value.
        const auto wanted = static_cast<std::size_t>(std::count(fixed_.begin(), fixed_.end(), std::nullopt));
        if (fields.size() != wanted)
            throw UsageError("expected " + std::to_string(wanted) + (wanted == 1 ? " value" : " values") + ", got " +
                             std::to_string(fields.size()));
        std::vector<std::string> values;
        std::size_t next = 0;
        // The fields fill the empty slots from left to right, and the fixed values keep their
        // places.
        for (const auto& v : fixed_) values.push_back(v ? *v : fields[next++]);
        return Calculate(values);
    }

    Answer Calculate(const std::vector<std::string>& texts) {
        const auto inputs = IF97::InputsOf(pair_);
        double in[2];
        // texts are in the pair's order; each is read as a number in its unit and then converted
        // to SI.
        for (std::size_t i = 0; i < 2; ++i)
            in[i] = ToSi(inputs[i], RequireNumber(texts[i], std::string("--") + IF97::InputName(inputs[i])));
        const IF97::Point pt = IF97::FromPair(pair_, in[0], in[1]);
        // The failure is worded in the units asked for, through wording_.
        if (!pt.ok()) throw UsageError(IF97::Words(pt.failure, wording_));
        // The given values as given: converted there and back they could differ in the last digit.
        std::array<double, 5> given;
        given.fill(NAN);
        // NAN marks the inputs that were not given, so Answered takes those from the computed
        // state instead.
        for (std::size_t i = 0; i < 2; ++i) given[Index(inputs[i])] = zel::ParseNumber(texts[i]).value_or(NAN);
        return Answered(pt, given);
    }

private:
    const ShownUnit& Unit(StateQuantity q) const { return units_[Index(q)]; }

    double ToSi(Input what, double v) const {
        switch (what) {
            case Input::p: return Unit(StateQuantity::p).option.ToSi(v);
            case Input::T: return Unit(StateQuantity::T).option.ToSi(v);
            case Input::h: return Unit(StateQuantity::h).option.ToSi(v);
            case Input::s: return Unit(StateQuantity::s).option.ToSi(v);
            case Input::x: return v;
        }
        return v;
    }

    Answer Answered(const IF97::Point& pt, const std::array<double, 5>& given) const {
        struct Row {
            const char* key;
            double value;
            std::string unit;
        };
        std::vector<Row> rows;
        for (StateQuantity q : Steam::kStateQuantities) {
            const std::optional<Input> input = InputOf(q);
            // A given input is shown exactly as parsed; every other quantity is converted from SI
            // into its shown unit.
            const bool asGiven = input && std::isfinite(given[Index(*input)]);
            rows.push_back(
                {Steam::QuantityKey(q), asGiven ? given[Index(*input)] : Unit(q).FromSi(Steam::ValueOf(pt, q)), Unit(q).name});
        }
        rows.push_back(
            {"x", pt.x >= 0 ? (std::isfinite(given[Index(Input::x)]) ? given[Index(Input::x)] : pt.x) : NAN, ""});
        // A value that is not finite becomes an empty text.
        auto text = [](double v) { return std::isfinite(v) ? Vocabulary::ExactText(v, 9) : std::string(); };
        Answer a;
        const IF97::State& st = pt.state;
        const std::string phase = IF97::PhaseName(pt.phase);
        std::ostringstream out;
        out << "IAPWS-IF97, region " << st.region << ", " << phase << "\n";
        nlohmann::ordered_json units = nlohmann::ordered_json::object();
        for (const Row& r : rows) {
            const bool has = std::isfinite(r.value);
            a.json[r.key] = has ? nlohmann::json(r.value) : nlohmann::json(nullptr);
            if (!r.unit.empty()) units[r.key] = r.unit;
            a.csv.push_back(text(r.value));
            out << std::left << std::setw(4) << r.key << " " << (has ? text(r.value) : "-")
                << (has && !r.unit.empty() ? " " + r.unit : "") << "\n";
        }
        a.json["region"] = st.region;
        a.json["phase"] = phase;
        a.json["units"] = units;
        a.csv.push_back(std::to_string(st.region));
        a.csv.push_back(phase);
        a.text = out.str();
        // The batch line is the CSV values joined by tabs, so an empty value keeps its column's
        // place.
        a.line = Join(std::vector<std::string>(a.csv.begin(), a.csv.end()), "\t");
        return a;
    }

    std::vector<ShownUnit> units_;  // in the order of Steam::kStateQuantities
    IF97::Units wording_;
    IF97::Pair pair_ = IF97::Pair::pT;
    std::vector<std::optional<std::string>> fixed_;
};

void RunIf97(const If97Args& a) {
    If97Request request(a);
    if (request.IsBatch()) {
        std::unique_ptr<std::istream> file;
        LineReader lines(InputStream(a.input, file), InputName(a.input));
        // The request is captured by reference; it lives until RunBatch returns.
        Worsen(RunBatch(lines, {If97Request::CsvHeader(), [&](const std::string& line) { return request.FromLine(line); }}));
        return;
    }
    std::vector<std::string> values;
    for (const std::string& v : a.values)
        if (!v.empty()) values.push_back(v);
    PrintAnswer(request.Calculate(values), If97Request::CsvHeader());
}

// A system's units in the order of the rows, each once: "psia, F, Btu/lb ...".
std::string SystemUnitsText(std::optional<Steam::UnitSystem> system) {
    // A unit used by several quantities is listed once, at its first place; h and u, for instance,
    // can share one.
    std::vector<std::string> names;
    for (StateQuantity q : Steam::kStateQuantities)
        if (std::find(names.begin(), names.end(), Steam::UnitOf(q, system)) == names.end())
            names.push_back(Steam::UnitOf(q, system));
    return Join(names, ", ");
}

}  // namespace

void AddIf97Command(CLI::App& app) {
    // Shared so the options' storage outlives this function and is still there when the callback
    // runs.
    auto a = std::make_shared<If97Args>();
    CLI::App* c = app.add_subcommand("if97", "Water and steam by IAPWS-IF97 from any two of p, T, h, s and x");
    c->add_option("--p", (*a)[Input::p], "Pressure (MPa unless --p-unit)");
    c->add_option("--T", (*a)[Input::T], "Temperature (K unless --T-unit)");
    c->add_option("--h", (*a)[Input::h], "Specific enthalpy (kJ/kg unless --h-unit)");
    c->add_option("--s", (*a)[Input::s], "Specific entropy (kJ/kg-K unless --s-unit)");
    c->add_option("--x", (*a)[Input::x], "Vapour quality of wet steam, 0 to 1");
    c->add_option(
        "--units", a->system,
        "english, si or metric: every unit at once, as the Steam page's unit systems (default: SI, as below)");
    // Each quantity's unit option: its default without --units, and what it also sets.
    const std::pair<StateQuantity, const char*> unitHelp[] = {
        {StateQuantity::p, "An absolute or gauge pressure unit: MPa (default), bar, psia, psig, kPa ..."},
        {StateQuantity::T, "K (default), C, F or R"},
        {StateQuantity::h, "kJ/kg (default), Btu/lb, kcal/kg ...; also u"},
        {StateQuantity::s, "kJ/kg-K (default), Btu/lb-F ...; also cp and cv"},
        {StateQuantity::u, "Internal energy: --h-unit's unless given"},
        {StateQuantity::v, "Specific volume: m3/kg (default), ft3/lb, cm3/g ..."},
        {StateQuantity::rho, "Density: kg/m3 (default), lb/ft3, g/cm3 ..."},
        {StateQuantity::cp, "--s-unit's unless given"},
        {StateQuantity::cv, "--s-unit's unless given"},
        {StateQuantity::w, "Speed of sound: m/s (default), ft/s ..."},
        {StateQuantity::mu, "Viscosity: Pa.s (default), cP, lb/ft-s ..."},
        {StateQuantity::k, "Thermal conductivity: W/m-K (default), Btu/h-ft-F, kcal/h-m-C ..."},
    };
    // Each unit option writes into the units slot at its quantity's index.
    for (const auto& [q, help] : unitHelp) c->add_option(UnitOptionName(q), a->units[Index(q)], help);
    c->add_option("--atm", a->atm,
                  "The atmosphere of a gauge --p-unit: \"14.2 psia\", 98kPa, or a number in its absolute unit "
                  "(default 1 atm)");
    c->add_option("--input", a->input, "Read the values given as - from this file, one state a line");
    // Called after every option is added, so every option is covered.
    RefuseEmptyValues(*c);
    AddJsonFlag(*c);
    AddCsvFlag(*c);
    using IF97::LimitText;
    c->footer(
        "Pairs: " + IF97::PairsText("and") + "; for example zel if97 --p 10 --h 3000.\n" +
        "Range: " + IF97::RangeText() + " (region 5),\n" + "from " + LimitText(IF97::kPmin * 1e6) + " Pa (" +
        LimitText(IF97::kPmin) + " MPa); below, the vapour is the ideal gas and the equations are not used;\n" +
        "wet steam (x) on the saturation line, " + LimitText(IF97::kPtriple * 1e6) + " Pa to " + LimitText(IF97::kPc) +
        " MPa (" + LimitText(IF97::kTmin) + " K to " + LimitText(IF97::kTc) +
        " K).\n"
        "Gives T, p, h, s, u, v, rho, cp, cv, w (speed of sound), mu (IAPWS 2008), k (IAPWS 2011), x, the region\n"
        "(1 to 5; 4 is wet steam) and the phase; a mixture has no cp, cv, w, mu or k, and a single phase no x\n"
        "(- in text, null in JSON, empty in CSV).\n"
        "Units: " +
        SystemUnitsText(std::nullopt) +
        " unless asked for;\n"
        "--units english: " +
        SystemUnitsText(Steam::UnitSystem::English) +
        ";\n"
        "--units si: " +
        SystemUnitsText(Steam::UnitSystem::Si) +
        ";\n"
        "--units metric: " +
        SystemUnitsText(Steam::UnitSystem::Metric) +
        ".\n"
        "A unit option beats --units; refusals are in the units asked for.\n"
        "Batch: a value given as - is read from each line of standard input (or --input), in the order\n"
        "p, T, h, s, x, separated by blanks, a comma or a tab: zel if97 --p - --h - < states.txt");
    c->callback([a] { RunIf97(*a); });
}

}  // namespace zelcli
