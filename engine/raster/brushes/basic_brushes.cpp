/*
 * Computes the colour of single pixels for a family of brushes, which the factories at the end
 * hand out behind BrushPtr. Some brushes hold their colours or pixels themselves; others hold a
 * base colour and look it up in the brush table on each call, so brushes can be stacked and the
 * table must outlive them. Dash and metal brushes also remember the last position: for dashes the
 * result depends on the order in which pixels are asked for, for metal just the cost does.
 */
#include "engine/raster/brushes/basic_brushes.h"

#include <cstdlib>
#include <optional>

#include "engine/base/numeric.h"
#include "engine/base/shading.h"
#include "engine/raster/brushes/color_brush_table.h"
#include "engine/raster/pixel.h"

namespace qlx::raster {
namespace {

class BrightnessAdjustmentBrush final : public ColorBrush {
public:
    BrightnessAdjustmentBrush(const ColorBrushTable& brushes, Color base, int factor)
        : brushes_(brushes), base_(base), factor_(factor) {}

    Color colorAt(int x, int y) override { return scaleBrightness(brushes_.colorAt(base_, x, y), factor_); }

private:
    const ColorBrushTable& brushes_;
    Color base_;
    int factor_;
};

/// Counts the steps of the pen from pixel to neighbouring pixel, and starts over after a jump.
class DashLineBrush final : public ColorBrush {
public:
    DashLineBrush(Color color, std::uint32_t pattern) : color_(color) {
        bool on = true;
        for (const int shift : {24, 16, 8, 0}) {
            // The bytes, highest first, are the lengths of an on, off, on and off run. A pattern
            // of 0x0505 has two empty runs, then 5 on and 5 off, so the mask has 10 entries.
            mask_.insert(mask_.end(), pattern >> shift & 0xFF, on);
            on = !on;
        }
    }

    Color colorAt(int x, int y) override {
        // The larger of the two distances, so a diagonal neighbour is one step away like a
        // straight one. Asking for the same pixel again is a move of 0 and repeats the answer.
        const std::int64_t move = std::max(std::abs(x - lastX_), std::abs(y - lastY_));
        if (move > 0) ++step_;
        // A jump starts the pattern afresh, and so does running off its end: with 10 entries, step
        // 10 becomes 0.
        if (move > 1 || step_ >= mask_.size()) step_ = 0;
        lastX_ = x;
        lastY_ = y;
        return mask_[step_] ? color_ : kTransparent;
    }

private:
    // Farther from any int coordinate than one step, so the first pixel counts as a jump and gets
    // step 0.
    static constexpr std::int64_t kNowhere = std::int64_t{1} << 40;

    Color color_;
    std::vector<bool> mask_;
    size_t step_ = 0;
    std::int64_t lastX_ = kNowhere;
    std::int64_t lastY_ = kNowhere;
};

class PatternBrush final : public ColorBrush {
public:
    PatternBrush(Bitmap tile, int originX, int originY)
        : tile_(std::move(tile)), originX_(originX), originY_(originY) {}

    // Widened first, because the difference of two ints may not fit an int.
    Color colorAt(int x, int y) override { return tileAt(std::int64_t{x} - originX_, std::int64_t{y} - originY_); }

    // Blends the four tile pixels around the point by their distance from it. Where all four
    // agree, that pixel is returned without any weighing.
    Color colorAtPoint(double x, double y) override {
        x -= originX_;
        y -= originY_;
        const std::int64_t left = floorToInt(x);
        const std::int64_t top = floorToInt(y);
        const std::array corners{tileAt(left, top), tileAt(left + 1, top), tileAt(left, top + 1),
                                 tileAt(left + 1, top + 1)};
        if (corners[0] == corners[1] && corners[0] == corners[2] && corners[0] == corners[3]) return corners[0];
        return storable(weighColors(corners, bilinearWeights(sixteenths(x, left), sixteenths(y, top))));
    }

private:
    // The fraction past the whole pixel in steps of 1/16: 0.25 gives 4, and 0.98 rounds up to 16,
    // which is the neighbour's full share.
    static int sixteenths(double value, std::int64_t whole) {
        return std::clamp(roundToInt((value - static_cast<double>(whole)) * 16), 0, 16);
    }

    // Repeats the tile in both directions, also left of and above the origin: at width 8, x = -1
    // reads column 7.
    Color tileAt(std::int64_t x, std::int64_t y) const {
        return tile_.at(static_cast<int>(floorMod(x, tile_.width())), static_cast<int>(floorMod(y, tile_.height())));
    }

