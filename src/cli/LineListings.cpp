// zel pipes and zel fittings: the tables zel line reads, listed.
#include <iomanip>
#include <iostream>
#include <memory>
#include <sstream>

#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "engine/line/Fittings.h"
#include "engine/line/LineSum.h"
#include "engine/line/Pipes.h"
#include "engine/units/Vocabulary.h"

namespace zelcli {
namespace {

std::string Listed(double v) { return Vocabulary::ExactText(v, Line::kShownDigits); }

// Builds both the text and the JSON, and prints whichever JsonWanted picks. The text carries
// inside inches; the JSON carries nominal inches and inside millimetres instead.
void RunPipes(const std::string& schedule) {
    nlohmann::ordered_json all = nlohmann::ordered_json::array();
    std::ostringstream text;
    const Line::Schedule* only = nullptr;
    // A named schedule is looked up before anything is listed, and an unknown one is refused with
    // the engine's wording.
    if (!schedule.empty()) {
        only = Line::FindSchedule(schedule);
        if (!only) throw UsageError(Line::UnknownSchedule(schedule));
    }
    for (const Line::Schedule* s : Line::Schedules()) {
        // Compared by pointer rather than by name: only the object FindSchedule returned passes.
        if (only && s != only) continue;
        text << "Schedule " << s->name << " (" << s->standard << "): size in, outside mm, wall mm, inside mm, inside in\n";
        for (const Line::PipeRow& row : s->rows) {
            // The size text is left-aligned in seven columns; the figures after it are
            // tab-separated.
            text << "  " << std::left << std::setw(7) << Line::SizeText(row.nominal) << Listed(row.outsideMm) << "\t"
                 << Listed(row.wallMm) << "\t" << Listed(row.insideMm()) << "\t" << Listed(row.insideInches()) << "\n";
            all.push_back({{"schedule", s->name},
                           {"standard", s->standard},
                           {"size", Line::SizeText(row.nominal)},
                           {"nominal_in", row.nominal},
                           {"outside_mm", row.outsideMm},
                           {"wall_mm", row.wallMm},
                           {"inside_mm", row.insideMm()}});
        }
    }
    if (JsonWanted()) return PrintJson({{"pipes", all}});
    std::cout << text.str();
}

// Four sections, each written to the text and the JSON together: Darby's 3-K rows, the other
// fittings, cited fittings by 2-K, then the user items.
void RunFittings() {
    nlohmann::ordered_json all = nlohmann::ordered_json::array();
    std::ostringstream text;
    text << "3-K method (Darby, 1999): K = K1/Re + Ki (1 + Kd / D^0.3), D the nominal size in inches\n";
    for (const Line::Fitting& f : Line::ThreeK()) {
        text << "  " << std::left << std::setw(31) << f.name << "K1 " << std::setw(6) << Listed(f.k1) << "Ki "
             << std::setw(7) << Listed(f.ki) << "Kd " << std::setw(5) << Listed(f.kd) << f.description << "\n";
        all.push_back({{"name", f.name}, {"description", f.description}, {"k1", f.k1}, {"ki", f.ki}, {"kd", f.kd}});
    }
    text << "Also:\n";
    for (const Line::OtherFitting& f : Line::OtherFittings()) {
        // " R" follows the name of a fitting that needs a ratio; its JSON entry holds the name
        // alone.
        text << "  " << std::left << std::setw(31) << std::string(f.name) + (f.needsRatio ? " R" : "") << f.about
             << "\n";
        all.push_back({{"name", f.name}});
    }
    text << "From other tables, where Darby's has no row (K = K1/Re + Kinf (1 + 1/D) by Hooper's 2-K, D the inside "
            "diameter in inches):\n";
    for (const Line::CitedFitting& f : Line::CitedFittings()) {
        nlohmann::ordered_json entry{{"name", f.name}, {"description", f.description}, {"source", f.source}};
        text << "  " << std::left << std::setw(31) << f.name << f.source << ": ";
        // A cited fitting that names a 3-K row is parsed by that text and listed with the row's
        // constants. Otherwise its own K1 and Kinf are shown, for Hooper's 2-K.
        if (const Line::Fitting* row = f.threeK ? Line::ParseFitting(f.threeK).use->fitting : nullptr) {
            text << "the row of '" << row->name << "'";
            entry.update({{"k1", row->k1}, {"ki", row->ki}, {"kd", row->kd}});
        } else {
            text << "K1 " << Listed(f.k1) << ", Kinf " << Listed(f.kinf);
            entry.update({{"k1", f.k1}, {"kinf", f.kinf}});
        }
        text << "; " << f.description << "\n";
        all.push_back(entry);
    }
    nlohmann::ordered_json items = nlohmann::ordered_json::array();
    text << "Items of your own, a label in parentheses after any (\"Cv=120 (control valve)\"):\n";
    for (const Line::UserItem& u : Line::UserItems()) {
        text << "  " << std::left << std::setw(31) << u.example << u.about << "\n";
        // The item's key is shown with its "=", as it is typed in a --fitting value.
        items.push_back({{"item", std::string(u.key) + "="}, {"example", u.example}, {"about", u.about}});
    }
    text << "Give a count after a colon: --fitting \"90 elbow:4\".\n";
    // The JSON keeps the fittings and the user items in separate arrays.
    if (JsonWanted()) return PrintJson({{"fittings", all}, {"user_items", items}});
    std::cout << text.str();
}
}  // namespace

void AddLineListings(CLI::App& app) {
    // Held in a shared_ptr so the callback can still read the parsed --schedule after this
    // function returns.
    auto schedule = std::make_shared<std::string>();
    CLI::App* p = app.add_subcommand("pipes", "List the pipe sizes and schedules zel line knows");
    p->add_option("--schedule", *schedule, "Only this schedule");
    RefuseEmptyValues(*p);
    AddJsonFlag(*p);
    p->callback([schedule] { RunPipes(*schedule); });

    CLI::App* f = app.add_subcommand("fittings", "List the fittings and valves zel line knows");
    AddJsonFlag(*f);
    f->callback([] { RunFittings(); });
}

}  // namespace zelcli
