// The host's binary interface, as far as this plugin uses it.
//
// "Given" marks what the host fixes: the layouts of the records, the names of the entry points and the signatures so
// marked are those of the host's plugin SDK (its headers and glue code), which 64-bit Windows has used unchanged since
// 2015r3. "Assumed" marks what follows from the use of an item but is not stated there: look there first if the plugin
// misbehaves in a real host.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace qlx::plugin {

// ---- Values. Given: Integer has 64 bits, Color 32; objects, arrays and strings are counted references.

using HostObject = struct HostObjectData*;
using HostArray = HostObject;
/// Given: null is the empty string.
using HostString = struct HostStringData*;
using HostInteger = std::int64_t;
using HostColor = std::uint32_t;
/// Any function that crosses the boundary; cast to its real type before a call.
using HostFunction = void (*)();
/// Given: a host function by name, or null.
using Resolver = void* (*)(const char* entryPoint);

/// Given, but for the three codes marked assumed.
enum class Encoding : std::uint32_t {
    MacRoman = 0,  ///< Assumed.
    Utf16 = 0x100,
    IsoLatin1 = 0x201,      ///< Assumed.
    WindowsLatin1 = 0x500,  ///< Assumed.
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
    std::int32_t fieldOffset;  ///< The param word, followed by four bytes of padding.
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
static_assert(sizeof(PropertyRecord) == 96 && offsetof(PropertyRecord, fieldOffset) == 48 &&
              offsetof(PropertyRecord, reserved) == 56 && offsetof(PropertyRecord, attributeCount) == 80);
static_assert(sizeof(ClassRecord) == 232 && offsetof(ClassRecord, constants) == 144 &&
              offsetof(ClassRecord, flags) == 160);

/// Given: the flag words that the records carry. 4 marks a member as safe in console programs, 0x20 gives it public
/// scope, 0x80 private scope, and 0x308 names the console, web and desktop targets. Only the attribute "Hidden" hides
/// a member from the host's editor.
inline constexpr std::uint32_t kPlainFlags = 4;
inline constexpr std::uint32_t kPropertyFlags = 6;
inline constexpr std::uint32_t kPublicScopeFlag = 0x20;
inline constexpr std::uint32_t kPrivateScopeFlag = 0x80;
inline constexpr std::uint32_t kEmptyConstructorFlags = kPrivateScopeFlag | kPlainFlags;
inline constexpr std::uint32_t kDateFlags = 0x308;
inline constexpr std::uint32_t kPictureFlags = 0x40000;

/// Given: the host calls an instance property's getter as `getter(object, param)` and its setter as
/// `setter(object, param, value)`, where `param` is the record's word at offset 48 (`fieldOffset`). Shared property
/// accessors take neither: `getter()` and `setter(value)`.
using PropertyParam = std::int32_t;

// ---- Host objects that the plugin looks into.

/// Assumed, and verified by `TestArray` before any use: byte offsets in an array object, which is the host's own.
struct ArrayLayout {
    static constexpr std::size_t kReferenceCount = 24;
    static constexpr std::size_t kStorage = 56;
    static constexpr std::size_t kDimensions = 64;
    static constexpr std::size_t kUpperBound = 84;
    static constexpr std::size_t kUpperBoundBefore2021 = 76;
};

/// Given.
struct StringData {
    const char* data;
    std::size_t length;
    Encoding encoding;
};
static_assert(offsetof(StringData, length) == 8 && offsetof(StringData, encoding) == 16);

/// Given.
enum class PictureKind : std::uint32_t { Win32Bitmap = 7, GdImage = 10, GdiPlusBitmap = 11, Direct2D = 14 };
/// Given, but for the three types marked assumed.
enum class PictureType : HostInteger {
    HiDpiImage = 0,  ///< Assumed.
    Vector = 1,      ///< Assumed.
    MutableBitmap = 2,
    VectorImage = 3,  ///< Assumed.
};

/// Given.
struct PictureDescription {
    PictureKind kind;
    void* handle;
    std::int32_t width;
    std::int32_t height;
    std::int32_t depth;
    std::uint8_t transparency;  ///< Unused here.
};
static_assert(offsetof(PictureDescription, handle) == 8 && offsetof(PictureDescription, width) == 16 &&
              offsetof(PictureDescription, height) == 20 && offsetof(PictureDescription, depth) == 24 &&
              offsetof(PictureDescription, transparency) == 28 && sizeof(PictureDescription) == 32);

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

/// A host function, looked up on first use by whichever host thread comes first. One that the host lacks does nothing
/// and yields zero.
template <class R, class... A>
class EntryPoint<R(A...)> {
public:
    constexpr explicit EntryPoint(const char* name) : name_(name) {}

