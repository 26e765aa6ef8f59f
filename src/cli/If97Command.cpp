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
#include "engine/units/Vocabulary.h"

namespace zelcli {
namespace {

using IF97::Input;
using Vocabulary::Quantity;

std::size_t Index(Input input) { return static_cast<std::size_t>(input); }

struct If97Args {
    // In the order of IF97::Input, the order a batch line gives the values taken as "-".
    std::array<std::string, 5> values;  // p, T, h, s, x
    std::string pUnit = "MPa", tUnit = "K", hUnit = "kJ/kg", sUnit = "kJ/kg-K", input;
    std::string& operator[](Input input) { return values[Index(input)]; }
    const std::string& operator[](Input input) const { return values[Index(input)]; }
};

class If97Request {
public:
    explicit If97Request(const If97Args& a)
        : p_(a.pUnit, "--p-unit", Quantity::Pressure, "MPa"),
          t_(a.tUnit, "--T-unit", Quantity::Temp, "K"),
          h_(a.hUnit, "--h-unit", Quantity::SpEnergy, "kJ/kg"),
          s_(a.sUnit, "--s-unit", Quantity::SpEnergyPerDeg, "kJ/kg-K") {
        std::vector<Input> given;
        for (Input i : IF97::kInputs)
            if (!a[i].empty()) given.push_back(i);
        const auto pair = given.size() == 2 ? IF97::PairOf(given[0], given[1]) : std::nullopt;
        if (!pair) throw UsageError("give two of --p, --T, --h, --s and --x, as one of the pairs " + IF97::PairsText());
        pair_ = *pair;
        for (Input i : IF97::InputsOf(pair_)) fixed_.push_back(a[i] == "-" ? std::optional<std::string>() : a[i]);
    }

    bool IsBatch() const {
        return std::any_of(fixed_.begin(), fixed_.end(), [](const auto& v) { return !v; });
    }

    static std::vector<std::string> CsvHeader() {
        return {"T", "p", "h", "s", "u", "v", "rho", "cp", "cv", "w", "mu", "k", "x", "region", "phase"};
    }

    Answer FromLine(const std::string& line) {
        const std::vector<std::string> fields = SplitFields(line);
        const auto wanted = static_cast<std::size_t>(std::count(fixed_.begin(), fixed_.end(), std::nullopt));
        if (fields.size() != wanted)
            throw UsageError("expected " + std::to_string(wanted) + (wanted == 1 ? " value" : " values") + ", got " +
                             std::to_string(fields.size()));
        std::vector<std::string> values;
        std::size_t next = 0;
        for (const auto& v : fixed_) values.push_back(v ? *v : fields[next++]);
        return Calculate(values);
    }

    Answer Calculate(const std::vector<std::string>& texts) {
        const auto inputs = IF97::InputsOf(pair_);
        double in[2];
        for (std::size_t i = 0; i < 2; ++i)
            in[i] = ToSi(inputs[i], RequireNumber(texts[i], std::string("--") + IF97::InputName(inputs[i])));
        const IF97::Point pt = IF97::FromPair(pair_, in[0], in[1]);
        if (!pt.ok()) throw UsageError(pt.error);
        // The given values as given: converted there and back they could differ in the last digit.
        std::array<double, 5> given;
        given.fill(NAN);
        for (std::size_t i = 0; i < 2; ++i) given[Index(inputs[i])] = zel::ParseNumber(texts[i]).value_or(NAN);
        return Shown(pt, given);
    }

private:
    double ToSi(Input what, double v) const {
        switch (what) {
            case Input::p: return p_.ToSi(v);
            case Input::T: return t_.ToSi(v);
            case Input::h: return h_.ToSi(v);
            case Input::s: return s_.ToSi(v);
            case Input::x: return v;
        }
        return v;
    }

