/*
 * Turns a textual id into the module, type and name by which the platform finds a resource, then
 * fetches its bytes. Parsing brings the type to its "#n" form first, so the loader recognises a
 * bitmap by one comparison, whether the id said "bitmap" or "2". Bitmaps get file headers put
 * before their rows; other types are returned as the platform gives them.
 */
#include "engine/base/module_resources.h"

#include <algorithm>
#include <climits>
#include <string>

#include "engine/base/ascii.h"
#include "engine/base/number_text.h"

namespace qlx {
namespace {

constexpr const char* kBitmapType = "#2";
constexpr const char* kFontType = "#8";
constexpr int kMaxResourceNumber = 0x6FFF;

/// Removes the text up to the next slash, and that slash, from `rest`.
std::optional<std::string_view> takeSegment(std::string_view& rest) {
    const size_t slash = rest.find('/');
    if (slash == std::string_view::npos) return std::nullopt;
    const std::string_view segment = rest.substr(0, slash);
    rest.remove_prefix(slash + 1);
    return segment;
}

// The whole text must be a number from 1 to the limit: "007" gives "#7", while "0" and "7a" stay
// names.
std::string systemName(std::string_view name) {
    const auto number = scanInteger(name);
    const bool numbered = number.length == name.size() && number.value >= 1 && number.value <= kMaxResourceNumber;
    return numbered ? '#' + NumberText::integer(number.value).str() : std::string(name);
}

std::string systemType(std::string_view type) {
    if (equalsIgnoringCase(type, "font")) return kFontType;
    if (equalsIgnoringCase(type, "bitmap")) return kBitmapType;
    return systemName(type);
}

ByteBuffer toBmpFile(const platform::ResourceBitmap& bitmap) {
    constexpr int kHeadersSize = 54;
    constexpr int kInfoHeaderSize = 40;
    const int64_t pixelCount = int64_t{bitmap.width} * bitmap.height;
    // Dividing the limit keeps the size computed below within an int; a larger bitmap gives an
    // empty buffer.
    if (pixelCount > (INT_MAX - kHeadersSize) / 4) return {};
    // Four bytes a pixel always cover the padded rows of three; the rest stays zero.
    const int fileSize = kHeadersSize + 4 * static_cast<int>(pixelCount);

    ByteBuffer file{'B', 'M'};
    const auto append = [&file](int value, int byteCount) {
        for (int i = 0; i < byteCount; ++i) file.push_back(static_cast<uint8_t>(value >> 8 * i));
    };
    for (const int field : {fileSize, 0, kHeadersSize, kInfoHeaderSize, bitmap.width, bitmap.height}) append(field, 4);
    append(1, 2);   // planes
    append(24, 2);  // bits a pixel
    // The zeros also fill the header fields not written above, and the copy needs the bytes to
    // exist already.
    file.resize(static_cast<size_t>(fileSize));
    std::ranges::copy(bitmap.rows, file.begin() + kHeadersSize);
    return file;
}

}  // namespace

std::optional<platform::ResourceName> parseModuleResourceId(std::string_view id) {
    // Without a leading slash this value stays; "/m/font/7" gives "m", "#8" and "#7", but
    // "/font/7" fails, as "font" is taken for the module.
    std::optional<std::string_view> module = "";
    if (id.starts_with('/')) {
        id.remove_prefix(1);
        module = takeSegment(id);
    }
    const auto type = takeSegment(id);
    if (!module || !type) return std::nullopt;
    return platform::ResourceName{std::string(*module), systemType(*type), systemName(id)};
}

ByteBuffer loadModuleResource(std::string_view id) {
    const auto name = parseModuleResourceId(id);
    if (!name) return {};
    if (name->type != kBitmapType) return platform::moduleResource(*name);
    const auto bitmap = platform::moduleBitmap(*name);
    return bitmap ? toBmpFile(*bitmap) : ByteBuffer();
}

}  // namespace qlx
