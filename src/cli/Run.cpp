// zel's whole run: arguments in, answers out, the exit status back.
#include <algorithm>
#include <iostream>
#include <memory>

#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "engine/numeric/ErrorLog.h"

namespace zelcli {

int Run(int argc, char** argv) {
    ResetState();
    ERRLOG::SetSink(std::make_shared<ERRLOG::CallbackSink>([](std::int16_t number, const std::string& text) {
        CountTrappedError();
        std::cerr << "zel: warning: " << Printable(text) << " (error " << number << ")\n";
    }));

    CLI::App app{"zel: unit conversion, steam properties, line pressure drop and a calculator for process engineers"};
    app.name("zel");
    app.set_version_flag("--version", "zel 1.01");
    app.require_subcommand(1, 1);
    AddJsonFlag(app);
    AddUnitsCommands(app);
    AddSteamCommand(app);
    AddPdropCommand(app);
    AddCalcCommand(app);

    std::vector<std::string> args(argv + 1, argv + argc);
    // A mistyped command gets the nearest one as a suggestion instead of "a subcommand is required".
    if (!args.empty() && !args[0].empty() && args[0][0] != '-') {
        std::vector<std::string> commands;
        for (const CLI::App* sub : app.get_subcommands({})) commands.push_back(sub->get_name());
        if (IndexOf(commands, args[0]) < 0 && std::find(commands.begin(), commands.end(), args[0]) == commands.end()) {
            const std::string near = Nearest(commands, args[0]);
            std::cerr << "zel: unknown command '" << Printable(args[0]) << "'"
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
        std::cerr << "zel: " << Printable(e.what()) << " (see 'zel --help')\n";
        return 2;
    } catch (const UsageError& e) {
        std::cerr << "zel: " << Printable(e.what()) << "\n";
        return 2;
    } catch (const TrappedError& e) {
        // What the page shows after a trapped error is not an answer.
        std::cerr << "zel: " << e.what() << "\n";
        if (JsonWanted()) PrintJson({{"error", e.what()}});
        return 1;
    }
    std::cout.flush();
    return ExitStatus();
}

}  // namespace zelcli
