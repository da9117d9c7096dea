/*
 * Keeps the objects that records name by id, in a map for lookup and in `order_` by age, so that
 * cutBack can release the newest first. Lookups give null or an empty result for an id that is
 * absent or of another kind. Compact glyphs are expanded into the caller's scratch when a text
 * asks for them.
 */
#include "engine/draw/list/object_store.h"

#include "engine/base/compact_glyphs.h"
#include "engine/base/draw_area.h"
#include "engine/base/glyph_container.h"
#include "engine/base/numeric.h"
#include "engine/base/object_id.h"
#include "engine/draw/list/meta_draw.h"

namespace qlx {

ObjectStore::ObjectStore() = default;
ObjectStore::~ObjectStore() = default;

uint32_t ObjectStore::add(Object object) {
    const auto id = uint32_t(nextObjectId());
    insert(id, std::move(object));
    return id;
}

bool ObjectStore::addSymbol(MetaDraw& symbol, const MetaDraw& user) {
    if (findSymbol(symbol.getId())) return false;
    // Comes before the insert, so that a throw leaves the store as it was.
    DrawArea::linkShown(user.owner(), symbol.owner());
    DrawArea* const surface = DrawArea::keepsAlive(symbol.owner(), user.owner()) ? nullptr : &symbol.owner();
    insert(symbol.getId(), SymbolObject{&symbol, Ref<DrawArea>(surface)});
    return true;
}

MetaDraw* ObjectStore::findSymbol(uint32_t id) const {
    const auto* symbol = find<SymbolObject>(id);
    return symbol ? symbol->list.get() : nullptr;
}

GlyphContainer* ObjectStore::findGlyphs(uint32_t id) const {
    const auto* glyphs = find<GlyphsObject>(id);
    return glyphs ? glyphs->get() : nullptr;
}

TextScratch::TextScratch() : glyphs(makeRef<GlyphContainer>()) {}
TextScratch::~TextScratch() = default;

TextGlyphs ObjectStore::findTextGlyphs(uint32_t id, int first, int end, TextScratch& scratch) const {
    if (const GlyphContainer* glyphs = findGlyphs(id)) return {glyphs, first, end};
    const auto* compact = find<CompactGlyphsObject>(id);
    if (!compact) return {};
    (*compact)->expand(first, end, *scratch.glyphs, scratch.lookId == id ? scratch.lookRecords : 0);
    scratch.lookId = id;
    scratch.lookRecords = scratch.glyphs->records().size();
    // The range is counted anew: glyphs 5 up to 9 of the store come back as 0 up to size() in the
    // scratch, to be used before the scratch is filled again.
    return {scratch.glyphs.get(), 0, scratch.glyphs->size()};
}

MemBlock ObjectStore::findStream(uint32_t id) const {
    const auto* bytes = find<StreamObject>(id);
    return bytes ? MemBlock(reinterpret_cast<const char*>(bytes->data()), countOf(*bytes)) : MemBlock();
}

const ShadedMesh* ObjectStore::findMesh(uint32_t id) const {
    const auto* mesh = find<ShadedMeshObject>(id);
    return mesh ? mesh->get() : nullptr;
}

bool ObjectStore::cutBack(size_t count) {
    bool symbols = false;
    for (; order_.size() > count; order_.pop_back()) {
        const auto object = objects_.find(order_.back());
        // An id inserted twice stands twice in `order_`, and its object went with the later entry.
        if (object == objects_.end()) continue;
        symbols = symbols || std::holds_alternative<SymbolObject>(object->second);
        objects_.erase(object);
    }
    return symbols;
}

void ObjectStore::insert(uint32_t id, Object object) {
    order_.push_back(id);
    objects_.insert_or_assign(id, std::move(object));
}

}  // namespace qlx
