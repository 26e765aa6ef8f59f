#pragma once
// What one run of zel sets and reports. zel is one process a call, but Run() is also called many times in one
// process (the fuzz targets), so everything a run decides lives in this one object and is reset at its start.
namespace zelcli {

// zel's exit statuses, as the README and the manual page list them.
enum class ExitStatus {
    Ok = 0,            // every answer given
    EngineFailed = 1,  // the engine trapped an error while computing: what it printed is not an answer
    BadInput = 2,      // bad usage or bad input (a batch with a refused line)
    WriteFailed = 3,   // the output could not be written (a full disk, a closed output)
};

struct RunState {
    bool json = false;  // --json: one JSON object (a line in a batch) instead of text
    bool csv = false;   // --csv: a header row, then a row per input
    ExitStatus status = ExitStatus::Ok;
    int trappedErrors = 0;  // counted by the engine's log sink
};

RunState& State();
void ResetState();
// Keeps the worse of the run's status and `status` (a refused line outranks an engine failure).
void Worsen(ExitStatus status);

}  // namespace zelcli
