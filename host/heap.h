// The stand-in host's state, objects and strings. Not for host programs.
#pragma once

#include <atomic>
#include <cstddef>
#include <map>
#include <memory>

#include "host/host.h"
#include "host/tables.h"

namespace standin {

/// The content of an object of one of the host's own classes.
struct Payload {
    virtual ~Payload() = default;
    /// By the name in lower case.
    std::map<std::string, Value> properties;
};

/// The head of every object and array. The plugin's data block follows it. Host threads may share an object, so its
/// references are counted atomically.
struct Cell {
    const ClassTable* type;
    Payload* payload;
    long run;
    std::atomic<std::int64_t> references;
    std::uint64_t unused[3];
    void* arrayStorage;
    unsigned char arrayShape[32];
};
static_assert(offsetof(Cell, references) == 24 && offsetof(Cell, arrayStorage) == 56 && sizeof(Cell) == 96);
static_assert(std::atomic<std::int64_t>::is_always_lock_free);

struct StringCell {
    std::string bytes;
    std::uint32_t encoding;
    long run;
    std::atomic<std::int64_t> references = 1;
};

struct Array : Payload {
    enum class Element { Number, Color, Object, String };

    ~Array() override;
    std::int64_t size() const { return element == Element::Color ? std::ssize(colors) : std::ssize(words); }

    Element element = Element::Number;
    std::vector<std::uint64_t> words;
    std::vector<std::uint32_t> colors;  ///< In place of the words.
};

struct MemoryBlock : Payload {
    std::vector<char> bytes;
};

struct Dictionary : Payload {
    std::map<std::string, Value> values;
};

struct State {
    HostSettings settings;
    /// Counts the hosts of this process; `living` counts only what this one made, on whichever thread.
    long run = 0;
    std::atomic<long> living = 0;
    std::uint32_t announcedVersion = 0;
    /// Reached under the lock of `addClass` and `findClass` once other threads may run.
    std::map<std::string, ClassTable*> classesByLowerCaseName;
    std::vector<const ClassTable*> pluginClasses;
    Value pendingException;
};

State& state();
/// Starts the next host under these settings, with nothing registered and nothing alive.
void startRun(const HostSettings& settings);
bool isWithheld(std::string_view name);

/// The table stays for the life of the process, as an object may outlive its host. Safe from several threads at once,
/// as are `findClass` and `builtInClass`.
ClassTable& addClass(ClassTable table);
const ClassTable* findClass(const std::string& name);
/// One of the host's own classes, which is added on first use.
const ClassTable& builtInClass(const std::string& name);

Value newObject(const ClassTable& type, std::unique_ptr<Payload> payload = nullptr);
/// The number that no other object of the process has had; 0 for nil.
std::uint64_t serialOf(const Cell* object);
Value newArray(const std::string& elementType, std::unique_ptr<Array> array);
/// Shows the storage and the size of an array in its head.
void publishArray(Cell* cell);
/// Null for no bytes.
StringCell* newString(std::string_view bytes, std::uint32_t encoding);
Value shareString(StringCell* string);

/// The object, with a reference for the plugin.
Cell* handOver(const Value& value);
void lockObject(Cell* object);
void unlockObject(Cell* object);
void lockString(StringCell* string);
void unlockString(StringCell* string);

/// Null for nil and for an object of another class.
template <class T>
T* payloadOf(const Cell* object) {
    return object ? dynamic_cast<T*>(object->payload) : nullptr;
}

/// The text of a string in one of the encodings of host.h; nothing for any other.
std::optional<std::string> toUtf8(const StringCell& string);

/// The function that the plugin is given to find the host's entry points.
void* resolve(const char* name);

using FunctionTable = std::map<std::string_view, void*>;

template <class Function>
void* address(Function function) {
    return reinterpret_cast<void*>(+function);
}

/// The entry points for pictures, by name, and their loadable methods, by class and declaration; for the life of the
/// process, as all the host's entry points.
const FunctionTable& pictureFunctions();
std::unique_ptr<Payload> newPicturePayload();

}  // namespace standin
