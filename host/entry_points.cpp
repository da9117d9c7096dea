// The functions that the plugin finds through the resolver, other than those for pictures.
#include <bit>
#include <cstddef>
#include <cstring>
#include <new>
#include <stdexcept>
#include <string>

#include "host/heap.h"
#include "host/process_wide.h"

namespace standin {
namespace {

// ---- Objects

void* loadMethod(const std::string& className, const char* declaration);

Cell* newInstance(const char* className) {
    const ClassTable* type = isWithheld(className) ? nullptr : findClass(className);
    if (!type) return nullptr;
    std::unique_ptr<Payload> payload;
    if (type->name == "Dictionary") payload = std::make_unique<Dictionary>();
    if (type->name == "MemoryBlock") payload = std::make_unique<MemoryBlock>();
    if (type->name == "Picture") payload = newPicturePayload();
    if (type->isA("runtimeexception")) {
        payload = std::make_unique<Payload>();
        payload->properties = {{"message", ""}, {"errornumber", -1}};
    }
    return handOver(newObject(*type, std::move(payload)));
}

Value* propertyOf(Cell* object, const char* name, Value::Kind kind) {
    if (!object || !object->payload) return nullptr;
    const auto found = object->payload->properties.find(lowerCase(name));
    return found != object->payload->properties.end() && found->second.kind() == kind ? &found->second : nullptr;
}

template <class T>
bool getProperty(Cell* object, const char* name, T* out) {
    const Value* property = propertyOf(object, name, Value(T()).kind());
    if (property) *out = static_cast<T>(property->bits());
    return property;
}

bool setProperty(Cell* object, const char* name, const Value& value) {
    Value* property = propertyOf(object, name, value.kind());
    if (property) *property = value;
    return property;
}

Cell* callCatching(void (*function)(void*), void* context) {
    function(context);
    Cell* exception = handOver(state().pendingException);
    state().pendingException = {};
    return exception;
}

// ---- Strings

/// The host fills all three fields.
struct StringData {
    char* data;
    std::size_t length;
    std::uint32_t encoding;
};
static_assert(offsetof(StringData, length) == 8 && offsetof(StringData, encoding) == 16);

bool getStringData(StringCell* string, std::uint32_t encoding, StringData* out) {
    const std::optional<std::string> text = encoding == kUtf8 ? toUtf8(*string) : std::nullopt;
    if (!text) return false;
    *out = {new char[text->size() + 1], text->size(), encoding};
    text->copy(out->data, text->size());
    out->data[text->size()] = state().settings.unterminatedStringData ? '#' : '\0';
    ++state().living;
    return true;
}

void disposeStringData(StringData* data) {
    delete[] data->data;
    --state().living;
}

StringCell* buildString(const char* bytes, std::int32_t count, std::uint32_t encoding) {
    return newString({bytes, static_cast<std::size_t>(count)}, encoding);
}

// ---- Memory blocks, folder items and dictionaries

/// Where the host has no memory for the bytes, the block stays empty and the constructor raises an exception in its
/// caller, as the host's constructors do.
void constructMemoryBlock(Cell* block, std::int64_t size) {
    try {
        payloadOf<MemoryBlock>(block)->bytes.resize(size);
    } catch (const std::bad_alloc&) {
        Cell* exception = newInstance("OutOfMemoryException");
        state().pendingException = Value::share(exception);
        unlockObject(exception);
    }
}

StringCell* pathOf(Cell* folderItem) {
    auto* path = reinterpret_cast<StringCell*>(Value::share(folderItem).get("NativePath").bits());
    lockString(path);
    return path;
}

Cell* stringToVariant(StringCell* string) {
    auto payload = std::make_unique<Payload>();
    payload->properties["value"] = shareString(string);
    return handOver(newObject(builtInClass("Variant"), std::move(payload)));
}

Value fromVariant(Cell* variant) {
    const Value value = Value::share(variant);
    return value.typeName() == "Variant" ? value.get("Value") : value;
}

void setDictionaryValue(Cell* dictionary, Cell* key, Cell* value) {
    payloadOf<Dictionary>(dictionary)->values[fromVariant(key).asString()] = fromVariant(value);
}

// ---- Arrays

/// Zeros, in the array's own storage at once, as the host makes them: a long array is never held twice.
Cell* zeroedArray(const char* type, std::int64_t count) {
    auto array = std::make_unique<Array>();
    array->words.resize(static_cast<std::size_t>(count));
    return handOver(newArray(type, std::move(array)));
}

/// Nil where the host has no memory for the elements.
Cell* createArray(std::int32_t elementType, std::int64_t upperBound) {
    try {
        if (elementType == 2) return zeroedArray("Double", upperBound + 1);
        if (elementType == 11) return zeroedArray("Integer", upperBound + 1);
        return elementType == 4 ? handOver(arrayOf("Object", std::vector<Value>(upperBound + 1))) : nullptr;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

/// The plugin checks every index before it calls a procedure, so one out of range is the plugin's fault.
std::size_t checkedIndex(std::int64_t index, std::int64_t limit, const char* procedure) {
    if (index < 0 || index >= limit) {
        throw std::logic_error(std::string(procedure) + " was given the index " + std::to_string(index) +
                               " where it takes 0 to " + std::to_string(limit - 1));
    }
    return static_cast<std::size_t>(index);
}

/// As the host's get procedures: the element is the result, an object or a string with a reference for the caller.
template <class T>
T getElement(Cell* cell, std::int64_t index) {
    const Array& array = *payloadOf<Array>(cell);
    const std::size_t at = checkedIndex(index, array.size(), "a get procedure");
    T element;
    if constexpr (sizeof(T) == sizeof(Color)) {
        element = array.colors[at];
    } else {
        element = std::bit_cast<T>(array.words[at]);
    }
    if constexpr (std::is_same_v<T, Cell*>) lockObject(element);
    if constexpr (std::is_same_v<T, StringCell*>) lockString(element);
    return element;
}

/// As the host's set procedures: the value comes before the index.
template <class T>
void setElement(Cell* cell, T value, std::int64_t index) {
    Array& array = *payloadOf<Array>(cell);
    array.words[checkedIndex(index, array.size(), "a set procedure")] = std::bit_cast<std::uint64_t>(value);
}

/// As the host's insert procedures: the index comes before the value. The array holds a reference of its own to an
/// object.
template <class T>
void insertElement(Cell* cell, std::int64_t index, T value) {
    std::vector<std::uint64_t>& words = payloadOf<Array>(cell)->words;
    const std::size_t at = checkedIndex(index, std::ssize(words) + 1, "an insert procedure");
    if constexpr (std::is_same_v<T, Cell*>) lockObject(value);
    words.insert(words.begin() + static_cast<std::ptrdiff_t>(at), std::bit_cast<std::uint64_t>(value));
    publishArray(cell);
}

/// The stand-in offers only framework methods, which belong to no module.
void* loadGlobalMethod(const char* moduleName, const char* declaration) {
    return moduleName ? nullptr : loadMethod("", declaration);
}

/// The entry point that returns an array's procedure.
template <auto Procedure>
void* finderOf() {
    return address([](Cell*) { return Procedure; });
}

// ---- The tables

/// Entry points by name, and loadable methods as "Class.declaration". Never destroyed, as the host keeps its entry
/// points for the life of the process: a thread may look one up as the program ends.
const FunctionTable& functions() {
    static const FunctionTable& table = processWide<const FunctionTable>(FunctionTable{
        {"REALGetRBVersion", address([] { return state().settings.version; })},
        {"RegisterPluginVersion", address([](std::uint32_t version) { state().announcedVersion = version; })},
        {"PluginRegisterClass",
         address([](void* record) { state().pluginClasses.push_back(&addClass(readClassRecord(record))); })},

        {"PluginNewInstance", address(newInstance)},
        {"REALLockObject", address(lockObject)},
        {"REALUnlockObject", address(unlockObject)},
        {"pluginObjectType", address([](const char* name) { return isWithheld(name) ? nullptr : findClass(name); })},
        {"RuntimeObjectIsa",
         address([](Cell* object, const ClassTable* type) { return object->type->isA(lowerCase(type->name)); })},
        {"REALLoadObjectMethod",
         address([](Cell* object, const char* declaration) { return loadMethod(object->type->name, declaration); })},
        {"REALLoadGlobalMethod", address(loadGlobalMethod)},
        {"REALGetPropValueInteger", address(getProperty<std::int64_t>)},
        {"REALGetPropValueBool", address(getProperty<bool>)},
        {"REALSetPropValueInteger",
         address([](Cell* object, const char* name, std::int64_t value) { return setProperty(object, name, value); })},
        {"REALSetPropValueString", address([](Cell* object, const char* name, StringCell* value) {
             return setProperty(object, name, shareString(value));
         })},
        {"RuntimeRaiseException", address([](Cell* exception) { state().pendingException = Value::share(exception); })},
        {"PluginCallFunctionWithExceptionHandler", address(callCatching)},

        {"REALBuildString",
         address([](const char* bytes, std::int32_t count) { return buildString(bytes, count, kNoEncoding); })},
        {"REALBuildStringWithEncoding", address(buildString)},
        {"REALSetStringEncoding", address([](StringCell* string, std::uint32_t to) { string->encoding = to; })},
        {"REALGetStringEncoding", address([](StringCell* string) { return string->encoding; })},
        {"REALLockString", address(lockString)},
        {"REALUnlockString", address(unlockString)},
        {"PluginGetStringData", address(getStringData)},
        {"PluginDisposeStringData", address(disposeStringData)},
        {"StringGetCString", address([](StringCell* string) { return string->bytes.c_str(); })},
        {"StringToVariant", address(stringToVariant)},
        {".LenB( s as string ) as integer", address([](StringCell* string) { return std::ssize(string->bytes); })},

        {"memoryBlockGetSize", address([](Cell* block) { return std::ssize(payloadOf<MemoryBlock>(block)->bytes); })},
        {"memoryBlockGetPtr", address([](Cell* block) { return payloadOf<MemoryBlock>(block)->bytes.data(); })},
        {"MemoryBlock.Constructor(bytes as Integer)", address(constructMemoryBlock)},
        {"REALpathFromFolderItem", address(pathOf)},
        {"Dictionary.Value(key As Variant, Assigns _value As Variant)", address(setDictionaryValue)},

        {"RuntimeUBound", address([](Cell* array) { return payloadOf<Array>(array)->size() - 1; })},
        {"RuntimeArrayCreateSingleDimBoundedArray", address(createArray)},
        {"PluginDoubleArrayGetProc", finderOf<getElement<double>>()},
        {"PluginColorArrayGetProc", finderOf<getElement<std::uint32_t>>()},
        {"PluginIntegerArrayGetProc", finderOf<getElement<std::int64_t>>()},
        {"PluginObjectArrayGetProc", finderOf<getElement<Cell*>>()},
        {"PluginStringArrayGetProc", finderOf<getElement<StringCell*>>()},
        {"PluginDoubleArraySetProc", finderOf<setElement<double>>()},
        {"PluginIntegerArraySetProc", finderOf<setElement<std::int64_t>>()},
        {"PluginDoubleArrayInsertProc", finderOf<insertElement<double>>()},
        {"PluginObjectArrayInsertProc", finderOf<insertElement<Cell*>>()},
    });
    return table;
}

void* loadMethod(const std::string& className, const char* declaration) {
    const std::string name = className + "." + declaration;
    return isWithheld(name.substr(0, name.find('('))) ? nullptr : resolve(name.c_str());
}

}  // namespace

void* resolve(const char* name) {
    if (isWithheld(name)) return nullptr;
    for (const FunctionTable* table : {&functions(), &pictureFunctions()}) {
        if (const auto found = table->find(name); found != table->end()) return found->second;
    }
    return nullptr;
}

}  // namespace standin