    Answer Shown(const IF97::Point& pt, const std::array<double, 5>& given) const {
        auto or_ = [&](Input what, double computed) {
            return std::isfinite(given[Index(what)]) ? given[Index(what)] : computed;
        };
        const IF97::State& st = pt.state;
        struct Row {
            const char* key;
            double value;
            std::string unit;
        };
        const std::vector<Row> rows{
            {"T", or_(Input::T, t_.FromSi(st.T)), t_.name()}, {"p", or_(Input::p, p_.FromSi(st.p)), p_.name()},
            {"h", or_(Input::h, h_.FromSi(st.h)), h_.name()}, {"s", or_(Input::s, s_.FromSi(st.s)), s_.name()},
            {"u", h_.FromSi(pt.u), h_.name()},                {"v", st.v, "m3/kg"},
            {"rho", st.rho, "kg/m3"},                         {"cp", s_.FromSi(st.cp), s_.name()},
            {"cv", s_.FromSi(st.cv), s_.name()},              {"w", st.w, "m/s"},
            {"mu", st.mu, "Pa.s"},                            {"k", st.k, "W/m-K"},
            {"x", pt.x >= 0 ? or_(Input::x, pt.x) : NAN, ""},
        };
        auto text = [](double v) { return std::isfinite(v) ? Vocabulary::ExactText(v, 9) : std::string(); };
        Answer a;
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
        a.line = Join(std::vector<std::string>(a.csv.begin(), a.csv.end()), "\t");
        return a;
    }

    UnitOption p_, t_, h_, s_;
    IF97::Pair pair_ = IF97::Pair::pT;
    std::vector<std::optional<std::string>> fixed_;
};

void RunIf97(const If97Args& a) {
    If97Request request(a);
    if (request.IsBatch()) {
        std::unique_ptr<std::istream> file;
        LineReader lines(InputStream(a.input, file), InputName(a.input));
        Worsen(RunBatch(lines, {If97Request::CsvHeader(), [&](const std::string& line) { return request.FromLine(line); }}));
        return;
    }
    std::vector<std::string> values;
    for (const std::string& v : a.values)
        if (!v.empty()) values.push_back(v);
    PrintAnswer(request.Calculate(values), If97Request::CsvHeader());
}

}  // namespace

void AddIf97Command(CLI::App& app) {
    auto a = std::make_shared<If97Args>();
    CLI::App* c = app.add_subcommand("if97", "Water and steam by IAPWS-IF97 from any two of p, T, h, s and x");
    c->add_option("--p", (*a)[Input::p], "Pressure (MPa unless --p-unit)");
    c->add_option("--T", (*a)[Input::T], "Temperature (K unless --T-unit)");
    c->add_option("--h", (*a)[Input::h], "Specific enthalpy (kJ/kg unless --h-unit)");
    c->add_option("--s", (*a)[Input::s], "Specific entropy (kJ/kg-K unless --s-unit)");
    c->add_option("--x", (*a)[Input::x], "Vapour quality of wet steam, 0 to 1");
    c->add_option("--p-unit", a->pUnit, "An absolute pressure unit: MPa, bar, psia, kPa ... (default MPa)");
    c->add_option("--T-unit", a->tUnit, "K, C, F or R (default K)");
    c->add_option("--h-unit", a->hUnit, "kJ/kg, Btu/lb, kcal/kg ... (default kJ/kg); also u");
    c->add_option("--s-unit", a->sUnit, "kJ/kg-K, Btu/lb-F ... (default kJ/kg-K); also cp and cv");
    c->add_option("--input", a->input, "Read the values given as - from this file, one state a line");
    RefuseEmptyValues(*c);
    AddJsonFlag(*c);
    AddCsvFlag(*c);
    using IF97::LimitText;
    c->footer(
        "Pairs: " + IF97::PairsText("and") + "; for example zel if97 --p 10 --h 3000.\n" +
        "Range: " + IF97::RangeText() + " (region 5),\n" +
        "from " + LimitText(IF97::kPmin * 1e6) + " Pa (" + LimitText(IF97::kPmin) +
        " MPa); below, the vapour is the ideal gas and the equations are not used;\n" +
        "wet steam (x) on the saturation line, " + LimitText(IF97::kPtriple * 1e6) + " Pa to " + LimitText(IF97::kPc) +
        " MPa (" + LimitText(IF97::kTmin) + " K to " + LimitText(IF97::kTc) + " K).\n"
        "Gives T, p, h, s, u, v, rho, cp, cv, w (speed of sound), mu (IAPWS 2008), k (IAPWS 2011), x, the region\n"
        "(1 to 5; 4 is wet steam) and the phase; a mixture has no cp, cv, w, mu or k, and a single phase no x\n"
        "(- in text, null in JSON, empty in CSV). v, rho, w, mu and k are in SI units.\n"
        "Batch: a value given as - is read from each line of standard input (or --input), in the order\n"
        "p, T, h, s, x, separated by blanks, a comma or a tab: zel if97 --p - --h - < states.txt");
    c->callback([a] { RunIf97(*a); });
}

}  // namespace zelcli
