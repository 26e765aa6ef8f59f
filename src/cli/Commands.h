#pragma once
#include <CLI/CLI.hpp>
#include <string>

#include "cli/Run.h"

namespace zelcli {
// Each adds its subcommands to the app; they run from their callbacks.
void AddUnitsCommands(CLI::App& app);
void AddSteamCommand(CLI::App& app);
void AddPdropCommand(CLI::App& app);
void AddCalcCommand(CLI::App& app);
void AddIf97Command(CLI::App& app);
void AddLineCommands(CLI::App& app);
void AddLineListings(CLI::App& app);  // zel pipes and zel fittings, beside zel line
// zel convert VALUE FROM TO without options, as the convert command runs it.
void ConvertPlainly(const std::string& value, const std::string& from, const std::string& to);
}  // namespace zelcli
