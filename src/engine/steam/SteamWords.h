#pragma once
// The words the Steam page's choices take, as zel and Python both take them: the calculation, the unit system and
// the two unit lists by name (letter case and blanks ignored), and when an atmosphere may be given.
#include <array>
#include <string>

#include "engine/pages/Refusal.h"
#include "engine/units/Atmosphere.h"

namespace Steam {

// The calculations by the words that choose them, in the order of the page's options.
inline const std::array<std::string, 3> kOptionWords{"pressure", "temperature", "superheated"};

// "pressure", "temperature" or "superheated": the page's options in order (index as Steam::OptionAt takes it).
zel::Choice OptionFromWord(const std::string& word);
// "english", "si" or "metric", or the page's own names ("SI Units"): the index of Steam::kUnitSystems.
zel::Choice SystemFromWord(const std::string& word);
// A scale by its letter (F, c, K ...), the page's name or any name the vocabulary has for it. The refusal's sentence
// calls the list "temperature unit", or names it as `spelling` does (Python: temperature_unit).
zel::Choice TemperatureUnitFromWord(const std::string& word);
zel::Choice TemperatureUnitFromWord(const std::string& word, const zel::Spelling& spelling);
// The page's pressure units (psia, Bars g ...) or any name the vocabulary has for one of them (bar, kPag ...).
zel::Choice PressureUnitFromWord(const std::string& word);
zel::Choice PressureUnitFromWord(const std::string& word, const zel::Spelling& spelling);
// An atmosphere given with the pressure unit `prUnit`: none unless the unit is a gauge one.
zel::Refusal AtmRefusal(int prUnit);

// The page's atmosphere box takes a number in the pressure unit's absolute unit (psia for psig): `text` as given
// when it is a bare number, converted to that unit when it is a pressure with its unit. `read` holds any refusal.
struct AtmosphereEntry {
    Vocabulary::Atmosphere read;
    std::string box;
};
AtmosphereEntry AtmosphereFor(int prUnit, const std::string& text);

}  // namespace Steam
