/*
 * Runs the Whole Line window for a liquid line. The constructor takes flow, density, viscosity,
 * inside diameter and roughness from the Pressure Drop page, and the window adds length, rise,
 * schedule, size and fittings. Each edit stores its input and reruns Calculate, which rebuilds the
 * rows and the message from scratch. Drops are shown in the page's pressure-drop unit, and lengths
 * are read in metres whenever that unit is not psi.
 */
#include "engine/line/WholeLineModel.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/numeric/Definitions.h"
#include "engine/numeric/NameText.h"
#include "engine/numeric/NumberText.h"
#include "engine/pressuredrop/PressureDrop.h"
#include "engine/pressuredrop/PressureDropPageModel.h"
#include "engine/units/Vocabulary.h"

using Box = PressureDropPageModel::Box;
using List = PressureDropPageModel::List;

namespace {
using Definitions::kInch, Definitions::kPound;
constexpr double kKPaPerPsi = Definitions::kPsi / 1e3;
// One lb/in2 as kgf/cm2: kPound kilograms over the square of an inch in centimetres (100 kInch),
// about 0.0703.
constexpr double kKgfCm2PerPsi = kPound / (100 * kInch * (100 * kInch));  // lbf/in2 in kgf/cm2
constexpr double kFtPerM = 1 / Definitions::kFoot;
}  // namespace

WholeLineModel::WholeLineModel(const PressureDropPageModel& page) : decimalSep_(page.decimalSep()) {
    // A box that does not parse becomes NaN, which then fails every "above 0" test in seeded_.
    auto number = [&](Box b) { return zel::ParseNumber(page.box(b).text, decimalSep_).value_or(NAN); };
    auto index = [&](List l) { return static_cast<std::int16_t>(page.list(l).listIndex); };
    // Index 0 is psi, 1 is kPa and any other is kg/cm2; a negative index, with nothing selected,
    // is taken as psi.
    dropUnit_ = std::max(0, static_cast<int>(index(List::PressureDrop)));
    // Any unit but psi is metric, so the typed length and rise are read in metres.
    metric_ = dropUnit_ != 0;
    const Line::PageFlow flow{number(Box::Flow), number(Box::Density), number(Box::Viscosity),
                              index(List::Flow), index(List::Density), index(List::Viscosity)};
    Line::FromPage(flow, line_);
    const double id = Line::InsideInches(number(Box::PipeId), index(List::PipeId));
    line_.roughnessFt = Line::RoughnessFt(page.list(List::Material).listIndex, number(Box::Roughness));
    pageInsideInches_ = id;
    // NaN fails each comparison, so one empty or unreadable box leaves the window unseeded and
    // Calculate shows only seed_.
    seeded_ = flow.flow > 0 && flow.density > 0 && flow.viscosity > 0 && id > 0 && line_.roughnessFt >= 0;
    auto item = [&](Box b, List l) { return page.box(b).text + " " + page.list(l).text; };
    seed_ = seeded_ ? "Flow " + item(Box::Flow, List::Flow) + ", density " + item(Box::Density, List::Density) +
                          ", viscosity " + item(Box::Viscosity, List::Viscosity) + ", inside diameter " +
                          item(Box::PipeId, List::PipeId) + ", " + page.list(List::Material).text
                    : "Enter the pipe inside diameter, flow, density and viscosity on the Pressure Drop page first.";

    for (const Line::Schedule* s : Line::Schedules()) schedules_.items.push_back(s->name);
    // Schedule 40 is the default; SelectSchedule then fills the size list and calculates.
    schedules_.Select(schedules_.Find("40"));
    SelectSchedule(schedules_.listIndex);
    for (const Line::Fitting& f : Line::ThreeK()) fittingNames_.items.push_back(f.name);
    // Sudden contractions and expansions need a ratio, so they are left out of the list.
    for (const Line::OtherFitting& f : Line::OtherFittings())
        if (!f.needsRatio) fittingNames_.items.push_back(f.name);  // a list has no room for the ratio: zel line
    fittingNames_.Select(fittingNames_.Find("90 elbow"));
    // With an empty length box, this first pass ends at the prompt for a length.
    Calculate();
}

std::string WholeLineModel::dropUnit() const { return dropUnit_ == 0 ? "psi" : dropUnit_ == 1 ? "kPa" : "kg/cm2"; }

double WholeLineModel::DropFromPsi(double psi) const {
    return dropUnit_ == 0 ? psi : dropUnit_ == 1 ? psi * kKPaPerPsi : psi * kKgfCm2PerPsi;
}

std::string WholeLineModel::Shown(double v) const {
    std::string text = Vocabulary::ExactText(v, Line::kShownDigits);
    if (decimalSep_ != '.')
        for (char& c : text)
            if (c == '.') c = decimalSep_;
    return text;
}

void WholeLineModel::TypeLength(std::string text) {
    length_.text = std::move(text);
    Calculate();
}

void WholeLineModel::TypeElevation(std::string text) {
    elevation_.text = std::move(text);
    Calculate();
}