    Bitmap tile_;
    int originX_;
    int originY_;
};

class TransformedBrush final : public ColorBrush {
public:
    TransformedBrush(const ColorBrushTable& brushes, Color base, const Affine& map)
        : brushes_(brushes), base_(base), map_(map) {}

    // Reads a single pixel of the base without blending, whereas the precise brush below passes
    // the fractional point on.
    Color colorAt(int x, int y) override {
        return brushes_.colorAt(base_, truncToInt(map_.mapX(x, y) + 0.5), truncToInt(map_.mapY(x, y) + 0.5));
    }

    // Base and map are the brush's whole state besides the table, so replacing them is as good as
    // building a new brush.
    bool retransform(Color base, const Affine& map) override {
        base_ = base;
        map_ = map;
        return true;
    }

private:
    const ColorBrushTable& brushes_;
    Color base_;
    Affine map_;
};

/// Keeps its target's id rather than the brush, which dies when the id is defined again.
class PreciseTransformBrush final : public ColorBrush {
public:
    PreciseTransformBrush(const ColorBrushTable& brushes, Color base, const Affine& map)
        : brushes_(brushes), base_(base), map_(map) {}

    Color colorAt(int x, int y) override { return brushes_.brushColorAtPoint(base_, map_.mapX(x, y), map_.mapY(x, y)); }

private:
    const ColorBrushTable& brushes_;
    Color base_;
    Affine map_;
};

/// The sum of a hash over the last hundred pixels of a row, which changes slowly along the row and freely between rows.
class Streaks {
public:
    /// Around 0.
    int at(int x, int y) {
        // Sliding costs two hashes per pixel and a restart costs 100, so from a distance of 50 on
        // a restart is no dearer. The row is unset before the first call, which therefore restarts
        // too.
        if (row_ != y || std::abs(x - end_) >= kLength / 2) restart(x, y);
        // The window covers end_ - 99 to end_. A step right adds end_ + 1 and drops end_ - 99; a
        // step left adds end_ - 100 and drops end_.
        for (; end_ < x; ++end_) sum_ += noise(end_ + 1) - noise(end_ + 1 - kLength);
        for (; end_ > x; --end_) sum_ += noise(end_ - kLength) - noise(end_);
        return sum_ - kLength * kMeanNoise;
    }

private:
    static constexpr int kLength = 100;
    static constexpr int kMeanNoise = 0x8000;

    void restart(int x, int y) {
        // Has to be set before the sum is built, since noise reads the row.
        row_ = y;
        end_ = x;
        sum_ = 0;
        for (int i = 0; i < kLength; ++i) sum_ += noise(end_ - i);
    }

    // A pure function of row and x, in wrapping unsigned arithmetic, with results from 0 to
    // 0xFFFF. The texture is thus the same in whatever order pixels are drawn.
    int noise(std::int64_t x) const {
        const std::uint32_t key = (static_cast<std::uint32_t>(*row_) << 16) + static_cast<std::uint32_t>(x);
        std::uint32_t hash = ~key + (key << 15);
        hash ^= hash >> 12;
        hash *= 5;
        hash ^= hash >> 4;
        hash *= 2057;
        hash ^= hash >> 16;
        return static_cast<int>(hash & 0xFFFF);
    }

    std::optional<int> row_;
    std::int64_t end_ = 0;
    int sum_ = 0;
};

class MetalTextureBrush final : public ColorBrush {
public:
    MetalTextureBrush(const ColorBrushTable& brushes, Color base, int strength)
        : brushes_(brushes), base_(base), strength_(strength) {}

    Color colorAt(int x, int y) override {
        const Color color = brushes_.colorAt(base_, x, y);
        if (isClear(color)) return kTransparent;
        // One offset for all three channels, so the streaks lighten or darken. With a streak of
        // 100000 and strength 100, 10000000 >> 20 gives 9. The product is taken in 64 bits.
        const int offset = clampCoord(std::int64_t{streaks_.at(x, y)} * strength_ >> 20);
        return packColor(transparencyOf(color), clampByte(redOf(color) + offset), clampByte(greenOf(color) + offset),
                         clampByte(blueOf(color) + offset));
    }

    /// As a background, a plain base colour is textured in the first column only.
    void fillRow(const ColorBrushTable& brushes, int x, int y, std::span<Color> row) override {
        // The base counts as plain when the table has no brush for it. The minimum with 1 also
        // covers an empty row.
        const size_t textured = brushes_.find(base_) ? row.size() : std::min<size_t>(row.size(), 1);
        ColorBrush::fillRow(brushes, x, y, row.first(textured));
        std::ranges::fill(row.subspan(textured), storable(base_));
    }

private:
    const ColorBrushTable& brushes_;
    Color base_;
    int strength_;
    Streaks streaks_;
};

class ZoneBrush final : public ColorBrush {
public:
    ZoneBrush(bool vertical, int threshold, Color above, Color atOrBelow)
        : vertical_(vertical), threshold_(threshold), above_(above), atOrBelow_(atOrBelow) {}

