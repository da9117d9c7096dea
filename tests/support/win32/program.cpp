#include "tests/support/program.h"

#include <windows.h>

#include <cstdio>

#include "tests/support/files.h"

namespace qlx::test {
namespace {

std::wstring wide(const std::string& utf8) {
    return pathOfUtf8(utf8).wstring();
}

// The program's own rule for splitting its command line: backslashes count only before a quote.
void appendQuoted(std::wstring& line, const std::wstring& word) {
    line += L'"';
    std::size_t backslashes = 0;
    for (const wchar_t c : word) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        line.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        line += c;
    }
    line.append(backslashes * 2, L'\\');
    line += L'"';
}

}  // namespace

int runProgram(const std::string& program, const std::vector<std::string>& arguments, std::chrono::seconds within,
               const std::string& errorFile) {
    const std::wstring path = wide(program);
    std::wstring line;
    appendQuoted(line, path);
    for (const std::string& argument : arguments) {
        line += L' ';
        appendQuoted(line, wide(argument));
    }

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    const bool capturesErrors = !errorFile.empty();
    SECURITY_ATTRIBUTES inherited{.nLength = sizeof inherited, .lpSecurityDescriptor = nullptr, .bInheritHandle = TRUE};
    const HANDLE errors = capturesErrors ? CreateFileW(wide(errorFile).c_str(), GENERIC_WRITE, FILE_SHARE_READ,
                                                       &inherited, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr)
                                         : INVALID_HANDLE_VALUE;
    if (capturesErrors && errors == INVALID_HANDLE_VALUE) return -1;
    if (capturesErrors) {
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
        startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
        startup.hStdError = errors;
    }
    PROCESS_INFORMATION process{};
    // Under Wine about one start in a few thousand fails, with ERROR_INTERNAL_ERROR, and the same start tried again
    // succeeds. So a start that fails is tried again, and each failure is told with its error code.
    constexpr int kStarts = 3;
    for (int start = 1;; ++start) {
        std::wstring command = line;  // which CreateProcessW may change
        if (CreateProcessW(path.c_str(), command.data(), nullptr, nullptr, capturesErrors, 0, nullptr, nullptr,
                           &startup, &process)) {
            break;
        }
        std::fprintf(stderr, "cannot start %s (start %d of %d): error %lu\n", program.c_str(), start, kStarts,
                     GetLastError());
        if (start == kStarts) {
            if (capturesErrors) CloseHandle(errors);
            return -1;
        }
    }
    // The child has its own handle to the file now.
    if (capturesErrors) CloseHandle(errors);
    const DWORD wait = within == kUnbounded ? INFINITE : static_cast<DWORD>(std::chrono::milliseconds(within).count());
    DWORD code = 0;
    const bool ended =
        WaitForSingleObject(process.hProcess, wait) == WAIT_OBJECT_0 && GetExitCodeProcess(process.hProcess, &code);
    if (!ended) {
        TerminateProcess(process.hProcess, 1);
        WaitForSingleObject(process.hProcess, INFINITE);
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return ended ? static_cast<int>(code) : -1;
}

}  // namespace qlx::test
