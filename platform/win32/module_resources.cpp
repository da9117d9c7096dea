#include <windows.h>

#include <memory>
#include <type_traits>

#include "platform/platform.h"

namespace qlx::platform {
namespace {

std::wstring widen(const std::string& text) {
    std::wstring wide(text.size(), L'\0');
    const int size = static_cast<int>(text.size());
    wide.resize(static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), size)));
    return wide;
}

HMODULE moduleOf(const ResourceName& resource) {
    return GetModuleHandleW(resource.module.empty() ? nullptr : widen(resource.module).c_str());
}

struct GdiDeleter {
    void operator()(HBITMAP bitmap) const { DeleteObject(bitmap); }
    void operator()(HDC context) const { DeleteDC(context); }
};

template <class Handle>
using GdiHandle = std::unique_ptr<std::remove_pointer_t<Handle>, GdiDeleter>;

bool readRows(HBITMAP handle, ResourceBitmap& bitmap) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = bitmap.width;
    info.bmiHeader.biHeight = bitmap.height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    bitmap.rows.resize(bitmap.rowSize() * static_cast<std::size_t>(bitmap.height));
    const GdiHandle<HDC> context(CreateCompatibleDC(nullptr));
    return context && GetDIBits(context.get(), handle, 0, static_cast<UINT>(bitmap.height), bitmap.rows.data(), &info,
                                DIB_RGB_COLORS) != 0;
}

}  // namespace

std::vector<std::uint8_t> moduleResource(const ResourceName& resource) {
    const HMODULE module = moduleOf(resource);
    if (!module) return {};
    const HRSRC found = FindResourceW(module, widen(resource.name).c_str(), widen(resource.type).c_str());
    const HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
    const auto* bytes = static_cast<const std::uint8_t*>(loaded ? LockResource(loaded) : nullptr);
    if (!bytes) return {};
    return {bytes, bytes + SizeofResource(module, found)};
}

std::optional<ResourceBitmap> moduleBitmap(const ResourceName& resource) {
    const HMODULE module = moduleOf(resource);
    if (!module) return std::nullopt;
    // The system does not share bitmaps as it does icons, so this one is ours to delete.
    const GdiHandle<HBITMAP> handle(static_cast<HBITMAP>(
        LoadImageW(module, widen(resource.name).c_str(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
    BITMAP facts{};
    if (!handle || GetObjectW(handle.get(), sizeof facts, &facts) == 0) return std::nullopt;
    ResourceBitmap bitmap{facts.bmWidth, facts.bmHeight, {}};
    if (bitmap.width < 1 || bitmap.height < 1 || !readRows(handle.get(), bitmap)) return std::nullopt;
    return bitmap;
}

}  // namespace qlx::platform
