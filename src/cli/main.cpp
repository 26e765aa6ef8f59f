// zel: the engine and page logic of ZEL Assistant on the command line, for scripts.
#include <algorithm>
#include <iostream>
#include <memory>

#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "engine/numeric/ErrorLog.h"

int main(int argc, char** argv) {
    ERRLOG::SetSink(std::make_shared<ERRLOG::CallbackSink>([](std::int16_t number, const std::string& text) {
        std::cerr << "zel: warning: " << text << " (error " << number << ")\n";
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
    args = zelcli::ProtectNegativeNumbers(args);
    std::reverse(args.begin(), args.end());  // CLI11 takes the arguments last first
    try {
        app.parse(args);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        std::cerr << "zel: " << e.what() << " (see 'zel --help')\n";
        return 2;
    } catch (const zelcli::UsageError& e) {
        std::cerr << "zel: " << e.what() << "\n";
        return 2;
    }
    return 0;
}
