#include "engine/raster/background.h"

#include <map>

#include "engine/raster/edge_list.h"

namespace qlx::raster {
namespace {

/// A corner mask is drawn in black on this blue, so that its words run from 0 inside the disc to this outside.
constexpr Color kOutsideCorner = 128;

/// The mask of a top-left corner, as far as `canvas` can show it.
Bitmap cornerMask(const Canvas& canvas, int radius) {
    constexpr int kMargin = 4;  // Keeps the clipping of the outline away from the pixels that are used.
    Canvas mask(Bitmap(std::min(radius, canvas.width() + kMargin), std::min(radius, canvas.height() + kMargin),
                       kOutsideCorner));
    mask.setAntiAlias(canvas.antiAlias());
    const double r = radius;
    const Color black = 0;
    EdgeList disc;
    disc.addEllipseEdge({{r, r}, r, r}, {{0, r}, {r, 0}}, black);
    disc.addLine({{r, 0}, {r, r}}, black, true);
    disc.addLine({{r, r}, {0, r}}, black, true);
    disc.fill(mask, Ink(black), false);
    disc.drawOutlines(mask, ColorBrushTable());
    return std::move(mask.bitmap());
}

Color maskPixel(Color pixel, Color outside, Color mask) {
    if (mask >= kOutsideCorner) return outside;
    const int weight = static_cast<int>(mask * 256 / kOutsideCorner);
    const Color mixed = weighColors<2>({pixel, outside}, {256 - weight, weight}, 0);
    return storable(isClear(outside) ? withTransparency(pixel, transparencyOf(mixed)) : mixed);
}

void applyCornerMask(Bitmap& bitmap, const Bitmap& mask, bool right, bool bottom, const Ink& outside) {
    for (int j = 0; j < std::min(mask.height(), bitmap.height()); ++j) {
        const int y = bottom ? bitmap.height() - 1 - j : j;
        for (int i = 0; i < std::min(mask.width(), bitmap.width()); ++i) {
            const int x = right ? bitmap.width() - 1 - i : i;
            if (mask.at(i, j) != 0) bitmap.at(x, y) = maskPixel(bitmap.at(x, y), outside.at(x, y), mask.at(i, j));
        }
    }
}

/// A Gaussian blur of one line of bytes. A shadow's mask is mostly flat, so it works on the steps between neighbours:
/// each adds a ramp to the values within its reach, and the rest of the line costs nothing.
class LineBlur {
public:
    explicit LineBlur(int radius) : radius_(radius) {
        const double sigma = radius / 2.0;
        for (int i = -radius; i <= radius; ++i) {
            total_ += roundToInt(10000 * std::exp(-1.0 * i * i / (2 * sigma * sigma)));
            ramp_.push_back(total_);
        }
    }

    /// The line is taken to go on with its end values.
    void apply(std::uint8_t* first, int count, ptrdiff_t stride) {
        // What the steps within reach add to each value, beyond their own unblurred height.
        corrections_.assign(count, 0);
        for (int at = 1; at < count; ++at) {
            const int step = first[at * stride] - first[(at - 1) * stride];
            if (step == 0) continue;
            for (int i = std::max(at - radius_, 0); i < std::min(at + radius_, count); ++i) {
                corrections_[i] += step * (ramp_[i - at + radius_] - (i >= at ? total_ : 0));
            }
        }
        for (int i = 0; i < count; ++i) {
            if (corrections_[i] == 0) continue;
            std::uint8_t& value = first[i * stride];
            value = static_cast<std::uint8_t>((value * total_ + corrections_[i]) / total_);
        }
    }

private:
    int radius_;
    std::int64_t total_ = 0;
    std::vector<std::int64_t> ramp_;  ///< The running sum of the weights.
    std::vector<std::int64_t> corrections_;
};

/// The blurred transparency of a picture, in the picture's coordinates.
class ShadowMask {
public:
    ShadowMask(const Bitmap& picture, int radius)
        : radius_(radius),
          width_(picture.width() + 2 * radius),
          height_(picture.height() + 2 * radius),
          values_(static_cast<size_t>(width_) * height_, 255) {
        for (int y = 0; y < picture.height(); ++y) {
            std::transform(picture.row(y), picture.row(y) + picture.width(), row(y + radius) + radius,
                           [](Color pixel) { return static_cast<std::uint8_t>(transparencyOf(pixel)); });
        }
        if (radius == 0) return;
        LineBlur blur(radius);
        for (int y = 0; y < picture.height(); ++y) blur.apply(row(y + radius), width_, 1);
        for (int x = 0; x < width_; ++x) blur.apply(row(0) + x, height_, width_);
    }

    int at(int x, int y) const {
        x += radius_;
        y += radius_;
        return x >= 0 && x < width_ && y >= 0 && y < height_ ? values_[static_cast<size_t>(y) * width_ + x] : 255;
    }

private:
    std::uint8_t* row(int y) { return values_.data() + static_cast<size_t>(y) * width_; }

    int radius_;
    int width_;
    int height_;
    std::vector<std::uint8_t> values_;
};

}  // namespace

void roundCorners(Canvas& canvas, const CornerRadii& radii, const Ink& outside) {
    std::map<int, Bitmap> masks;
    const auto round = [&](int radius, bool right, bool bottom) {
        if (radius <= 0) return;
        canvas.commitSuperPixels();
        if (!masks.contains(radius)) masks.emplace(radius, cornerMask(canvas, radius));
        applyCornerMask(canvas.bitmap(), masks.at(radius), right, bottom, outside);
    };
    round(radii.topLeft, false, false);
    round(radii.topRight, true, false);
    round(radii.bottomRight, true, true);
    round(radii.bottomLeft, false, true);
}

void applyDropShadow(Canvas& canvas, const DropShadow& shadow, const Ink& back) {
    canvas.commitSuperPixels();
    const Bitmap& picture = canvas.bitmap();
    const int radius = clampCoord(std::max(shadow.radius, 0));
    const int dx = clampCoord(shadow.dx);
    const int dy = clampCoord(shadow.dy);
    const int left = std::max(radius - dx, 0);
    const int top = std::max(radius - dy, 0);
    Bitmap grown(left + picture.width() + std::max(dx + radius, 0), top + picture.height() + std::max(dy + radius, 0));
    for (int y = 0; y < picture.height(); ++y) std::copy_n(picture.row(y), picture.width(), grown.row(y + top) + left);

    const ShadowMask mask(picture, radius);
    for (int y = -top; y < grown.height() - top; ++y) {
        Color* const row = grown.row(y + top) + left;
        for (int x = -left; x < grown.width() - left; ++x) {
            if (isOpaque(row[x])) continue;
            Color under = back.at(x, y);
            if (const int strength = 255 - mask.at(x - dx, y - dy); strength > 0) {
                const Color shade = shadow.ink.at(x, y);
                under = paintOver(withTransparency(shade, 255 - opacityOf(shade) * strength / 255), under);
            }
            row[x] = paintOver(row[x], under);
        }
    }
    canvas.setBitmap(std::move(grown));
}

}  // namespace qlx::raster
