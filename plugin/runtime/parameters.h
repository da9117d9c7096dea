// The parameter types of a row. Each names the conversion of one host argument.
#pragma once

#include <bit>
#include <string>
#include <type_traits>

#include "engine/base/arrays.h"
#include "plugin/runtime/declaration.h"
#include "plugin/runtime/object.h"
#include "plugin/runtime/scaling.h"

namespace qlx::plugin {

/// A value that converts to what the wrapper takes.
template <class T>
struct Converted {
    using Native = T;
    operator T() const { return value; }
    T value;
};

/// An integer, multiplied by `ScaleFactor` and truncated.
struct Pixels : Converted<int> {};
/// The same, but negative values pass unchanged.
struct PixelsOrNegative : Converted<int> {};
/// The same, but `Sentinel` passes unchanged.
template <int Sentinel>
struct PixelsOr : Converted<int> {};
using PixelsOrDefault = PixelsOr<-1>;
/// Pixels, or an `xySize` code whose two sizes are scaled.
struct SymbolSize : Converted<int> {};
/// A double, multiplied by `ScaleFactor`.
struct RealPixels : Converted<double> {};
/// The same, but -1 passes unchanged.
struct RealPixelsOrDefault : Converted<double> {};
using FontSize = RealPixels;

/// UTF-8, and null for an empty string. (A plain `const char*` is never null.)
struct TextOrNil : Converted<const char*> {};
/// The native path of a folder item, or a path given as a string. Nil raises "folderitem is nil", and "" "NAME is
/// empty", after the parameter's name.
struct Path : Converted<const char*> {};
/// The same, but null for nil and "".
struct PathOrNil : Converted<const char*> {};

/// The wrapper of an object. Nil, or an object that is not initialised, raises `NilObjectException` with `Message`.
/// (A plain `Wrapper*` or an `Object<Wrapper>` is null for those.)
template <class Wrapper, Literal Message>
struct Required : Object<Wrapper> {
    using Object<Wrapper>::Object;
};

/// A `byref` string.
class TextOut {
public:
    explicit TextOut(HostString* target) : target_(target) {}
    void set(const char* utf8) const;

private:
    HostString* target_;
};

/// The elements of a `Double` array in the host's own storage. Null and 0 for nil and without direct access.
struct DoubleStorage {
    double* data;
    int count;
};

/// The pixels of a picture as colours, top row first, with its mask as transparency. Empty if they cannot be read.
struct PicturePixels {
    IntArray colors;
    int width;
    int height;
    HostObject picture;  ///< Null for nil.
};

// ---- The machinery behind these types.

/// A host argument or result of any type.
class Word {
public:
    Word() = default;
    Word(HostInteger value) : bits_(value) {}
    Word(HostColor value) : bits_(value) {}
    Word(bool value) : bits_(value) {}
    Word(double value) : bits_(std::bit_cast<HostInteger>(value)) {}
    Word(const void* value) : bits_(reinterpret_cast<HostInteger>(value)) {}

    /// An integer is cut to the width of `T`.
    template <class T>
    T as() const {
        if constexpr (std::is_pointer_v<T>) {
            return reinterpret_cast<T>(bits_);
        } else if constexpr (std::is_same_v<T, double>) {
            return std::bit_cast<double>(bits_);
        } else {
            return static_cast<T>(bits_);
        }
    }

private:
    HostInteger bits_ = 0;
};

/// An argument after the frame has converted it.
struct Argument {
    Word value;  ///< The number, the text, the first element or the wrapper.
    int count = 0;
    int height = 0;
    HostObject source = nullptr;
    AnyObject object;
};

struct Conversion {
    enum Kind { Integer, Real, Boolean, Text, Path, TextOut, Bytes, Doubles, Storage, Ints, Strings, Picture, Object };

    constexpr bool accepts(HostType declared) const {
        using T = HostType;
        switch (kind) {
            case Integer: return declared == T::Integer || declared == T::Color;
            case Real: return declared == T::Double;
            case Boolean: return declared == T::Boolean;
            case Text: return declared == T::String;
            case Path: return declared == T::FolderItem || declared == T::String;
            case TextOut: return declared == T::ByRefString;
            case Bytes: return declared == T::String || declared == T::MemoryBlock;
            case Doubles:
                return declared == T::Doubles || declared == T::Dates || declared == T::DateTimes ||
                       declared == T::ArrayMath;
            case Storage: return declared == T::Doubles;
            case Ints: return declared == T::Integers || declared == T::Colors;
            case Strings: return declared == T::Strings || declared == T::FolderItems;
            case Picture: return declared == T::Picture;
            case Object: return declared == T::Object || declared == T::ArrayMath;
        }
        return false;
    }

