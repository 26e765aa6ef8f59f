// zel: the engine and page logic of ZEL Assistant on the command line, for scripts.
#include <iostream>

#include "cli/Run.h"

int main(int argc, char** argv) {
    // zel's own buffers, and reading does not flush the output: a batch flushes when its input has nothing waiting.
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    return zelcli::Run(argc, argv);
}
