// The host's binary interface, as far as this plugin uses it.
//
// "Given" marks what the host fixes. "Assumed" marks what follows from the use of an item but has not been checked
// against a real host: look there first if the plugin misbehaves in one.
#pragma once

#include <cstddef>
#include <cstdint>

namespace qlx::plugin {

// ---- Values. Given: Integer has 64 bits, Color 32; objects, arrays and strings are counted references.

using HostObject = struct HostObjectData*;
using HostArray = HostObject;
/// Null is the empty string.
using HostString = struct HostStringData*;
using HostInteger = std::int64_t;
using HostColor = std::uint32_t;
/// Any function that crosses the boundary; cast to its real type before a call.
using HostFunction = void (*)();
using Resolver = void* (*)(const char* entryPoint);

/// Given.
enum class Encoding : std::uint32_t {
    MacRoman = 0,
    Utf16 = 0x100,
    IsoLatin1 = 0x201,
    WindowsLatin1 = 0x500,
    Ascii = 0x600,
    None = 0xFFFF,
    Utf8 = 0x08000100,
    Utf32 = 0x0C000100,
};

/// Given.
enum class ElementType : std::int32_t { Double = 2, Object = 4, Integer = 11 };

// ---- Class records. All given.

struct AttributeRecord {
    const char* name;
    const char* value;
};

struct ConstantRecord {
    const char* declaration;
    std::uint64_t reserved[4];
};

struct MethodRecord {
    HostFunction function;
    void* reserved;
    const char* declaration;
    std::uint64_t flags;
    std::uint64_t attributeCount;
    const AttributeRecord* attributes;
};

struct PropertyRecord {
    const char* group;
    const char* name;
    const char* type;
    std::uint64_t flags;
    std::uintptr_t getter;  ///< A function, or `kDirectGetter`.
    HostFunction setter;
    std::uint64_t fieldOffset;
    std::uint64_t reserved[3];
    std::uint64_t attributeCount;
    const AttributeRecord* attributes;
};

/// The host reads the property from the data block, at `fieldOffset`.
inline constexpr std::uintptr_t kDirectGetter = ~std::uintptr_t{0};

template <class Record>
struct RecordTable {
    Record* records;
    std::uint64_t count;
};

struct ClassRecord {
    std::uint64_t version;
    const char* name;
    const char* superName;
    std::uint64_t dataSize;
    std::uint64_t dataOffset;  ///< Written by the host.
    void (*constructor)(HostObject);
    void (*destructor)(HostObject);
    RecordTable<PropertyRecord> properties;
    RecordTable<MethodRecord> methods;
    std::uint64_t reserved1[7];
    RecordTable<ConstantRecord> constants;
    std::uint64_t flags;
    RecordTable<PropertyRecord> sharedProperties;
    RecordTable<MethodRecord> sharedMethods;
    std::uint64_t reserved2[4];
};

static_assert(sizeof(AttributeRecord) == 16 && sizeof(ConstantRecord) == 40);
static_assert(sizeof(MethodRecord) == 48 && offsetof(MethodRecord, flags) == 24);
static_assert(sizeof(PropertyRecord) == 96 && offsetof(PropertyRecord, attributeCount) == 80);
static_assert(sizeof(ClassRecord) == 232 && offsetof(ClassRecord, constants) == 144 &&
              offsetof(ClassRecord, flags) == 160);

inline constexpr std::uint32_t kPlainFlags = 4;
inline constexpr std::uint32_t kPropertyFlags = 6;
inline constexpr std::uint32_t kHiddenFlag = 0x20;
inline constexpr std::uint32_t kEmptyConstructorFlags = 0x84;
inline constexpr std::uint32_t kDateFlags = 0x308;
inline constexpr std::uint32_t kPictureFlags = 0x40000;

// ---- Host objects that the plugin looks into.

/// Given, and verified by `TestArray` before any use: byte offsets in an array object.
struct ArrayLayout {
    static constexpr std::size_t kReferenceCount = 24;
    static constexpr std::size_t kStorage = 56;
    static constexpr std::size_t kDimensions = 64;
    static constexpr std::size_t kUpperBound = 84;
    static constexpr std::size_t kUpperBoundBefore2021 = 76;
};

/// Given: a pointer and a length. Assumed: their order and width, and room for the host's own fields.
struct StringData {
    const char* data;
    std::size_t length;
    std::uint64_t hostFields[4];
};

/// Given.
enum class PictureKind : std::int32_t { Win32Bitmap = 7, GdImage = 10, GdiPlusBitmap = 11, Direct2D = 14 };
/// Given.
enum class PictureType : std::int32_t { HiDpiImage = 0, Vector = 1, MutableBitmap = 2, VectorImage = 3 };

/// Given: the fields. Assumed: their order and widths.
struct PictureDescription {
    PictureKind kind;
    void* handle;
    std::int32_t width;
    std::int32_t height;
    std::int32_t depth;
    std::uint64_t hostFields[2];
};

/// Given: the named fields of a console host's image. Assumed: their offsets.
struct GdImage {
    unsigned char** pixels;
    std::int32_t sx;
    std::int32_t sy;
    std::int32_t colorsTotal;
    unsigned char paletteAndDrawingState[7228];
    std::int32_t trueColor;
    std::uint32_t** tpixels;
    std::int32_t alphaBlendingFlag;
};
static_assert(offsetof(GdImage, trueColor) == 7248 && offsetof(GdImage, tpixels) == 7256);

// ---- Entry points.

/// The resolver that the host passed to `REALPluginMain`.
inline Resolver hostResolver = nullptr;
/// The host's version as a decimal number; 0 when it reports none.
inline double HostVersion = 0;

template <class Signature>
class EntryPoint;

/// A host function, looked up on first use. One that the host lacks does nothing and yields zero.
template <class R, class... A>
class EntryPoint<R(A...)> {
public:
    constexpr explicit EntryPoint(const char* name) : name_(name) {}

