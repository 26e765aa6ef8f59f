/*
 * Exercises the error log through its replaceable sink: file sinks that create and append a text
 * log, callback sinks that collect entries in memory, and the Guard wrappers that trap exceptions,
 * log a number and a place, and return an empty result. SetSink returns the sink it replaces, and
 * SinkScope puts that sink back when it is destroyed, so each test leaves the global sink as it
 * found it. The last test shows that Count and LastEntry are kept per thread while another thread
 * changes the sink.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>
#include <vector>

#include "engine/numeric/ErrorLog.h"
#include "engine/numeric/Guard.h"

namespace fs = std::filesystem;

namespace {
// Binary mode keeps the CR LF line ends exactly as written, so the regex below can check them.
std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct TempDir {
    // The seed and the object's address keep folder names apart between runs and between TempDir
    // objects alive at the same time.
    fs::path path =
        fs::temp_directory_path() / ("zel-log-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                     "-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    TempDir() { fs::create_directories(path); }
    ~TempDir() { fs::remove_all(path); }
};

struct SinkScope {
    std::shared_ptr<ERRLOG::Sink> previous;
    explicit SinkScope(std::shared_ptr<ERRLOG::Sink> s) : previous(ERRLOG::SetSink(std::move(s))) {}
    ~SinkScope() { ERRLOG::SetSink(previous); }
};
}  // namespace

TEST(ErrorLog, FirstErrorCreatesTheFileAndLaterOnesAppendInOrder) {
    TempDir dir;
    const fs::path log = dir.path / "ErrLog.txt";
    SinkScope scope(std::make_shared<ERRLOG::FileSink>(log.string(), "C"));
    // The file sink creates nothing until the first error is logged.
    ASSERT_FALSE(fs::exists(log));
    ERRLOG::LogError(9, "UConCalcs : GetLengthUnitsName ");
    ASSERT_TRUE(fs::exists(log));
    ERRLOG::LogError(5, " ArithFns : Log10");
    const std::string text = ReadAll(log);
    // number TAB text TAB date TAB time CR LF, one line per error, in order.
    std::regex line(
        R"(9\tUConCalcs : GetLengthUnitsName \t[^\t\r\n]+\t[^\t\r\n]+\r\n5\t ArithFns : Log10\t[^\t\r\n]+\t[^\t\r\n]+\r\n)");
    EXPECT_TRUE(std::regex_match(text, line)) << text;
}

TEST(ErrorLog, AnUnwritableLogNeverStopsTheProgram) {
    TempDir dir;
    // The folder "missing" is never created, so the open fails, and LogError must swallow that
    // failure.
    SinkScope scope(std::make_shared<ERRLOG::FileSink>((dir.path / "missing" / "ErrLog.txt").string()));
    EXPECT_NO_THROW(ERRLOG::LogError(6, "x"));
    // An unknown locale name still lets the entry be written, as the file existing afterwards
    // shows.
    SinkScope unknownLocale(std::make_shared<ERRLOG::FileSink>((dir.path / "ErrLog.txt").string(), "no_such_LOCALE"));
    EXPECT_NO_THROW(ERRLOG::LogError(6, "x"));
    EXPECT_TRUE(fs::exists(dir.path / "ErrLog.txt"));
}

TEST(ErrorLog, ALogThatIsNotARegularFileIsLeftAlone) {
    // A FIFO in the log's place: opening it for writing would wait for a reader for ever.
#ifdef _WIN32
    GTEST_SKIP() << "Linux only: a Windows folder holds no FIFO";
#else
    TempDir dir;
    const fs::path fifo = dir.path / "ErrLog.txt";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    SinkScope scope(std::make_shared<ERRLOG::FileSink>(fifo.string()));
    ERRLOG::LogError(6, "x");  // returns at once
    // A folder given as the log path is also left alone; the FIFO check afterwards shows that
    // neither sink replaced the FIFO.
    SinkScope folder(std::make_shared<ERRLOG::FileSink>(dir.path.string()));
    ERRLOG::LogError(6, "x");
    EXPECT_TRUE(fs::is_fifo(fifo));
#endif
}

TEST(ErrorLog, GuardTrapsAnyStandardExceptionToo) {
    std::vector<std::pair<int, std::string>> seen;
    SinkScope scope(
        std::make_shared<ERRLOG::CallbackSink>([&](std::int16_t n, const std::string& t) { seen.emplace_back(n, t); }));
    // After a trap, Guard returns a default-constructed value of the callable's type (0 for int,
    // "" for string), and GuardVoid returns false. The logged number depends on the exception
    // type: 7 for bad_alloc, and 5 for length_error and runtime_error.
    EXPECT_EQ(zel::Guard("Demo: Memory", []() -> int { throw std::bad_alloc(); }), 0);
    EXPECT_EQ(zel::Guard("Demo: Length", []() -> std::string { throw std::length_error("too long"); }), "");
    EXPECT_FALSE(zel::GuardVoid("Demo: Void", [] { throw std::runtime_error("x"); }));
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], std::make_pair(7, std::string("Demo: Memory")));
    EXPECT_EQ(seen[1], std::make_pair(5, std::string("Demo: Length")));
    EXPECT_EQ(seen[2].first, 5);
}

TEST(ErrorLog, GuardLogsTheNumberAndReturnsTheEmptyResult) {
    std::vector<std::pair<int, std::string>> seen;
    SinkScope scope(
        std::make_shared<ERRLOG::CallbackSink>([&](std::int16_t n, const std::string& t) { seen.emplace_back(n, t); }));
    // Div(1, 0) and Raise both throw into Guard and are logged as 11 and 9. A callable that
    // returns normally passes its value through and logs nothing.
    EXPECT_EQ(zel::Guard("Demo: Divide", [] { return zel::Div(1, 0); }), 0.0);
    EXPECT_EQ(zel::Guard("Demo: Name", []() -> std::string { zel::Raise(zel::Err::SubscriptRange); }), "");
    EXPECT_EQ(zel::Guard("Demo: Fine", [] { return 4; }), 4);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], std::make_pair(11, std::string("Demo: Divide")));
    EXPECT_EQ(seen[1], std::make_pair(9, std::string("Demo: Name")));
    // To16 wraps into 16 bits: 70000 - 65536 = 4464.
    EXPECT_EQ(ERRLOG::To16(70000), 4464);
}

TEST(ErrorLog, EachThreadCountsItsOwnTrapsWhileAnotherSetsTheSink) {
    // Threads that trap while one of them keeps replacing the sink: every entry reaches a sink or none (never a sink
    // being replaced), and each thread's count holds its own entries only, so that a computation on one thread is
    // not voided by another's trap.
    std::atomic<int> written{0};
    auto counting = [&] {
        return std::make_shared<ERRLOG::CallbackSink>([&](std::int16_t, const std::string&) { ++written; });
    };
    SinkScope scope(counting());
    // Count read on the main thread before and after the workers run shows that their traps leave
    // the main thread's count unchanged.
    const unsigned long mine = ERRLOG::Count();
    std::vector<std::thread> threads;
    // The vector is sized before the threads start, so each thread writes only its own slot and
    // the vector never reallocates.
    std::vector<unsigned long> counted(4);
    for (std::size_t t = 0; t < counted.size(); ++t)
        threads.emplace_back([&, t] {
            const unsigned long before = ERRLOG::Count();
            for (int i = 0; i < 2000; ++i) zel::Guard("Demo: Divide", [] { return zel::Div(1, 0); });
            counted[t] = ERRLOG::Count() - before;
            // And its last entry is its own: which error, where (a face without a sink words it).
            if (ERRLOG::LastEntry().number != 11 || ERRLOG::LastEntry().text != "Demo: Divide") counted[t] = 0;
        });
    // The main thread installs 500 fresh counting sinks while the workers trap. Every sink
    // increments the same atomic, so written totals 4 × 2000 = 8000 only if no entry is lost or
    // counted twice across a swap.
    for (int i = 0; i < 500; ++i) ERRLOG::SetSink(counting());
    for (std::thread& t : threads) t.join();
    EXPECT_EQ(counted, std::vector<unsigned long>(4, 2000));
    EXPECT_EQ(written.load(), 8000);
    EXPECT_EQ(ERRLOG::Count(), mine);
}
