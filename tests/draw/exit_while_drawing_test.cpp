// A program that ends while its threads still draw text, as pixels and as a document: the font driver, its caches,
// the font file cache, the settings and the font lock outlive the statics that exit destroys, so the threads draw on
// until the process is gone and it ends cleanly. The `sanitize` and `threads` presets judge the ending.
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/support/program.h"

namespace qlx::test {
namespace {

TEST(ExitWhileDrawing, TheProcessEndsCleanly) {
    const char* program = std::getenv("QUELPLOT_EXITING_PROGRAM");
    ASSERT_NE(program, nullptr) << "the test's entry names the program";
    constexpr int kProcesses = 5;
    for (int process = 0; process < kProcesses; ++process) {
        const Ending ending = runEndingProgram(program, {});
        EXPECT_EQ(ending.code, 0) << "in process " << process;
        EXPECT_EQ(ending.report, "") << "in process " << process;
    }
}

}  // namespace
}  // namespace qlx::test
