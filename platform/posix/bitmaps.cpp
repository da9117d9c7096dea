// A host on this system has neither Win32 nor GDI+ bitmaps.
#include "platform/platform.h"

namespace qlx::platform {

std::optional<BitmapInfo> describeBitmap(void*) {
    return std::nullopt;
}

bool LoadGdiPlus() {
    return false;
}

std::optional<int> gdiPlusPixelFormat(void*) {
    return std::nullopt;
}

int gdiPlusLockBits(void*, unsigned, int, GdiPlusBits&) {
    constexpr int kGenericError = 1;
    return kGenericError;
}

void gdiPlusUnlockBits(void*, GdiPlusBits&) {}

}  // namespace qlx::platform
