// zel steam: the Steam page's calculation, driven through its page model.
#include <algorithm>
#include <iomanip>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>

#include "cli/BatchInput.h"
#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "engine/steam/SteamReference.h"
#include "engine/steam/SteamPageModel.h"
#include "engine/steam/SteamUnits.h"
#include "engine/steam/SteamWords.h"

namespace zelcli {
namespace {
using Steam::Option;

// The steam command's parsed arguments: MODE, its positional values (each a number or "-"), the
// unit words with their defaults, the atmosphere text, the batch file and the two IF97 flags.
struct SteamArgs {
    std::string mode;
    std::vector<std::string> values;
    std::string tempUnit = "F", prUnit = "psia", system = "english", atm, input;
    bool reference = false, compare = false;
};

// The Steam page with the request's option and units chosen; each set of values is typed and calculated.
class SteamRequest {
public:
    // Resolves the mode word to a page option, checks the value count, then the units, system and
    // --atm, throwing a usage error for anything refused before any page exists.
    explicit SteamRequest(const SteamArgs& a) {
        zel::Choice mode = Steam::OptionFromWord(a.mode);
        // The accepted list shown when the mode word is refused carries the values each mode
        // takes.
        mode.refusal.accepted = {"pressure P", "temperature T", "superheated T P"};  // with the values each takes
        option_ = Steam::OptionAt(Chosen(mode));  // the command's modes are the page's options, in order
        const bool superheated = option_ == Option::Superheated;
        const std::size_t wanted = superheated ? 2 : 1;
        // Superheated takes two values and the others one; a lone "-" is also allowed for
        // superheated, where each line gives both T and P. "superheated 500" fails with "takes a
        // temperature and a pressure".
        if (a.values.size() != wanted && !(superheated && a.values.size() == 1 && a.values[0] == "-"))
            throw UsageError("'steam " + Steam::kOptionWords[static_cast<std::size_t>(option_)] + "' takes " +
                             (superheated                               ? "a temperature and a pressure"
                              : option_ == Option::SaturationAtPressure ? "one pressure"
                                                                        : "one temperature"));
        tu_ = Chosen(Steam::TemperatureUnitFromWord(a.tempUnit));
        pu_ = Chosen(Steam::PressureUnitFromWord(a.prUnit));
        system_ = Chosen(Steam::SystemFromWord(a.system));
        // The atmosphere is refused only when --atm is given for a unit whose AtmRefusal is set;
        // without --atm that refusal is ignored.
        if (const zel::Refusal r = Steam::AtmRefusal(pu_); r && !a.atm.empty()) throw Refused(r);
        if (!a.atm.empty()) {
            // atm.box is the text typed into the page's atmospheric box before each calculation.
            const Steam::AtmosphereEntry atm = Steam::AtmosphereFor(pu_, a.atm);
            if (!atm.read) throw UsageError("--atm " + atm.read.error);
            atm_ = atm.box;
        }
        reference_ = a.reference;
        compare_ = a.compare;
        // Fixed values, and where each line's values go: a "-" takes the next value of the line.
        for (const std::string& v : a.values) fixed_.push_back(v == "-" ? std::optional<std::string>() : v);
        if (superheated && fixed_.size() == 1) fixed_.push_back(std::nullopt);  // "superheated -": T and P a line
    }
    // A batch whenever any value is "-"; otherwise the values give one answer.
    bool IsBatch() const {
        return std::any_of(fixed_.begin(), fixed_.end(), [](const auto& v) { return !v; });
    }

    // Builds the header from a fresh page's row captions: the input names, "result", then a liquid
    // and a vapor column per row, the order Calculate fills a.csv in.
    std::vector<std::string> CsvHeader() {
        SteamPageModel& page = Page();
        std::vector<std::string> h =
            option_ == Option::Superheated
                ? std::vector<std::string>{"temperature", "pressure"}
                : std::vector<std::string>{option_ == Option::SaturationAtPressure ? "pressure" : "temperature"};
        h.push_back("result");
        for (int r = 0; r < Steam::kRows; ++r) {
            h.push_back(page.rowCaption(r).caption + " liquid");
            h.push_back(page.rowCaption(r).caption + " vapor");
        }
        return h;
    }

