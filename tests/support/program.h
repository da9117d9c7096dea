#pragma once

#include <string>
#include <vector>

namespace qlx::test {

/// Runs a program of that UTF-8 path with the arguments and this environment, and waits for it. Returns its exit
/// code, or -1 when it could not be started or did not end normally.
int runProgram(const std::string& program, const std::vector<std::string>& arguments);

}  // namespace qlx::test