void WholeLineModel::SelectSchedule(int index) {
    if (!schedules_.Select(index)) return;
    // A size is kept only when a real one is chosen; index 0, "As on the page", is not carried
    // over.
    const std::string kept = sizes_.listIndex > 0 ? sizes_.text : "";
    sizes_.Clear();
    sizes_.items.push_back("As on the page");
    for (const Line::PipeRow& row : Line::Schedules()[static_cast<std::size_t>(index)]->rows)
        sizes_.items.push_back(Line::SizeText(row.nominal));
    // A size the new schedule lacks falls back to index 0, because max keeps a negative Find at 0.
    sizes_.Select(kept.empty() ? 0 : std::max(0, sizes_.Find(kept)));
    Calculate();
}

void WholeLineModel::SelectSize(int index) {
    if (sizes_.Select(index)) Calculate();
}

void WholeLineModel::SelectFitting(int index) { fittingNames_.Select(index); }

std::string WholeLineModel::AddFitting(int count) {
    if (fittingNames_.listIndex < 0) return "Choose a fitting.";
    // ParseFitting checks the count (a whole number from 1 to 10000) and turns the list name into
    // a FittingUse.
    const Line::FittingLookup f = Line::ParseFitting(fittingNames_.text + ":" + std::to_string(count));
    if (!f.use) return f.error;
    // The same fitting again adds to its count.
    for (Line::FittingUse& use : fittings_)
        if (use.name == f.use->name) {
            // Merging must respect the same 10000 cap that ParseFitting applies to one entry.
            if (use.count + count > 10000) return "At most 10000 of one fitting.";
            use.count += count;
            Calculate();
            return {};
        }
    fittings_.push_back(*f.use);
    Calculate();
    return {};
}

void WholeLineModel::RemoveFitting(int row) {
    // Out-of-range rows are ignored, so a stale row index does nothing.
    if (row < 0 || row >= static_cast<int>(fittings_.size())) return;
    fittings_.erase(fittings_.begin() + row);
    Calculate();
}

void WholeLineModel::Calculate() {
    rows_.clear();
    message_.clear();
    if (!seeded_) {
        message_ = seed_;
        return;
    }
    const auto length = zel::ParseNumber(length_.text, decimalSep_);
    // A blank elevation box means a level line, a rise of 0.
    const auto rise = zel::Trim(elevation_.text).empty() ? std::optional<double>(0)
                                                         : zel::ParseNumber(elevation_.text, decimalSep_);
    if (!length || !std::isfinite(*length) || *length < 0) {
        message_ = "Enter a length of 0 or more.";
        return;
    }
    if (!rise || !std::isfinite(*rise)) {
        message_ = "Enter the rise from inlet to outlet (negative for a fall).";
        return;
    }
    Line::LiquidLine line = line_;
    // For example, 30 m typed on a kPa page becomes 30 × 3.2808 = 98.4 ft.
    line.lengthFt = metric_ ? *length * kFtPerM : *length;
    line.riseFt = metric_ ? *rise * kFtPerM : *rise;
    line.insideInches = pageInsideInches_;
    // At index 0 the page's inside diameter stands and line_'s nominal size is used unchanged.
    if (sizes_.listIndex > 0) {
        const Line::PipeLookup p = Line::FindPipe(sizes_.text, schedules_.text);
        if (!p.pipe) {
            message_ = p.error;
            return;
        }
        line.insideInches = p.pipe->insideInches();
        line.nominalInches = p.pipe->nominal;
    }
    line.fittings = fittings_;
    const Line::LiquidResult r = Line::Liquid(line);
    switch (r.refusal) {
        case Line::Refusal::None: break;
        case Line::Refusal::Trapped:
            message_ = "A calculation failed (see the error log), so there is no result.";
            return;
        default:
            // The engine's sentence, as a sentence.
            message_ = r.error;
            // The engine's error starts in lower case; the window shows it capitalised, with a
            // full stop.
            message_[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(message_[0])));
            message_ += ".";
            return;
    }
    // The straight-pipe row shows the length as typed, in the window's unit, not the feet used in
    // the computation.
    for (const Line::Part& part : r.parts)
        rows_.push_back({part.kind == Line::Part::Kind::StraightPipe
                             ? "Straight pipe, " + length_.text + " " + lengthUnit()
                             : part.name,
                         std::to_string(part.count), Shown(part.k), Shown(DropFromPsi(part.psi))});
    // Elevation and total rows leave count and K blank, since they have no resistance coefficient.
    rows_.push_back({"Elevation, " + (zel::Trim(elevation_.text).empty() ? "0" : elevation_.text) + " " + lengthUnit(),
                     "", "", Shown(DropFromPsi(r.elevationPsi))});
    rows_.push_back({"Total", "", "", Shown(DropFromPsi(r.totalPsi))});
}

std::string WholeLineModel::Text() const {
    std::string text = seed_ + "\nPart\tCount\tK\tPressure drop, " + dropUnit() + "\n";
    for (const Row& row : rows_) text += row.part + "\t" + row.count + "\t" + row.k + "\t" + row.drop + "\n";
    // When unseeded the message is seed_ itself, already the first line, so it is not repeated.
    if (!message_.empty() && seeded_) text += message_ + "\n";
    return text;
}
