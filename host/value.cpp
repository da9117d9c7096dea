/*
 * Keeps a host variable as a kind and one 64-bit word, which is a number, the bits of a double, or
 * a pointer to a counted object or string. Copying a Value takes a reference and destroying it
 * gives one back, while adopt takes over a reference that is already counted. Arrays and built-in
 * objects are made by filling a payload and passing it to the heap's functions. The readers check
 * the kind first and throw std::logic_error if it does not fit.
 */
#include "host/value.h"

#include <bit>

#include "host/heap.h"

namespace standin {
namespace {

// Null for other kinds, and also for a String whose word is 0, which the readers treat as empty.
StringCell* stringOf(const Value& value) {
    return value.kind() == Value::Kind::String ? reinterpret_cast<StringCell*>(value.bits()) : nullptr;
}

void expectType(const Value& value, bool fits, const char* wanted) {
    if (!fits) throw std::logic_error("a " + value.typeName() + " is read as " + wanted);
}

// The type is that of an element, without the "()" that asDoubles and asIntegers expect in the
// array's name. For strings and objects, toWord must return a word that brings its own reference,
// which passes to the array.
template <class Elements, class ToWord>
Value arrayOfWords(const char* type, Array::Element element, const Elements& elements, ToWord toWord) {
    auto array = std::make_unique<Array>();
    array->element = element;
    array->words.reserve(elements.size());
    for (const auto& each : elements) array->words.push_back(toWord(each));
    return newArray(type, std::move(array));
}

// Colors go into a list of their own and not into words, so elementsOf would not find them.
Value colorArray(const Colors& elements) {
    auto array = std::make_unique<Array>();
    array->element = Array::Element::Color;
    for (const Color color : elements) array->colors.push_back(color.value);
    return newArray("Color", std::move(array));
}

template <class T>
std::vector<T> elementsOf(const Value& value, const char* type) {
    // The name must match exactly: an Integer array is not read as doubles, though asDouble
    // accepts a single Integer. The check also has to come before the payload is followed.
    expectType(value, value.typeName() == type, type);
    std::vector<T> elements;
    for (const std::uint64_t word : payloadOf<Array>(value.cell())->words) elements.push_back(std::bit_cast<T>(word));
    return elements;
}

Value objectWith(const char* className, std::map<std::string, Value> properties) {
    auto payload = std::make_unique<Payload>();
    payload->properties = std::move(properties);
    return newObject(builtInClass(className), std::move(payload));
}

// The parts are stored as given, with no check of their ranges.
Value moment(const char* className, int year, int month, int day, int hour, int minute, int second) {
    return objectWith(
        className,
        {{"year", year}, {"month", month}, {"day", day}, {"hour", hour}, {"minute", minute}, {"second", second}});
}

}  // namespace

Value::Value(double number) : kind_(Kind::Double), bits_(std::bit_cast<std::uint64_t>(number)) {}

Value::Value(const char* utf8) : Value(std::string(utf8)) {}

Value::Value(const std::string& utf8) : Value(encodedString(utf8, kUtf8)) {}

Value::Value(const Doubles& elements)
    : Value(arrayOfWords("Double", Array::Element::Number, elements, [](double x) { return Value(x).bits(); })) {}

Value::Value(const Integers& elements)
    : Value(arrayOfWords("Integer", Array::Element::Number, elements, [](std::int64_t n) { return n; })) {}

Value::Value(const std::vector<int>& elements) : Value(Integers(elements.begin(), elements.end())) {}

Value::Value(const Colors& elements) : Value(colorArray(elements)) {}

Value::Value(const Strings& elements)
    : Value(arrayOfWords("String", Array::Element::String, elements, [](const std::string& text) {
          return reinterpret_cast<std::uint64_t>(newString(text, kUtf8));
      })) {}

// The kind and word must be set before the locks, since cell() and stringOf() read them. The class
// has no move constructor, so std::move also ends up here and leaves its source intact. Class and
// ByRef words are copied without a reference.
Value::Value(const Value& other) : kind_(other.kind_), bits_(other.bits_) {
    lockObject(cell());
    lockString(stringOf(*this));
}

Value& Value::operator=(const Value& other) {
    // The new reference is taken before the old one is dropped, when copy dies. So a variable may
    // be assigned to itself, or from a value that only its old object kept alive.
    Value copy(other);
    std::swap(kind_, copy.kind_);
    std::swap(bits_, copy.bits_);
    return *this;
}

Value::~Value() {
    unlockObject(cell());
    unlockString(stringOf(*this));
}

// Takes no lock, so the caller gives up its reference, and adopting the same one twice would
// release it twice. A null object becomes Nil, but a String of 0 stays a String.
Value Value::adopt(Kind kind, std::uint64_t bits) {
    Value value;
    value.kind_ = kind == Kind::Object && bits == 0 ? Kind::Nil : kind;
    value.bits_ = bits;
    return value;
}

Value Value::adopt(Cell* object) {
    return adopt(Kind::Object, reinterpret_cast<std::uint64_t>(object));
}

// For a borrowed object: the lock gives the new Value a reference of its own, and the caller keeps
// its own.
Value Value::share(Cell* object) {
    lockObject(object);
    return adopt(object);
}

Cell* Value::cell() const {
    return kind_ == Kind::Object ? reinterpret_cast<Cell*>(bits_) : nullptr;
}

std::uint64_t Value::serial() const {
    return serialOf(cell());
}

std::string Value::typeName() const {
    // Indexed by Kind, so the order must follow the enum. The blank entry is Object, whose name
    // comes from its class.
    constexpr const char* kNames[] = {"Nil", "Integer", "Double", "Boolean", "Color", "String", "", "Class", "ByRef"};
    return cell() ? cell()->type->name : kNames[static_cast<int>(kind_)];
}

// The count includes the reference that this Value holds.
std::int64_t Value::referenceCount() const {
    expectType(*this, cell(), "an object");
    return cell()->references;
}

std::int64_t Value::asInteger() const {
    expectType(*this, kind_ == Kind::Integer || kind_ == Kind::Color, "Integer");
    return static_cast<std::int64_t>(bits_);
}

double Value::asDouble() const {
    // Integers beyond 2^53 may be rounded here.
    if (kind_ == Kind::Integer) return static_cast<double>(asInteger());
    expectType(*this, kind_ == Kind::Double, "Double");
    return std::bit_cast<double>(bits_);
}

bool Value::asBoolean() const {
    expectType(*this, kind_ == Kind::Boolean, "Boolean");
    return bits_ != 0;
}

std::string Value::asString() const {
    // A memory block is an object, so it must be tried before the check that admits only strings.
    if (const auto* block = payloadOf<MemoryBlock>(cell())) return {block->bytes.begin(), block->bytes.end()};
    expectType(*this, kind_ == Kind::String, "String");
    return bits_ ? stringOf(*this)->bytes : "";
}

std::uint32_t Value::encoding() const {
    expectType(*this, kind_ == Kind::String, "String");
    // A String of 0 has no cell to hold an encoding, so it reports ASCII.
    return bits_ ? stringOf(*this)->encoding : kAscii;
}

Doubles Value::asDoubles() const {
    return elementsOf<double>(*this, "Double()");
}

Integers Value::asIntegers() const {
    return elementsOf<std::int64_t>(*this, "Integer()");
}

Value Value::lookUp(const std::string& key) const {
    const auto* dictionary = payloadOf<Dictionary>(cell());
    expectType(*this, dictionary, "Dictionary");
    const auto found = dictionary->values.find(key);
    // A missing key and a stored nil look the same to the caller.
    return found == dictionary->values.end() ? Value() : found->second;
}

Value byRef(Value& variable) {
    // A nil variable is turned into a string, in the caller's own variable, because the check
    // below admits only strings.
    if (variable.isNil()) variable = "";
    expectType(variable, variable.kind() == Value::Kind::String, "String");
    // Holds the variable's address and no reference, so the variable must stay in place for as
    // long as the result is used.
    return Value::adopt(Value::Kind::ByRef, reinterpret_cast<std::uint64_t>(&variable));
}

Value encodedString(const std::string& bytes, std::uint32_t encoding) {
    return Value::adopt(Value::Kind::String, reinterpret_cast<std::uint64_t>(newString(bytes, encoding)));
}

Value folderItem(const std::string& nativePath) {
    return objectWith("FolderItem", {{"nativepath", nativePath}});
}

Value memoryBlock(const std::string& bytes) {
    auto block = std::make_unique<MemoryBlock>();
    block->bytes.assign(bytes.begin(), bytes.end());
    return newObject(builtInClass("MemoryBlock"), std::move(block));
}

Value date(int year, int month, int day, int hour, int minute, int second) {
    return moment("Date", year, month, day, hour, minute, second);
}

Value dateTime(int year, int month, int day, int hour, int minute, int second) {
    return moment("DateTime", year, month, day, hour, minute, second);
}

Value arrayOf(const std::string& className, const std::vector<Value>& elements) {
    return arrayOfWords(className.c_str(), Array::Element::Object, elements, [](const Value& element) {
        // The array needs references of its own, since the elements release theirs later. An
        // element that is not an object has a null cell and is stored as 0, and className is not
        // compared with the elements' classes.
        lockObject(element.cell());
        return reinterpret_cast<std::uint64_t>(element.cell());
    });
}

}  // namespace standin
