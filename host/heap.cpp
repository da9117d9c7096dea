/*
 * Keeps the running host's state, the class tables and the reference-counted objects and strings.
 * An object starts as a zeroed block with a Cell at its head, is counted and numbered, and is
 * taken apart when its last reference goes. `startRun` replaces the state, and with it the index
 * of classes by name, so it comes before any registration. The tables and serial numbers last as
 * long as the process, because objects may outlive their host.
 */
#include "host/heap.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>
#include <new>
#include <unordered_map>
#include <utility>

#include "host/process_wide.h"

namespace standin {
namespace {

constexpr double kWideArrayLayoutSince = 2021.0;

template <class T>
void putAt(Cell* cell, std::size_t offset, T value) {
    // The type of `value` alone decides how many bytes are written, so callers spell out its
    // width.
    std::memcpy(reinterpret_cast<char*>(cell) + offset, &value, sizeof value);
}

std::size_t instanceSize(const ClassTable* type) {
    std::size_t size = sizeof(Cell);
    // Takes the furthest end of any level's data, not a sum, as offsets count from the start of
    // the Cell. Data of 40 bytes at offset 96 needs 136 bytes; with no data at all the Cell's 96
    // remain.
    for (; type; type = type->super) size = std::max(size, type->dataOffset + type->dataSize);
    return size;
}

// Goes from the object's own class up to the root. At each level the destructor method runs before
// the record destructor, so it still finds that level's data in place.
void runDestructors(Cell* object) {
    for (const ClassTable* type = object->type; type; type = type->super) {
        if (const auto method = type->methodsByName.find("destructor"); method != type->methodsByName.end()) {
            reinterpret_cast<void (*)(Cell*)>(type->methods[method->second].function)(object);
        }
        if (type->recordDestructor) type->recordDestructor(object);
    }
}

void countDeath(long run) {
    // An object made in run 1 that dies during run 2 must not lower the count of run 2, which
    // never included it.
    if (run == state().run) --state().living;
}

/// A number for each living object that no object of the process has had before: a new object at a dead one's address
/// has another.
class Serials {
public:
    void add(const Cell* object) {
        const std::lock_guard hold(lock_);
        // Numbers start at 1, which leaves 0 free to mean that the object is not registered.
        byObject_[object] = ++last_;
    }
    void remove(const Cell* object) {
        const std::lock_guard hold(lock_);
        byObject_.erase(object);
    }
    std::uint64_t of(const Cell* object) {
        const std::lock_guard hold(lock_);
        const auto found = byObject_.find(object);
        return found == byObject_.end() ? 0 : found->second;
    }

private:
    std::mutex lock_;
    std::unordered_map<const Cell*, std::uint64_t> byObject_;
    std::uint64_t last_ = 0;
};

/// Never destroyed, as an object may die while the process ends.
Serials& serials() {
    static Serials& instance = processWide<Serials>();
    return instance;
}

/// The state of the running host, which the next host replaces. The last is never destroyed, as an object may die
/// after it.
std::unique_ptr<State>& currentState() {
    static std::unique_ptr<State>& instance = processWide<std::unique_ptr<State>>(std::make_unique<State>());
    return instance;
}

/// The class tables. Host threads build the classes of arrays as they first need them, so they are reached under the
/// lock alone.
class Classes {
public:
    static Classes& instance() {
        static Classes& classes = processWide<Classes>();
        return classes;
    }

    ClassTable& add(ClassTable table) {
        const std::scoped_lock lock(mutex_);
        return addLocked(std::move(table));
    }

    const ClassTable* find(const std::string& name) {
        const std::scoped_lock lock(mutex_);
        return findLocked(name);
    }

    // Holds the lock across both the search and the addition, so that two threads cannot both add
    // the same class. The mutex is not recursive, hence the helpers that expect it to be held
    // already.
    const ClassTable& findOrAdd(const std::string& name) {
        const std::scoped_lock lock(mutex_);
        const ClassTable* known = findLocked(name);
        return known ? *known : addLocked({.name = name});
    }

private:
    ClassTable& addLocked(ClassTable table) {
        // A deque does not move its elements when it grows at the end, so the pointers in the
        // index and in each Cell stay valid.
        ClassTable& added = tables_.emplace_back(std::move(table));
        // A second class of the same name, in whatever case, takes over the entry; objects of the
        // first keep their own table.
        state().classesByLowerCaseName[lowerCase(added.name)] = &added;
        return added;
    }

    const ClassTable* findLocked(const std::string& name) const {
        const auto& classes = state().classesByLowerCaseName;
        const auto found = classes.find(lowerCase(name));
        return found == classes.end() ? nullptr : found->second;
    }