    bool available() { return function() != nullptr; }
    R operator()(A... arguments) {
        const Function found = function();
        return found ? found(arguments...) : R();
    }

private:
    using Function = R (*)(A...);

    Function function() {
        Function found = function_.load(std::memory_order_relaxed);
        if (!found && hostResolver) {
            // Threads that look it up at once find the same.
            found = reinterpret_cast<Function>(hostResolver(name_));
            function_.store(found, std::memory_order_relaxed);
        }
        return found;
    }

    const char* name_;
    std::atomic<Function> function_ = nullptr;
};

/// Given: a get procedure returns the element, a double in the floating-point result register and all else in the
/// integer one.
template <class T>
using GetProcedure = T (*)(HostArray, HostInteger index);
/// Given: the value comes before the index.
template <class T>
using SetProcedure = void (*)(HostArray, T value, HostInteger index);
/// Given: the index comes before the value, unlike a set procedure.
template <class T>
using InsertProcedure = void (*)(HostArray, HostInteger index, T value);

/// The host functions that the plugin uses, by name. Every name is given, and so is what each function does. Each line
/// says whether its C signature is given too or assumed, and what is assumed.
struct HostEntryPoints {
    // ---- Start-up
    EntryPoint<double()> getVersion{"REALGetRBVersion"};                            // given
    EntryPoint<void(std::int32_t)> registerPluginVersion{"RegisterPluginVersion"};  // given
    EntryPoint<void(ClassRecord*)> registerClass{"PluginRegisterClass"};            // given

    // ---- Objects
    EntryPoint<HostObject(const char* className)> newInstance{"PluginNewInstance"};  // given
    EntryPoint<void(HostObject)> lockObject{"REALLockObject"};                       // given
    EntryPoint<void(HostObject)> unlockObject{"REALUnlockObject"};                   // given
    EntryPoint<void*(const char* className)> objectType{"pluginObjectType"};         // assumed: the token's type
    EntryPoint<bool(HostObject, void* type)> objectIsA{"RuntimeObjectIsa"};          // given
    /// The function takes the object first, then the declared parameters.
    EntryPoint<HostFunction(HostObject, const char* declaration)> loadObjectMethod{"REALLoadObjectMethod"};  // given
    /// The module is null for a method of the framework. The function takes the declared parameters alone; the plugin's
    /// types for those it loads stand in `HostState`.
    EntryPoint<HostFunction(const char* moduleName, const char* declaration)> loadGlobalMethod{
        "REALLoadGlobalMethod"};  // given
    /// The getters return whether the property exists.
    EntryPoint<bool(HostObject, const char*, HostInteger*)> getInteger{"REALGetPropValueInteger"};  // given
    EntryPoint<bool(HostObject, const char*, bool*)> getBoolean{"REALGetPropValueBool"};            // given
    EntryPoint<bool(HostObject, const char*, HostInteger)> setInteger{"REALSetPropValueInteger"};   // given
    EntryPoint<bool(HostObject, const char*, HostString)> setString{"REALSetPropValueString"};      // given
    /// Raised in the host program once the plugin's call returns.
    EntryPoint<void(HostObject)> raiseException{"RuntimeRaiseException"};  // given
    /// Returns the exception that the function raised in the host, or null; the caller unlocks it. Given.
    EntryPoint<HostObject(void (*)(void*), void* context)> callCatching{"PluginCallFunctionWithExceptionHandler"};

