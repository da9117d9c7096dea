#include <algorithm>

#include "engine/vector/font/big_endian.h"
#include "engine/vector/font/cff_structures.h"
#include "engine/vector/font/font_file.h"
#include "engine/vector/font/font_subset.h"

namespace qlx {
namespace {

using Buffer = std::vector<uint8_t>;
using enum CffOperator;

constexpr uint8_t kEmptyCharString[] = {14};  // endchar
constexpr int kHeaderSizePosition = 2;
constexpr uint64_t kLastPredefinedEncoding = 1;
/// Writing a DICT makes it five times as large at most. More growth comes from parts that a damaged font lists twice.
constexpr size_t kMaxGrowth = 8;

/// Copies a CFF table part by part, and points the DICTs at the new places. A step that finds damage returns false.
class CffSubsetter {
public:
    explicit CffSubsetter(Bytes table) : table_(table) {}

    Buffer subset(std::span<const uint16_t> usedGlyphs) {
        if (!copyFront() || !copyGlyphs(usedGlyphs) || !copyPrivateDict(top_, newTop_) || !copyFontDicts()) return {};
        std::ranges::copy(writeTopDicts(), out_.begin() + static_cast<ptrdiff_t>(topDictsPosition_));
        return std::move(out_);
    }

private:
    ByteReader readerAt(uint64_t offset) const { return ByteReader(table_).seek(offset); }

    /// The header and the four INDEXes at fixed places, with room for the final Top DICT.
    bool copyFront() {
        ByteReader reader(table_);
        appendBytes(out_, reader.take(readerAt(kHeaderSizePosition).u8()));
        appendBytes(out_, takeCffIndex(reader));

        topDicts_ = readCffIndex(reader);
        const std::optional<CffDict> top = topDicts_.empty() ? std::nullopt : CffDict::read(topDicts_.front());
        if (!top) return false;
        top_ = *top;
        reserveTopOperands();
        topDictsPosition_ = out_.size();
        appendBytes(out_, writeTopDicts());

        appendBytes(out_, takeCffIndex(reader));  // strings
        appendBytes(out_, takeCffIndex(reader));  // global subroutines
        return reader.ok();
    }

    /// Gives the new Top DICT its final size, on which all the offsets that it will hold depend.
    void reserveTopOperands() {
        newTop_ = top_;
        if (top_.offset(kEncoding) > kLastPredefinedEncoding) newTop_.erase(kEncoding);
        newTop_.set(kCharset, {0});
        for (const CffOperator key : {kCharStrings, kFdSelect, kFdArray}) {
            if (top_.has(key)) newTop_.set(key, {0});
        }
        if (top_.has(kPrivate)) newTop_.set(kPrivate, {0, 0});
    }

    Buffer writeTopDicts() const {
        const Buffer first = newTop_.write();
        std::vector<Bytes> items = topDicts_;
        items.front() = first;
        return writeCffIndex(items);
    }

    void appendTopPart(CffOperator key, Bytes bytes) {
        newTop_.set(key, {out_.size()});
        appendBytes(out_, bytes);
    }

    bool copyGlyphs(std::span<const uint16_t> usedGlyphs) {
        ByteReader reader = readerAt(top_.offset(kCharStrings));
        const std::vector<Bytes> all = readCffIndex(reader);
        if (all.empty()) return false;

        std::vector<Bytes> kept(all.size(), kEmptyCharString);
        kept[0] = all[0];
        for (const uint16_t glyph : usedGlyphs) {
            if (glyph < all.size()) kept[glyph] = all[glyph];
        }
        appendTopPart(kCharStrings, writeCffIndex(kept));
        appendTopPart(kCharset, identityCharset(all.size()));
        return !top_.has(kFdSelect) || copyFdSelect(all.size());
    }

    /// One range that gives each glyph after glyph 0 its own number as its name or CID.
    static Buffer identityCharset(size_t glyphCount) {
        constexpr uint8_t kLongRangesFormat = 2;
        Buffer charset = {kLongRangesFormat};
        appendBigEndian(charset, 1, 2);
        appendBigEndian(charset, std::max<size_t>(glyphCount, 2) - 2, 2);
        return charset;
    }

    bool copyFdSelect(size_t glyphCount) {
        constexpr uint8_t kRangesFormat = 3;
        constexpr size_t kRangeBytes = 3;
        constexpr size_t kBytesAroundRanges = 5;
        ByteReader reader = readerAt(top_.offset(kFdSelect));
        ByteReader header = reader;
        const bool hasRanges = header.u8() == kRangesFormat;
        appendTopPart(kFdSelect,
                      reader.take(hasRanges ? kRangeBytes * header.u16be() + kBytesAroundRanges : glyphCount + 1));
        return reader.ok();
    }

    /// The Private DICT of a Top or Font DICT, followed by its local subroutines.
    bool copyPrivateDict(const CffDict& owner, CffDict& newOwner) {
        if (!owner.has(kPrivate)) return true;
        const uint64_t start = owner.offset(kPrivate, 1);
        ByteReader reader = readerAt(start);
        const Bytes source = reader.take(owner.offset(kPrivate, 0));
        std::optional<CffDict> dict = CffDict::read(source);
        if (!reader.ok() || !dict) return false;

        Bytes subroutines;
        if (dict->has(kSubrs)) {
            subroutines = takeCffIndex(reader.seek(start + dict->offset(kSubrs)));
            dict->set(kSubrs, {0});
            dict->set(kSubrs, {dict->write().size()});
        }
        const Buffer written = dict->write();
        newOwner.set(kPrivate, {written.size(), out_.size()});
        appendBytes(out_, written);
        appendBytes(out_, subroutines);
        return reader.ok() && out_.size() <= kMaxGrowth * table_.size();
    }

    /// The Font DICTs of a CID-keyed font.
    bool copyFontDicts() {
        constexpr size_t kMaxFontDicts = 256;  // FDSelect names them in one byte
        if (!top_.has(kFdArray)) return true;
        ByteReader reader = readerAt(top_.offset(kFdArray));
        const std::vector<Bytes> items = readCffIndex(reader);
        if (!reader.ok() || items.size() > kMaxFontDicts) return false;

        std::vector<Buffer> written;
        for (const Bytes item : items) {
            const std::optional<CffDict> dict = CffDict::read(item);
            if (!dict) return false;
            CffDict newDict = *dict;
            if (!copyPrivateDict(*dict, newDict)) return false;
            written.push_back(newDict.write());
        }
        appendTopPart(kFdArray, writeCffIndex(std::vector<Bytes>(written.begin(), written.end())));
        return true;
    }

    Bytes table_;
    std::vector<Bytes> topDicts_;
    CffDict top_;
    CffDict newTop_;
    size_t topDictsPosition_ = 0;
    Buffer out_;
};

}  // namespace

Buffer subsetCff(const TTFFontFile& file, std::span<const uint16_t> usedGlyphs) {
    return CffSubsetter(file.tableBytes(fontTag("CFF "))).subset(usedGlyphs);
}

}  // namespace qlx
