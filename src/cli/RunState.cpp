/*
 * Keeps one run's state in a function-local static, reset by assignment and worsened by
 * exit-status number.
 */
#include "cli/RunState.h"

namespace zelcli {

RunState& State() {
    static RunState state;
    return state;
}

void ResetState() { State() = RunState{}; }

void Worsen(ExitStatus status) {
    if (static_cast<int>(status) > static_cast<int>(State().status)) State().status = status;
}

}  // namespace zelcli
