/*
 * Describes Win32 bitmaps and reaches the pixels of GDI+ ones through functions looked up by name.
 * The lookup happens once, on first use, and its outcome, even a failure, holds for the rest of
 * the process.
 */
#include <windows.h>

#include "platform/platform.h"

namespace qlx::platform {
namespace {

// Four fields of 4 bytes and two of 8 make 32, so this builds only for 64-bit targets.
static_assert(sizeof(GdiPlusBits) == 32);

/// GDI+ is loaded at run time, so that the plugin also starts in a console host that has none.
struct GdiPlus {
    template <class Signature>
    Signature* find(const char* name) const {
        const FARPROC address = library ? GetProcAddress(library, name) : nullptr;
        return reinterpret_cast<Signature*>(reinterpret_cast<void (*)()>(address));
    }

    using LockBits = int(void* bitmap, const void* rectangle, unsigned mode, int format, GdiPlusBits*);
    using UnlockBits = int(void* bitmap, GdiPlusBits*);
    using GetPixelFormat = int(void* bitmap, int* format);

    // Must stay the first member: members are initialised in the order of declaration, and the
    // lookups below use it.
    HMODULE library = LoadLibraryA("Gdiplus");
    LockBits* lockBits = find<LockBits>("GdipBitmapLockBits");
    UnlockBits* unlockBits = find<UnlockBits>("GdipBitmapUnlockBits");
    GetPixelFormat* getPixelFormat = find<GetPixelFormat>("GdipGetImagePixelFormat");
};

const GdiPlus& gdiPlus() {
    static const GdiPlus functions;
    return functions;
}

}  // namespace

std::optional<BitmapInfo> describeBitmap(void* bitmap) {
    BITMAP info{};
    // The call returns the number of bytes it stored, 0 on failure.
    if (GetObjectW(bitmap, sizeof info, &info) != sizeof info) return std::nullopt;
    return BitmapInfo{info.bmType,   info.bmWidth,     info.bmHeight, info.bmWidthBytes,
                      info.bmPlanes, info.bmBitsPixel, info.bmBits};
}

bool LoadGdiPlus() {
    return gdiPlus().lockBits && gdiPlus().unlockBits;
}

std::optional<int> gdiPlusPixelFormat(void* bitmap) {
    int format = 0;
    // `LoadGdiPlus` does not vouch for this function, hence the check of its own.
    if (!gdiPlus().getPixelFormat || gdiPlus().getPixelFormat(bitmap, &format) != 0) return std::nullopt;
    return format;
}

int gdiPlusLockBits(void* bitmap, unsigned lockMode, int pixelFormat, GdiPlusBits& bits) {
    // Calls through a null pointer unless `LoadGdiPlus` has returned true. The null rectangle
    // selects the whole bitmap.
    return gdiPlus().lockBits(bitmap, nullptr, lockMode, pixelFormat, &bits);
}

void gdiPlusUnlockBits(void* bitmap, GdiPlusBits& bits) {
    gdiPlus().unlockBits(bitmap, &bits);
}

}  // namespace qlx::platform
