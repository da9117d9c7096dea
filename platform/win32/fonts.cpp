/*
 * Finds installed fonts through GDI and lists the files of a directory, converting between UTF-8
 * and the UTF-16 of Windows at the border. A font is created by name, selected into a screen
 * device context, and kept only if GDI really knows that name. Its data is then read from the
 * context, since GDI serves the font that is currently selected there.
 */
#include <windows.h>

#include <iterator>

#include "platform/platform.h"

namespace qlx::platform {
namespace {

// GDI takes the letters of a table tag lowest byte first.
constexpr DWORD kNameTable = 0x656D616E;        // "name"
// `GetFontData` accepts this tag only for a font that comes from a collection.
constexpr DWORD kWholeCollection = 0x66637474;  // "ttcf"
constexpr DWORD kWholeFont = 0;

/// Any size will do: only the data of the font is read.
constexpr int kFontHeight = -10;

/// Text that is not UTF-8 is taken to be in the code page of the system.
std::wstring toWide(const std::string& text) {
    const int size = static_cast<int>(text.size());
    // Large enough, as no UTF-8 byte yields more than one UTF-16 unit; a sequence of four bytes
    // yields two.
    std::wstring wide(text.size(), L'\0');
    int length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, wide.data(), size);
    if (length == 0) length = MultiByteToWideChar(CP_ACP, 0, text.data(), size, wide.data(), size);
    wide.resize(length);
    return wide;
}

std::string toUtf8(const std::wstring& wide) {
    // A unit needs at most three bytes, and a surrogate pair four for its two units.
    std::string text(wide.size() * 3, '\0');
    text.resize(WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), text.data(),
                                    static_cast<int>(text.size()), nullptr, nullptr));
    return text;
}

int CALLBACK noteFont(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    // Zero ends the enumeration, as one font is proof enough.
    return 0;
}

/// A font selected into the device context of the screen. Takes over the handle.
class GdiFont final : public InstalledFont {
public:
    // The members are initialised in the order of their declaration, so the context exists before
    // the font is selected into it.
    explicit GdiFont(HFONT font) : font_(font), context_(GetDC(nullptr)), previous_(SelectObject(context_, font)) {}
    GdiFont(const GdiFont&) = delete;
    GdiFont& operator=(const GdiFont&) = delete;

    ~GdiFont() override {
        // A font must not be deleted while it is selected, so the previous one goes back first.
        SelectObject(context_, previous_);
        DeleteObject(font_);
        ReleaseDC(nullptr, context_);
    }

    /// GDI answers every name with some font. This tells whether it knew the name.
    bool answersTo(const std::wstring& name) const {
        wchar_t selected[LF_FACESIZE] = {};
        // The quick test compares the face that GDI chose, ignoring case. The enumeration below
        // catches names that GDI knows though it reports the face under another.
        if (GetTextFaceW(context_, LF_FACESIZE, selected) > 0 && lstrcmpiW(selected, name.c_str()) == 0) return true;

        LOGFONTW wanted = {};
        wanted.lfCharSet = DEFAULT_CHARSET;
        // `copy` adds no terminator. The zeroed record supplies it, as at most `LF_FACESIZE - 1`
        // characters are written.
        name.copy(wanted.lfFaceName, LF_FACESIZE - 1);
        bool found = false;
        EnumFontFamiliesExW(context_, &wanted, noteFont, reinterpret_cast<LPARAM>(&found), 0);
        return found;
    }

    std::vector<std::uint8_t> nameTable() override { return read(kNameTable); }
    std::uint64_t dataSize() override { return sizeOf(wholeData()); }
    std::vector<std::uint8_t> readData() override { return read(wholeData()); }

private:
    // For a face in a collection, `kWholeFont` would give that face alone, so the collection is
    // tried first.
    DWORD wholeData() const { return sizeOf(kWholeCollection) != 0 ? kWholeCollection : kWholeFont; }

    DWORD sizeOf(DWORD table) const {
        const DWORD size = GetFontData(context_, table, 0, nullptr, 0);
        // `GDI_ERROR` is the largest DWORD and would otherwise be taken for a huge size.
        return size == GDI_ERROR ? 0 : size;
    }

    std::vector<std::uint8_t> read(DWORD table) const {
        const DWORD size = sizeOf(table);
        std::vector<std::uint8_t> data(size);
        if (size == 0 || GetFontData(context_, table, 0, data.data(), size) != size) return {};
        return data;
    }

    HFONT font_;
    HDC context_;
    HGDIOBJ previous_;
};

}  // namespace

std::vector<FileEntry> listFiles(const std::string& directory) {
    WIN32_FIND_DATAW entry;
    const HANDLE handle = FindFirstFileW(toWide(directory + "*").c_str(), &entry);
    if (handle == INVALID_HANDLE_VALUE) return {};
    const std::unique_ptr<void, decltype(&FindClose)> search(handle, FindClose);

    std::vector<FileEntry> files;
    do {
        // In this kind of loop, `continue` goes on to the condition, so the next entry is still
        // fetched. The first came from `FindFirstFileW`.
        if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
        // A high half of 1 and a low half of 5 make 4294967301 bytes.
        files.push_back({toUtf8(entry.cFileName), std::uint64_t{entry.nFileSizeHigh} << 32 | entry.nFileSizeLow});
    } while (FindNextFileW(search.get(), &entry));
    return files;
}

std::string windowsDirectory() {
    wchar_t path[1998];
    const UINT length = GetWindowsDirectoryW(path, std::size(path));
    // If the buffer is too small, the call returns the size it needs, which is not below the size
    // of the buffer.
    return length > 0 && length < std::size(path) ? toUtf8(path) : std::string();
}

std::vector<std::string> installedFontDirectories() {
    return {};
}

std::string systemLocaleName() {
    char name[LOCALE_NAME_MAX_LENGTH];
    // The full name, such as "ja-JP", is tried before the bare language, "ja".
    for (const LCTYPE type : {LOCALE_SNAME, LOCALE_SISO639LANGNAME}) {
        if (GetLocaleInfoA(LOCALE_SYSTEM_DEFAULT, type, name, std::size(name)) > 0) return name;
    }
    return {};
}

std::unique_ptr<InstalledFont> findInstalledFont(const std::string& family, bool bold, bool italic) {
    // GDI limits a face name to 31 characters and a terminator. Cutting it here lets `answersTo`
    // compare the name that was really asked for.
    const std::wstring name = toWide(family).substr(0, LF_FACESIZE - 1);
    const HFONT handle =
        CreateFontW(kFontHeight, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, italic, FALSE, FALSE, DEFAULT_CHARSET,
                    OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, name.c_str());
    if (!handle) return nullptr;
    auto font = std::make_unique<GdiFont>(handle);
    // `CreateFontW` succeeds for unknown families too. A rejected font is freed by the destructor
    // of `GdiFont`, which has owned the handle since the line above.
    if (!font->answersTo(name)) return nullptr;
    return font;
}

std::unique_ptr<InstalledFont> findSansSerifFont() {
    return nullptr;
}

std::unique_ptr<FallbackFaces> findFallbackFaces(const std::vector<std::string>&, bool, bool) {
    return nullptr;
}

}  // namespace qlx::platform
