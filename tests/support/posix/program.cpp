/*
 * Starts a child with posix_spawn, sends its standard error to a file if asked, and waits for it,
 * either blocking or polling until a deadline.
 */
#include "tests/support/program.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

extern char** environ;

namespace qlx::test {
namespace {

/// Waits for the child to end, for at most `within`; kills it once that has passed. False where it was killed.
bool waitFor(pid_t child, int& status, std::chrono::seconds within) {
    // Needs its own path: seconds::max() added to the clock's finer ticks would overflow.
    if (within == kUnbounded) return waitpid(child, &status, 0) == child;
    const auto deadline = std::chrono::steady_clock::now() + within;
    while (std::chrono::steady_clock::now() < deadline) {
        const pid_t ended = waitpid(child, &status, WNOHANG);
        // 0 means that the child still runs; -1 is an error and counts as a failed wait.
        if (ended != 0) return ended == child;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    kill(child, SIGKILL);
    // Reaps the killed child, which would stay a zombie otherwise.
    waitpid(child, &status, 0);
    return false;
}

}  // namespace

int runProgram(const std::string& program, const std::vector<std::string>& arguments, std::chrono::seconds within,
               const std::string& errorFile) {
    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // These pointers lead into `words`, which must not change until the child is started.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!errorFile.empty()) {
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
    }
    pid_t child = 0;
    const int started = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0) return -1;
    int status = 0;
    // A child that a signal ended has no exit code, so it gives -1 too.
    if (!waitFor(child, status, within) || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

}  // namespace qlx::test
