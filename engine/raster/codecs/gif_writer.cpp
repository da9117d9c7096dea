/*
 * Encodes a picture as a GIF with a single image. `writeGIF` quantizes the colours, writes the
 * screen with its palette, then feeds the indexes in pass order to `LzwEncoder`, which turns
 * strings of them into codes of growing width. `CodePacker` joins the codes into bytes and the
 * bytes into counted packets. Both classes carry state from call to call, so `finish` must come
 * once, after the last index; the encoder's also finishes its packer.
 */
#include <bit>

#include "engine/base/stream.h"
#include "engine/raster/codecs/image_bytes.h"
#include "engine/raster/codecs/image_writers.h"
#include "engine/raster/quantize.h"

namespace qlx {
namespace {

using namespace raster;

/// Packs codes, lowest bit first, into counted packets.
class CodePacker {
public:
    explicit CodePacker(ostream& out) : out_(out) {}

    void add(int code, int width) {
        // Fewer than 8 bits are left over from the last call, so with a code of 12 bits at most 19
        // are in use.
        bits_ |= static_cast<std::uint32_t>(code) << bitCount_;
        for (bitCount_ += width; bitCount_ >= 8; bitCount_ -= 8) passByte();
    }

    void finish() {
        // The last byte is filled up with zero bits. The zero count after the packets ends the
        // series.
        if (bitCount_ > 0) passByte();
        passPacket();
        out_.put(0);
    }

private:
    void passByte() {
        packet_[length_++] = static_cast<std::uint8_t>(bits_);
        bits_ >>= 8;
        if (length_ == packet_.size()) passPacket();
    }

    void passPacket() {
        // An empty packet would have the count 0, which readers take for the end of the series.
        if (length_ == 0) return;
        out_.put(static_cast<char>(length_));
        out_.write(packet_.data(), length_);
        length_ = 0;
    }

    ostream& out_;
    std::uint32_t bits_ = 0;
    int bitCount_ = 0;
    std::array<std::uint8_t, 254> packet_{};
    size_t length_ = 0;
};

class LzwEncoder {
public:
    LzwEncoder(ostream& out, int minCodeSize)
        : packer_(out), minCodeSize_(minCodeSize), clearCode_(1 << minCodeSize), width_(minCodeSize + 1) {
        startOver();
    }

    void add(int byte) {
        if (prefix_ == kNone) {
            prefix_ = byte;
            return;
        }
        // A code has at most 12 bits, so the key is unique to its pair. The starting slot stays
        // below 4096 and hence inside the table.
        const int key = byte << kMaxWidth | prefix_;
        Entry& entry = entryOf(key, byte << 4 ^ prefix_);
        if (entry.key == key) {
            prefix_ = entry.code;
            return;
        }
        // The code goes out before the new string is entered, because `emit` compares the width
        // with `nextCode_` as the decoder will know it: a decoder completes an entry only with the
        // following code.
        emit(prefix_);
        prefix_ = byte;
        if (nextCode_ < 1 << kMaxWidth) {
            entry = {key, nextCode_++};
        } else {
            startOver();
        }
    }

    // Needs at least one `add` before it, since `prefix_` must hold a code.
    void finish() {
        emit(prefix_);
        emit(clearCode_ + 1);
        packer_.finish();
    }

private:
    static constexpr int kNone = -1;
    static constexpr int kMaxWidth = 12;
    static constexpr int kSlots = 5003;

    /// A string: the code of all but its last byte, and that byte.
    struct Entry {
        int key = kNone;
        int code = 0;
    };

    /// The entry of the key, or the free one where it belongs.
    Entry& entryOf(int key, int slot) {
        // Each probe moves on by the first slot, modulo 5003: from 100 to 200, from 4000 to 2997.
        // As 5003 is prime and there are at most 4096 codes, the search ends at the key or at a
        // free slot.
        const int step = slot == 0 ? 1 : kSlots - slot;
        while (table_[slot].key != key && table_[slot].key != kNone) slot += slot < step ? kSlots - step : -step;
        return table_[slot];
    }

    void emit(int code) {
        packer_.add(code, width_);
        // With 8-bit indexes, the code sent when `nextCode_` has reached 512 is the last of 9
        // bits.
        if (nextCode_ >= 1 << width_ && width_ < kMaxWidth) ++width_;
    }

    void startOver() {
        // The clear code still has the old width, as the decoder returns to the short one only
        // after reading it.
        packer_.add(clearCode_, width_);
        table_.assign(kSlots, {});
        width_ = minCodeSize_ + 1;
        nextCode_ = clearCode_ + 2;
    }

    CodePacker packer_;
    int minCodeSize_;
    int clearCode_;
    int width_;
    int nextCode_ = 0;
    int prefix_ = kNone;
    std::vector<Entry> table_;
};

void putBytes(ostream& out, std::initializer_list<int> bytes) {
    for (const int byte : bytes) out.put(static_cast<char>(byte));
}

void writeScreen(ostream& out, const IndexedImage& image, int bits) {
    constexpr int kHasColorTable = 0x80;
    out << (image.hasColorKey ? "GIF89a" : "GIF87a");
    putLittleEndian(out, image.width, 2);
    putLittleEndian(out, image.height, 2);
    // Both size fields hold one less than the bits: 3 bits give 0xA2, which announces 8 entries.
    putBytes(out, {kHasColorTable | (bits - 1) << 4 | (bits - 1), 0, 0});
    std::array<std::uint8_t, 3 * 256> table;
    packRgb(image.palette, table.data());
    out.write(table.data(), size_t{3} << bits);
    // A graphic control extension: index 0 is transparent.
    if (image.hasColorKey) putBytes(out, {'!', 0xF9, 4, 1, 0, 0, 0, 0});
}

void writeImage(ostream& out, const IndexedImage& image, int bits, bool interlaced) {
    constexpr int kInterlaced = 0x40;
    // The format asks for a code size of at least 2, even for a picture of two colours.
    const int minCodeSize = std::max(bits, 2);
    putBytes(out, {',', 0, 0, 0, 0});
    putLittleEndian(out, image.width, 2);
    putLittleEndian(out, image.height, 2);
    putBytes(out, {interlaced ? kInterlaced : 0, minCodeSize});
    LzwEncoder encoder(out, minCodeSize);
    for (const GifPass pass : gifPasses(interlaced)) {
        for (int y = pass.firstRow; y < image.height; y += pass.step) {
            for (const std::uint8_t index : std::span(image.row(y), image.width)) encoder.add(index);
        }
    }
    encoder.finish();
}

}  // namespace

bool writeGIF(ostream& out, BitmapView image, const OutputSettings& settings) {
    constexpr int kFewestInterlacedRows = 9;
    if (image.width > kMaxGifSide || image.height > kMaxGifSide) return false;
    // Forcing the palette is what allows the result to be used without a test.
    const IndexedImage indexed = *quantizeColors(image, settings, true);
    // Five colours need 3 bits, as 4 is the highest index; a single colour still gets 1.
    const int bits = std::max(static_cast<int>(std::bit_width(static_cast<unsigned>(indexed.colorCount - 1))), 1);
    writeScreen(out, indexed, bits);
    writeImage(out, indexed, bits, settings.interlace && image.height >= kFewestInterlacedRows);
    out.put(';');
    return !out.failed();
}

}  // namespace qlx
