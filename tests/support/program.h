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

}  // namespace qlx::test