    bool available() {
        if (!function_ && hostResolver) function_ = reinterpret_cast<R (*)(A...)>(hostResolver(name_));
        return function_ != nullptr;
    }
    R operator()(A... arguments) { return available() ? function_(arguments...) : R(); }

private:
    const char* name_;
    R (*function_)(A...) = nullptr;
};

/// Assumed: a get procedure writes the element through its last argument.
template <class T>
using GetProcedure = void (*)(HostArray, HostInteger index, T* value);
template <class T>
using SetProcedure = void (*)(HostArray, HostInteger index, T value);

/// Given: the names and what each does. Assumed: the C types, and the order of the arguments.
struct HostEntryPoints {
    EntryPoint<double()> getVersion{"REALGetRBVersion"};
    EntryPoint<void(std::uint32_t)> registerPluginVersion{"RegisterPluginVersion"};
    EntryPoint<void(ClassRecord*)> registerClass{"PluginRegisterClass"};

    EntryPoint<HostObject(const char* className)> newInstance{"PluginNewInstance"};
    EntryPoint<void(HostObject)> lockObject{"REALLockObject"};
    EntryPoint<void(HostObject)> unlockObject{"REALUnlockObject"};
    EntryPoint<void*(const char* className)> objectType{"pluginObjectType"};
    EntryPoint<bool(HostObject, void* type)> objectIsA{"RuntimeObjectIsa"};
    EntryPoint<HostFunction(HostObject, const char* declaration)> loadObjectMethod{"REALLoadObjectMethod"};
    EntryPoint<HostFunction(const char* declaration)> loadGlobalMethod{"REALLoadGlobalMethod"};
    EntryPoint<bool(HostObject, const char*, HostInteger*)> getInteger{"REALGetPropValueInteger"};
    EntryPoint<bool(HostObject, const char*, bool*)> getBoolean{"REALGetPropValueBool"};
    EntryPoint<bool(HostObject, const char*, HostInteger)> setInteger{"REALSetPropValueInteger"};
    EntryPoint<bool(HostObject, const char*, HostString)> setString{"REALSetPropValueString"};
    EntryPoint<void(HostObject)> raiseException{"RuntimeRaiseException"};
    /// Returns the exception that the function raised in the host, or null.
    EntryPoint<HostObject(void (*)(void*), void* context)> callCatching{"PluginCallFunctionWithExceptionHandler"};

