/*
 * Keeps the process-wide table of named bytes and surfaces, and the font search path, under one
 * mutex, and finds data through a chain of sources. `ResourceTable` takes no lock itself; the free
 * functions that use the process's table lock around it. `loadResourceData` asks that table, then
 * the font loader, then the module resources, and stops at the first that answers. The loader sits
 * in an atomic outside the mutex, so that it is called with no lock of this table held.
 */
#include "engine/base/resources.h"

#include <atomic>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

#include "engine/base/draw_area.h"
#include "engine/base/module_resources.h"
#include "engine/base/process_wide.h"

namespace qlx {
namespace {

struct ProcessResources {
    std::mutex mutex;
    ResourceTable table;
    std::string fontSearchPath;
};

/// Never destroyed: a surface that is still registered at exit may hold text whose fonts are gone by then.
ProcessResources& process() {
    static ProcessResources& resources = processWide<ProcessResources>();
    return resources;
}

std::atomic<FontLoader> fontLoader{nullptr};

template <class Char>
const Char* idAfterPrefix(const Char* name) {
    // The tests run left to right, so a name shorter than the prefix is read no further than its
    // terminator. A bare "@/" gives an empty id, not null.
    return name && name[0] == '@' && name[1] == '/' ? name + 2 : nullptr;
}

// Copies while the lock is held, as the table has only a view of the caller's bytes, and the entry
// may be replaced as soon as the lock is gone.
ByteBuffer copyOfGlobalData(const char* id) {
    const std::scoped_lock lock(process().mutex);
    const MemBlock data = process().table.findData(id);
    return {data.begin(), data.end()};
}

void* allocateForLoader(int size) {
    // A negative size would become a huge one in the cast to `size_t`.
    return size < 0 ? nullptr : std::malloc(static_cast<size_t>(size));
}

std::optional<ByteBuffer> askFontLoader(const char* id) {
    // Read once, so that a loader cleared by another thread cannot turn null between the test and
    // the call.
    const FontLoader loader = fontLoader;
    char* data = nullptr;
    int length = 0;
    if (!loader || !loader(id, allocateForLoader, &data, &length)) return std::nullopt;
    // The block came from `allocateForLoader`, so it goes back through `std::free`, also if the
    // copy below throws.
    const std::unique_ptr<char, decltype(&std::free)> owner(data, &std::free);
    const MemBlock block(data, length);
    return ByteBuffer(block.begin(), block.end());
}

}  // namespace

const char* resourceIdOf(const char* name) {
    return idAfterPrefix(name);
}

const char16_t* resourceIdOfW(const char16_t* name) {
    return idAfterPrefix(name);
}

Ref<DrawArea> ResourceTable::setArea(const char* id, DrawArea* area, bool held) {
    if (isEmptyText(id)) return nullptr;
    Area& entry = areas_[id];
    // The old reference is moved out, not dropped, so that the caller chooses when the surface
    // goes, such as after letting go of a lock.
    Ref<DrawArea> replaced = std::exchange(entry.held, held ? Ref(area) : nullptr);
    entry.watched = held ? nullptr : area;
    if (!area) areas_.erase(id);
    return replaced;
}

void ResourceTable::setData(const char* id, MemBlock data) {
    if (isEmptyText(id)) return;
    if (data.empty()) {
        data_.erase(id);
    } else {
        data_[id] = data;
    }
}

Ref<DrawArea> ResourceTable::findArea(const char* id) const {
    const auto found = areas_.find(orEmpty(id));
    if (found == areas_.end()) return nullptr;
    const Area& area = found->second;
    return area.held ? area.held : Ref(area.watched.get());
}

MemBlock ResourceTable::findData(const char* id) const {
    const auto found = data_.find(orEmpty(id));
    return found == data_.end() ? MemBlock() : found->second;
}

void setResourceGlobal(const char* id, MemBlock data) {
    const std::scoped_lock lock(process().mutex);
    process().table.setData(id, data);
}

void setResourceGlobal(const char* id, DrawArea* area) {
    // Released after the lock: a surface that goes lets go of what it holds, which takes other locks.
    Ref<DrawArea> replaced;
    const std::scoped_lock lock(process().mutex);
    replaced = process().table.setArea(id, area);
}

Ref<DrawArea> findGlobalImageResource(const char* id, const DrawArea& finder) {
    const std::scoped_lock lock(process().mutex);
    Ref<DrawArea> found = process().table.findArea(id);
    // The entry holds it, so it does not go with `found` under the lock.
    if (found && !DrawArea::linkFound(finder, *found)) return nullptr;
    return found;
}

void setFontLoader(FontLoader loader) {
    fontLoader = loader;
}

ByteBuffer loadResourceData(const char* id) {
    if (!id) return {};
    // `setData` never stores an empty block, so an empty copy means that the id is not registered.
    if (ByteBuffer registered = copyOfGlobalData(id); !registered.empty()) return registered;
    // A loader that returns true with no bytes still ends the search, with an empty result.
    if (auto loaded = askFontLoader(id)) return std::move(*loaded);
    return loadModuleResource(id);
}

void setFontSearchPath(const char* path) {
    const std::scoped_lock lock(process().mutex);
    process().fontSearchPath = orEmpty(path);
}

std::string getFontSearchPath() {
    const std::scoped_lock lock(process().mutex);
    return process().fontSearchPath;
}

std::string getFontExtraPath() {
    return {};
}

}  // namespace qlx
