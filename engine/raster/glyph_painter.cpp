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

double GlyphPainter::penOffset(const GlyphRecord& record) const {
    const bool inThirds = precise_ && record.glyph && record.glyph->bytesPerPixel() == kSubpixels;
    const auto [column, shift] = place(record.xOffset + record.x, inThirds);
    return column + shift / static_cast<double>(kSubpixels);
}

void GlyphPainter::setGamma(int gamma) {
    if (gamma == 0) gamma = kDefaultGamma;
    if (gamma == gamma_) return;
    gamma_ = gamma;
    for (int i = 0; i < 256; ++i) {
        toLinear_[i] = static_cast<std::uint8_t>(roundToInt(255 * std::pow(i / 255.0, gamma / 100.0)));
        fromLinear_[i] = static_cast<std::uint8_t>(roundToInt(255 * std::pow(i / 255.0, 100.0 / gamma)));
    }
    for (MixTable& table : mixTables_) table.color = kTransparent;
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

    const Origin origin{left, top, shift};
    switch (glyph.mode) {
        case GlyphMode::kGrey: drawRows<GlyphMode::kGrey>(canvas, glyph, origin, box, ink); break;
        case GlyphMode::kSubpixelGrey: drawRows<GlyphMode::kSubpixelGrey>(canvas, glyph, origin, box, ink); break;
        case GlyphMode::kSubpixelColor: drawRows<GlyphMode::kSubpixelColor>(canvas, glyph, origin, box, ink); break;
    }
}

template <GlyphMode kMode>
GlyphPainter::Coverage GlyphPainter::coverageAt(const std::uint8_t* pixel) {
    if (kMode == GlyphMode::kSubpixelColor) return {pixel[0], pixel[1], pixel[2]};
    const int grey = kMode == GlyphMode::kGrey ? pixel[0] : ((pixel[1] + 1) * 3 + (pixel[0] + pixel[2]) * 2) / 7;
    return {grey, grey, grey};
}

// Nearly all text is of a plain colour on an opaque ground. That case of `blend` is spelled out here, with all that
// depends on the colour alone taken out of the loops; for subpixel glyphs in colour it is looked up in a table.
template <GlyphMode kMode>
void GlyphPainter::drawRows(Canvas& canvas, const FontGlyph& glyph, Origin origin, ClipRect box, const Ink& ink) {
    const bool plain = ink.isPlain();
    const Color color = ink.color();
    const bool opaque = isOpaque(color);
    const unsigned opacity = opacityOf(color);
    const unsigned overRed = toLinear_[redOf(color)];
    const unsigned overGreen = toLinear_[greenOf(color)];
    const unsigned overBlue = toLinear_[blueOf(color)];
    const auto mix = [this](int under, unsigned over, unsigned cover) {
        return fromLinear_[(toLinear_[under] * (255 - cover) + over * cover) / 255];
    };
    constexpr bool kByTable = kMode == GlyphMode::kSubpixelColor;
    MixTable* table = kByTable && plain ? &mixTableFor(color) : nullptr;
    const auto mixed = [&](int channel, int cover, int under) {
        const MixTable::Mixes* mixes = table->rows[channel * 256U + static_cast<unsigned>(cover)];
        return (mixes ? *mixes : makeMixes(*table, channel, cover))[static_cast<std::size_t>(under)];
    };

    constexpr int kStep = kMode == GlyphMode::kGrey ? 1 : kSubpixels;
    const int width = glyph.pixelWidth();
    // A shifted row keeps its place in the buffer, so the zeros at its two ends are written once for the glyph.
    if (origin.shift > 0) shiftedRow_.assign(static_cast<size_t>(width + 1) * kSubpixels, 0);
    const FontGlyph::InkedColumns* const inked = glyph.inkedColumns.empty() ? nullptr : glyph.inkedColumns.data();
    // A row moved right reaches a pixel further.
    const int reach = origin.shift > 0 ? 0 : 1;

    for (int y = box.top; y <= box.bottom; ++y) {
        int left = box.left;
        int right = box.right;
        if (inked) {
            const auto [first, end] = inked[y - origin.top];
            left = std::max(left, origin.left + first);
            right = std::min(right, origin.left + end - reach);
            if (first == end || left > right) continue;
        }
        const std::uint8_t* bytes = glyph.bitmap.data() + static_cast<ptrdiff_t>(y - origin.top) * glyph.rowBytes;
        if (origin.shift > 0) {
            std::copy_n(bytes, width * kSubpixels, shiftedRow_.begin() + origin.shift);
            bytes = shiftedRow_.data();
        }
        bytes += (left - origin.left) * kStep;

        Color* pixel = &canvas.bitmap().at(left, y);
        for (int x = left; x <= right; ++x, ++pixel, bytes += kStep) {
            const Coverage coverage = coverageAt<kMode>(bytes);
            if ((coverage.red | coverage.green | coverage.blue) == 0) continue;
            const Color old = *pixel;
            if (!plain || !isOpaque(old)) [[unlikely]] {
                // A clear pixel, as on the picture of a turned text, takes the colour as the glyph covers it. Turned
                // text is in grey; glyphs in colour are of upright text, nearly always on an opaque ground, whose loop
                // is kept as tight as it was.
                if (kMode != GlyphMode::kSubpixelColor && plain && old == kTransparent) {
                    *pixel = blend(old, color, coverage);
                } else {
                    // Read again rather than kept, so that the coverage need not stay in memory on the common path.
                    drawPixel(canvas, x, y, ink, coverageAt<kMode>(bytes));
                }
                continue;
            }
            // Only an opaque colour can cover a pixel: any other leaves the mean coverage below 255.
            if (opaque && (coverage.blue + 2 * (coverage.green + 1) + coverage.red) / 4 == 255) {
                *pixel = color;
            } else if (kByTable) {
                *pixel = packColor(0, mixed(0, coverage.red, redOf(old)), mixed(1, coverage.green, greenOf(old)),
                                   mixed(2, coverage.blue, blueOf(old)));
            } else {
                *pixel = packColor(0, mix(redOf(old), overRed, coverage.red * opacity / 255),
                                   mix(greenOf(old), overGreen, coverage.green * opacity / 255),
                                   mix(blueOf(old), overBlue, coverage.blue * opacity / 255));
            }
        }
    }
}

GlyphPainter::MixTable& GlyphPainter::mixTableFor(Color color) {
    for (MixTable& table : mixTables_) {
        if (table.color == color) return table;
    }
    MixTable& table = mixTables_[nextMixTable_];
    nextMixTable_ = (nextMixTable_ + 1) % mixTables_.size();
    table.color = color;
    table.rows.fill(nullptr);
    table.store.clear();
    return table;
}

const GlyphPainter::MixTable::Mixes& GlyphPainter::makeMixes(MixTable& table, int channel, int cover) {
    const int shift = 8 * (MixTable::kChannels - 1 - channel);
    const unsigned over = toLinear_[table.color >> shift & 0xFF];
    const unsigned scaled = static_cast<unsigned>(cover) * opacityOf(table.color) / 255;
    auto mixes = std::make_unique<MixTable::Mixes>();
    for (unsigned under = 0; under < 256; ++under) {
        (*mixes)[under] = fromLinear_[(toLinear_[under] * (255 - scaled) + over * scaled) / 255];
    }
    const MixTable::Mixes*& row = table.rows[static_cast<std::size_t>(channel * 256 + cover)];
    row = mixes.get();
    table.store.push_back(std::move(mixes));
    return *row;
}

void GlyphPainter::drawPixel(Canvas& canvas, int x, int y, const Ink& ink, Coverage coverage) const {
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