    // Above means a larger coordinate. The threshold itself belongs to the other side: at 50,
    // pixel 50 gets atOrBelow_ and 51 gets above_.
    Color colorAt(int x, int y) override { return (vertical_ ? y : x) > threshold_ ? above_ : atOrBelow_; }

private:
    bool vertical_;
    int threshold_;
    Color above_;
    Color atOrBelow_;
};

class RectBrush final : public ColorBrush {
public:
    // The two points may be any opposite corners. Both ends are inside, so 2 to 5 covers four
    // pixels.
    RectBrush(Point a, Point b, Color color)
        : topLeft_{std::min(a.x, b.x), std::min(a.y, b.y)},
          bottomRight_{std::max(a.x, b.x), std::max(a.y, b.y)},
          color_(color) {}

    Color colorAt(int x, int y) override { return colorAtPoint(x, y); }

    Color colorAtPoint(double x, double y) override {
        const bool inside = x >= topLeft_.x && x <= bottomRight_.x && y >= topLeft_.y && y <= bottomRight_.y;
        return inside ? color_ : kTransparent;
    }

private:
    Point topLeft_;
    Point bottomRight_;
    Color color_;
};

class MultiLayerBrush final : public ColorBrush {
public:
    // Layers arrive bottom first and are copied in reverse, so that colorAt can stop at the first
    // opaque one and skip what it hides.
    MultiLayerBrush(const ColorBrushTable& brushes, std::span<const Color> layers)
        : brushes_(brushes), topFirst_(layers.rbegin(), layers.rend()) {}

    Color colorAt(int x, int y) override {
        if (topFirst_.empty()) return kTransparent;
        // A layer may lead back to this brush, so the scratch is used as a stack.
        const size_t base = resolved_.size();
        for (const Color layer : topFirst_) {
            resolved_.push_back(brushes_.colorAt(layer, x, y));
            if (isOpaque(resolved_.back())) break;
        }
        Color color = kTransparent;
        // Paints from the lowest resolved layer up, and pops just what this call pushed, which
        // leaves an outer call's entries intact.
        for (; resolved_.size() > base; resolved_.pop_back()) color = paintOver(resolved_.back(), color);
        return color;
    }

private:
    const ColorBrushTable& brushes_;
    std::vector<Color> topFirst_;
    std::vector<Color> resolved_;
};

}  // namespace

BrushPtr makeBrightnessBrush(const ColorBrushTable& brushes, Color base, double brightness) {
    // A brightness of 1 becomes kFullBrightness.
    return std::make_unique<BrightnessAdjustmentBrush>(brushes, base, roundToInt(brightness * kFullBrightness));
}

BrushPtr makeDashBrush(Color color, int patternCode) {
    constexpr std::uint32_t kAllOff = 16;
    // Code 0 would leave the mask empty, with nothing for colorAt to index. The value 16 instead
    // gives a single off run of 16 steps, so nothing is drawn.
    return std::make_unique<DashLineBrush>(color, patternCode == 0 ? kAllOff : static_cast<std::uint32_t>(patternCode));
}

BrushPtr makePatternBrush(Bitmap tile, int originX, int originY) {
    return std::make_unique<PatternBrush>(std::move(tile), originX, originY);
}

BrushPtr makeTransformedBrush(const ColorBrushTable& brushes, Color base, const Affine& map) {
    return std::make_unique<TransformedBrush>(brushes, base, map);
}

BrushPtr makePreciseTransformBrush(const ColorBrushTable& brushes, Color base, const Affine& map) {
    return std::make_unique<PreciseTransformBrush>(brushes, base, map);
}

BrushPtr makeMetalTextureBrush(const ColorBrushTable& brushes, Color base, int strength) {
    return std::make_unique<MetalTextureBrush>(brushes, base, strength);
}

BrushPtr makeZoneBrush(bool vertical, int threshold, Color above, Color atOrBelow) {
    return std::make_unique<ZoneBrush>(vertical, threshold, above, atOrBelow);
}

BrushPtr makeRectBrush(const Segment& diagonal, Color color) {
    return std::make_unique<RectBrush>(diagonal.from, diagonal.to, color);
}

BrushPtr makeMultiLayerBrush(const ColorBrushTable& brushes, std::span<const Color> layers) {
    return std::make_unique<MultiLayerBrush>(brushes, layers);
}

}  // namespace qlx::raster
