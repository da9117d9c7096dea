#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace standin {

struct Cell;
struct ClassTable;
struct StringCell;

/// The host's `Color`, 0xAARRGGBB with AA as transparency. A plain integer is an `Integer`.
struct Color {
    std::uint32_t value;
};

// The host's arrays.
using Doubles = std::vector<double>;
using Integers = std::vector<std::int64_t>;
using Colors = std::vector<Color>;
using Strings = std::vector<std::string>;

/// An exception that the plugin raised in the host program.
struct HostException : std::runtime_error {
    HostException(const std::string& itsClass, const std::string& text, std::int64_t number)
        : std::runtime_error(itsClass + ": " + text), className(itsClass), message(text), errorNumber(number) {}

    std::string className;
    std::string message;
    std::int64_t errorNumber;
};

/// A variable of a host program. Copies share the object, array or string, which dies with the last of them.
///
/// What a host would refuse to compile (an unknown member, arguments that fit no overload, a result read as another
/// type) throws `std::logic_error`.
class Value {
public:
    enum class Kind { Nil, Integer, Double, Boolean, Color, String, Object, Class, ByRef };

    Value() = default;
    Value(std::nullptr_t) {}
    template <std::integral T>
    Value(T number) : kind_(std::same_as<T, bool> ? Kind::Boolean : Kind::Integer), bits_(number) {}
    Value(double number);
    Value(Color color) : kind_(Kind::Color), bits_(color.value) {}
    Value(const char* utf8);
    Value(const std::string& utf8);
    Value(const Doubles& elements);
    Value(const Integers& elements);
    Value(const std::vector<int>& elements);
    Value(const Colors& elements);
    Value(const Strings& elements);
    Value(const Value& other);
    Value& operator=(const Value& other);
    ~Value();

    /// Calls the method, shared or not, that fits the arguments best, with the declared defaults for the rest.
    /// Without arguments it also reads a property or constant. Names ignore case.
    template <class... Arguments>
    Value call(const char* name, const Arguments&... arguments) const {
        return callWith(name, {Value(arguments)...});
    }
    Value callWith(const char* name, std::initializer_list<Value> arguments) const {
        return callWith(name, std::span<const Value>(arguments.begin(), arguments.size()));
    }
    /// The same, for arguments gathered at run time.
    Value callWith(const char* name, std::span<const Value> arguments) const;
    Value get(const char* property) const;
    void set(const char* property, const Value& value) const;

    Kind kind() const { return kind_; }
    bool isNil() const { return kind_ == Kind::Nil; }
    /// Whether both are the same object, or both nil.
    bool is(const Value& other) const { return kind_ == other.kind_ && bits_ == other.bits_; }
    /// "QlpAxisXRV", "Integer", "Double()", "Nil" and so on.
    std::string typeName() const;
    /// How many references an object or array has.
    std::int64_t referenceCount() const;

    /// Of an `Integer` or a `Color`.
    std::int64_t asInteger() const;
    /// Of a `Double` or an `Integer`.
    double asDouble() const;
    bool asBoolean() const;
    /// The bytes of a string or memory block.
    std::string asString() const;
    std::uint32_t encoding() const;
    Doubles asDoubles() const;
    Integers asIntegers() const;
    /// The value of a `Dictionary` under that key; nil if it has none.
    Value lookUp(const std::string& key) const;

    // For the host's own use: values as they cross the boundary.
    /// Takes over a reference to an object or string.
    static Value adopt(Kind kind, std::uint64_t bits);
    static Value adopt(Cell* object);
    static Value share(Cell* object);
    std::uint64_t bits() const { return bits_; }
    /// Null unless this is an object.
    Cell* cell() const;
    /// For an object, a number that no other object of the process has had, which tells a new object from a dead one
    /// that lay at its address; 0 for anything else.
    std::uint64_t serial() const;

private:
    Kind kind_ = Kind::Nil;
    std::uint64_t bits_ = 0;
};

/// Passes a string variable to a `byref` parameter.
Value byRef(Value& variable);

}  // namespace standin
