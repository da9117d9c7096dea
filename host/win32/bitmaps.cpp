/*
 * Keeps a picture in a real system bitmap, made by GDI or by GDI+, and reads it back as 32-bit
 * pixels. Both classes fill their bitmap in the constructor from rows that run top down, and
 * `readInto` gives the same order with the top byte cleared. The store owns the bitmap, so what
 * `handle` returns must not be used after the store is gone.
 */
#include <windows.h>

#include <gdiplus.h>

#include "host/system.h"

namespace standin {
namespace {

constexpr std::uint32_t kRgbMask = 0xFFFFFF;

// The negative height tells GDI that the first row in memory is the top one. With a positive one,
// `Pixels` would be taken bottom row first.
BITMAPINFO topDownFormat(int width, int height, int depth) {
    return {{sizeof(BITMAPINFOHEADER), width, -height, 1, static_cast<WORD>(depth), BI_RGB}};
}

/// The system converts between the depth of the bitmap and the 32 bits of `Pixels`.
class Win32Bitmap : public PixelStore {
public:
    Win32Bitmap(int width, int height, int depth, const Pixels& pixels) : width_(width), height_(height) {
        const BITMAPINFO own = topDownFormat(width, height, depth);
        const BITMAPINFO plain = topDownFormat(width, height, 32);
        void* bits = nullptr;
        bitmap_ = CreateDIBSection(context_, &own, DIB_RGB_COLORS, &bits, nullptr, 0);
        SetDIBits(context_, bitmap_, 0, height, pixels.data(), &plain, DIB_RGB_COLORS);
    }
    ~Win32Bitmap() override {
        DeleteObject(bitmap_);
        DeleteDC(context_);
    }

    void* handle() override { return bitmap_; }

    // `GetDIBits` is not told the size of the span, which must hold at least width times height
    // pixels.
    void readInto(std::span<std::uint32_t> pixels) noexcept override {
        BITMAPINFO plain = topDownFormat(width_, height_, 32);
        GetDIBits(context_, bitmap_, 0, height_, pixels.data(), &plain, DIB_RGB_COLORS);
        for (std::uint32_t& pixel : pixels) pixel &= kRgbMask;
    }

private:
    int width_;
    int height_;
    HDC context_ = CreateCompatibleDC(nullptr);
    HBITMAP bitmap_;
};

namespace flat = Gdiplus::DllExports;

class GdiPlusBitmap : public PixelStore {
public:
    GdiPlusBitmap(int width, int height, const Pixels& pixels) : width_(width), height_(height) {
        const Gdiplus::GdiplusStartupInput input;
        // GDI+ must be started before the first flat call, and the token is needed to shut it
        // down.
        Gdiplus::GdiplusStartup(&token_, &input, nullptr);
        flat::GdipCreateBitmapFromScan0(width, height, 0, PixelFormat32bppARGB, nullptr, &bitmap_);
        for (int i = 0; i < width * height; ++i) {
            // Pixel 7 of a picture 3 wide lands at x 1, y 2. The inverted mask makes it opaque:
            // 0x123456 is stored as 0xFF123456.
            flat::GdipBitmapSetPixel(bitmap_, i % width, i / width, pixels[i] | ~kRgbMask);
        }
    }
    ~GdiPlusBitmap() override {
        // The image has to go first, while GDI+ is still running.
        flat::GdipDisposeImage(bitmap_);
        Gdiplus::GdiplusShutdown(token_);
    }

    void* handle() override { return bitmap_; }

    void readInto(std::span<std::uint32_t> pixels) noexcept override {
        for (int i = 0; i < width_ * height_; ++i) {
            Gdiplus::ARGB color = 0;
            flat::GdipBitmapGetPixel(bitmap_, i % width_, i / width_, &color);
            pixels[static_cast<std::size_t>(i)] = color & kRgbMask;
        }
    }

private:
    int width_;
    int height_;
    ULONG_PTR token_ = 0;
    Gdiplus::GpBitmap* bitmap_ = nullptr;
};

}  // namespace

std::unique_ptr<PixelStore> makeWin32Bitmap(int width, int height, int depth, const Pixels& pixels) {
    return std::make_unique<Win32Bitmap>(width, height, depth, pixels);
}

std::unique_ptr<PixelStore> makeGdiPlusBitmap(int width, int height, const Pixels& pixels) {
    return std::make_unique<GdiPlusBitmap>(width, height, pixels);
}

}  // namespace standin
