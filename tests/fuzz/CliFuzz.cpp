// zel's argument handling: the input is split at NUL bytes into arguments; any arguments give an exit status
// of 0 to 3 and never a crash. Standard input is empty and the output goes nowhere.
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "RunInProcess.h"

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
    const Captured run = RunInProcess(args, "");
    const int status = run.status;
    if (status < 0 || status > 3) std::abort();
    // Every line on stderr is zel's own.
    std::istringstream lines(run.err);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("zel: ", 0) != 0 && line.rfind("Usage", 0) != 0 && !line.empty()) std::abort();
    return 0;
}
