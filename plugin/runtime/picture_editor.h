#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "platform/platform.h"
#include "plugin/runtime/pictures.h"

namespace qlx::plugin {

/// Reads or writes the pixels of a host picture in place, through whichever back end the host keeps them in.
class PictureEditor {
public:
    enum class Access { Read, Write };

    PictureEditor() = default;
    PictureEditor(const PictureEditor&) = delete;
    PictureEditor& operator=(const PictureEditor&) = delete;
    ~PictureEditor() { clear(); }

    /// Opens the editor. A picture that no back end can read is read from a copy.
    bool GetPictureEditor(HostObject picture, Access access);
    /// Opens the editor on a new picture of 1 to 32767 pixels each way.
    bool NewPictureWriter(PictureSize size);
    /// Closes the editor and hands out its picture.
    ObjectRef RenderPictureWriter();
    void clear();

    int width() const { return pixels_.width; }
    int height() const { return pixels_.height; }

    // Rows count from the top and hold 0xRRGGBB values. Whatever lies outside the picture is left alone.
    void readRow(int y, std::span<std::uint32_t> colors) const;
    void writeRow(int y, std::span<const std::uint32_t> colors);

private:
    /// Every back end stores blue, green and red bytes in that order, and perhaps a fourth.
    struct Pixels {
        int width = 0;
        int height = 0;
        std::uint8_t* base = nullptr;
        std::ptrdiff_t stride = 0;
        int bytesPerPixel = 4;
        std::uint8_t opaque = 0xFF;                ///< The fourth byte of an opaque pixel.
        std::uint32_t* const* rowTable = nullptr;  ///< In place of base and stride.
    };

    bool openBackEnd(HostObject picture, bool mayCopy);
    bool tryBackEnd(HostObject picture, PictureKind kind);
    bool openCopy(HostObject picture, PictureSize size);
    std::optional<Pixels> win32Pixels();
    std::optional<Pixels> gdiPlusPixels();
    std::optional<Pixels> direct2DPixels() const;
    std::optional<Pixels> gdPixels() const;
    std::uint8_t* GetRow(int y) const;

    Access access_ = Access::Read;
    ObjectRef picture_;
    Resolution resolution_;
    Pixels pixels_;
    std::optional<DescriptionLock> description_;
    std::optional<platform::GdiPlusBits> gdiPlusBits_;
};

}  // namespace qlx::plugin
