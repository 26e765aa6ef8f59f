#pragma once
// The engine's refusals in Python's words: each input named as the Python argument that gives it (flow_unit), and
// no command-line hint.
#include <string>

#include "engine/pages/Refusal.h"

namespace zelpy {

const zel::Spelling& ArgumentSpelling();
// The refusal's sentence, for a refused element's warning.
std::string Words(const zel::Refusal& refusal);
// A bad argument: ValueError with the refusal's sentence.
[[noreturn]] void Refuse(const zel::Refusal& refusal);
// The index the engine chose from a word, or that ValueError.
int Chosen(const zel::Choice& choice);

}  // namespace zelpy
