// A host program may end while its threads still draw: by returning from main, or by exit() on another thread. What a
// drawing thread reaches of the host then stays whole, as the host keeps it for the life of the process, so the
// program ends cleanly. The `sanitize` and `threads` presets judge the ending.
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/support/program.h"

namespace qlx::test {
namespace {

// Eight threads draw charts whose pattern colour and data symbol are host pictures, read through the host's entry
// points at every call, as the program ends.
TEST(EndingWhileDrawing, TheThreadsThatReadHostPicturesFindTheHostWhole) {
    const char* program = std::getenv("QUELPLOT_ENDING_PROGRAM");
    ASSERT_NE(program, nullptr) << "the test's entry names the program";
    for (const char* way : {"return", "exit"}) {
        const Ending ending = runEndingProgram(program, {way});
        EXPECT_EQ(ending.code, 0) << way;
        EXPECT_EQ(ending.report, "") << way;
    }
}

}  // namespace
}  // namespace qlx::test
