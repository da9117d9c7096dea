#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace qlx::test {

/// No bound on how long a program may run.
inline constexpr std::chrono::seconds kUnbounded = std::chrono::seconds::max();

/// Runs a program of that UTF-8 path with the arguments and this environment, and waits for it, for at most `within`:
/// one that runs longer is killed. Its standard error goes to the file of the UTF-8 name `errorFile`, made anew, or
/// where this process's goes when that is empty. Returns its exit code, or -1 when it could not be started, did not end
/// normally or was killed.
int runProgram(const std::string& program, const std::vector<std::string>& arguments,
               std::chrono::seconds within = kUnbounded, const std::string& errorFile = {});

/// How a program ended that ends while threads of its own still work.
struct Ending {
    int code = -1;       ///< as `runProgram` gives it
    std::string report;  ///< the start of a sanitizer's report that it wrote to its standard error, or empty
};

/// Runs such a program with the arguments, giving it long enough for any machine to end: one that hangs as it ends is
/// killed. The thread that ends the process may end it with 0 while another still writes a sanitizer's report, so its
/// standard error is read for one too.
///
/// Wine ends the other threads of a process that exits wherever they are: one that it ends while it holds the lock of
/// its queue of the heap's waiters leaves that lock taken, and the C runtime, freeing its memory as it unloads, then
/// spins on it for ever, in one run in twenty to a hundred of a few drawing threads. So under Windows a run killed at
/// the bound is made again, twice at most.
Ending runEndingProgram(const std::string& program, const std::vector<std::string>& arguments);

}  // namespace qlx::test
