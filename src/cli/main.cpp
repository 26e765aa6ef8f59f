// zel: the engine and page logic of ZEL Assistant on the command line, for scripts.
#include <algorithm>
#include <iostream>
#include <memory>

#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "engine/numeric/ErrorLog.h"

int main(int argc, char** argv) {
    // zel's own buffers, and reading does not flush the output: a batch flushes when its input has nothing waiting.
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    ERRLOG::SetSink(std::make_shared<ERRLOG::CallbackSink>([](std::int16_t number, const std::string& text) {
        zelcli::CountTrappedError();
        std::cerr << "zel: warning: " << zelcli::Printable(text) << " (error " << number << ")\n";
    }));

    CLI::App app{"zel: unit conversion, steam properties, line pressure drop and a calculator for process engineers"};
    app.name("zel");
    app.set_version_flag("--version", "zel 1.01");
    app.require_subcommand(1, 1);
    zelcli::AddJsonFlag(app);
    zelcli::AddUnitsCommands(app);
    zelcli::AddSteamCommand(app);
    zelcli::AddPdropCommand(app);
    zelcli::AddCalcCommand(app);

    std::vector<std::string> args(argv + 1, argv + argc);
    // A mistyped command gets the nearest one as a suggestion instead of "a subcommand is required".
    if (!args.empty() && !args[0].empty() && args[0][0] != '-') {
        std::vector<std::string> commands;
        for (const CLI::App* sub : app.get_subcommands({})) commands.push_back(sub->get_name());
        if (zelcli::IndexOf(commands, args[0]) < 0 &&
            std::find(commands.begin(), commands.end(), args[0]) == commands.end()) {
            const std::string near = zelcli::Nearest(commands, args[0]);
            std::cerr << "zel: unknown command '" << zelcli::Printable(args[0]) << "'"
                      << (near.empty() ? "" : "; did you mean '" + near + "'?") << " (see 'zel --help')\n";
            return 2;
        }
    }
    try {
        // CLI11 takes a negative number where an option is not expected as a value: -40, --flow -5, -- -40.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        std::cerr << "zel: " << zelcli::Printable(e.what()) << " (see 'zel --help')\n";
        return 2;
    } catch (const zelcli::UsageError& e) {
        std::cerr << "zel: " << zelcli::Printable(e.what()) << "\n";
        return 2;
    } catch (const zelcli::TrappedError& e) {
        // What the page shows after a trapped error is not an answer.
        std::cerr << "zel: " << e.what() << "\n";
        if (zelcli::JsonWanted()) zelcli::PrintJson({{"error", e.what()}});
        return 1;
    }
    std::cout.flush();
    return zelcli::ExitStatus();
}
