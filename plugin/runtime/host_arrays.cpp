/*
 * Reads and writes the elements of host arrays by one of two routes: straight in the array's
 * memory, or through a procedure that the host gives for that array. `DirectArrayData` makes the
 * choice. Its first call runs `TestArray`, which fills a scratch array through the host and then
 * looks for the same values in memory; the verdict stays in `hostState` for later calls. Single
 * reads and writes check the index and then pick a route, while the whole-array functions do both
 * once, ahead of their loop.
 */
#include "plugin/runtime/host_arrays.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <string>
#include <type_traits>

#include "engine/base/number_text.h"
#include "plugin/runtime/errors.h"
#include "plugin/runtime/host_state.h"
#include "plugin/runtime/trace.h"

namespace qlx::plugin {
namespace {

constexpr double kWideLayoutSince = 2021.0;
constexpr HostInteger kTestUpperBound = 1234;
constexpr HostInteger kTestValue0 = 12345;
constexpr HostInteger kTestValue9 = 123456;

template <class T>
T field(HostArray array, std::size_t offset) {
    T value;
    // Copying the bytes puts no demand on the alignment of the offset, which a cast to `T*` would.
    std::memcpy(&value, reinterpret_cast<const char*>(array) + offset, sizeof value);
    return value;
}

bool expect(const char* complaint, HostInteger found, HostInteger wanted) {
    if (found != wanted) DebugTrace(complaint, found);
    return found == wanted;
}

bool worksThroughHost(HostArray array) {
    if (!expect("ubound failed", ArrayUBound(array), kTestUpperBound)) return false;
    REALSetArrayValueInteger(array, 0, kTestValue0);
    REALSetArrayValueInteger(array, 9, kTestValue9);
    return expect("Index 0 failed", REALGetArrayValueInteger(array, 0), kTestValue0) &&
           expect("Index 1 failed", REALGetArrayValueInteger(array, 1), 0) &&
           expect("Index 9 failed", REALGetArrayValueInteger(array, 9), kTestValue9);
}

bool hasKnownLayout(HostArray array) {
    const bool wide = HostVersion >= kWideLayoutSince;
    // The field is read as 64 bits from version 2021.0 on and as 32 bits before. Reading 64 bits
    // on an older host would mix in the four bytes that follow.
    const HostInteger dimensions = wide ? field<std::int64_t>(array, ArrayLayout::kDimensions)
                                        : field<std::int32_t>(array, ArrayLayout::kDimensions);
    const std::size_t upperBoundAt = wide ? ArrayLayout::kUpperBound : ArrayLayout::kUpperBoundBefore2021;
    // The count must be 1, as the `ObjectRef` in `TestArray` is the scratch array's one holder.
    // The storage pointer below is followed after these three fields match.
    if (!expect("refCount wrong", field<std::int64_t>(array, ArrayLayout::kReferenceCount), 1) ||
        !expect("DimensionCount wrong", dimensions, 1) ||
        !expect("ubound wrong", field<std::int32_t>(array, upperBoundAt), kTestUpperBound)) {
        return false;
    }
    const auto* storage = field<const HostInteger*>(array, ArrayLayout::kStorage);
    if (!storage) DebugTrace("data is nil");
    return storage && expect("Index 0 failed", storage[0], kTestValue0) &&
           expect("Index 9 failed", storage[9], kTestValue9);
}

/// Decides, once, whether the host's arrays are laid out as `ArrayLayout` says. Until it has, the test itself and other
/// threads reach the elements through the host.
void TestArray() {
    // The flag is set before the test runs, because the setters and getters in `worksThroughHost`
    // come back to `DirectArrayData`. Were it set at the end, they would start the test again
    // without end.
    if (hostState.arrayTested.exchange(true)) return;
    DebugTrace("TestArray", HostVersion);
    const ObjectRef array = NewIntegerArray(kTestUpperBound);
    if (!array) return DebugTrace("Failed to allocate array");
    // The order matters: `worksThroughHost` writes the values that `hasKnownLayout` then expects
    // at elements 0 and 9. If either fails, direct access stays off.
    hostState.directArrayAccess = worksThroughHost(array.get()) && hasKnownLayout(array.get());
}

bool hasElement(const char* label, HostArray array, HostInteger index) {
    if (!array) {
        DebugTrace(label, "Array is nil");
        return false;
    }
    // An upper bound of 4 gives a count of 5, so indexes 0 to 4 pass. An empty array has bound -1
    // and count 0, and refuses every index.
    const HostInteger count = ArrayUBound(array) + 1;
    if (index < 0 || index >= count) failOutOfBounds(index, 0, count, "index", nullptr);
    return true;
}

template <class T>
using Getter = EntryPoint<GetProcedure<T>(HostArray)>;
template <class T>
using Setter = EntryPoint<SetProcedure<T>(HostArray)>;

/// One way to an array's elements, found once: its storage, else its get procedure, else none (all read as zero).
template <class T>
struct ElementSource {
    ElementSource(HostArray array, Getter<T>& findProcedure)
        : array(array),
          storage(static_cast<const T*>(DirectArrayData(array))),
          procedure(storage ? nullptr : findProcedure(array)) {}

