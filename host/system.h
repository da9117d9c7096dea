// What the stand-in host asks of the operating system. `win32/` and `posix/` each implement all of it.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace standin {

/// The library that the build put beside the folder of the running program.
std::string builtLibraryPath();
/// Loads the library for good and finds an export of it. Throws if either fails.
void* loadExport(const std::string& library, const char* name);

struct NativeArgument {
    std::uint64_t bits;
    bool isDouble;
};

inline constexpr std::size_t kMaxNativeArguments = 18;

/// Calls a function whose signature is known only at run time. Of a narrow result only the low bits are defined.
std::uint64_t callNative(void* function, std::span<const NativeArgument> arguments, bool returnsDouble);

void startDebugCapture();
/// The lines written to the debug output since the start.
std::vector<std::string> stopDebugCapture();

using Pixels = std::vector<std::uint32_t>;

/// The pixels of a picture, in the form of one back end.
class PixelStore {
public:
    virtual ~PixelStore() = default;
    virtual void* handle() = 0;
    /// Writes the pixels as 0xRRGGBB, top row first, into room for all of them. It takes no memory, so that an unlock,
    /// which calls it, cannot fail.
    virtual void readInto(std::span<std::uint32_t> pixels) noexcept = 0;
};

/// Null on a system without such bitmaps.
std::unique_ptr<PixelStore> makeWin32Bitmap(int width, int height, int depth, const Pixels& pixels);
std::unique_ptr<PixelStore> makeGdiPlusBitmap(int width, int height, const Pixels& pixels);

}  // namespace standin
