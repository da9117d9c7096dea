#include "tests/support/program.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <thread>

extern char** environ;

namespace qlx::test {
namespace {

/// Waits for the child to end, for at most `within`; kills it once that has passed. False where it was killed.
bool waitFor(pid_t child, int& status, std::chrono::seconds within) {
    if (within == kUnbounded) return waitpid(child, &status, 0) == child;
    const auto deadline = std::chrono::steady_clock::now() + within;
    while (std::chrono::steady_clock::now() < deadline) {
        const pid_t ended = waitpid(child, &status, WNOHANG);
        if (ended != 0) return ended == child;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    return false;
}

}  // namespace

int runProgram(const std::string& program, const std::vector<std::string>& arguments, std::chrono::seconds within) {
    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    pid_t child = 0;
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    if (!waitFor(child, status, within) || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

}  // namespace qlx::test
