/*
 * Finds and loads the built library, calls its functions when their signatures are known only at
 * run time, and gathers what is written to standard error. callNative sorts the arguments into a
 * Registers block, and callWith passes that whole block in one fixed call. The capture pair shares
 * two variables: a start fills them, and the next stop uses and resets the file.
 */
#include "host/system.h"

#include <dlfcn.h>
#include <unistd.h>

#include <array>
#include <bit>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <utility>

namespace standin {
namespace {

// Integers and doubles each fill their own registers in order, and what is left goes on the stack. So one call with
// all registers and enough stack words serves every signature.
#ifdef __aarch64__
constexpr std::size_t kIntegerRegisters = 8;
#else
constexpr std::size_t kIntegerRegisters = 6;
#endif
constexpr std::size_t kDoubleRegisters = 8;

// Holds the integer registers first and the stack words after them, in one array, because a call
// fills them in that order.
struct Registers {
    std::array<std::uint64_t, kIntegerRegisters + kMaxNativeArguments> integersThenStack{};
    std::array<double, kDoubleRegisters> doubles{};
};

template <class T, std::size_t>
using Repeated = T;

// The function is called through a type that is rarely its own, which the sanitizer's check of
// function types would report.
template <class R, std::size_t... D, std::size_t... I>
__attribute__((no_sanitize("undefined"))) R callWith(void* function, const Registers& registers,
                                                     std::index_sequence<D...>, std::index_sequence<I...>) {
    using Function = R(Repeated<double, D>..., Repeated<std::uint64_t, I>...);
    return reinterpret_cast<Function*>(function)(registers.doubles[D]..., registers.integersThenStack[I]...);
}

// Non-null exactly while a capture runs; savedErrorStream has meaning only then.
std::FILE* captureFile = nullptr;
int savedErrorStream = -1;

}  // namespace

std::string builtLibraryPath() {
    // Two steps up from the program: /out/tests/run gives /out/quelplot.so.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "quelplot.so";
}

void* loadExport(const std::string& library, const char* name) {
    // RTLD_NOW binds every symbol at once, so an unresolved function fails here and not at its
    // first call.
    void* module = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    void* address = module ? dlsym(module, name) : nullptr;
    if (!address) throw std::runtime_error(dlerror());
    return address;
}

std::uint64_t callNative(void* function, std::span<const NativeArgument> arguments, bool returnsDouble) {
    Registers registers;
    std::size_t integers = 0;
    std::size_t doubles = 0;
    std::size_t stack = kIntegerRegisters;
    for (const auto [bits, isDouble] : arguments) {
        if (isDouble && doubles < kDoubleRegisters) {
            registers.doubles[doubles++] = std::bit_cast<double>(bits);
        } else {
            // A ninth double goes to the stack as raw bits, even while integer registers are free.
            // With six integer registers, eight integers fill slots 0 to 7, the last two being
            // stack words. More than kMaxNativeArguments stack words make at() throw.
            registers.integersThenStack.at(!isDouble && integers < kIntegerRegisters ? integers++ : stack++) = bits;
        }
    }
    constexpr std::make_index_sequence<kDoubleRegisters> kDoubles;
    constexpr std::make_index_sequence<kIntegerRegisters + kMaxNativeArguments> kWords;
    // The return type decides which register the result is read from, so a double needs its own
    // instance of the call.
    return returnsDouble ? std::bit_cast<std::uint64_t>(callWith<double>(function, registers, kDoubles, kWords))
                         : callWith<std::uint64_t>(function, registers, kDoubles, kWords);
}

void startDebugCapture() {
    if (captureFile) return;
    captureFile = std::tmpfile();
    if (!captureFile) throw std::runtime_error("cannot capture the debug output");
    savedErrorStream = dup(STDERR_FILENO);
    dup2(fileno(captureFile), STDERR_FILENO);
}

std::vector<std::string> stopDebugCapture() {
    if (!captureFile) return {};
    // Standard error is restored before the file is read and closed, so that later output goes to
    // its old place.
    dup2(savedErrorStream, STDERR_FILENO);
    close(savedErrorStream);
    std::rewind(captureFile);
    std::vector<std::string> lines;
    std::string line;
    for (int c = 0; (c = std::fgetc(captureFile)) != EOF;) {
        if (c == '\n') {
            lines.push_back(std::exchange(line, {}));
        } else {
            line += static_cast<char>(c);
        }
    }
    std::fclose(std::exchange(captureFile, nullptr));
    return lines;
}

std::unique_ptr<PixelStore> makeWin32Bitmap(int, int, int, const Pixels&) {
    return nullptr;
}

std::unique_ptr<PixelStore> makeGdiPlusBitmap(int, int, const Pixels&) {
    return nullptr;
}

}  // namespace standin