    Kind kind;
    const char* nilMessage = nullptr;  ///< Set if nil is refused.
    const WrapperType* wrapper = nullptr;
};

/// For each parameter type: its `kConversion`, the `Native` type that a wrapper takes for it, and `from(Argument)`.
template <class T>
struct Parameter;

template <class NativeType, Conversion::Kind Kind>
struct ParameterOf {
    using Native = NativeType;
    static constexpr Conversion kConversion{Kind};
};

template <class T, Conversion::Kind Kind>
struct PlainParameter : ParameterOf<T, Kind> {
    static T from(const Argument& a) { return a.value.as<T>(); }
};

template <class Record, Conversion::Kind Kind>
struct RecordParameter : ParameterOf<Record, Kind> {
    static Record from(const Argument& a) { return Record(a.value.as<decltype(Record::data)>(), a.count); }
};

template <class Wrapper>
struct ObjectParameter {
    using Native = Wrapper*;
    static constexpr Conversion kConversion{Conversion::Object, nullptr, &wrapperType<std::remove_const_t<Wrapper>>};
};

// clang-format off
template <> struct Parameter<int> : PlainParameter<int, Conversion::Integer> {};
template <> struct Parameter<HostColor> : PlainParameter<HostColor, Conversion::Integer> {};
template <> struct Parameter<HostInteger> : PlainParameter<HostInteger, Conversion::Integer> {};
template <> struct Parameter<double> : PlainParameter<double, Conversion::Real> {};
template <> struct Parameter<bool> : PlainParameter<bool, Conversion::Boolean> {};
template <> struct Parameter<const char*> : PlainParameter<const char*, Conversion::Text> {};
template <> struct Parameter<MemBlock> : RecordParameter<MemBlock, Conversion::Bytes> {};
template <> struct Parameter<DoubleArray> : RecordParameter<DoubleArray, Conversion::Doubles> {};
template <> struct Parameter<IntArray> : RecordParameter<IntArray, Conversion::Ints> {};
template <> struct Parameter<StringArray> : RecordParameter<StringArray, Conversion::Strings> {};

template <> struct Parameter<Pixels> : ParameterOf<int, Conversion::Integer> {
    static Pixels from(const Argument& a) { return {{scaled(a.value.as<int>())}}; }
};
template <> struct Parameter<PixelsOrNegative> : ParameterOf<int, Conversion::Integer> {
    static PixelsOrNegative from(const Argument& a) {
        const int value = a.value.as<int>();
        return {{value < 0 ? value : scaled(value)}};
    }
};
template <int Sentinel> struct Parameter<PixelsOr<Sentinel>> : ParameterOf<int, Conversion::Integer> {
    static PixelsOr<Sentinel> from(const Argument& a) {
        const int value = a.value.as<int>();
        return {{value == Sentinel ? value : scaled(value)}};
    }
};
template <> struct Parameter<SymbolSize> : ParameterOf<int, Conversion::Integer> {
    static SymbolSize from(const Argument& a) { return {{scaledSymbolSize(a.value.as<int>())}}; }
};
template <> struct Parameter<RealPixels> : ParameterOf<double, Conversion::Real> {
    static RealPixels from(const Argument& a) { return {{scaled(a.value.as<double>())}}; }
};
template <> struct Parameter<RealPixelsOrDefault> : ParameterOf<double, Conversion::Real> {
    static RealPixelsOrDefault from(const Argument& a) {
        const double value = a.value.as<double>();
        return {{value == -1 ? value : scaled(value)}};
    }
};

/// The first byte of the text.
template <> struct Parameter<char> : ParameterOf<char, Conversion::Text> {
    static char from(const Argument& a) { return *a.value.as<const char*>(); }
};
template <> struct Parameter<TextOrNil> : ParameterOf<const char*, Conversion::Text> {
    static TextOrNil from(const Argument& a) {
        const char* text = a.value.as<const char*>();
        return {{*text ? text : nullptr}};
    }
};
template <> struct Parameter<Path> {
    using Native = const char*;
    static constexpr Conversion kConversion{Conversion::Path, "folderitem is nil"};
    static Path from(const Argument& a) { return {{a.value.as<const char*>()}}; }
};
template <> struct Parameter<PathOrNil> : ParameterOf<const char*, Conversion::Path> {
    static PathOrNil from(const Argument& a) { return {{a.value.as<const char*>()}}; }
};
template <> struct Parameter<TextOut> : ParameterOf<TextOut, Conversion::TextOut> {
    static TextOut from(const Argument& a) { return TextOut(a.value.as<HostString*>()); }
};
template <> struct Parameter<DoubleStorage> : ParameterOf<DoubleStorage, Conversion::Storage> {
    static DoubleStorage from(const Argument& a) { return {a.value.as<double*>(), a.count}; }
};
template <> struct Parameter<PicturePixels> : ParameterOf<PicturePixels, Conversion::Picture> {
    static PicturePixels from(const Argument& a) {
        return {Parameter<IntArray>::from(a), a.height > 0 ? a.count / a.height : 0, a.height, a.source};
    }
};

template <class Wrapper> struct Parameter<Wrapper*> : ObjectParameter<Wrapper> {
    static Wrapper* from(const Argument& a) { return a.value.as<Wrapper*>(); }
};
template <class Wrapper> struct Parameter<Object<Wrapper>> : ObjectParameter<Wrapper> {
    static Object<Wrapper> from(const Argument& a) { return {a.object, a.value.as<Wrapper*>()}; }
};
template <class Wrapper, Literal Message> struct Parameter<Required<Wrapper, Message>> {
    using Native = Wrapper*;
    static constexpr Conversion kConversion{Conversion::Object, Message.text, &wrapperType<std::remove_const_t<Wrapper>>};
    static Required<Wrapper, Message> from(const Argument& a) { return {a.object, a.value.as<Wrapper*>()}; }
};
// clang-format on

}  // namespace qlx::plugin