    // One line of a batch: as many values as the request has "-", separated by blanks, a comma or a tab.
    Answer FromLine(const std::string& line) {
        const std::vector<std::string> fields = SplitFields(line);
        std::vector<std::string> values;
        std::size_t next = 0;
        // The number of "-" values: two fields a line for "superheated -", one for "superheated -
        // 100".
        const auto wanted = static_cast<std::size_t>(std::count(fixed_.begin(), fixed_.end(), std::nullopt));
        // A line with too few or too many fields is a usage error for that line.
        if (fields.size() != wanted)
            throw UsageError("expected " + std::to_string(wanted) + (wanted == 1 ? " value" : " values") + ", got " +
                             std::to_string(fields.size()));
        // Fixed values keep their places and each "-" takes the next field in order.
        for (const auto& v : fixed_) values.push_back(v ? *v : fields[next++]);
        return Calculate(values);
    }

    // Types the values into a fresh page and reads its sentence and cells into all four answer
    // forms, adding IF97 figures when asked.
    Answer Calculate(const std::vector<std::string>& values) {
        SteamPageModel& page = Page();
        Trapping([&] {
            // The atmosphere is typed only when --atm was given, and before the values, so
            // otherwise the page keeps its own default.
            if (!atm_.empty()) page.TypeAtmPr(atm_);
            // Value i goes into input box i: for superheated, T at 0 and P at 1.
            for (std::size_t i = 0; i < values.size(); ++i) page.TypeIn(static_cast<int>(i), values[i]);
            page.PressCalculate(false);
            return 0;
        });
        Answer a;
        nlohmann::ordered_json rows = nlohmann::ordered_json::array();
        a.csv = values;
        a.csv.push_back(page.lblOut(0).caption);
        a.line = page.lblOut(0).caption;
        // Text column widths: w0 the longest caption, w1 the longest liquid cell but at least the
        // width of the "Liquid" heading; the vapor column is not padded.
        std::size_t w0 = 0, w1 = std::string("Liquid").size();
        for (int r = 0; r < Steam::kRows; ++r) {
            // Cells run by row, liquid at 2r and vapor at 2r+1: row 3 reads cells 6 and 7.
            const std::string& liquid = page.cell(2 * r);
            const std::string& vapor = page.cell(2 * r + 1);
            rows.push_back({{"caption", page.rowCaption(r).caption},
                            {"liquid", liquid},
                            {"vapor", vapor},
                            {"liquid_value", NumberOrNull(liquid)},
                            {"vapor_value", NumberOrNull(vapor)}});
            a.csv.push_back(liquid);
            a.csv.push_back(vapor);
            a.line += "\t" + liquid + "\t" + vapor;
            w0 = std::max(w0, page.rowCaption(r).caption.size());
            w1 = std::max(w1, liquid.size());
        }
        // The sentence is the page's first output label, the same text that leads the line and the
        // text forms.
        a.json = {{"sentence", page.lblOut(0).caption}, {"rows", rows}};
        std::ostringstream text;
        // Captions left-aligned to w0, liquid right-aligned to w1, vapor as is, two spaces between
        // columns.
        auto row = [&](const std::string& c, const std::string& l, const std::string& v) {
            text << std::left << std::setw(static_cast<int>(w0)) << c << "  " << std::right
                 << std::setw(static_cast<int>(w1)) << l << "  " << v << "\n";
        };
        text << page.lblOut(0).caption << "\n";
        row("", "Liquid", "Vapor");
        for (int r = 0; r < Steam::kRows; ++r) row(page.rowCaption(r).caption, page.cell(2 * r), page.cell(2 * r + 1));
        a.text = text.str();
        // IF97 figures are added for a single state only; RunSteam refuses the flags in a batch.
        if (reference_ || compare_) AddReference(page, a);
        return a;
    }

