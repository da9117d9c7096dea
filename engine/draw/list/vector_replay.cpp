/*
 * Replays a recorded list on a vector writer. The base class dispatches each record and hands over
 * those that need the list's objects or have no common form. Symbols become child writers that
 * later merge records look up by id, so a definition has to be played before its uses. Super-pixel
 * blocks are rendered to pixels instead, and only their definitions are replayed.
 */
#include "engine/draw/list/vector_replay.h"

#include <memory>
#include <unordered_map>

#include "engine/base/glyph_container.h"
#include "engine/base/surface_lock.h"
#include "engine/draw/list/bitmap_replay.h"
#include "engine/draw/list/meta_draw.h"
#include "engine/draw/list/record_player.h"

namespace qlx {
namespace {

class VectorReplay final : private RecordPlayer<VectorWriter> {
public:
    VectorReplay(MetaDraw& list, VectorWriter& writer)
        : RecordPlayer(writer, RecordReader(list.records().words())), list_(list) {}

    void playAll() {
        while (reader_.nextRecord()) playRecord();
    }

private:
    // Playing a record should leave no words unread, because playRecord then reports the rest as
    // extra. The default case therefore moves to the record's end, which leaves an empty window.
    void playOwnRecord(Opcode opcode) override {
        switch (opcode) {
            case Opcode::kExactPolygon: return playExactPolygon();
            case Opcode::kBeginSuperPixelMode: return playSuperPixelBlock();
            case Opcode::kText: return playText();
            case Opcode::kDefineSymbol: return playDefineSymbol();
            case Opcode::kMergeWithScaling: return playMergeWithScaling();
            case Opcode::kMergeWithRotation: return playMergeWithRotation();
            case Opcode::kMergeBitMap: return playMergeBitMap();
            case Opcode::kLoadStream: return playLoadStream();
            case Opcode::kPatternColor: return playPattern();
            case Opcode::kPatternColor2: return playImagePattern();
            case Opcode::kShadedMesh: return playShadedMesh(list_.objects());
            // The others have no vector form; layered and rectangle colours stay undefined.
            default: return reader_.continueAt(reader_.recordEnd());
        }
    }

    void playExactPolygon() {
        const auto [color, xs, ys] = reader_.read<Opcode::kExactPolygon>();
        backend_.polygon(xs, ys, kTransparent, color);
    }

    /// Vectors cannot share a pixel without a seam as super-pixels do, so the block is embedded as an image.
    void playSuperPixelBlock() {
        // Without an area there is nothing to render, and the records of the block are then played
        // one by one like any others.
        if (backend_.getWidth() < 1 || backend_.getHeight() < 1) return;
        const CroppedBlock block =
            cropToContent(list_, reader_.recordStart(), backend_.getWidth(), backend_.getHeight());
        // A block may yield no pixels; its definitions are still played below.
        if (block.pixels) backend_.mergeBitMap(wordsOf(*block.pixels), block.pixels->width(), block.left, block.top);
        defineWithin(reader_.recordEnd(), block.next);
    }

    /// Passes over the drawing records of a block. What the block defines may be used after it.
    void defineWithin(int start, int end) {
        reader_.continueAt(start);
        // The end is tested before moving on, so that the record starting at `end` is left for
        // playAll. When `end` is not beyond `start`, nothing is played.
        while (reader_.recordEnd() < end && reader_.nextRecord()) {
            if (isNeededLater(reader_.opcode())) playRecord();
        }
        // This runs inside the playRecord call of the block's first record. The empty window set
        // here keeps that call from reporting extra words, and playAll goes on at `end`.
        reader_.continueAt(end);
    }

    // Later records refer to colours and symbols by id, while the drawing is already in the
    // embedded image.
    static bool isNeededLater(Opcode opcode) { return definesColor(opcode) || opcode == Opcode::kDefineSymbol; }

    void playText() {
        const auto [id, first, end, x, y, color] = reader_.read<Opcode::kText>();
        const TextGlyphs text = list_.objects().findTextGlyphs(uint32_t(id), first, end, textScratch_);
        if (text.glyphs) backend_.text(*text.glyphs, text.first, text.end, x, y, color);
    }

    void playDefineSymbol() {
        const uint32_t id = reader_.word();
        MetaDraw* symbol = list_.objects().findSymbol(id);
        // Without an entry in symbolWriters_, merges of this id get a null writer.
        if (!symbol) return;
        // Other threads may replay a shown symbol too, which changes its replay depth.
        const SurfaceLock lock(symbol->owner());
        std::unique_ptr<VectorWriter> child = backend_.createChild(*symbol);
        // The lock is held until the symbol has been rendered. A writer is kept only on success,
        // replacing an earlier one of the same id; after a failure the earlier one stays.
        if (symbol->renderVector(*child)) symbolWriters_[id] = std::move(child);
    }

    // Null if no writer was kept for the id. Definitions read the id as an unsigned word and
    // merges as an int, so the cast is needed to reach the same key: -1 looks up 4294967295.
    VectorWriter* symbolWriter(int id) const {
        const auto entry = symbolWriters_.find(uint32_t(id));
        return entry == symbolWriters_.end() ? nullptr : entry->second.get();
    }

    void playMergeWithScaling() {
        const auto [id, x, y, width, height, transparency] = reader_.read<Opcode::kMergeWithScaling>();
        backend_.mergeWithScaling(symbolWriter(id), x, y, width, height, transparency);
    }

    void playMergeWithRotation() {
        const auto [id, x, y, angle] = reader_.read<Opcode::kMergeWithRotation>();
        backend_.mergeWithRotation(symbolWriter(id), x, y, angle);
    }

    void playMergeBitMap() {
        const auto [id, width, x, y] = reader_.read<Opcode::kMergeBitMap>();
        if (const auto* pixels = list_.objects().find<BitmapObject>(uint32_t(id))) {
            backend_.mergeBitMap(*pixels, width, x, y);
        }
    }

    void playLoadStream() {
        const auto [id, format, width, height] = reader_.read<Opcode::kLoadStream>();
        const MemBlock image = list_.objects().findStream(uint32_t(id));
        if (!image.empty()) backend_.loadStream(image, format, width, height);
    }

    void playPattern() {
        const auto [id, x, y, width, height, pixels] = reader_.read<Opcode::kPatternColor>();
        backend_.patternColor(id, pixels, width, height, x, y);
    }

    void playImagePattern() {
        const auto [id, x, y, name] = reader_.read<Opcode::kPatternColor2>();
        // The name is a local string, so the pointer is valid only until this function returns.
        backend_.patternColor2(id, name.c_str(), x, y);
    }

    MetaDraw& list_;
    // Owns the child writers until the replay ends; the merge calls lend them to the back end as
    // plain pointers.
    std::unordered_map<uint32_t, std::unique_ptr<VectorWriter>> symbolWriters_;
    TextScratch textScratch_;  ///< where the records of texts that the list keeps compact are made again
};

}  // namespace

void replayToVector(MetaDraw& list, VectorWriter& writer) {
    VectorReplay(list, writer).playAll();
}

}  // namespace qlx
