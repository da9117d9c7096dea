/*
 * Runs a program under a time bound, at most kRuns times until one run gives an exit code, then
 * looks for a sanitizer's report in its standard error.
 */
#include "tests/support/program.h"

#include "tests/support/files.h"

namespace qlx::test {

Ending runEndingProgram(const std::string& program, const std::vector<std::string>& arguments) {
#ifdef _WIN32
    constexpr std::chrono::seconds kBound{60};
    constexpr int kRuns = 3;
#else
    constexpr std::chrono::seconds kBound{300};
    constexpr int kRuns = 1;
#endif
    // The sanitizers name themselves in their reports, but for the undefined behaviour sanitizer's "runtime error".
    constexpr std::size_t kShown = 4000;
    const TemporaryFile errors("errors.txt");
    Ending ending;
    for (int run = 0; run < kRuns && ending.code == -1; ++run) {
        ending.code = runProgram(program, arguments, kBound, errors.name());
    }
    // Each run makes the file anew, so this is the output of the last run alone.
    const std::string written = errors.read();
    if (written.find("Sanitizer") != std::string::npos || written.find("runtime error") != std::string::npos) {
        ending.report = written.substr(0, kShown);
    }
    return ending;
}

}  // namespace qlx::test
