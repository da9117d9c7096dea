#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/base/arrays.h"
#include "engine/base/image_format.h"
#include "engine/base/ref.h"
#include "engine/base/watch.h"

// Named resources: wherever a file name is taken, "@/" and an id names bytes or a surface in memory instead.
// The free functions may be called from any thread.

namespace qlx {

class DrawArea;

/// The id in a resource name, or null when the name is not one.
const char* resourceIdOf(const char* name);
const char16_t* resourceIdOfW(const char16_t* name);

/// The resources of one surface or of the process. Null and empty ids are ignored and never found.
class ResourceTable {
public:
    ResourceTable() = default;
    ResourceTable(const ResourceTable&) = delete;
    ResourceTable& operator=(const ResourceTable&) = delete;

    /// Returns the surface that was replaced, if it was held. Null removes the entry. A surface that is not `held` is
    /// only watched: it stays registered while others keep it alive.
    Ref<DrawArea> setArea(const char* id, DrawArea* area, bool held = true);
    /// The bytes are not copied. An empty block removes the entry.
    void setData(const char* id, MemBlock data);

    Ref<DrawArea> findArea(const char* id) const;
    /// Empty when there is none.
    MemBlock findData(const char* id) const;

    /// Calls `visit` with each surface that the table keeps alive.
    template <class Visit>
    void forEachHeldArea(Visit&& visit) const {
        for (const auto& [id, area] : areas_) {
            if (area.held) visit(*area.held);
        }
    }

    /// Calls `visit` with each living surface of the table, kept alive or only watched.
    template <class Visit>
    void forEachArea(Visit&& visit) const {
        for (const auto& [id, area] : areas_) {
            if (area.held) {
                visit(*area.held);
            } else if (DrawArea* watched = area.watched.get()) {
                visit(*watched);
            }
        }
    }

private:
    struct Area {
        Ref<DrawArea> held;
        Watch<DrawArea> watched;
    };

    std::map<std::string, Area, std::less<>> areas_;
    std::map<std::string, MemBlock, std::less<>> data_;
};

/// Registers for the whole process. The caller keeps the bytes alive; an empty block or null removes the entry.
void setResourceGlobal(const char* id, MemBlock data);
void setResourceGlobal(const char* id, DrawArea* area);
/// The surface registered under `id` for the process, linked from `finder` while it is registered
/// (`DrawArea::linkFound`), so that the chains bound what the finder's replays reach through it. Null where that link
/// would make too long a chain.
Ref<DrawArea> findGlobalImageResource(const char* id, const DrawArea& finder);

/// Supplies data that is not registered: it stores a block obtained from `allocate` and its length, and returns true.
using FontLoader = bool (*)(const char* id, void* (*allocate)(int size), char** data, int* length);
void setFontLoader(FontLoader loader);

/// A copy of the bytes from the process-wide table, else from the font loader, else from a resource compiled into a
/// module, whose id is "type/name" or "/module/type/name". Empty when nobody has them.
ByteBuffer loadResourceData(const char* id);

/// Directories with font files, separated by ";".
void setFontSearchPath(const char* path);
std::string getFontSearchPath();
/// Further font directories that an installation may bring; this one has none.
std::string getFontExtraPath();

}  // namespace qlx
