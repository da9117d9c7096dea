// A stand-in for the plugin's host. It loads the built library and reaches it through the registered records alone:
//
//     Host host;
//     Value chart = host.create("QlpXYChartXRV", 600, 400);
//     chart.call("addLineLayer", Doubles{3, 1, 4}, 0x3366CC, "Sales").call("setLineWidth", 2);
//     chart.call("makeChart", folderItem("sales.png"));
#pragma once

#include "host/value.h"

namespace standin {

struct Method;
struct Property;

/// Where the host keeps the pixels of its pictures.
enum class PictureBackEnd {
    Direct2D,
    Gd,   ///< That of a console application.
    Gdi,  ///< Win32 bitmaps, and GDI+ bitmaps for pictures with an alpha channel. Windows only.
};

struct HostSettings {
    /// The library. By default the one that `QUELPLOT_PLUGIN` names, else the one built beside this program.
    std::string library{};
    double version = 2025.01;
    /// Entry points, classes and loadable methods (as "Class.Method") that the host does not offer.
    Strings withheld{};
    /// Hides the storage of arrays, so that the plugin's self-test fails.
    bool opaqueArrays = false;
    /// Leaves the NUL off converted string data.
    bool unterminatedStringData = false;
    PictureBackEnd pictureBackEnd = PictureBackEnd::Direct2D;
    /// The bits a pixel of the Win32 bitmaps behind new pictures.
    int bitmapDepth = 32;
};

/// Starts the plugin. One host is in use at a time; a new one starts the plugin afresh.
class Host {
public:
    explicit Host(const HostSettings& settings = {});
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    /// `New className(arguments)`.
    template <class... Arguments>
    Value create(const char* className, const Arguments&... arguments) const {
        return createWith(className, {Value(arguments)...});
    }
    Value createWith(const char* className, std::initializer_list<Value> arguments) const {
        return createWith(className, std::span<const Value>(arguments.begin(), arguments.size()));
    }
    /// The same, for arguments gathered at run time.
    Value createWith(const char* className, std::span<const Value> arguments) const;
    /// An object whose constructor has not run.
    Value instantiate(const std::string& className) const;

    /// A class, for `call`, `get` and `set` on its shared members.
    Value shared(const char* className = "QlpBaseChartXRV") const;
    /// A constant of `QlpBaseChartXRV`.
    std::int64_t constant(const char* name) const;

    /// The registered classes, in order; see host/tables.h.
    const std::vector<const ClassTable*>& classes() const;
    const ClassTable& classNamed(const std::string& name) const;
    /// The record version that the plugin announced.
    std::uint32_t announcedVersion() const;
    /// Calls exactly this member. `self` is ignored for a shared one; omitted arguments take their defaults.
    Value invoke(const Method& method, const Value& self, const std::vector<Value>& arguments) const;
    Value read(const Property& property, const Value& self) const;
    void write(const Property& property, const Value& self, const Value& value) const;

    /// The objects, arrays, strings and string data that were made under this host and are still alive.
    long living() const;

    /// Sets `Debugging` and starts to collect the debug output.
    void startTrace() const;
    /// Ends that, and returns the lines without their prefix.
    Strings stopTrace() const;
};

// ---- The host's own classes. They need a running host.

Value folderItem(const std::string& nativePath);
Value memoryBlock(const std::string& bytes);
Value date(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
Value dateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
/// An array of "Date", "DateTime" or "FolderItem" objects, any of which may be nil.
Value arrayOf(const std::string& className, const std::vector<Value>& elements);

inline constexpr std::uint32_t kMacRoman = 0;
inline constexpr std::uint32_t kUtf16 = 0x100;
inline constexpr std::uint32_t kIsoLatin1 = 0x201;
inline constexpr std::uint32_t kWindowsLatin1 = 0x500;
inline constexpr std::uint32_t kAscii = 0x600;
inline constexpr std::uint32_t kNoEncoding = 0xFFFF;
inline constexpr std::uint32_t kUtf8 = 0x08000100;
inline constexpr std::uint32_t kUtf32 = 0x0C000100;

Value encodedString(const std::string& bytes, std::uint32_t encoding);

struct PictureData {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels{};  ///< 0xRRGGBB, top row first; black where there are too few.
    Value mask{};
    bool hasAlphaChannel = false;
    /// The bits a pixel of its Win32 bitmap.
    int depth = 32;
    /// If set, the picture is a HiDPI image and this its best bitmap.
    Value representation{};
    /// A vector image can be drawn but has no pixels to lock.
    bool isVector = false;
};

/// `get` reads its "Width", "Height", "HorizontalResolution" and "VerticalResolution".
Value picture(const PictureData& data);
PictureData pictureData(const Value& picture);

}  // namespace standin
