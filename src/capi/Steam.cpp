// zel_steam: the Steam page's calculation, its page set up as zel steam sets it up, each value typed as a user would.
#include <string>

#include "capi/Calls.h"
#include "capi/PageHost.h"
#include "engine/steam/SteamPageModel.h"
#include "engine/steam/SteamUnits.h"
#include "engine/steam/SteamWords.h"

extern "C" int zel_steam(const char* mode, double first, double second, const char* temperature_unit,
                         const char* pressure_unit, const char* units, const char* atm, zel_steam_result* result,
                         char* message, size_t size) {
    using namespace zelc;
    return Run(message, size, [&] {
        zel_steam_result& out = Out(result, "result");
        // Every word is turned into an index before a page exists, so an unknown mode, unit or
        // system refuses without building one; a NULL mode is passed as empty text.
        const int option = Chosen(Steam::OptionFromWord(Name(mode, "")));
        // Only the superheated option reads second; the other modes never type it.
        const bool superheated = Steam::OptionAt(option) == Steam::Option::Superheated;
        const int tu = Chosen(Steam::TemperatureUnitFromWord(Name(temperature_unit, "F"), ParameterSpelling()));
        const int pu = Chosen(Steam::PressureUnitFromWord(Name(pressure_unit, "psia"), ParameterSpelling()));
        const int system = Chosen(Steam::SystemFromWord(Name(units, "english")));
        std::string atmBox;
        // The atmosphere is checked against the chosen pressure unit and read into the text the
        // page's box takes, kept in atmBox until the page exists.
        if (atm) {
            if (const zel::Refusal r = Steam::AtmRefusal(pu)) Refuse(r);
            const Steam::AtmosphereEntry entry = Steam::AtmosphereFor(pu, atm);
            if (!entry.read) Refuse(zel::FieldKey(zel::Field::Atm) + " " + entry.read.error);
            atmBox = entry.box;
        }
        const TrapWatch watch;
        MessageHost host;
        SteamPageModel page(host, '.');
        // Order matters for the page: option and units first, then the atmosphere, then the
        // values, then Calculate.
        page.SetUpRequest(option, tu, pu, system);
        if (atm) page.TypeAtmPr(atmBox);
        page.TypeIn(0, Typed(first));
        if (superheated) page.TypeIn(1, Typed(second));
        page.PressCalculate(false);
        if (!host.message.empty()) Refuse(host.message);
        watch.Check();
        // The saturation is the number after the first "= ": from "... = 212.00 ..." it is 212;
        // with no "= " it is NaN.
        const std::string& sentence = page.lblOut(0).caption;  // "... = 212.00 ..." : its first number
        const auto eq = sentence.find("= ");
        zel_steam_result answer{};
        answer.saturation = eq == std::string::npos ? kNaN : zel::LeadingNumber(sentence.substr(eq + 2), '.');
        // All ten cells are read in the page's order, each row's liquid then vapor.
        for (int cell = 0; cell < 10; ++cell) answer.values[cell] = Shown(page.cell(cell));
        // The answer is built locally and copied only after every check, so a refusal or trap
        // leaves the caller's result untouched.
        out = answer;
    });
}
