#pragma once

#include <cstdint>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/base/image_format.h"
#include "engine/base/ref.h"
#include "engine/base/shaded_mesh.h"
#include "engine/base/watch.h"

namespace qlx {

class CompactGlyphs;
class DrawArea;
class GlyphContainer;
class MetaDraw;

/// Another display list that this one draws.
struct SymbolObject {
    Watch<MetaDraw> list;
    /// Keeps the list alive. Null for a symbol whose surface holds this list's, where a reference would close a circle.
    Ref<DrawArea> surface;
};
using BitmapObject = std::vector<int>;
using StreamObject = ByteBuffer;
using GlyphsObject = Ref<GlyphContainer>;
/// The records of many texts of one look.
using CompactGlyphsObject = Ref<CompactGlyphs>;
using ShadedMeshObject = Ref<const ShadedMesh>;

/// The glyphs that a text record draws, `first` up to `end` of a container.
struct TextGlyphs {
    const GlyphContainer* glyphs = nullptr;  ///< Null when the record's id names no glyphs.
    int first = 0;
    int end = 0;
};

/// Where a replay makes again, one text after another, the records that its list keeps compact.
struct TextScratch {
    TextScratch();
    ~TextScratch();
    TextScratch(const TextScratch&) = delete;
    TextScratch& operator=(const TextScratch&) = delete;

    Ref<GlyphContainer> glyphs;
    uint32_t lookId = 0;  ///< The store whose look the first `lookRecords` records hold.
    std::size_t lookRecords = 0;
};

/// What cannot be flattened into words. Records refer to it by id.
class ObjectStore {
public:
    using Object =
        std::variant<SymbolObject, BitmapObject, StreamObject, GlyphsObject, CompactGlyphsObject, ShadedMeshObject>;

    ObjectStore();
    ~ObjectStore();

    /// Stores the object under a fresh id, which it returns.
    uint32_t add(Object object);
    /// Stores a symbol under its list's own id, unless it is there. True when it was not. Throws as
    /// `DrawArea::linkShown` does, storing nothing, where the list's surface would end too long a chain.
    bool addSymbol(MetaDraw& symbol, const MetaDraw& user);

    /// Null when the id is absent or names an object of another kind.
    template <class Kind>
    const Kind* find(uint32_t id) const {
        const auto entry = objects_.find(id);
        return entry == objects_.end() ? nullptr : std::get_if<Kind>(&entry->second);
    }
    MetaDraw* findSymbol(uint32_t id) const;
    GlyphContainer* findGlyphs(uint32_t id) const;
    /// The glyphs `first` up to `end` that a text record names: of a container of their own, or, where the list keeps
    /// them compact, made into `scratch`.
    TextGlyphs findTextGlyphs(uint32_t id, int first, int end, TextScratch& scratch) const;
    /// Empty when there is none.
    MemBlock findStream(uint32_t id) const;
    const ShadedMesh* findMesh(uint32_t id) const;

    size_t size() const { return order_.size(); }
    /// Calls `visit` with each surface that the symbols keep alive.
    template <class Visit>
    void forEachHeldSurface(Visit&& visit) const {
        for (const auto& [id, object] : objects_) {
            const auto* symbol = std::get_if<SymbolObject>(&object);
            if (symbol && symbol->surface) visit(*symbol->surface);
        }
    }
    /// Calls `visit` with each living list that the symbols show, kept alive or only watched.
    template <class Visit>
    void forEachShownList(Visit&& visit) const {
        for (const auto& [id, object] : objects_) {
            const auto* symbol = std::get_if<SymbolObject>(&object);
            if (symbol && symbol->list) visit(*symbol->list);
        }
    }
    /// Releases all but the first `count` objects, the newest first. True where a symbol was among them.
    bool cutBack(size_t count);

private:
    void insert(uint32_t id, Object object);

    std::unordered_map<uint32_t, Object> objects_;
    std::vector<uint32_t> order_;
};

}  // namespace qlx
