/*
 * Maps the words that zel and Python give onto the indices of the Steam page's lists. Each lookup
 * returns a Choice that holds either the index or a Refusal naming the field, the word and what
 * would be accepted. Options and systems match names with letter case and blanks squashed. Units
 * go through the unit vocabulary's PageItem, and temperature also takes a scale's single letter.
 * The atmosphere helpers say when an atmosphere may be given and how it is written into the box.
 */
#include "engine/steam/SteamWords.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <vector>

#include "engine/numeric/NameText.h"
#include "engine/steam/SteamUnits.h"
#include "engine/units/Vocabulary.h"

namespace Steam {
namespace {

// In the order of kUnitSystems, so an index serves both lists.
const std::vector<std::string> kSystemWords{"english", "si", "metric"};

// Letter case and blanks ignored, as zel takes names: "Superheated", "SI Units" and "si units" are the same word.
template <class Names>
int IndexOfWord(const Names& names, const std::string& word) {
    const std::string key = zel::Squashed(word);
    const auto at =
        std::find_if(names.begin(), names.end(), [&](const std::string& n) { return zel::Squashed(n) == key; });
    return at == names.end() ? -1 : static_cast<int>(at - names.begin());
}

// The refusal carries the nearest accepted word as a suggestion and the whole list of accepted
// words.
zel::Choice Unknown(zel::Field field, const std::string& word, const std::vector<std::string>& words) {
    zel::Choice c;
    c.refusal = {.kind = zel::Refusal::Kind::UnknownName,
                 .field = field,
                 .name = word,
                 .suggestion = zel::Nearest(words, word),
                 .accepted = words};
    return c;
}

// A spelling only renames the list in the refusal's sentence. PageItem writes that sentence, and
// only a negative index marks the choice as an unknown unit.
zel::Choice FromList(zel::Field field, Vocabulary::PageList list, const std::string& word,
                     const zel::Spelling* spelling) {
    if (spelling) list.what = spelling->Noun(field);
    zel::Choice c;
    c.index = Vocabulary::PageItem(list, word, true, c.refusal.sentence);
    if (c.index < 0) c.refusal.kind = zel::Refusal::Kind::UnknownUnit, c.refusal.field = field, c.refusal.name = word;
    return c;
}

// A single letter chooses a scale only when the word is not already one of the page's names. For
// example, "c" becomes C and gives index 1; a letter outside FCRK falls through to the vocabulary.
zel::Choice TemperatureUnit(const std::string& word, const zel::Spelling* spelling) {
    // The scales by their letters too, as the page's names are "\u00b0 F" ...
    static const std::string kLetters = "FCRK";
    const std::string key = zel::Squashed(word);
    if (IndexOfWord(kTempUnitNames, word) < 0 && key.size() == 1) {
        const auto at = kLetters.find(static_cast<char>(std::toupper(static_cast<unsigned char>(key[0]))));
        if (at != std::string::npos) return {static_cast<int>(at), {}};
    }
    return FromList(
        zel::Field::TemperatureUnit,
        {"temperature unit", {kTempUnitNames.begin(), kTempUnitNames.end()}, kTempUnitVocabulary, {"F", "C", "R", "K"}},
        word, spelling);
}

zel::Choice PressureUnit(const std::string& word, const zel::Spelling* spelling) {
    return FromList(zel::Field::PressureUnit,
                    {"pressure unit", {kPrUnitNames.begin(), kPrUnitNames.end()}, kPrUnitVocabulary, {}}, word,
                    spelling);
}

}  // namespace

zel::Choice OptionFromWord(const std::string& word) {
    const int i = IndexOfWord(kOptionWords, word);
    return i < 0 ? Unknown(zel::Field::Mode, word, {kOptionWords.begin(), kOptionWords.end()}) : zel::Choice{i, {}};
}

zel::Choice SystemFromWord(const std::string& word) {
    int i = IndexOfWord(kSystemWords, word);
    // The page's own names, such as "SI Units", are tried after the short words.
    if (i < 0) i = IndexOfWord(kUnitSystems, word);
    return i < 0 ? Unknown(zel::Field::UnitSystem, word, kSystemWords) : zel::Choice{i, {}};
}

zel::Choice TemperatureUnitFromWord(const std::string& word) { return TemperatureUnit(word, nullptr); }
zel::Choice TemperatureUnitFromWord(const std::string& word, const zel::Spelling& spelling) {
    return TemperatureUnit(word, &spelling);
}

zel::Choice PressureUnitFromWord(const std::string& word) { return PressureUnit(word, nullptr); }
zel::Choice PressureUnitFromWord(const std::string& word, const zel::Spelling& spelling) {
    return PressureUnit(word, &spelling);
}

// Gauge units get an empty refusal. Any other unit is refused with the five gauge names, the odd
// indices from psig to kg/cm2 g.
zel::Refusal AtmRefusal(int prUnit) {
    if (IsGauge(prUnit)) return {};
    zel::Refusal r{.kind = zel::Refusal::Kind::GaugeOnly, .field = zel::Field::Atm};
    for (int u = 1; u < static_cast<int>(kPrUnitNames.size()); u += 2)
        r.accepted.push_back(kPrUnitNames[static_cast<std::size_t>(u)]);
    return r;
}

AtmosphereEntry AtmosphereFor(int prUnit, const std::string& text) {
    // Clearing the low bit gives a gauge unit's absolute partner: 3 (atm g) reads in atm (2).
    // prUnit must index kPrUnitVocabulary.
    const Vocabulary::Unit* absolute = Vocabulary::Find(
        kPrUnitVocabulary[static_cast<std::size_t>(prUnit - prUnit % 2)], Vocabulary::Quantity::Pressure);
    AtmosphereEntry entry{Vocabulary::ReadAtmosphere(text, absolute), ""};
    // A bare number stays in the box as typed. A pressure given with its own unit goes in as its
    // exact value in the absolute unit.
    if (entry.read) entry.box = entry.read.bare ? text : Vocabulary::ExactText(entry.read.inBare);
    return entry;
}

}  // namespace Steam
