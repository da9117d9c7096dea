#include <string_view>

#include "engine/base/byte_reader.h"
#include "engine/raster/codecs/image_bytes.h"
#include "engine/raster/codecs/image_readers.h"
#include "engine/raster/pixel.h"

namespace qlx {
namespace {

using namespace raster;

constexpr int kMaxCodeWidth = 12;
constexpr int kCodeCount = 1 << kMaxCodeWidth;
constexpr int kNone = -1;

/// Empty at the end of a series of sub-blocks, and of the input.
Bytes nextSubBlock(ByteReader& input) {
    return input.take(input.u8());
}

/// Takes codes, lowest bit first, from a series of sub-blocks.
class CodeReader {
public:
    explicit CodeReader(ByteReader& input) : input_(input) {}

    /// `kNone` at the end of the data.
    int next(int width) {
        for (; bitCount_ < width; bitCount_ += 8) {
            if (block_.atEnd()) block_ = ByteReader(nextSubBlock(input_));
            if (block_.atEnd()) return kNone;
            bits_ |= std::uint32_t{block_.u8()} << bitCount_;
        }
        const auto code = static_cast<int>(bits_ & ((1U << width) - 1));
        bits_ >>= width;
        bitCount_ -= width;
        return code;
    }

private:
    ByteReader& input_;
    ByteReader block_;
    std::uint32_t bits_ = 0;
    int bitCount_ = 0;
};

/// Accepts only codes that are defined, or about to be. The prefix of a code is then always a lower code, so a chain
/// ends and a string is shorter than the table.
class LzwDecoder {
public:
    LzwDecoder(ByteReader& input, int minCodeSize)
        : codes_(input), minCodeSize_(minCodeSize), clearCode_(1 << minCodeSize), table_(kCodeCount) {
        startOver();
    }

    /// `kNone` when the data has ended or is corrupt; do not ask again.
    int next() {
        if (pending_.empty() && !decodeString()) return kNone;
        const int value = pending_.back();
        pending_.pop_back();
        return value;
    }

private:
    struct Entry {
        int prefix;
        int suffix;
    };

    void startOver() {
        width_ = minCodeSize_ + 1;
        nextCode_ = clearCode_ + 2;
        previous_ = kNone;
    }

    bool decodeString() {
        int code = codes_.next(width_);
        for (; code == clearCode_; code = codes_.next(width_)) startOver();
        const int highest = previous_ == kNone ? clearCode_ - 1 : nextCode_;
        if (code == kNone || code == clearCode_ + 1 || code > highest) return false;

        int link = code;
        if (code == nextCode_) {
            pending_.push_back(firstValue_);
            link = previous_;
        }
        for (; link >= clearCode_; link = table_[link].prefix) pending_.push_back(table_[link].suffix);
        firstValue_ = pending_.emplace_back(link);

        if (previous_ != kNone && nextCode_ < kCodeCount) {
            table_[nextCode_++] = {previous_, firstValue_};
            if (nextCode_ >= 1 << width_ && width_ < kMaxCodeWidth) ++width_;
        }
        previous_ = code;
        return true;
    }

    CodeReader codes_;
    int minCodeSize_;
    int clearCode_;
    int width_ = 0;
    int nextCode_ = 0;
    int previous_ = kNone;
    int firstValue_ = 0;
    std::vector<Entry> table_;
    std::vector<int> pending_;  ///< The rest of the current string, backward.
};

class GifReader {
public:
    explicit GifReader(MemBlock bytes) : input_(bytes) {}

    std::optional<Bitmap> readFirstImage() {
        if (!readScreen()) return std::nullopt;
        while (input_.ok()) {
            const int introducer = input_.u8();
            if (introducer == ';') break;
            if (introducer == ',') return readImage();
            if (introducer == '!') readExtension();
        }
        return std::nullopt;
    }

private:
    static constexpr int kHasColorTable = 0x80;
    static constexpr int kInterlaced = 0x40;
    static constexpr int kGraphicControl = 0xF9;

    bool readScreen() {
        const MemBlock start = asMemBlock(input_.take(6));
        const std::string_view signature(start.data, start.size());
        if (signature != "GIF87a" && signature != "GIF89a") return false;
        const int flags = input_.skip(4).u8();
        input_.skip(2);
        readColorTable(flags);
        return true;
    }

    void readColorTable(int flags) {
        if (!(flags & kHasColorTable)) return;
        colors_.assign(size_t{2} << (flags & 7), 0);
        for (Color& color : colors_) color = input_.bigEndian(3);
    }

    void readExtension() {
        const int label = input_.u8();
        Bytes block = nextSubBlock(input_);
        if (label == kGraphicControl) readGraphicControl(ByteReader(block));
        while (!block.empty()) block = nextSubBlock(input_);
    }

    /// Flags, delay and transparent index; a block too short for them is passed over.
    void readGraphicControl(ByteReader block) {
        const int flags = block.u8();
        const int index = block.skip(2).u8();
        if (block.ok() && (flags & 1)) transparentIndex_ = index;
    }

    std::optional<Bitmap> readImage() {
        const int width = input_.skip(4).u16le();
        const int height = input_.u16le();
        const int flags = input_.u8();
        readColorTable(flags);
        const int minCodeSize = input_.u8();
        if (!input_.ok() || minCodeSize >= kMaxCodeWidth || !isAcceptableImageSize(width, height)) return std::nullopt;

        // Any value that the codes can give is black unless the table says otherwise.
        colors_.resize(kCodeCount);
        if (transparentIndex_ != kNone) colors_[transparentIndex_] = kTransparent;
        Bitmap image(width, height);
        readPixels(image, minCodeSize, flags & kInterlaced);
        return image;
    }

    void readPixels(Bitmap& image, int minCodeSize, bool interlaced) {
        LzwDecoder decoder(input_, minCodeSize);
        for (const GifPass pass : gifPasses(interlaced)) {
            for (int y = pass.firstRow; y < image.height(); y += pass.step) {
                for (Color& pixel : std::span(image.row(y), image.width())) {
                    const int value = decoder.next();
                    if (value == kNone) return;
                    pixel = colors_[value];
                }
            }
        }
    }

    ByteReader input_;
    std::vector<Color> colors_;
    int transparentIndex_ = kNone;
};

}  // namespace

std::optional<Bitmap> readGIF(MemBlock bytes) {
    return GifReader(bytes).readFirstImage();
}

}  // namespace qlx
