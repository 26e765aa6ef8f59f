// zel: the engine and page logic of ZEL Assistant on the command line, for scripts.
#include <iostream>

#include "cli/Platform.h"
#include "cli/Run.h"

int main(int argc, char** argv) {
    const zelcli::platform::Session session;
    argv = zelcli::platform::Arguments(argc, argv);
    // A batch reads and writes many lines: through zel's own buffers then, and reading does not flush the output (a
    // batch flushes when its input has nothing waiting). Any other call writes a few lines, sooner through the C
    // library's buffer alone: the streams' own six buffers would be most of what it allocates.
    if (zelcli::ReadsBatch(argc, argv)) {
        std::ios::sync_with_stdio(false);
        std::cin.tie(nullptr);
    }
    return zelcli::Run(argc, argv);
}

