/*
 * Starts the plugin and gives host programs their way into it. The constructor begins a new state,
 * adds the host's own classes, lets the library's entry function register the plugin's, and only
 * then links superclasses. A Host has no fields: its methods work on the shared state or call
 * members through a Value, so they act on whichever host was started last.
 */
#include "host/host.h"

#include <cstdlib>

#include "host/heap.h"
#include "host/system.h"

namespace standin {
namespace {

std::string libraryPath(const HostSettings& settings) {
    if (!settings.library.empty()) return settings.library;
    const char* named = std::getenv("QUELPLOT_PLUGIN");
    return named ? named : builtLibraryPath();
}

void addBuiltInClasses(const HostSettings& settings) {
    for (const char* name : {"RuntimeException", "Dictionary", "MemoryBlock", "Picture"}) builtInClass(name);
    builtInClass(settings.pictureBackEnd == PictureBackEnd::Gd ? "ConsoleApplication" : "Application");
    for (const char* name : {"NilObjectException", "OutOfBoundsException", "OutOfMemoryException",
                             "IllegalCastException", "UnsupportedOperationException"}) {
        // Only the name of the superclass is recorded here; the pointer follows in
        // `linkSuperclasses`.
        addClass({.name = name, .superName = "RuntimeException"});
    }
}

/// After all registrations: a subclass may come before its superclass.
void linkSuperclasses() {
    for (const auto& [name, table] : state().classesByLowerCaseName) {
        // Object creation, destruction and the constructor search walk these pointers, so no
        // object of a subclass may be made earlier. A class that names no superclass ends the
        // chain with null.
        table->super = findClass(table->superName);
        if (!table->super && !table->superName.empty()) throw std::logic_error(table->name + " lacks its superclass");
    }
}

}  // namespace

Host::Host(const HostSettings& settings) {
    startRun(settings);
    addBuiltInClasses(settings);
    using Main = void(void* (*resolver)(const char*));
    reinterpret_cast<Main*>(loadExport(libraryPath(settings), "REALPluginMain"))(resolve);
    linkSuperclasses();
}

Value Host::createWith(const char* className, std::span<const Value> arguments) const {
    const Value object = instantiate(className);
    bool hasConstructor = false;
    for (const ClassTable* type = object.cell()->type; type; type = type->super) {
        hasConstructor = hasConstructor || type->methodsByName.contains("constructor");
    }
    // A class without a constructor is left as instantiated. Arguments force the call all the
    // same, so that they are not silently dropped.
    if (hasConstructor || arguments.size() > 0) object.callWith("Constructor", arguments);
    return object;
}

Value Host::instantiate(const std::string& className) const {
    return newObject(classNamed(className));
}

Value Host::shared(const char* className) const {
    // The Value carries the bare address of the table, which stays valid because tables are never
    // removed.
    return Value::adopt(Value::Kind::Class, reinterpret_cast<std::uint64_t>(&classNamed(className)));
}

std::int64_t Host::constant(const char* name) const {
    return shared().get(name).asInteger();
}

const std::vector<const ClassTable*>& Host::classes() const {
    return state().pluginClasses;
}

const ClassTable& Host::classNamed(const std::string& name) const {
    const ClassTable* table = findClass(name);
    if (!table) throw std::logic_error("no class is named " + name);
    return *table;
}

std::uint32_t Host::announcedVersion() const {
    return state().announcedVersion;
}

long Host::living() const {
    return state().living;
}

void Host::startTrace() const {
    shared().set("Debugging", true);
    startDebugCapture();
}

Strings Host::stopTrace() const {
    constexpr std::string_view kPrefix = "XRV Debug: ";
    Strings lines;
    // Collecting ends before `Debugging` is switched off, so output from that switch is not
    // included. Captured lines without the prefix are dropped.
    for (const std::string& line : stopDebugCapture()) {
        if (line.starts_with(kPrefix)) lines.push_back(line.substr(kPrefix.size()));
    }
    shared().set("Debugging", false);
    return lines;
}

}  // namespace standin