    // IAPWS-IF97 for the same state: its values (with what the page does not give), and the deviations.
    void AddReference(const SteamPageModel& page, Answer& a) const {
        // The reference uses the option, P and T the page's pass recorded, not the typed texts.
        const auto& c = page.calculated();
        const Steam::Reference ref = Steam::ReferenceFor(c.option, c.P, c.T);
        // A state IF97 cannot place is reported as a usage error, not as an engine failure.
        if (!ref.valid) throw UsageError("the state is outside IAPWS-IF97's regions");
        // Six significant digits for every reference figure in the text.
        auto g = [](double v) {
            std::ostringstream o;
            o << std::setprecision(6) << v;
            return o.str();
        };
        nlohmann::ordered_json states = nlohmann::ordered_json::object();
        std::ostringstream text;
        text << "IAPWS-IF97 (with the 2008 viscosity and 2011 conductivity releases):\n";
        for (const auto& [name, s] : {std::pair{"liquid", ref.liquid}, {"vapor", ref.vapour}}) {
            // Region 0 marks a side with no IF97 state; it is left out of both the JSON and the
            // text.
            if (s.region == 0) continue;
            // The IF97 values in the page's own rows and output system, index r matching
            // rowCaption(r).
            const std::vector<double> shown = Steam::InPageUnits(s, system_);
            // The raw IF97 values keep the SI units their keys name; quality is 0 or 1 only at
            // saturation, null otherwise.
            nlohmann::ordered_json j = {
                {"region", s.region},
                {"p_MPa", s.p},
                {"T_K", s.T},
                {"h_kJ_kg", s.h},
                {"s_kJ_kgK", s.s},
                {"v_m3_kg", s.v},
                {"rho_kg_m3", s.rho},
                {"cp_kJ_kgK", s.cp},
                {"cv_kJ_kgK", s.cv},
                {"w_m_s", s.w},
                {"mu_Pa_s", s.mu},
                {"k_W_mK", s.k},
                {"quality",
                 ref.saturation ? nlohmann::json(name == std::string("vapor") ? 1 : 0) : nlohmann::json(nullptr)}};
            nlohmann::ordered_json rows = nlohmann::ordered_json::array();
            for (int r = 0; r < Steam::kRows; ++r)
                rows.push_back(
                    {{"caption", page.rowCaption(r).caption}, {"value", shown[static_cast<std::size_t>(r)]}});
            j["rows"] = rows;
            states[name] = j;
            text << "  " << name << " (region " << s.region << "): p " << g(s.p) << " MPa, T " << g(s.T) << " K\n";
            for (int r = 0; r < Steam::kRows; ++r)
                text << "    " << std::left << std::setw(24) << page.rowCaption(r).caption << std::right
                     << g(shown[static_cast<std::size_t>(r)]) << "\n";
            text << "    entropy " << g(s.s) << " kJ/kg-K, specific volume " << g(s.v) << " m3/kg, cv " << g(s.cv)
                 << " kJ/kg-K, speed of sound " << g(s.w) << " m/s";
            if (ref.saturation) text << ", quality " << (name == std::string("vapor") ? 1 : 0);
            text << "\n";
        }
        // Set even when both sides were skipped, then as an empty object.
        a.json["reference"] = states;
        if (compare_) {
            nlohmann::ordered_json rows = nlohmann::ordered_json::array();
            text << "Page against IF97:\n";
            // Compare works from the page alone; a deviation with compared false gets null
            // difference and percent, and no such figures in the text.
            for (const Steam::Deviation& d : Steam::Compare(page)) {
                rows.push_back({{"quantity", d.quantity},
                                {"side", d.side},
                                {"page", d.page},
                                {"reference", d.reference},
                                {"difference", d.compared ? nlohmann::json(d.difference) : nlohmann::json(nullptr)},
                                {"percent", d.compared ? nlohmann::json(d.percent) : nlohmann::json(nullptr)}});
                text << "  " << std::left << std::setw(24) << d.quantity << std::setw(7) << d.side << std::right
                     << std::setw(10) << d.page << " " << std::setw(12) << g(d.reference);
                if (d.compared)
                    text << " " << std::setw(12) << g(d.difference) << " " << std::setw(8) << std::fixed
                         << std::setprecision(2) << d.percent << " %" << std::defaultfloat;
                text << "\n";
            }
            a.json["compare"] = rows;
        }
        // The IF97 block follows the page's own table.
        a.text += text.str();
    }

private:
    // A fresh page for every calculation: each answer is what one run of zel gives.
    SteamPageModel& Page() {
        // Replacing page_ destroys the previous page, so a reference from an earlier Page() call
        // must not be used after the next one.
        page_ = std::make_unique<SteamPageModel>(host_, '.');
        // The option's enumerator value is the page's option index.
        page_->SetUpRequest(static_cast<int>(option_), tu_, pu_, system_);
        return *page_;
    }

