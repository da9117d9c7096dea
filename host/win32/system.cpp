#include "host/system.h"

#include <windows.h>

#include <array>
#include <bit>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include "host/process_wide.h"

namespace standin {
namespace {

using Words = std::array<double, kMaxNativeArguments>;

// Arguments go by position, and a variadic call puts a double into the integer register of its position as well. So
// passing the bits of every argument but the first, which must be named, as a double serves every signature.
template <class R, std::size_t... I>
R callWith(void* function, const Words& words, bool firstIsDouble, std::index_sequence<0, I...>) {
    if (firstIsDouble) return reinterpret_cast<R (*)(double, ...)>(function)(words[0], words[I]...);
    return reinterpret_cast<R (*)(std::uint64_t, ...)>(function)(std::bit_cast<std::uint64_t>(words[0]), words[I]...);
}

/// Never destroyed, as a thread may still write debug output as the program ends.
std::vector<std::string>& capturedLines() {
    static std::vector<std::string>& lines = processWide<std::vector<std::string>>();
    return lines;
}

void* captureHandler = nullptr;

/// Without a debugger, the debug output is offered to the process as an exception.
LONG WINAPI captureLine(EXCEPTION_POINTERS* exception) {
    const EXCEPTION_RECORD& record = *exception->ExceptionRecord;
    if (record.ExceptionCode != static_cast<DWORD>(DBG_PRINTEXCEPTION_C)) return EXCEPTION_CONTINUE_SEARCH;
    capturedLines().emplace_back(reinterpret_cast<const char*>(record.ExceptionInformation[1]));
    return EXCEPTION_CONTINUE_EXECUTION;
}

}  // namespace

std::string builtLibraryPath() {
    char program[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, program, MAX_PATH - 1);
    return (std::filesystem::path(program).parent_path().parent_path() / "quelplot.dll").string();
}

void* loadExport(const std::string& library, const char* name) {
    const HMODULE module = LoadLibraryA(std::filesystem::absolute(library).make_preferred().string().c_str());
    const FARPROC address = module ? GetProcAddress(module, name) : nullptr;
    if (!address) throw std::runtime_error("cannot load " + std::string(name) + " from " + library);
    return reinterpret_cast<void*>(address);
}

std::uint64_t callNative(void* function, std::span<const NativeArgument> arguments, bool returnsDouble) {
    Words words{};
    for (std::size_t i = 0; i < arguments.size(); ++i) words.at(i) = std::bit_cast<double>(arguments[i].bits);
    constexpr std::make_index_sequence<kMaxNativeArguments> kAll;
    const bool firstIsDouble = !arguments.empty() && arguments.front().isDouble;
    return returnsDouble ? std::bit_cast<std::uint64_t>(callWith<double>(function, words, firstIsDouble, kAll))
                         : callWith<std::uint64_t>(function, words, firstIsDouble, kAll);
}

void startDebugCapture() {
    if (!captureHandler) captureHandler = AddVectoredExceptionHandler(1, captureLine);
}

std::vector<std::string> stopDebugCapture() {
    if (captureHandler) RemoveVectoredExceptionHandler(std::exchange(captureHandler, nullptr));
    return std::exchange(capturedLines(), {});
}

}  // namespace standin
