/*
 * Recognises encoded images by their first three bytes and reads the size from the header. PNG,
 * GIF and BMP keep it at a fixed offset, while JPEG needs a walk through its segments. Reads past
 * the end are not checked one by one: `imageSizeOf` asks the reader once, at the end.
 */
#include "engine/base/image_format.h"

#include <string_view>

#include "engine/base/byte_reader.h"

namespace qlx {
namespace {

constexpr size_t kSignatureSize = 3;
constexpr size_t kPngSizeOffset = 16;
constexpr size_t kGifSizeOffset = 6;
constexpr size_t kBmpSizeOffset = 18;

constexpr uint8_t kJpegMarkerPrefix = 0xFF;
constexpr uint8_t kJpegEndOfImage = 0xD9;
constexpr uint8_t kJpegStartOfScan = 0xDA;

bool isJpegFrameMarker(uint8_t marker) {
    // The three exceptions are tables and a reserved code.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Skips to the next prefix byte, then past repeated ones, since JPEG allows a marker to be padded
// with them: FF FF C0 yields C0.
uint8_t nextJpegMarker(ByteReader& reader) {
    uint8_t byte = 0;
    while (reader.ok() && byte != kJpegMarkerPrefix) byte = reader.u8();
    while (byte == kJpegMarkerPrefix) byte = reader.u8();
    return byte;
}

ImageSize jpegSize(ByteReader& reader) {
    reader.seek(2);
    while (reader.ok()) {
        const uint8_t marker = nextJpegMarker(reader);
        // The frame header precedes the scan, so reaching either marker means that no size will
        // follow.
        if (marker == kJpegEndOfImage || marker == kJpegStartOfScan) break;
        const int length = reader.u16be();
        if (isJpegFrameMarker(marker)) {
            // Skips the sample precision; the frame header then stores height before width.
            const int height = reader.skip(1).u16be();
            return {reader.u16be(), height};
        }
        // The length counts its own two bytes, already read: 16 leaves 14 to skip. Below 2, the
        // unsigned subtraction would wrap around.
        if (length < 2) break;
        reader.skip(static_cast<uint64_t>(length) - 2);
    }
    return {};
}

ImageSize readSize(int format, ByteReader& reader) {
    switch (format) {
        // Braced initialisers run left to right, so the seek and the width come before the height.
        case kPNG: return {reader.seek(kPngSizeOffset).i32be(), reader.i32be()};
        case kGIF: return {reader.seek(kGifSizeOffset).u16le(), reader.u16le()};
        case kBMP: return {reader.seek(kBmpSizeOffset).i32le(), reader.i32le()};
        case kJPG: return jpegSize(reader);
        default: return {};
    }
}

}  // namespace

const char* mimeTypeOf(int format) {
    switch (format) {
        case kPNG: return "image/png";
        case kGIF: return "image/gif";
        case kJPG: return "image/jpeg";
        case kBMP: return "image/bmp";
        case kSVG:
        case kSVGZ: return "image/svg+xml";
        case kPDF: return "application/pdf";
        default: return "image/unknown";
    }
}

int imageFormatOf(MemBlock data) {
    if (data.size() < kSignatureSize) return kUnknownFormat;
    const std::string_view signature(data.data, kSignatureSize);
    if (signature == "\x89PN") return kPNG;
    if (signature == "GIF") return kGIF;
    if (signature.starts_with("BM")) return kBMP;
    if (signature == "\xFF\xD8\xFF") return kJPG;
    return kUnknownFormat;
}

ImageSize imageSizeOf(MemBlock data) {
    ByteReader reader(data);
    const ImageSize size = readSize(imageFormatOf(data), reader);
    return reader.ok() ? size : ImageSize{};
}

}  // namespace qlx
