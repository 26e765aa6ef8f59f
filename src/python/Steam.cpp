// steam: the Steam page's calculation for each value (or pair), its sentence's number and its ten values, with the
// words and units zel steam takes.
#include <optional>
#include <string>

#include "engine/steam/SteamPageModel.h"
#include "engine/steam/SteamUnits.h"
#include "engine/steam/SteamWords.h"
#include "python/Kernels.h"
#include "python/PageCalls.h"
#include "python/Words.h"

namespace zelpy {

// Runs the steam page once for each element of the input arrays and gathers the answers into
// eleven columns. The mode, unit and system words are checked first, and a bad one raises
// ValueError. The page model is set up once. Each element is then typed into it and calculated.
// The results are read back as the saturation number from the first output sentence, plus the
// page's ten cells. A host message or a new trap refuses that element: its columns are left
// missing, and it is counted in the returned tuple along with the first refusal's words.
py::tuple SteamStates(const std::string& mode, const Array& first, const std::optional<Array>& second,
                      const std::string& tempUnit, const std::string& prUnit, const std::string& system,
                      const std::optional<Entry>& atm) {
    const int option = Chosen(Steam::OptionFromWord(mode));
    // With no second array, pressures is first itself, so the length check compares first with
    // itself and n is simply its length.
    const Array& pressures = second ? *second : first;
    const std::size_t n = Length({{"first", &first}, {"second", &pressures}});
    const bool superheated = Steam::OptionAt(option) == Steam::Option::Superheated;
    // Superheated needs both arrays, and every other mode refuses a second one; either mismatch
    // raises before the page is built.
    if (superheated && !second) Refuse("mode 'superheated' takes a temperature and a pressure (first and second)");
    if (!superheated && second)
        Refuse("mode '" + Steam::kOptionWords[static_cast<std::size_t>(option)] + "' takes one value (no second)");
    const int tu = Chosen(Steam::TemperatureUnitFromWord(tempUnit, ArgumentSpelling()));
    const int pu = Chosen(Steam::PressureUnitFromWord(prUnit, ArgumentSpelling()));
    const int units = Chosen(Steam::SystemFromWord(system));
    std::string atmBox;
    if (atm) {
        if (const zel::Refusal r = Steam::AtmRefusal(pu)) Refuse(r);
        const Steam::AtmosphereEntry entry = Steam::AtmosphereFor(pu, Typed(*atm));
        // A failed atm reading is refused with the atm field's key in front of the entry's own
        // error sentence.
        if (!entry.read) Refuse(zel::FieldKey(zel::Field::Atm) + " " + entry.read.error);
        atmBox = entry.box;
    }
    const double *a = first.data(), *b = pressures.data();
    traps = {};  // from here: a trap while the page is set up leaves no answer for any value
    MessageHost host;
    SteamPageModel page(host, '.');
    page.SetUpRequest(option, tu, pu, units);
    const std::size_t setUp = traps.count;
    const char* keys[] = {"saturation", "h_liquid",  "h_vapor",  "rho_liquid", "rho_vapor", "cp_liquid",
                          "cp_vapor",   "mu_liquid", "mu_vapor", "k_liquid",   "k_vapor"};
    Columns columns(keys, n);
    Refusals refused;
    Chunked(n, 1024, [&](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i) {
            // The message is cleared for each element so that one element's message does not
            // refuse the next.
            host.message.clear();
            // If set-up trapped, the baseline is 0, so traps.count differs for every element and
            // each one is refused. Otherwise only traps raised while this element is calculated
            // count.
            const std::size_t trapped = setUp ? 0 : traps.count;
            if (atm) page.TypeAtmPr(atmBox);
            page.TypeIn(0, Typed(a[i]));
            if (superheated) page.TypeIn(1, Typed(b[i]));
            page.PressCalculate(false);
            if (!host.message.empty() || traps.count != trapped) {
                refused.Add(host.message.empty() ? traps.first : host.message);
                columns.Missing(i);
                continue;
            }
            const std::string& sentence = page.lblOut(0).caption;  // "... = 212.00 ..." : its first number
            const auto eq = sentence.find("= ");
            // A sentence with no "= " gives NaN in the saturation column rather than a refusal.
            columns[0][i] = eq == std::string::npos ? kNaN : zel::LeadingNumber(sentence.substr(eq + 2), '.');
            // Cells 0 to 9 fill columns 1 to 10, that is h_liquid through k_vapor in the order of
            // keys.
            for (int cell = 0; cell < 10; ++cell)
                columns[static_cast<std::size_t>(cell) + 1][i] = Shown(page.cell(cell));
        }
    });
    return py::make_tuple(columns.Dict(), refused.count, refused.first);
}

}  // namespace zelpy
