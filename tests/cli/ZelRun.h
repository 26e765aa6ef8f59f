#pragma once
// Runs the built zel as a user would, and reads what it wrote: the runner every command's tests share.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

// The program under test: the zel built beside these tests, or the command ZEL_UNDER_TEST names instead (the Windows
// zel.exe through Wine, tools/windows.sh, which also sets ZEL_UNDER_TEST_WINDOWS).
inline std::string ZelProgram() {
    const char* other = std::getenv("ZEL_UNDER_TEST");
    return other != nullptr && *other != '\0' ? other : ZEL_BINARY;
}
inline bool UnderWindows() { return std::getenv("ZEL_UNDER_TEST_WINDOWS") != nullptr; }
// A test of what only Linux has (a device, a signal) says so, and is skipped against the Windows program.
#define ZEL_LINUX_ONLY(reason)                                          \
    do {                                                                \
        if (UnderWindows()) GTEST_SKIP() << "Linux only: " << (reason); \
    } while (0)

struct Result {
    int status;
    std::string out, err;
};

inline std::string Quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += (c == '\'') ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// Runs a shell command line: its exit status (-1 when a signal ended it) and its standard output.
inline Result Shell(const std::string& cmd) {
    Result r;
    FILE* p = popen(cmd.c_str(), "r");
    std::array<char, 4096> buf{};
    while (std::size_t n = fread(buf.data(), 1, buf.size(), p)) r.out.append(buf.data(), n);
    const int raw = pclose(p);
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return r;
}

// Runs zel with `args`, `input` on its standard input (an empty file when none is given); `output` redirects its
// standard output in the shell's words (">/dev/full", ">&-") instead of reading it.
inline Result Zel(const std::vector<std::string>& args, const std::string& input = "", const std::string& output = "") {
    static int counter = 0;
    const std::string base =
        ::testing::TempDir() + "zel-cli-" + std::to_string(getpid()) + "-" + std::to_string(++counter);
    const std::string errPath = base + ".err", inPath = base + ".in";
    std::ofstream(inPath) << input;
    std::string cmd = Quote(ZelProgram());
    for (const auto& a : args) cmd += " " + Quote(a);
    cmd += " <" + Quote(inPath) + " 2>" + Quote(errPath) + (output.empty() ? "" : " " + output);
    Result r = Shell(cmd);
    std::ifstream e(errPath);
    std::stringstream ss;
    ss << e.rdbuf();
    r.err = ss.str();
    std::remove(errPath.c_str());
    std::remove(inPath.c_str());
    return r;
}

// A usage error: status 2, nothing on standard output, one line of zel's own on standard error.
inline void ExpectOneLineRefusal(const Result& r, const std::string& what) {
    EXPECT_EQ(r.status, 2) << what;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err.rfind("zel: ", 0), 0u) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
}

inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// RFC 4180 records: quotes group (line ends included), doubled quotes escape.
inline std::vector<std::vector<std::string>> CsvRecords(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row(1);
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"' && quoted && i + 1 < text.size() && text[i + 1] == '"')
            row.back() += text[++i];
        else if (c == '"')
            quoted = !quoted;
        else if (c == ',' && !quoted)
            row.emplace_back();
        else if (c == '\n' && !quoted)
            rows.push_back(std::exchange(row, std::vector<std::string>(1)));
        else
            row.back() += c;
    }
    EXPECT_FALSE(quoted) << text;
    return rows;
}
