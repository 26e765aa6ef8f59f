// zel's whole run: arguments in, answers out, the exit status back.
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iostream>
#include <memory>
#include <string_view>

#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "cli/Platform.h"
#include "engine/numeric/ErrorLog.h"
#include "engine/numeric/NumberText.h"

namespace zelcli {
namespace {

// CLI11 takes "-.5" for a bundle of short options. A number with no digit before its point is written with one
// ("-0.5"): the same number to every reader, and then CLI11 takes it as a value, as it does "-0.5".
std::vector<std::string> NumbersAsValues(int argc, char** argv) {
    std::vector<std::string> args(argv, argv + argc);
    for (std::size_t i = 1; i < args.size(); ++i)
        if (args[i].rfind("-.", 0) == 0 && zel::ParseNumber(args[i])) args[i].insert(1, "0");
    return args;
}

// Flushes standard output; a failed write is reported (a closed pipe quietly, as a pipe's reader expects).
int Finish(int status) {
    std::cout.flush();
    try {
        CheckOutput();
    } catch (const WriteFailure& e) {
        if (!platform::ClosedPipe(e.error))
            Say(std::string("write error") + (e.error ? ": " + std::string(std::strerror(e.error)) : ""));
        return static_cast<int>(ExitStatus::WriteFailed);
    }
    return status;
}

// Runs a command and turns how it ended into zel's exit status: a usage error, an error the engine trapped, a failed
// write, or the status the run itself reached.
template <class Body>
int Outcome(Body body) {
    try {
        return body();
    } catch (const UsageError& e) {
        Say(e.message);
        return Finish(static_cast<int>(ExitStatus::BadInput));
    } catch (const TrappedError& e) {
        // What the page shows after a trapped error is not an answer.
        Say(e.what());
        if (JsonWanted()) PrintJson({{"error", e.what()}});
        return Finish(static_cast<int>(ExitStatus::EngineFailed));
    } catch (const WriteFailure&) {
        return Finish(static_cast<int>(ExitStatus::WriteFailed));
    }
}

// zel convert VALUE FROM TO and nothing else (VALUE a number or -, the units not options): the commonest call in a
// script, which needs none of the command line's parser.
bool PlainConversion(const std::vector<std::string>& args) {
    if (args.size() != 5 || args[1] != "convert") return false;
    for (std::size_t i = 2; i < 5; ++i)
        if (args[i].empty()) return false;
    const bool valueIsValue = args[2] == "-" || args[2][0] != '-' || zel::ParseNumber(args[2]).has_value();
    return valueIsValue && args[3][0] != '-' && args[4][0] != '-';
}

}  // namespace

bool ReadsBatch(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::string_view a = argv[i]; a == "-" || a.starts_with("--input")) return true;
    return false;
}

int Run(int argc, char** argv) {
    ResetState();
    std::cout.clear();
    ERRLOG::SetSink(std::make_shared<ERRLOG::CallbackSink>([](std::int16_t number, const std::string& text) {
        CountTrappedError();
        Say("warning: " + text + " (error " + std::to_string(number) + ")");
    }));

    std::vector<std::string> args = NumbersAsValues(argc, argv);
    // Building the parser costs more than a conversion: a plain one goes straight to it, with the same answers.
    if (PlainConversion(args))
        return Outcome([&] {
            ConvertPlainly(args[2], args[3], args[4]);
            return Finish(static_cast<int>(State().status));
        });

    CLI::App app{"zel: unit conversion, steam properties, line pressure drop and a calculator for process engineers"};
    app.name("zel");
    app.set_version_flag("--version", "zel 1.01");
    app.require_subcommand(1, 1);
    AddJsonFlag(app);

    // Only the command asked for is built: the options of every command cost more than a conversion.
    using Adder = void (*)(CLI::App&);
    static const std::pair<const char*, Adder> kCommands[] = {{"units", AddUnitsCommands},
                                                              {"convert", AddUnitsCommands},
                                                              {"steam", AddSteamCommand},
                                                              {"pdrop", AddPdropCommand},
                                                              {"calc", AddCalcCommand},
                                                              {"if97", AddIf97Command},
                                                              {"line", AddLineCommands},
                                                              {"pipes", AddLineCommands},
                                                              {"fittings", AddLineCommands}};
    Adder only = nullptr;
    for (const auto& [name, add] : kCommands)
        if (args.size() > 1 && args[1] == name) only = add;
    if (only) {
        only(app);
    } else {
        for (Adder add : {AddUnitsCommands, AddSteamCommand, AddPdropCommand, AddCalcCommand, AddIf97Command, AddLineCommands})
            add(app);
    }
    // A mistyped command gets the nearest one as a suggestion instead of "a subcommand is required".
    if (args.size() > 1 && !args[1].empty() && args[1][0] != '-' && !only) {
        std::vector<std::string> commands;
        for (const auto& command : kCommands) commands.push_back(command.first);
        if (IndexOf(commands, args[1]) < 0) {
            Say(UnknownName("unknown command '" + args[1] + "'", args[1], commands, " (see 'zel --help')").message);
            return static_cast<int>(ExitStatus::BadInput);
        }
    }
    return Outcome([&] {
        try {
            // CLI11 takes a negative number where an option is not expected as a value: -40, --flow -5, -- -40.
            args.erase(args.begin());
            std::reverse(args.begin(), args.end());  // CLI11 takes its arguments last first
            app.parse(args);
        } catch (const CLI::CallForHelp& e) {
            return Finish(app.exit(e));
        } catch (const CLI::CallForAllHelp& e) {
            return Finish(app.exit(e));
        } catch (const CLI::CallForVersion& e) {
            return Finish(app.exit(e));
        } catch (const CLI::ParseError& e) {
            Say(std::string(e.what()) + " (see 'zel --help')");
            return static_cast<int>(ExitStatus::BadInput);
        }
        return Finish(static_cast<int>(State().status));
    });
}

}  // namespace zelcli
