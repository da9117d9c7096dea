/*
 * Opens a host picture for direct access to its rows of pixels, to read or to write.
 * `GetPictureEditor` settles which picture to open, `openBackEnd` tries the storage kinds in
 * order, and the first that can be locked and described fills `pixels_`. From then on `GetRow`,
 * `readRow` and `writeRow` need not know the kind. The locks last until `clear`, which ends them
 * in reverse order. What a lock reveals about the host is kept in `hostState` and shortens later
 * searches.
 */
#include "plugin/runtime/picture_editor.h"

#include <algorithm>

#include "plugin/runtime/host_state.h"
#include "plugin/runtime/trace.h"

namespace qlx::plugin {
namespace {

constexpr double kRepresentationsSince = 2016.0;
// Compared with `>`, so 2016.03 itself does not try Direct2D, while `kRepresentationsSince` is
// compared with `>=` and includes its version.
constexpr double kDirect2DAfter = 2016.03;
constexpr HostInteger kMaxPictureSide = 32767;

// Runs once per process, as `exchange` lets the first caller through and turns later ones away. If
// the host knows none of the three classes, both flags stay false and no family of back ends is
// skipped.
void DetectApplicationKind() {
    if (hostState.applicationKindDetected.exchange(true)) return;
    if (host.objectType("Application")) {
        hostState.isDesktop = true;
    } else if (host.objectType("ConsoleApplication") || host.objectType("WebApplication")) {
        hostState.isConsole = true;
    }
}

bool refuse(const char* reason) {
    DebugTrace(reason);
    return false;
}

// Converts to any empty optional, so that a check can trace its reason and leave in one statement.
std::nullopt_t noPixels(const char* reason) {
    DebugTrace(reason);
    return std::nullopt;
}

struct BackEndNames {
    const char* function;
    const char* lock;
};

BackEndNames namesOf(PictureKind kind) {
    switch (kind) {
        case PictureKind::Win32Bitmap:
            return {"PictureEditor::GetPictureEditorWin32Bitmap", "REALLockPictureDescription with pictureWin32Bitmap"};
        case PictureKind::GdiPlusBitmap:
            return {"PictureEditor::GetPictureEditorGDIPlusBitmap",
                    "REALLockPictureDescription with pictureGDIPlusBitmap"};
        case PictureKind::Direct2D:
            return {"PictureEditor::GetPictureEditorDrawableD2D", "REALLockPictureDescription with pictureD2DPBGRAPtr"};
        case PictureKind::GdImage: break;
    }
    return {"PictureEditor::GetPictureEditorGDImagePtr", "REALLockPictureDescription with pictureGDImagePtr"};
}

// ---- GDI+

constexpr unsigned kLockRead = 1;
constexpr unsigned kLockWrite = 2;
constexpr int kInvalidParameter = 2;
// Both formats keep a pixel as blue, green, red and alpha bytes. In this one the colours are
// already multiplied by alpha.
constexpr int kPremultipliedArgb = 0xE200B;
constexpr int kPlainArgb = 0x26200A;

const char* gdiPlusFormatName(std::optional<int> format) {
    constexpr std::pair<int, const char*> kNames[] = {
        {0x30101, "PixelFormat1bppIndexed"},   {0x30402, "PixelFormat4bppIndexed"},
        {0x30803, "PixelFormat8bppIndexed"},   {0x101004, "PixelFormat16bppGrayScale"},
        {0x21005, "PixelFormat16bppRGB555"},   {0x21006, "PixelFormat16bppRGB565"},
        {0x61007, "PixelFormat16bppARGB1555"}, {0x21808, "PixelFormat24bppRGB"},
        {0x22009, "PixelFormat32bppRGB"},      {kPlainArgb, "PixelFormat32bppARGB"},
        {0x10300C, "PixelFormat48bppRGB"},     {kPremultipliedArgb, "PixelFormat32bppPARGB"},
        {0x34400D, "PixelFormat64bppARGB"},    {0x1A400E, "PixelFormat64bppPARGB"},
        {0x200F, "PixelFormat32bppCMYK"},
    };
    if (!format) return "Failed to query pixel format";
    for (const auto& [code, name] : kNames) {
        if (code == *format) return name;
    }
    return "unknown format";
}

// Only an invalid parameter leads to the next attempt; success and any other error are returned at
// once. A writer that gets status 2 twice, for premultiplied and for plain ARGB, ends with a lock
// for reading and writing, mode 1 | 2 = 3. The format that was granted stands in `bits`.
int lockAs32Bits(void* bitmap, unsigned mode, platform::GdiPlusBits& bits) {
    int status = platform::gdiPlusLockBits(bitmap, mode, kPremultipliedArgb, bits);
    if (status == kInvalidParameter) status = platform::gdiPlusLockBits(bitmap, mode, kPlainArgb, bits);
    if (status != kInvalidParameter) return status;
    DebugTrace("Try ARGB read and write");
    return platform::gdiPlusLockBits(bitmap, kLockRead | kLockWrite, kPlainArgb, bits);
}

}  // namespace

bool PictureEditor::GetPictureEditor(HostObject picture, Access access) {
    DebugTrace("PictureEditor::GetPictureEditor");
    DebugTrace("pic", picture);
    clear();
    if (!picture) return false;
    // Set after `clear`, which still needs the former access to decide whether the previous
    // picture's cache must be dropped.
    access_ = access;
    DebugTrace("IsConsole", hostState.isConsole.load());
    DebugTrace("IsDesktop", hostState.isDesktop.load());
    // Has to come before `openBackEnd`, which skips back ends by these flags.
    DetectApplicationKind();

    // A host that cannot tell the type has only bitmaps.
    const PictureType type =
        host.getPictureType.available() ? host.getPictureType(picture) : PictureType::MutableBitmap;
    DebugTrace("type", static_cast<int>(type));
    const bool hasRepresentations = type == PictureType::HiDpiImage || type == PictureType::VectorImage;
    if (type == PictureType::MutableBitmap) DebugTrace("Mutable Image, ok");
    // A writer must reach the pixels of the picture itself. Readers may go on with these types,
    // since a representation or a copy serves them as well.
    if (access == Access::Write && (hasRepresentations || type == PictureType::Vector)) {
        return refuse(type == PictureType::HiDpiImage ? "HiDPI Image, return false" : "Vector image, return false");
    }
    // Without a representation the picture itself is tried. `best` ends with this block, but on
    // success `picture_` has a reference of its own.
    if (hasRepresentations && HostVersion >= kRepresentationsSince) {
        if (const ObjectRef best = BestRepresentation(picture)) return openBackEnd(best.get(), true);
    }
    return openBackEnd(picture, true);
}

// For version 2016.03 on a known desktop host, a picture without alpha skips Direct2D, tries the
// Win32 bitmap, skips GD and then, for a reader, tries a copy. The flags are read anew at each
// step, because a lock in an earlier step may have set them.
bool PictureEditor::openBackEnd(HostObject picture, bool mayCopy) {
    const bool hasAlpha = HasAlphaChannel(picture);
    DebugTrace("HasAlphaChannel", hasAlpha);
    const PictureKind desktopKind = hasAlpha ? PictureKind::GdiPlusBitmap : PictureKind::Win32Bitmap;
    if (HostVersion > kDirect2DAfter && tryBackEnd(picture, PictureKind::Direct2D)) return true;
    if (!hostState.isConsole && tryBackEnd(picture, desktopKind)) return true;
    if (!hostState.isDesktop && tryBackEnd(picture, PictureKind::GdImage)) return true;
    // Changes made to a copy would not reach the caller's picture, so only readers get one.
    if (!hostState.isConsole && mayCopy && access_ == Access::Read) {
        DebugTrace("Trying clone....");
        if (openCopy(picture, sizeOf(picture))) return true;
    }
    return refuse("GetPictureEditor failed");
}

bool PictureEditor::openCopy(HostObject picture, PictureSize size) {
    const ObjectRef copy = DuplicatePictureWithoutMaskOrAlpha(picture, size);
    DebugTrace("cp", copy.get());
    // Passing false ends the recursion: a copy is not copied again. On success `picture_` refers
    // to the copy and not to the picture that was asked for.
    return copy && openBackEnd(copy.get(), false);
}

// The editor's picture, pixels and resolution are set only when both the lock and the description
// of the pixels succeed. The host's family is noted as soon as the lock works, even if the pixels
// then turn out to be unusable.
bool PictureEditor::tryBackEnd(HostObject picture, PictureKind kind) {
    const BackEndNames names = namesOf(kind);
    DebugTrace(names.function);
    const bool locked = static_cast<bool>(description_.emplace(picture, kind));
    DebugTrace(names.lock, locked ? "ok." : "failed.");
    std::optional<Pixels> pixels;
    if (locked) {
        // One locked picture shows which family the host uses; later ones skip the other.
        (kind == PictureKind::GdImage ? hostState.isConsole : hostState.isDesktop) = true;
        switch (kind) {
            case PictureKind::Win32Bitmap: pixels = win32Pixels(); break;
            case PictureKind::GdiPlusBitmap: pixels = gdiPlusPixels(); break;
            case PictureKind::Direct2D: pixels = direct2DPixels(); break;
            case PictureKind::GdImage: pixels = gdPixels(); break;
        }
    }
    if (!pixels) {
        // Unlocks the picture before the next back end is tried.
        description_.reset();
        return false;
    }
    DebugTrace("PictureEditor::setPicture");
    picture_ = ObjectRef::share(picture);
    pixels_ = *pixels;
    resolution_ = resolutionOf(picture);
    return true;
}

/// A bitmap of any depth but 24 and 32 is refused, so that a reader goes on to a 32-bit copy of it.
std::optional<PictureEditor::Pixels> PictureEditor::win32Pixels() {
    const DescriptionLock& description = *description_;
    // What the handle points to depends on the kind, so the kind is checked before the handle is
    // used.
    if (description->kind != PictureKind::Win32Bitmap) return noPixels("picture type is not pictureWin32Bitmap.");
    DebugTrace("hBmp", description->handle);
    if (!description->handle) return noPixels("hBmp is nil");
    const std::optional<platform::BitmapInfo> bitmap = platform::describeBitmap(description->handle);
    if (!bitmap) return noPixels("GetObject failed");
    DebugTrace("bmp.bmType", bitmap->type);
    DebugTrace("bmp.bmWidth", bitmap->width);
    DebugTrace("bmp.bmHeight", bitmap->height);
    DebugTrace("bmp.bmWidthBytes", bitmap->widthBytes);
    DebugTrace("bmp.bmPlanes", bitmap->planes);
    DebugTrace("bmp.bmBitsPixel", bitmap->bitsPerPixel);
    DebugTrace("bmp.bmBits", bitmap->bits);
    // Windows gives no pixel address for a device-dependent bitmap.
    if (!bitmap->bits) return noPixels("Warning: Pixelbase is nil!");
    if (bitmap->bitsPerPixel != 24 && bitmap->bitsPerPixel != 32) return std::nullopt;
    // The stride is rounded up to a multiple of 4 bytes: 5 pixels of 24 bits take 15 bytes, and
    // (15 + 3) / 4 * 4 = 16. A value that is already a multiple stays as it is.
    return Pixels{.width = bitmap->width,
                  .height = bitmap->height,
                  .base = static_cast<std::uint8_t*>(bitmap->bits),
                  .stride = (std::ptrdiff_t{bitmap->widthBytes} + 3) / 4 * 4,
                  .bytesPerPixel = bitmap->bitsPerPixel / 8};
}

std::optional<PictureEditor::Pixels> PictureEditor::gdiPlusPixels() {
    const DescriptionLock& description = *description_;
    if (description->kind != PictureKind::GdiPlusBitmap) return noPixels("Bitmap is not a GDIPlusBitmap");
    if (!description->handle) return noPixels("g is nil");
    // The format query and the lock below need the library, so it is loaded first.
    if (!platform::LoadGdiPlus()) return noPixels("Failed to load GDI Plus functions");
    const unsigned mode = access_ == Access::Read ? kLockRead : kLockWrite;
    DebugTrace("flags", mode);
    if (Debugging) DebugTrace(gdiPlusFormatName(platform::gdiPlusPixelFormat(description->handle)));

    // The record lives in the editor because the unlock in `clear` needs the same one again.
    platform::GdiPlusBits& bits = gdiPlusBits_.emplace();
    DebugTrace("bitmapData2", &bits);
    if (const int status = lockAs32Bits(description->handle, mode, bits); status != 0) {
        DebugTrace("error", status);
        // An engaged `gdiPlusBits_` means that there is a lock to undo, so a failed attempt must
        // not leave it set.
        gdiPlusBits_.reset();
        return std::nullopt;
    }
    DebugTrace("OK");
    DebugTrace("Width", bits.width);
    DebugTrace("Height", bits.height);
    DebugTrace("Stride", bits.stride);
    DebugTrace("PixelFormat", bits.pixelFormat);
    DebugTrace("Scan0", bits.scan0);
    // The smaller of the two sizes keeps rows and columns within both the description and the
    // locked area. GDI+ gives a negative stride for a bottom-up bitmap, with `scan0` at the top
    // row, and `GetRow` works with either sign.
    return Pixels{.width = std::min(description->width, static_cast<int>(bits.width)),
                  .height = std::min(description->height, static_cast<int>(bits.height)),
                  .base = static_cast<std::uint8_t*>(bits.scan0),
                  .stride = bits.stride};
}

std::optional<PictureEditor::Pixels> PictureEditor::direct2DPixels() const {
    const DescriptionLock& description = *description_;
    if (description->kind != PictureKind::Direct2D) return noPixels("Bitmap is not a DrawableD2D");
    if (!description->handle) return noPixels("g is nil");
    // The handle is itself the address of the pixels, in rows without padding: a width of 100
    // gives a stride of 400 bytes.
    return Pixels{.width = description->width,
                  .height = description->height,
                  .base = static_cast<std::uint8_t*>(description->handle),
                  .stride = std::ptrdiff_t{description->width} * 4};
}

std::optional<PictureEditor::Pixels> PictureEditor::gdPixels() const {
    const DescriptionLock& description = *description_;
    DebugTrace("gdImagePtr handle", description->handle);
    const GdImage* image = description.trueColorImage();
    if (!image) return std::nullopt;
    DebugTrace("pixels", image->pixels);
    DebugTrace("sx", image->sx);
    DebugTrace("sy", image->sy);
    DebugTrace("colorsTotal", image->colorsTotal);
    DebugTrace("trueColor", image->trueColor);
    DebugTrace("tpixels", image->tpixels);
    DebugTrace("alphaBlendingFlag", image->alphaBlendingFlag);
    // GD keeps a separate pointer for each row, so `rowTable` takes the place of base and stride.
    // Its alpha runs the other way, with 0 for opaque and 127 for transparent, hence the value of
    // `opaque`.
    return Pixels{.width = std::min(description->width, image->sx),
                  .height = std::min(description->height, image->sy),
                  .opaque = 0,
                  .rowTable = image->tpixels};
}

// The size is checked before the host is asked for a picture. If the new picture cannot be opened,
// the local reference is the last one held here and ends on return.
bool PictureEditor::NewPictureWriter(PictureSize size) {
    DebugTrace("NewPictureWriter with size", size.width, size.height);
    if (size.width < 1) return refuse("width < 1");
    if (size.height < 1) return refuse("height < 1");
    if (size.width > kMaxPictureSide) return refuse("width > 32767");
    if (size.height > kMaxPictureSide) return refuse("height > 32767");
    const ObjectRef picture = MyREALNewPicture(size);
    DebugTrace("pic", picture.get());
    if (!picture) return false;
    const bool opened = GetPictureEditor(picture.get(), Access::Write);
    DebugTrace("result", opened);
    return opened;
}

ObjectRef PictureEditor::RenderPictureWriter() {
    DebugTrace("PictureEditor::RenderPictureWriter");
    // Takes a reference of its own, since `clear` gives up the one in `picture_`.
    ObjectRef picture = picture_;
    if (picture) host.clearPictureCache(picture.get());
    DebugTrace("RenderPictureWriter done");
    // Puts back the resolution noted when the picture was opened, unless either direction is zero
    // or negative.
    if (resolution_.horizontal > 0 && resolution_.vertical > 0) setResolution(picture.get(), resolution_);
    // Ends the locks before the caller gets the picture. Row pointers from `GetRow` must not be
    // used after this.
    clear();
    return picture;
}

// May be called with nothing open, and `GetPictureEditor` does so before each new picture.
void PictureEditor::clear() {
    DebugTrace("PictureEditor::clear");
    DebugTrace("bitmap", gdiPlusBits_ ? (*description_)->handle : nullptr);
    DebugTrace("bitmapData", gdiPlusBits_ ? &*gdiPlusBits_ : nullptr);
    DebugTrace("NeedGdipBitmapUnlock", gdiPlusBits_.has_value());
    // Must come before `description_` is reset, as the handle belongs to that lock. For a writer,
    // this is also when GDI+ carries pixels back that it had converted for the lock.
    if (gdiPlusBits_) platform::gdiPlusUnlockBits((*description_)->handle, *gdiPlusBits_);
    gdiPlusBits_.reset();
    DebugTrace("NeedPictureUnlock", description_.has_value());
    description_.reset();
    DebugTrace("reading", access_ == Access::Read);
    DebugTrace("writing", access_ == Access::Write);
    // Follows the unlocking, when the written pixels are in place.
    if (picture_ && access_ == Access::Write) {
        DebugTrace("REALPictureClearCache");
        host.clearPictureCache(picture_.get());
    }
    picture_ = {};
    pixels_ = {};
    DebugTrace("ClosePictureReader done");
}

// Null for a row outside the picture, which `readRow` and `writeRow` take as nothing to do. A
// width below 1 gives null too, so their conversion of the width to an unsigned size cannot turn a
// negative number into a huge one.
std::uint8_t* PictureEditor::GetRow(int y) const {
    if (y < 0 || y >= pixels_.height || pixels_.width < 1) return nullptr;
    if (pixels_.rowTable) return reinterpret_cast<std::uint8_t*>(pixels_.rowTable[y]);
    return pixels_.base ? pixels_.base + y * pixels_.stride : nullptr;
}

// Colours come out as 0xRRGGBB with a top byte of 0: the bytes 0x30, 0x20, 0x10 give 0x102030.
// Alpha is dropped, and premultiplied colours are not converted back. Entries beyond the picture's
// width keep their former values, as does the whole span if there is no such row.
void PictureEditor::readRow(int y, std::span<std::uint32_t> colors) const {
    const std::uint8_t* pixel = GetRow(y);
    if (!pixel) return;
    const int step = pixels_.bytesPerPixel;
    for (std::uint32_t& color : colors.first(std::min<std::size_t>(colors.size(), pixels_.width))) {
        color = pixel[2] << 16 | pixel[1] << 8 | pixel[0];
        pixel += step;
    }
}

// The reverse of `readRow`: 0x102030 is stored as 0x30, 0x20, 0x10. The top byte of a colour is
// ignored, and colours beyond the width are left out.
void PictureEditor::writeRow(int y, std::span<const std::uint32_t> colors) {
    std::uint8_t* pixel = GetRow(y);
    if (!pixel) return;
    const int step = pixels_.bytesPerPixel;
    const std::uint8_t opaque = pixels_.opaque;
    for (const std::uint32_t color : colors.first(std::min<std::size_t>(colors.size(), pixels_.width))) {
        pixel[0] = static_cast<std::uint8_t>(color);
        pixel[1] = static_cast<std::uint8_t>(color >> 8);
        pixel[2] = static_cast<std::uint8_t>(color >> 16);
        // With 3 bytes per pixel, index 3 is already the blue of the next pixel, or lies behind
        // the last one.
        if (step == 4) pixel[3] = opaque;
        pixel += step;
    }
}

}  // namespace qlx::plugin
