#include "capi/Calls.h"

#include <algorithm>
#include <cstring>

#include "engine/numeric/NameText.h"

namespace zelc {

const zel::Spelling& ParameterSpelling() {
    static const zel::Spelling spelling{zel::FieldKey, nullptr};
    return spelling;
}

void Refuse(const zel::Refusal& refusal) { Refuse(zel::Words(refusal, ParameterSpelling())); }

int Chosen(const zel::Choice& choice) {
    if (choice.refusal) Refuse(choice.refusal);
    return choice.index;
}

void TrapWatch::Check() const {
    if (!Trapped()) return;
    const ERRLOG::Entry& last = ERRLOG::LastEntry();
    throw Failure{ZEL_TRAPPED, "the engine trapped error " + std::to_string(last.number) + " in " +
                                   std::string(zel::Trim(last.text))};
}

void Write(const std::string& text, char* message, std::size_t size) {
    if (!message || size == 0) return;
    std::size_t n = std::min(text.size(), size - 1);
    // Back to the start of a character: a continuation byte (10xxxxxx) at the cut belongs to the one before it.
    if (n < text.size())
        while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xc0) == 0x80) --n;
    std::memcpy(message, text.data(), n);
    message[n] = '\0';
}

}  // namespace zelc