    EntryPoint<HostString(const char*, std::int32_t count)> buildString{"REALBuildString"};
    EntryPoint<HostString(const char*, std::int32_t count, Encoding)> buildEncodedString{"REALBuildStringWithEncoding"};
    EntryPoint<void(HostString, Encoding)> setStringEncoding{"REALSetStringEncoding"};
    EntryPoint<Encoding(HostString)> getStringEncoding{"REALGetStringEncoding"};
    EntryPoint<void(HostString)> lockString{"REALLockString"};
    EntryPoint<void(HostString)> unlockString{"REALUnlockString"};
    EntryPoint<bool(HostString, Encoding, StringData*)> getStringData{"PluginGetStringData"};
    EntryPoint<void(StringData*)> disposeStringData{"PluginDisposeStringData"};
    EntryPoint<const char*(HostString)> getCString{"StringGetCString"};
    EntryPoint<HostObject(HostString)> stringToVariant{"StringToVariant"};

    EntryPoint<HostInteger(HostObject)> memoryBlockGetSize{"memoryBlockGetSize"};
    EntryPoint<void*(HostObject)> memoryBlockGetPtr{"memoryBlockGetPtr"};
    EntryPoint<HostString(HostObject)> pathFromFolderItem{"REALpathFromFolderItem"};

    EntryPoint<HostInteger(HostArray)> upperBound{"RuntimeUBound"};
    EntryPoint<HostArray(ElementType, HostInteger upperBound)> createArray{"RuntimeArrayCreateSingleDimBoundedArray"};
    EntryPoint<GetProcedure<double>(HostArray)> doubleGetter{"PluginDoubleArrayGetProc"};
    EntryPoint<GetProcedure<HostColor>(HostArray)> colorGetter{"PluginColorArrayGetProc"};
    EntryPoint<GetProcedure<HostInteger>(HostArray)> integerGetter{"PluginIntegerArrayGetProc"};
    EntryPoint<GetProcedure<HostObject>(HostArray)> objectGetter{"PluginObjectArrayGetProc"};
    EntryPoint<GetProcedure<HostString>(HostArray)> stringGetter{"PluginStringArrayGetProc"};
    EntryPoint<SetProcedure<double>(HostArray)> doubleSetter{"PluginDoubleArraySetProc"};
    EntryPoint<SetProcedure<HostInteger>(HostArray)> integerSetter{"PluginIntegerArraySetProc"};
    EntryPoint<SetProcedure<double>(HostArray)> doubleInserter{"PluginDoubleArrayInsertProc"};

    EntryPoint<HostObject(HostInteger width, HostInteger height, HostInteger depth)> newPicture{"newPicture"};
    EntryPoint<void(HostObject)> clearPictureCache{"REALPictureClearCache"};
    EntryPoint<bool(HostObject, PictureDescription*, PictureKind)> lockPicture{"REALLockPictureDescription"};
    EntryPoint<void(HostObject)> unlockPicture{"unlockPictureDescription"};
    EntryPoint<PictureType(HostObject)> getPictureType{"PluginPictureGetType"};
    /// Assumed: the mask comes with a reference for the caller, as the graphics do.
    EntryPoint<HostObject(HostObject, bool create)> getPictureMask{"REALGetPictureMask"};
    EntryPoint<HostObject(HostObject)> getPictureGraphics{"pluginPictureGraphicsGetter"};
};

inline constinit HostEntryPoints host;

/// A method of a host object as a function that takes the object first; null if the object has none such.
template <class Signature>
Signature* loadMethod(HostObject object, const char* declaration) {
    return reinterpret_cast<Signature*>(host.loadObjectMethod(object, declaration));
}

}  // namespace qlx::plugin
