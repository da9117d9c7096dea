#pragma once

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// All that Quelplot asks of the operating system. `win32/` and `posix/` each implement every function.

/// Marks a function that the library exports.
#ifdef _WIN32
#define QUELPLOT_EXPORT [[gnu::dllexport]]
#else
#define QUELPLOT_EXPORT [[gnu::visibility("default")]]
#endif

namespace qlx::platform {

// ---- Files

/// Opens a file as `fopen` does. `wideName` is the same name in UTF-16, or null; a system with wide names tries it
/// first.
std::FILE* openFile(const char* name, const char16_t* wideName, const char* mode);

struct FileEntry {
    std::string name;  ///< UTF-8, without the directory.
    std::uint64_t size = 0;
};

/// The files, not the directories, in a directory whose UTF-8 name ends in a separator.
std::vector<FileEntry> listFiles(const std::string& directory);

// ---- Fonts

/// The Windows directory in UTF-8; empty on other systems.
std::string windowsDirectory();

/// The folders of the installed fonts on a system that keeps them elsewhere than in the Windows directory, each UTF-8
/// and ending in "/": those of fontconfig that exist, with their subfolders. None on Windows.
std::vector<std::string> installedFontDirectories();

/// The name of the system's locale in the form "ja-JP", or only its language, or empty.
std::string systemLocaleName();

/// The data behind a font that is installed in the system.
class InstalledFont {
public:
    virtual ~InstalledFont() = default;

    /// The "name" table of the face, by which it is recognised among the faces of a file.
    virtual std::vector<std::uint8_t> nameTable() = 0;
    /// The size and the bytes of the whole file, which may be a collection. 0 and none on failure.
    virtual std::uint64_t dataSize() = 0;
    virtual std::vector<std::uint8_t> readData() = 0;
};

/// The face of a family, named in UTF-8, that is nearest to a style. Null when the system neither has the family nor
/// knows its name as an alias of another.
std::unique_ptr<InstalledFont> findInstalledFont(const std::string& family, bool bold, bool italic);

/// The face that the system gives text which names no font: fontconfig's sans-serif. Null on Windows, whose default
/// font is a file of its font folder, and where the system has no font.
std::unique_ptr<InstalledFont> findSansSerifFont();

/// One face of a font file.
struct FontFileFace {
    std::string path;  ///< UTF-8.
    int index = 0;
};

/// The installed faces in the order in which they stand in for the characters that a font lacks.
class FallbackFaces {
public:
    virtual ~FallbackFaces() = default;

    /// Those that have a glyph for the character, best first.
    virtual std::vector<FontFileFace> facesWith(char32_t character) const = 0;
};

/// The installed faces, those for text in the first of `languages` ("zh-cn", "ja") first, then those for the next,
/// then the others; within a family, those nearest to the style first. Null on Windows, whose fallback fonts are named
/// by their files.
std::unique_ptr<FallbackFaces> findFallbackFaces(const std::vector<std::string>& languages, bool bold, bool italic);

// ---- Debug output

/// Writes one line to the debugger on Windows, and to the standard error stream elsewhere.
void debugOutput(const char* line);

// ---- The bitmaps behind a host's pictures. Only Windows has them; elsewhere every function fails.

struct BitmapInfo {
    int type;
    int width;
    int height;
    int widthBytes;
    int planes;
    int bitsPerPixel;
    void* bits;
};

/// Describes a Win32 bitmap handle.
std::optional<BitmapInfo> describeBitmap(void* bitmap);

/// The locked pixels of a GDI+ bitmap, as GDI+ lays the record out.
struct GdiPlusBits {
    std::uint32_t width;
    std::uint32_t height;
    std::int32_t stride;
    std::int32_t pixelFormat;
    void* scan0;
    std::uintptr_t reserved;
};

/// Loads GDI+ on the first call. The three functions below may be used once it has returned true.
bool LoadGdiPlus();
std::optional<int> gdiPlusPixelFormat(void* bitmap);
/// Locks the whole bitmap and returns the GDI+ status, which is 0 for success.
int gdiPlusLockBits(void* bitmap, unsigned lockMode, int pixelFormat, GdiPlusBits& bits);
void gdiPlusUnlockBits(void* bitmap, GdiPlusBits& bits);

// ---- Resources compiled into a module
//
// On Windows these are the module's resources. Elsewhere they are the exported symbols that `ld -b binary` makes of a
// file "type/name", and a bitmap is a BMP file of 24 bits a pixel.

/// UTF-8 texts; "#" and a number stands for a numbered type or resource.
struct ResourceName {
    std::string module;  ///< One that is already loaded; empty for the program itself.
    std::string type;
    std::string name;
};

struct ResourceBitmap {
    int width = 0;
    int height = 0;
    /// Blue, green and red; the bottom row first, each padded to a multiple of four bytes.
    std::vector<std::uint8_t> rows;

    std::size_t rowSize() const { return (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4; }
};

/// Empty when there is no such resource.
std::vector<std::uint8_t> moduleResource(const ResourceName& resource);
std::optional<ResourceBitmap> moduleBitmap(const ResourceName& resource);

// ---- Threads

/// What a thread-end slot calls with the value that the ending thread left in it.
using ThreadEnd = void (*)(void* value);

/// A slot that holds a value for each thread and hands it to `ending` as that thread ends, where it is not null: on the
/// thread's own way out, whether or not it ever reached a C++ thread-local. A slot lives as long as the process: make
/// each once. Throws `std::bad_alloc` where the system has no slot left.
std::uintptr_t newThreadEndSlot(ThreadEnd ending);
void setThreadEndValue(std::uintptr_t slot, void* value);

// ---- Time

/// The local date and time at that many seconds after 1970-01-01 00:00:00 UTC, where the system can tell.
std::optional<std::tm> localTime(std::int64_t seconds);

}  // namespace qlx::platform
