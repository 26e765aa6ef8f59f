/*
 * Turns engine refusals into Python errors and warning sentences, naming each input by its
 * argument key through one shared spelling.
 */
#include "python/Words.h"

#include "python/Calls.h"

namespace zelpy {

const zel::Spelling& ArgumentSpelling() {
    static const zel::Spelling spelling{zel::FieldKey, nullptr};
    return spelling;
}

std::string Words(const zel::Refusal& refusal) { return zel::Words(refusal, ArgumentSpelling()); }

void Refuse(const zel::Refusal& refusal) { Refuse(Words(refusal)); }

int Chosen(const zel::Choice& choice) {
    if (choice.refusal) Refuse(choice.refusal);
    return choice.index;
}

}  // namespace zelpy
