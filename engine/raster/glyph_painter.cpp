#include "engine/raster/glyph_painter.h"

#include "engine/base/glyph_container.h"

namespace qlx::raster {
namespace {

constexpr int kDefaultGamma = 140;
constexpr int kSubpixels = 3;

/// A column, and the subpixels to the right of it.
struct Placement {
    int column;
    int shift;
};

Placement place(double x, bool inThirds) {
    const int column = clampCoord(floorToInt(x));
    const double fraction = x - column;
    if (fraction >= (inThirds ? 5.0 / 6 : 0.5)) return {column + 1, 0};
    return {column, inThirds ? (fraction > 1.0 / 6) + (fraction > 0.5) : 0};
}

}  // namespace

void GlyphPainter::setGamma(int gamma) {
    if (gamma == 0) gamma = kDefaultGamma;
    if (gamma == gamma_) return;
    gamma_ = gamma;
    for (int i = 0; i < 256; ++i) {
        toLinear_[i] = static_cast<std::uint8_t>(roundToInt(255 * std::pow(i / 255.0, gamma / 100.0)));
        fromLinear_[i] = static_cast<std::uint8_t>(roundToInt(255 * std::pow(i / 255.0, 100.0 / gamma)));
    }
}

void GlyphPainter::draw(Canvas& canvas, const GlyphRecord& record, int x, int y, const Ink& ink) {
    if (!record.glyph || ink.isInvisible()) return;
    const FontGlyph& glyph = *record.glyph;
    const auto [column, shift] =
        place(record.xOffset + record.x + glyph.left, precise_ && glyph.bytesPerPixel() == kSubpixels);
    const int left = clampCoord(std::int64_t{x} + column);
    const int top = clampCoord(std::int64_t{y} - glyph.top - roundToInt(record.yOffset + record.y));
    const int width = glyph.pixelWidth() + (shift > 0 ? 1 : 0);
    const ClipRect box = intersect(canvas.clip(), {left, top, left + width - 1, top + glyph.rows - 1});
    if (isEmpty(box)) return;

    for (int row = box.top; row <= box.bottom; ++row) {
        const std::uint8_t* bytes = glyph.bitmap.data() + static_cast<ptrdiff_t>(row - top) * glyph.rowBytes;
        if (shift > 0) bytes = shiftRow(bytes, glyph.pixelWidth(), shift);
        bytes += (box.left - left) * glyph.bytesPerPixel();
        for (int at = box.left; at <= box.right; ++at, bytes += glyph.bytesPerPixel()) {
            if (glyph.mode == GlyphMode::kSubpixelColor) {
                drawPixel(canvas, at, row, ink, {bytes[0], bytes[1], bytes[2]});
                continue;
            }
            const int grey =
                glyph.mode == GlyphMode::kGrey ? bytes[0] : ((bytes[1] + 1) * 3 + (bytes[0] + bytes[2]) * 2) / 7;
            drawPixel(canvas, at, row, ink, {grey, grey, grey});
        }
    }
}

const std::uint8_t* GlyphPainter::shiftRow(const std::uint8_t* bytes, int width, int shift) {
    shiftedRow_.assign(static_cast<size_t>(width + 1) * kSubpixels, 0);
    std::copy_n(bytes, width * kSubpixels, shiftedRow_.begin() + shift);
    return shiftedRow_.data();
}

inline void GlyphPainter::drawPixel(Canvas& canvas, int x, int y, const Ink& ink, Coverage coverage) const {
    if ((coverage.red | coverage.green | coverage.blue) == 0) return;
    const Color color = ink.at(x, y);
    if (isClear(color)) return;
    Color& pixel = canvas.bitmap().at(x, y);
    canvas.resolve(pixel);
    pixel = blend(pixel, color, coverage);
}

inline Color GlyphPainter::blend(Color old, Color color, Coverage coverage) const {
    if (!isOpaque(color)) {
        const int opacity = opacityOf(color);
        coverage = {coverage.red * opacity / 255, coverage.green * opacity / 255, coverage.blue * opacity / 255};
    }
    const int transparency = 255 - (coverage.blue + 2 * (coverage.green + 1) + coverage.red) / 4;
    if (transparency == 0 || isClear(old)) return storable(withTransparency(color, transparency));

    const auto mixAll = [&](int oldOpacity, int newOpacity, int resultTransparency) {
        const auto mix = [&](int under, int over, int cover) {
            const int underWeight = (255 - cover) * oldOpacity;
            const int overWeight = cover * newOpacity;
            const int total = oldOpacity == newOpacity ? 255 * newOpacity : underWeight + overWeight;
            return fromLinear_[(toLinear_[under] * underWeight + toLinear_[over] * overWeight) / total];
        };
        return packColor(resultTransparency, mix(redOf(old), redOf(color), coverage.red),
                         mix(greenOf(old), greenOf(color), coverage.green),
                         mix(blueOf(old), blueOf(color), coverage.blue));
    };
    return isOpaque(old) ? mixAll(1, 1, 0) : mixAll(opacityOf(old), 255, transparencyOf(old) * transparency / 255);
}

}  // namespace qlx::raster
