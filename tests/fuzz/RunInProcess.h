/*
 * Runs zelcli::Run inside the current process, feeding `input` as standard input and capturing
 * standard output and error, then puts the streams back and returns the status with both texts.
 */
#pragma once
// zel's whole run inside the fuzzer's process: standard input from `input`, the outputs captured.
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/Commands.h"

struct Captured {
    int status;
    std::string out, err;
};

inline Captured RunInProcess(std::vector<std::string> args, const std::string& input) {
    std::vector<char*> argv;
    // The pointers point into `args`, a by-value copy that outlives the call.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::ostringstream out, err;
    std::istringstream in(input);
    auto* oldOut = std::cout.rdbuf(out.rdbuf());
    auto* oldErr = std::cerr.rdbuf(err.rdbuf());
    auto* oldIn = std::cin.rdbuf(in.rdbuf());
    const int status = zelcli::Run(static_cast<int>(args.size()), argv.data());
    // Restore before returning, or the streams would keep buffers that are destroyed here.
    std::cout.rdbuf(oldOut);
    std::cerr.rdbuf(oldErr);
    std::cin.rdbuf(oldIn);
    return {status, out.str(), err.str()};
}
