/*
 * Reads resources that are linked into a loaded module as a pair of symbols marking their start
 * and end. `moduleResource` copies the bytes between them, and `moduleBitmap` parses such a copy
 * as a BMP file. Neither loads a module that is not yet in the process.
 */
#include <dlfcn.h>

#include <memory>

#include "platform/platform.h"

namespace qlx::platform {
namespace {

struct ModuleCloser {
    void operator()(void* module) const { dlclose(module); }
};

/// The linker keeps the letters and digits of a file's name and writes "_" for the rest.
std::string symbolStem(const ResourceName& resource) {
    // Type "bitmap" and name "logo.bmp" give "_binary_bitmap_logo_bmp".
    std::string stem = "_binary_" + resource.type + '/' + resource.name;
    for (char& c : stem) {
        const bool kept = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (!kept) c = '_';
    }
    return stem;
}

// Starts at the highest byte: 36 00 00 00 in hexadecimal gives 54. Four bytes with the top bit set
// give a negative number.
int littleEndian(const std::vector<std::uint8_t>& bytes, std::size_t offset, std::size_t count) {
    int value = 0;
    while (count-- > 0) value = value << 8 | bytes[offset + count];
    return value;
}

}  // namespace

std::vector<std::uint8_t> moduleResource(const ResourceName& resource) {
    const char* moduleName = resource.module.empty() ? nullptr : resource.module.c_str();
    // A null name stands for the program itself. The handle still counts as a reference, which the
    // closer gives back.
    const std::unique_ptr<void, ModuleCloser> module(dlopen(moduleName, RTLD_LAZY | RTLD_NOLOAD));
    if (!module) return {};
    const std::string stem = symbolStem(resource);
    const auto* start = static_cast<const std::uint8_t*>(dlsym(module.get(), (stem + "_start").c_str()));
    const auto* end = static_cast<const std::uint8_t*>(dlsym(module.get(), (stem + "_end").c_str()));
    if (!start || !end || end < start) return {};
    return {start, end};
}

std::optional<ResourceBitmap> moduleBitmap(const ResourceName& resource) {
    constexpr std::size_t kHeadersSize = 54;
    const std::vector<std::uint8_t> file = moduleResource(resource);
    if (file.size() < kHeadersSize) return std::nullopt;

    const int rowsOffset = littleEndian(file, 10, 4);
    const int bitsPerPixel = littleEndian(file, 28, 2);
    ResourceBitmap bitmap{littleEndian(file, 18, 4), littleEndian(file, 22, 4), {}};
    // A negative height would mean rows stored top down, which `ResourceBitmap` does not describe.
    if (bitsPerPixel != 24 || bitmap.width < 1 || bitmap.height < 1 || rowsOffset < 0) return std::nullopt;

    const std::size_t size = bitmap.rowSize() * static_cast<std::size_t>(bitmap.height);
    // A picture 5 wide and 2 high has rows of 16 bytes, so with an offset of 54 the file needs at
    // least 86.
    if (static_cast<std::size_t>(rowsOffset) + size > file.size()) return std::nullopt;
    bitmap.rows.assign(file.data() + rowsOffset, file.data() + rowsOffset + size);
    return bitmap;
}

}  // namespace qlx::platform
