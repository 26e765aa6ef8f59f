// zel's argument handling: the input is split at NUL bytes into arguments; any arguments give an exit status
// of 0, 1 or 2 and never a crash. Standard input is empty and the output goes nowhere.
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/Commands.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args{"zel"};
    std::string current;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            args.push_back(current);
            current.clear();
        } else {
            current += static_cast<char>(data[i]);
        }
    }
    args.push_back(current);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    std::ostringstream out, err;
    std::istringstream in;
    auto* oldOut = std::cout.rdbuf(out.rdbuf());
    auto* oldErr = std::cerr.rdbuf(err.rdbuf());
    auto* oldIn = std::cin.rdbuf(in.rdbuf());
    const int status = zelcli::Run(static_cast<int>(args.size()), argv.data());
    std::cout.rdbuf(oldOut);
    std::cerr.rdbuf(oldErr);
    std::cin.rdbuf(oldIn);
    if (status < 0 || status > 2) std::abort();
    // Every line on stderr is zel's own.
    std::istringstream lines(err.str());
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("zel: ", 0) != 0 && line.rfind("Usage", 0) != 0 && !line.empty()) std::abort();
    return 0;
}