    /// An object or a string comes with a reference.
    T operator[](HostInteger index) const {
        T value{};
        if (storage) {
            value = storage[index];
            // The array keeps its own reference to the element, so a second one is added for the
            // caller. Without it, the caller's `adopt` would end up dropping the array's.
            if constexpr (std::is_pointer_v<T>) lock(value);
        } else if (procedure) {
            value = procedure(array, index);
        }
        return value;
    }

    // Keep `storage` ahead of `procedure`: members are initialised in the order declared, and the
    // initialiser of `procedure` reads `storage`.
    HostArray array;
    const T* storage;
    GetProcedure<T> procedure;
};

template <class T>
T getElement(HostArray array, HostInteger index, Getter<T>& findProcedure) {
    return hasElement("REALGetArrayValue", array, index) ? ElementSource(array, findProcedure)[index] : T{};
}

/// An object or a string as the reference that the read handed out; a number as it is.
template <class T>
using Owned = std::conditional_t<std::is_pointer_v<T>, Locked<T>, T>;

/// Every element in order, as `getElement` gives each, with the bound asked and the way to the elements found once.
template <class T>
std::vector<Owned<T>> getElements(HostArray array, Getter<T>& findProcedure) {
    std::vector<Owned<T>> elements(arrayLength(array));
    if (elements.empty()) return elements;
    const ElementSource source(array, findProcedure);
    for (HostInteger i = 0; auto& element : elements) {
        if constexpr (std::is_pointer_v<T>) {
            // `adopt` and not `share`, since the read already came with a reference; a second one
            // would never be dropped.
            element = Owned<T>::adopt(source[i++]);
        } else {
            element = source[i++];
        }
    }
    return elements;
}

template <class T>
void setElement(HostArray array, HostInteger index, T value, Setter<T>& findProcedure) {
    if (!hasElement("REALSetArrayValue", array, index)) return;
    if (auto* storage = static_cast<T*>(DirectArrayData(array))) {
        // A plain store that counts no references, which suits the numbers this is used for.
        // Objects or strings would need the new value locked and the old one unlocked.
        storage[index] = value;
    } else if (const auto procedure = findProcedure(array)) {
        procedure(array, value, index);
    }
}

/// Writes the values to the first elements, as `setElement` would one by one, with the bound asked and the way to
/// the elements found once.
template <class T, class From>
void setElements(HostArray array, std::span<const From> values, Setter<T>& findProcedure) {
    // Checking the last index covers the rest: three values need index 2. It comes before the
    // first write, so a span that is too long changes nothing. No values would give index -1 and
    // fail, hence the earlier test for empty.
    if (values.empty() || !hasElement("REALSetArrayValue", array, std::ssize(values) - 1)) return;
    if (auto* storage = static_cast<T*>(DirectArrayData(array))) {
        // Copies element by element, so that each `int` is widened to a `HostInteger`; a copy of
        // raw bytes would pack two values into one element.
        std::ranges::copy(values, storage);
    } else if (const auto procedure = findProcedure(array)) {
        for (HostInteger i = 0; const From value : values) procedure(array, value, i++);
    }
}

/// Nil where the host has no arrays; where it has no memory for this one, that is said, rather than the values missing
/// without a word.
ObjectRef arrayNotMade(const char* type, std::size_t count) {
    if (!host.createArray.available() || count == 0) return {};
    const std::string message = std::string("Failed to allocate a ") + type + " array of " +
                                NumberText::integer(static_cast<std::int64_t>(count)).str() + " values.";
    fail("OutOfMemoryException", message.c_str());
}

}  // namespace

HostInteger ArrayUBound(HostArray array) {
    return array && host.upperBound.available() ? host.upperBound(array) : -1;
}

int arrayLength(HostArray array) {
    // The bound is limited before 1 is added, so the result fits an `int`: -1 gives 0, and
    // 2147483647 is first lowered to 2147483646 and gives 2147483647.
    return static_cast<int>(std::clamp<HostInteger>(ArrayUBound(array), -1, std::numeric_limits<int>::max() - 1) + 1);
}

ObjectRef NewDoubleArray(HostInteger upperBound) {
    return ObjectRef::adopt(host.createArray(ElementType::Double, upperBound));
}

ObjectRef NewIntegerArray(HostInteger upperBound) {
    return ObjectRef::adopt(host.createArray(ElementType::Integer, upperBound));
}

ObjectRef NewObjectArray(HostInteger upperBound) {
    return ObjectRef::adopt(host.createArray(ElementType::Object, upperBound));
}

void* DirectArrayData(HostArray array) {
    // The test runs even when `array` is nil, as it uses a scratch array of its own.
    if (!hostState.arrayTested) TestArray();
    return array && hostState.directArrayAccess ? field<void*>(array, ArrayLayout::kStorage) : nullptr;
}

double REALGetArrayValueDouble(HostArray array, HostInteger index) {
    return getElement(array, index, host.doubleGetter);
}

HostColor REALGetArrayValueColor(HostArray array, HostInteger index) {
    return getElement(array, index, host.colorGetter);
}

HostInteger REALGetArrayValueInteger(HostArray array, HostInteger index) {
    return getElement(array, index, host.integerGetter);
}

ObjectRef REALGetArrayValueObject(HostArray array, HostInteger index) {
    return ObjectRef::adopt(getElement(array, index, host.objectGetter));
}

StringRef REALGetArrayValueString(HostArray array, HostInteger index) {
    return StringRef::adopt(getElement(array, index, host.stringGetter));
}

void REALSetArrayValueDouble(HostArray array, HostInteger index, double value) {
    setElement(array, index, value, host.doubleSetter);
}

void REALSetArrayValueInteger(HostArray array, HostInteger index, HostInteger value) {
    setElement(array, index, value, host.integerSetter);
}

void InsertArrayDouble(HostArray array, HostInteger index, double value) {
    if (const auto procedure = host.doubleInserter(array)) procedure(array, index, value);
}

void AppendArrayObject(HostArray array, HostObject object) {
    if (!array) return;
    // The insert position is the count: 3 for an array with upper bound 2, and 0 for an empty one.
    if (const auto procedure = host.objectInserter(array)) procedure(array, ArrayUBound(array) + 1, object);
}

std::vector<double> arrayDoubles(HostArray array) {
    return getElements(array, host.doubleGetter);
}

std::vector<HostColor> arrayColors(HostArray array) {
    return getElements(array, host.colorGetter);
}

std::vector<HostInteger> arrayIntegers(HostArray array) {
    return getElements(array, host.integerGetter);
}

std::vector<ObjectRef> arrayObjects(HostArray array) {
    return getElements(array, host.objectGetter);
}

std::vector<StringRef> arrayStrings(HostArray array) {
    return getElements(array, host.stringGetter);
}

ObjectRef NewDoubleArrayOf(std::size_t count) {
    // The host takes the last index, not the count: 5 values need 4, and none need -1, an empty
    // array.
    ObjectRef array = NewDoubleArray(static_cast<HostInteger>(count) - 1);
    return array ? array : arrayNotMade("Double", count);
}

ObjectRef Doubles2RB(std::span<const double> values) {
    // The pointer decides, not the size: an empty span with a non-null pointer gives an empty
    // array.
    if (!values.data()) return {};
    ObjectRef array = NewDoubleArrayOf(values.size());
    // Still nil here where the host has no arrays, since `NewDoubleArrayOf` then returns without
    // failing.
    if (array) setElements(array.get(), values, host.doubleSetter);
    return array;
}

ObjectRef Integers2RB(std::span<const int> values) {
    ObjectRef array = NewIntegerArray(std::ssize(values) - 1);
    if (!array) return arrayNotMade("Integer", values.size());
    setElements(array.get(), values, host.integerSetter);
    return array;
}

}  // namespace qlx::plugin
