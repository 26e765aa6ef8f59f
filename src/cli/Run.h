#pragma once
// zel's entry, without the command-line parser's headers: a program that only calls it builds none of the
// parser's static objects.

namespace zelcli {
// Parses the arguments, runs the command and returns zel's exit status (main's, and the fuzz target's).
int Run(int argc, char** argv);
// Whether the call reads values from its input (a value "-", or --input): a batch, as opposed to one answer.
bool ReadsBatch(int argc, char** argv);
}  // namespace zelcli
