#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/color.h"

namespace qlx::raster {

/// Which of a pixel's 4 x 4 samples are covered: four bits a row from the top, the lowest of them the rightmost.
using SampleMask = std::uint32_t;
inline constexpr SampleMask kAllSamples = 0xFFFF;

/// A word in a bitmap that stands for a record of `SuperPixels` instead of a colour.
inline constexpr Color kFirstMarker = 0xFF800000;
constexpr bool isMarker(Color pixel) {
    return pixel >= kFirstMarker;
}

/// The samples of the pixels that triangles cover in part. Keeping them apart until all triangles are drawn is what
/// lets two triangles fill the pixels along their common edge without a seam.
///
/// An operation that takes a marker returns the word to store in its place.
class SuperPixels {
public:
    bool isEmpty() const { return pairs_.liveCount() == 0 && grids_.liveCount() == 0; }
    /// True when a further record could not be named by a marker: `commit` before the next `cover`.
    bool isFull() const { return pairs_.liveCount() > kIndexMask || grids_.liveCount() > kIndexMask; }

    /// Paints some of the samples of a pixel, which may be a colour or a marker.
    Color cover(Color pixel, Color color, SampleMask mask);
    /// Paints all samples of a marker.
    Color blend(Color marker, Color color);
    /// The colour that a marker stands for.
    Color average(Color marker) const;
    /// Gives up a marker for its average.
    Color resolve(Color marker);
    void release(Color marker);

    /// Replaces every marker by its average, leaving the records as they are.
    void averageAll(std::span<Color> pixels) const;
    /// The same, and forgets all records.
    void commit(std::span<Color> pixels);
    void clear();

private:
    static constexpr Color kGridBit = 1 << 22;
    static constexpr Color kIndexMask = kGridBit - 1;

    /// The usual record: the samples in `mask` have one colour and the rest another.
    struct Pair {
        Color outside;
        Color inside;
        SampleMask mask;
    };
    /// A colour for each sample.
    using Grid = std::array<Color, 16>;

    template <class Record>
    class Pool {
    public:
        size_t liveCount() const { return records_.size() - free_.size(); }
        Record& operator[](Color marker) { return records_[marker & kIndexMask]; }
        const Record& operator[](Color marker) const { return records_[marker & kIndexMask]; }

        Color add(const Record& record) {
            if (free_.empty()) {
                records_.push_back(record);
                return static_cast<Color>(records_.size() - 1);
            }
            const Color index = free_.back();
            free_.pop_back();
            records_[index] = record;
            return index;
        }
        void release(Color marker) { free_.push_back(marker & kIndexMask); }
        void clear() {
            records_.clear();
            free_.clear();
        }

    private:
        std::vector<Record> records_;
        std::vector<Color> free_;
    };

    Color coverPair(Color marker, Color color, SampleMask mask);
    Color coverRestOfPair(Color marker, Color color, SampleMask mask);
    Color coverGrid(Color marker, Color color, SampleMask mask);
    Color widenToGrid(Color marker);

    Pool<Pair> pairs_;
    Pool<Grid> grids_;
};

}  // namespace qlx::raster
