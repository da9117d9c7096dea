#include "engine/raster/glyph_painter.h"

#include <algorithm>

#include "engine/base/glyph_container.h"
#include "engine/raster/subpixel_blend.h"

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

GlyphPainter::GlyphPainter(bool precise) : precise_(precise), byVectors_(blendsSubpixelGlyphs()) {}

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
        case GlyphMode::kGrey: drawRowsIn<GlyphMode::kGrey>(canvas, glyph, origin, box, ink); break;
        case GlyphMode::kSubpixelGrey: drawRowsIn<GlyphMode::kSubpixelGrey>(canvas, glyph, origin, box, ink); break;
        case GlyphMode::kSubpixelColor: drawRowsIn<GlyphMode::kSubpixelColor>(canvas, glyph, origin, box, ink); break;
    }
}

template <GlyphMode kMode>
void GlyphPainter::drawRowsIn(Canvas& canvas, const FontGlyph& glyph, Origin origin, ClipRect box, const Ink& ink) {
    if (!ink.isPlain()) {
        drawRows<kMode, InkKind::kBrush>(canvas, glyph, origin, box, ink);
    } else if (isOpaque(ink.color())) {
        drawRows<kMode, InkKind::kOpaque>(canvas, glyph, origin, box, ink);
    } else {
        drawRows<kMode, InkKind::kTranslucent>(canvas, glyph, origin, box, ink);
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
template <GlyphMode kMode, GlyphPainter::InkKind kInk>
void GlyphPainter::drawRows(Canvas& canvas, const FontGlyph& glyph, Origin origin, ClipRect box, const Ink& ink) {
    constexpr bool plain = kInk != InkKind::kBrush;
    constexpr bool opaque = kInk == InkKind::kOpaque;
    const Color color = ink.color();
    const unsigned opacity = opacityOf(color);
    const unsigned overRed = toLinear_[redOf(color)];
    const unsigned overGreen = toLinear_[greenOf(color)];
    const unsigned overBlue = toLinear_[blueOf(color)];
    const auto mix = [this](int under, unsigned over, unsigned cover) {
        return fromLinear_[(toLinear_[under] * (255 - cover) + over * cover) / 255];
    };
    constexpr bool kByTable = kMode == GlyphMode::kSubpixelColor;
    // The vector units blend without the table, and hand back only pixels on a ground that is not opaque.
    MixTable* table = kByTable && plain && !byVectors_ ? &mixTableFor(color) : nullptr;
    const MixTable::Mixes* const* const rows = table ? table->rows.data() : nullptr;
    const auto mixed = [&](int channel, int cover, int under) {
        const MixTable::Mixes* mixes = rows[channel * 256U + static_cast<unsigned>(cover)];
        return (mixes ? *mixes : makeMixes(*table, channel, cover))[static_cast<std::size_t>(under)];
    };
    // Blends the pixel at (x, y), which `bytes` covers. Kept inline in each loop, which it is nearly all of.
    const auto paint = [&](Color & pixel, const std::uint8_t* bytes, int x, int y) __attribute__((always_inline)) {
        const Coverage coverage = coverageAt<kMode>(bytes);
        if ((coverage.red | coverage.green | coverage.blue) == 0) return;
        const Color old = pixel;
        if (!plain || !isOpaque(old)) [[unlikely]] {
            // A clear pixel, as on the picture of a turned text, takes the colour as the glyph covers it. Turned text
            // is in grey; glyphs in colour are of upright text, nearly always on an opaque ground, whose loop is kept
            // as tight as it was.
            if (kMode != GlyphMode::kSubpixelColor && plain && old == kTransparent) {
                pixel = blend(old, color, coverage);
            } else {
                // Read again rather than kept, so that the coverage need not stay in memory on the common path.
                drawPixel(canvas, x, y, ink, coverageAt<kMode>(bytes));
            }
            return;
        }
        // Only an opaque colour can cover a pixel: any other leaves the mean coverage below 255.
        if (opaque && (coverage.blue + 2 * (coverage.green + 1) + coverage.red) / 4 == 255) {
            pixel = color;
        } else if (kByTable) {
            pixel = packColor(0, mixed(0, coverage.red, redOf(old)), mixed(1, coverage.green, greenOf(old)),
                              mixed(2, coverage.blue, blueOf(old)));
        } else {
            pixel = packColor(0, mix(redOf(old), overRed, coverage.red * opacity / 255),
                              mix(greenOf(old), overGreen, coverage.green * opacity / 255),
                              mix(blueOf(old), overBlue, coverage.blue * opacity / 255));
        }
    };

    constexpr int kStep = kMode == GlyphMode::kGrey ? 1 : kSubpixels;
    const int width = glyph.pixelWidth();
    if (width == 0) return;
    const int shift = origin.shift;
    const FontGlyph::InkedColumns* const inked = glyph.inkedColumns.empty() ? nullptr : glyph.inkedColumns.data();
    if constexpr (kByTable && plain) {
        if (byVectors_) {
            // The vector units hand back only pixels on a ground that is not opaque, which `paint` gives to
            // `drawPixel` too.
            struct General {
                const GlyphPainter& painter;
                Canvas& canvas;
                const Ink& ink;
            } general{*this, canvas, ink};
            blendSubpixelGlyph({
                .bitmap = glyph.bitmap.data(),
                .rowBytes = glyph.rowBytes,
                .inked = inked,
                .left = origin.left,
                .top = origin.top,
                .shift = shift,
                .box = box,
                .pixels = &canvas.bitmap().at(0, 0),
                .canvasWidth = canvas.bitmap().width(),
                .color = color,
                .toLinear = toLinear_.data(),
                .fromLinear = fromLinear_.data(),
                .scaledCoverage = coverageScaledBy(opacity).data(),
                .general =
                    [](void* context, int x, int y, const std::uint8_t* coverage) {
                        const General& pixel = *static_cast<General*>(context);
                        pixel.painter.drawPixel(pixel.canvas, x, y, pixel.ink,
                                                coverageAt<GlyphMode::kSubpixelColor>(coverage));
                    },
                .context = &general,
            });
            return;
        }
    }
    // A row moved right reaches a pixel further.
    const int reach = shift > 0 ? 0 : 1;

    for (int y = box.top; y <= box.bottom; ++y) {
        int left = box.left;
        int right = box.right;
        if (inked) {
            const auto [first, end] = inked[y - origin.top];
            left = std::max(left, origin.left + first);
            right = std::min(right, origin.left + end - reach);
            if (first == end || left > right) continue;
        }
        const std::uint8_t* const bytes = glyph.bitmap.data() + static_cast<ptrdiff_t>(y - origin.top) * glyph.rowBytes;
        Color* const pixels = &canvas.bitmap().at(0, y);
        if (shift == 0) {
            const std::uint8_t* at = bytes + (left - origin.left) * kStep;
            for (int x = left; x <= right; ++x, at += kStep) paint(pixels[x], at, x, y);
            continue;
        }
        // A row moved right by `shift` subpixels: each pixel but its first and last reads its subpixels straight from
        // the row, `shift` bytes before its own; those two take zeros for what lies outside it.
        int x = left;
        if (x == origin.left) {
            std::array<std::uint8_t, kSubpixels> first{};
            std::copy_n(bytes, kSubpixels - shift, first.begin() + shift);
            paint(pixels[x], first.data(), x, y);
            ++x;
        }
        const int middleEnd = std::min(right, origin.left + width - 1);
        const std::uint8_t* at = bytes + (x - origin.left) * kSubpixels - shift;
        for (; x <= middleEnd; ++x, at += kSubpixels) paint(pixels[x], at, x, y);
        if (x <= right) {
            std::array<std::uint8_t, kSubpixels> last{};
            std::copy_n(bytes + width * kSubpixels - shift, shift, last.begin());
            paint(pixels[x], last.data(), x, y);
        }
    }
}

const std::array<std::uint8_t, 256>& GlyphPainter::coverageScaledBy(unsigned opacity) {
    if (opacity != scaledOpacity_) {
        for (unsigned cover = 0; cover < 256; ++cover) {
            scaledCoverage_[cover] = static_cast<std::uint8_t>(cover * opacity / 255);
        }
        scaledOpacity_ = opacity;
    }
    return scaledCoverage_;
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
