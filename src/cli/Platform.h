#pragma once
// What zel does differently on each operating system, all in Platform.cpp: the rest of the command line is the same
// code on Linux and Windows.
#include <filesystem>
#include <string>

namespace zelcli::platform {

// Sets up the standard streams for the run and puts back, when it ends, what it changed for others: on Windows the
// streams are binary (LF, the bytes Linux writes) and a console shows UTF-8 while zel runs in it. Nothing on Linux.
class Session {
public:
    Session();
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
};

// The arguments in UTF-8: argv itself on Linux; on Windows read anew from the wide command line (argc with them).
char** Arguments(int& argc, char** argv);

// Whether a failed write (its errno) means the reader closed the pipe, which ends zel quietly.
bool ClosedPipe(int error);

// The file a UTF-8 name given on the command line names (wide on Windows, so every Windows version opens it).
std::filesystem::path FilePath(const std::string& utf8);

}  // namespace zelcli::platform
