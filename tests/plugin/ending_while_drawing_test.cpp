// A host program may end while its threads still draw: by returning from main, or by exit() on another thread. What a
// drawing thread reaches of the host then stays whole, as the host keeps it for the life of the process, so the
// program ends cleanly. The `sanitize` and `threads` presets judge the ending.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "tests/support/files.h"
#include "tests/support/program.h"

namespace qlx::test {
namespace {

// Eight threads draw charts whose pattern colour and data symbol are host pictures, read through the host's entry
// points at every call, as the program ends.
TEST(EndingWhileDrawing, TheThreadsThatReadHostPicturesFindTheHostWhole) {
    const char* program = std::getenv("QUELPLOT_ENDING_PROGRAM");
    ASSERT_NE(program, nullptr) << "the test's entry names the program";
    // Long enough for any machine to end the program; a program that hangs as it ends is killed. Wine ends the other
    // threads of a process that exits wherever they are: one that it ends while it holds the lock of its queue of the
    // heap's waiters leaves that lock taken, and the C runtime, freeing its memory as it unloads, then spins on it for
    // ever, in about one run in twenty of eight drawing threads. So under Windows a run killed at the bound is made
    // again.
#ifdef _WIN32
    constexpr std::chrono::seconds kBound{60};
    constexpr int kRuns = 3;
#else
    constexpr std::chrono::seconds kBound{300};
    constexpr int kRuns = 1;
#endif
    // The thread that ends the process may end it with 0 while another still writes a sanitizer's report, so the report
    // is looked for too. The sanitizers name themselves in their reports, but for the undefined behaviour sanitizer's
    // "runtime error".
    constexpr std::size_t kShown = 4000;
    for (const char* ending : {"return", "exit"}) {
        const TemporaryFile errors("errors.txt");
        int code = -1;
        for (int run = 0; run < kRuns && code == -1; ++run) code = runProgram(program, {ending}, kBound, errors.name());
        EXPECT_EQ(code, 0) << ending;
        const std::string written = errors.read();
        const bool reported =
            written.find("Sanitizer") != std::string::npos || written.find("runtime error") != std::string::npos;
        EXPECT_FALSE(reported) << ending << ":\n" << written.substr(0, kShown);
    }
}

}  // namespace
}  // namespace qlx::test
