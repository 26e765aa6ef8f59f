#pragma once
#include <CLI/CLI.hpp>
#include <string>

namespace zelcli {
// Each adds its subcommands to the app; they run from their callbacks.
void AddUnitsCommands(CLI::App& app);
void AddSteamCommand(CLI::App& app);
void AddPdropCommand(CLI::App& app);
void AddCalcCommand(CLI::App& app);
void AddIf97Command(CLI::App& app);
void AddLineCommands(CLI::App& app);
// zel convert VALUE FROM TO without options, as the convert command runs it.
void ConvertPlainly(const std::string& value, const std::string& from, const std::string& to);

// Parses the arguments, runs the command and returns zel's exit status (main's, and the fuzz target's).
int Run(int argc, char** argv);
}  // namespace zelcli