    MessageIsErrorHost host_;
    std::unique_ptr<SteamPageModel> page_;
    Option option_ = Option::SaturationAtPressure;
    // Indexes chosen from the unit and system words, the same for every calculation of the
    // request.
    int tu_ = 0, pu_ = 0, system_ = 0;
    bool reference_ = false, compare_ = false;
    std::string atm_;
    // One entry per positional value, in order; an empty one is filled from each batch line.
    std::vector<std::optional<std::string>> fixed_;
};

void RunSteam(const SteamArgs& a) {
    SteamRequest request(a);
    if (request.IsBatch()) {
        // Refused before any input is read.
        if (a.reference || a.compare) throw UsageError("--reference and --compare answer one state at a time");
        std::unique_ptr<std::istream> file;
        // file owns whatever stream InputStream opens, so it must outlive lines.
        LineReader lines(InputStream(a.input, file), InputName(a.input));
        // Each line goes through FromLine; Worsen keeps the worse of the batch's status and the
        // run's.
        Worsen(RunBatch(lines, {request.CsvHeader(), [&](const std::string& line) { return request.FromLine(line); }}));
        return;
    }
    std::vector<std::string> values;
    for (const std::string& v : a.values) values.push_back(v);
    // The header is passed to PrintAnswer for the --csv form.
    const std::vector<std::string> header = request.CsvHeader();
    PrintAnswer(request.Calculate(values), header);
}

}  // namespace

void AddSteamCommand(CLI::App& app) {
    // Shared with the callback, which runs after parsing, so the fields the options fill outlive
    // this function.
    auto a = std::make_shared<SteamArgs>();
    CLI::App* steam =
        app.add_subcommand("steam", "Saturated and superheated steam properties, as the Steam page computes them");
    steam->footer(
        "Calculations:\n"
        "  zel steam pressure P           saturation temperature and properties at a pressure\n"
        "  zel steam temperature T        saturation pressure and properties at a temperature\n"
        "  zel steam superheated T P      superheated steam or subcooled water\n"
        "A value given as - is read from standard input (or --input), one a line; 'superheated -' reads\n"
        "'T P' a line (blanks, a comma or a tab between). JSON rows carry liquid_value and vapor_value as numbers\n"
        "(null where the page shows a text such as 'T > Tsat').");
    // Both positionals are required; VALUES takes every remaining one, so their count is checked
    // in SteamRequest, not by the parser.
    steam->add_option("MODE", a->mode, "pressure, temperature or superheated")->required();
    steam->add_option("VALUES", a->values, "The pressure, the temperature, or the temperature and then the pressure")
        ->required();
    steam->add_option("--temperature-unit", a->tempUnit, "F, C, R or K (default F)");
    steam->add_option("--pressure-unit", a->prUnit,
                      "psia, psig, atm a, atm g, Bars a, Bars g, kPa a, kPa g, kg/cm2 a or kg/cm2 g (default psia)");
    steam->add_option("--units", a->system, "Output units: english, si or metric (default english)");
    steam->add_option("--atm", a->atm,
                      "Atmospheric pressure for a gauge unit: a number in that unit's absolute unit, or a pressure "
                      "with its unit, \"14.2 psia\" (default 14.696 psia)");
    steam->add_option("--input", a->input, "Read the values marked - from this file instead of standard input");
    RefuseEmptyValues(*steam);
    steam->add_flag("--reference", a->reference,
                    "Also answer by IAPWS-IF97 for the same state, with entropy, specific volume, cv, speed of sound");
    steam->add_flag("--compare", a->compare,
                    "Also show the page's values beside IAPWS-IF97's, with the deviation (absolute and in %)");
    AddJsonFlag(*steam);
    AddCsvFlag(*steam);
    // The callback runs only once parsing has filled *a.
    steam->callback([a] { RunSteam(*a); });
}

}  // namespace zelcli