    // ---- Strings
    EntryPoint<HostString(const char*, std::int32_t count)> buildString{"REALBuildString"};  // given
    EntryPoint<HostString(const char*, std::int32_t count, Encoding)> buildEncodedString{
        "REALBuildStringWithEncoding"};                                                 // given
    EntryPoint<void(HostString, Encoding)> setStringEncoding{"REALSetStringEncoding"};  // given
    EntryPoint<Encoding(HostString)> getStringEncoding{"REALGetStringEncoding"};        // given
    EntryPoint<void(HostString)> lockString{"REALLockString"};                          // given
    EntryPoint<void(HostString)> unlockString{"REALUnlockString"};                      // given
    /// Returns whether it filled the record. Given.
    EntryPoint<bool(HostString, Encoding, StringData*)> getStringData{"PluginGetStringData"};
    EntryPoint<void(StringData*)> disposeStringData{"PluginDisposeStringData"};  // given
    /// The string's own bytes, which end in a NUL. Given.
    EntryPoint<const char*(HostString)> getCString{"StringGetCString"};
    EntryPoint<HostObject(HostString)> stringToVariant{"StringToVariant"};  // given

    // ---- Memory blocks and folder items
    EntryPoint<HostInteger(HostObject)> memoryBlockGetSize{"memoryBlockGetSize"};     // given
    EntryPoint<void*(HostObject)> memoryBlockGetPtr{"memoryBlockGetPtr"};             // given
    EntryPoint<HostString(HostObject)> pathFromFolderItem{"REALpathFromFolderItem"};  // given

    // ---- Arrays. Each `...Proc` entry point returns the procedure for one array, or null.
    EntryPoint<HostInteger(HostArray)> upperBound{"RuntimeUBound"};  // given
    EntryPoint<HostArray(ElementType, HostInteger upperBound)> createArray{
        "RuntimeArrayCreateSingleDimBoundedArray"};                                               // given
    EntryPoint<GetProcedure<double>(HostArray)> doubleGetter{"PluginDoubleArrayGetProc"};         // given
    EntryPoint<GetProcedure<HostColor>(HostArray)> colorGetter{"PluginColorArrayGetProc"};        // given
    EntryPoint<GetProcedure<HostInteger>(HostArray)> integerGetter{"PluginIntegerArrayGetProc"};  // given
    /// Given: the signature. Assumed: that the object or string comes locked.
    EntryPoint<GetProcedure<HostObject>(HostArray)> objectGetter{"PluginObjectArrayGetProc"};
    EntryPoint<GetProcedure<HostString>(HostArray)> stringGetter{"PluginStringArrayGetProc"};
    EntryPoint<SetProcedure<double>(HostArray)> doubleSetter{"PluginDoubleArraySetProc"};          // given
    EntryPoint<SetProcedure<HostInteger>(HostArray)> integerSetter{"PluginIntegerArraySetProc"};   // given
    EntryPoint<InsertProcedure<double>(HostArray)> doubleInserter{"PluginDoubleArrayInsertProc"};  // given
    /// Given: the signature. Assumed: that the array takes a reference of its own to the object.
    EntryPoint<InsertProcedure<HostObject>(HostArray)> objectInserter{"PluginObjectArrayInsertProc"};

    // ---- Pictures
    EntryPoint<HostObject(HostInteger width, HostInteger height, HostInteger depth)> newPicture{"newPicture"};  // given
    EntryPoint<void(HostObject)> clearPictureCache{"REALPictureClearCache"};                                    // given
    /// Returns whether it filled the description. Given.
    EntryPoint<bool(HostObject, PictureDescription*, PictureKind)> lockPicture{"REALLockPictureDescription"};
    EntryPoint<void(HostObject)> unlockPicture{"unlockPictureDescription"};  // given
    /// Given: the result has 64 bits.
    EntryPoint<PictureType(HostObject)> getPictureType{"PluginPictureGetType"};  // given
    /// Given: the arguments. Assumed: the mask comes with a reference for the caller, as the graphics do.
    EntryPoint<HostObject(HostObject, bool create)> getPictureMask{"REALGetPictureMask"};
    EntryPoint<HostObject(HostObject)> getPictureGraphics{"pluginPictureGraphicsGetter"};  // given
};

inline constinit HostEntryPoints host;

/// A method of a host object as a function that takes the object first; null if the object has none such.
template <class Signature>
Signature* loadMethod(HostObject object, const char* declaration) {
    return reinterpret_cast<Signature*>(host.loadObjectMethod(object, declaration));
}

}  // namespace qlx::plugin