    std::mutex mutex_;
    std::deque<ClassTable> tables_;
};

}  // namespace

State& state() {
    return *currentState();
}

void startRun(const HostSettings& settings) {
    auto next = std::make_unique<State>();
    next->settings = settings;
    // Read before the assignment below, which destroys the old state.
    next->run = state().run + 1;
    currentState() = std::move(next);
}

bool isWithheld(std::string_view name) {
    return std::ranges::count(state().settings.withheld, name) > 0;
}

ClassTable& addClass(ClassTable table) {
    return Classes::instance().add(std::move(table));
}

const ClassTable* findClass(const std::string& name) {
    return Classes::instance().find(name);
}

const ClassTable& builtInClass(const std::string& name) {
    return Classes::instance().findOrAdd(name);
}

Value newObject(const ClassTable& type, std::unique_ptr<Payload> payload) {
    // Zeroed memory gives the plugin's data block and the array fields a defined start. It comes
    // from calloc, so `unlockObject` ends it with free and not delete.
    void* memory = std::calloc(1, instanceSize(&type));
    if (!memory) throw std::bad_alloc();
    auto* object = new (memory) Cell{.type = &type, .payload = payload.release(), .run = state().run, .references = 1};
    ++state().living;
    serials().add(object);
    for (const ClassTable* level = &type; level; level = level->super) {
        if (level->recordConstructor) level->recordConstructor(object);
    }
    return Value::adopt(object);
}

Array::~Array() {
    for (const std::uint64_t word : words) {
        // The array owns one reference for each object or string word. Nil elements are zero
        // words, which the unlock functions ignore.
        if (element == Element::Object) unlockObject(reinterpret_cast<Cell*>(word));
        if (element == Element::String) unlockString(reinterpret_cast<StringCell*>(word));
    }
}

std::uint64_t serialOf(const Cell* object) {
    return object ? serials().of(object) : 0;
}

Value newArray(const std::string& elementType, std::unique_ptr<Array> array) {
    const Value value = newObject(builtInClass(elementType + "()"), std::move(array));
    publishArray(value.cell());
    return value;
}

// Must run again whenever the elements change in number, as the vector may have moved its storage
// and the bound is a copy.
void publishArray(Cell* cell) {
    Array& array = *payloadOf<Array>(cell);
    const HostSettings& settings = state().settings;
    if (settings.opaqueArrays) return;
    const bool isColors = array.element == Array::Element::Color;
    cell->arrayStorage = isColors ? static_cast<void*>(array.colors.data()) : array.words.data();
    // Three elements give 2, and an empty array gives -1.
    const auto upperBound = static_cast<std::int32_t>(array.size() - 1);
    // What lies between the fields is not zero, so that a read of the wrong width or place shows.
    std::memset(cell->arrayShape, 0x5A, sizeof cell->arrayShape);
    // The shape begins at byte 64 of the Cell. The bound takes bytes 84 to 87 in the wide layout
    // and 76 to 79 in the other, both within its 32 bytes.
    if (settings.version >= kWideArrayLayoutSince) {
        putAt(cell, 64, std::int64_t{1});
        putAt(cell, 84, upperBound);
    } else {
        putAt(cell, 64, std::int32_t{1});
        putAt(cell, 76, upperBound);
    }
}

StringCell* newString(std::string_view bytes, std::uint32_t encoding) {
    // Null stands for the empty string everywhere here, so it is neither counted nor locked.
    if (bytes.empty()) return nullptr;
    ++state().living;
    return new StringCell{std::string(bytes), encoding, state().run};
}

Value shareString(StringCell* string) {
    // The new Value gets a reference of its own, and the caller keeps the one it had.
    lockString(string);
    return Value::adopt(Value::Kind::String, reinterpret_cast<std::uint64_t>(string));
}

Cell* handOver(const Value& value) {
    // The added reference keeps the object alive after `value` is gone, even if that was a
    // temporary.
    lockObject(value.cell());
    return value.cell();
}

void lockObject(Cell* object) {
    if (object) ++object->references;
}

void unlockObject(Cell* object) {
    // Decrement and test are one atomic step, so of several threads that let go at once only one
    // sees zero.
    if (!object || --object->references > 0) return;
    runDestructors(object);
    delete object->payload;
    countDeath(object->run);
    // Must precede the free: afterwards another thread could get the same address, and this would
    // erase the new object's number.
    serials().remove(object);
    std::free(object);
}

void lockString(StringCell* string) {
    if (string) ++string->references;
}

void unlockString(StringCell* string) {
    if (!string || --string->references > 0) return;
    countDeath(string->run);
    delete string;
}

}  // namespace standin
