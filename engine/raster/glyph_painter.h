#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/raster/canvas.h"

namespace qlx {
struct FontGlyph;
struct GlyphRecord;
enum class GlyphMode;
}  // namespace qlx

namespace qlx::raster {

/// Blends glyph bitmaps into a canvas, channel by channel and in linear light.
class GlyphPainter {
public:
    /// With `precise`, subpixel glyphs are placed to a third of a pixel.
    explicit GlyphPainter(bool precise);

    /// In hundredths; 0 is the default. Must be set before the first glyph.
    void setGamma(int gamma);

    /// Draws a record of a run that starts at (x, y).
    void draw(Canvas& canvas, const GlyphRecord& record, int x, int y, const Ink& ink);

    /// Where `draw` puts the pen of a record, from the start of its run along the row: at a whole pixel, or at a third
    /// of one for a subpixel glyph placed precisely.
    double penOffset(const GlyphRecord& record) const;

private:
    struct Coverage {
        int red;
        int green;
        int blue;
    };

    /// Reads one pixel of a glyph bitmap.
    template <GlyphMode kMode>
    static Coverage coverageAt(const std::uint8_t* pixel);
    /// The mixes of one plain colour over each opaque channel value, by channel and coverage. A row is made when it is
    /// first needed: the coverages of a subpixel glyph in colour take few values.
    struct MixTable {
        using Mixes = std::array<std::uint8_t, 256>;
        static constexpr int kChannels = 3;

        Color color = kTransparent;  ///< None is drawn in it, so it marks a table that holds nothing.
        std::array<const Mixes*, kChannels * 256> rows{};
        std::vector<std::unique_ptr<Mixes>> store;
    };

    /// Where the first pixel of a glyph's bitmap lies, and the subpixels by which its rows move right.
    struct Origin {
        int left;
        int top;
        int shift;
    };
    /// What draws a glyph: a brush, or a plain colour that is opaque or not.
    enum class InkKind { kBrush, kOpaque, kTranslucent };
    /// Draws the rows of the glyph that lie in `box`, in a loop made for the kind of `ink`.
    template <GlyphMode kMode>
    void drawRowsIn(Canvas& canvas, const FontGlyph& glyph, Origin origin, ClipRect box, const Ink& ink);
    template <GlyphMode kMode, InkKind kInk>
    void drawRows(Canvas& canvas, const FontGlyph& glyph, Origin origin, ClipRect box, const Ink& ink);
    MixTable& mixTableFor(Color color);
    /// Each coverage scaled by `opacity`, as the blend scales it.
    const std::array<std::uint8_t, 256>& coverageScaledBy(unsigned opacity);
    /// Makes the row of what a channel becomes under the colour of `table` when a glyph covers it by `cover`.
    const MixTable::Mixes& makeMixes(MixTable& table, int channel, int cover);
    void drawPixel(Canvas& canvas, int x, int y, const Ink& ink, Coverage coverage) const;
    Color blend(Color old, Color color, Coverage coverage) const;

    bool precise_;
    bool byVectors_;  ///< Glyphs in colour subpixels in a plain colour are blended by the vector units.
    std::array<std::uint8_t, 256> scaledCoverage_{};
    unsigned scaledOpacity_ = 0;  ///< What `scaledCoverage_` is scaled by; 0 before it is made.
    int gamma_ = 0;
    std::array<std::uint8_t, 256> toLinear_{};
    std::array<std::uint8_t, 256> fromLinear_{};
    /// A few, for text that changes between a few colours.
    std::array<MixTable, 4> mixTables_;
    std::size_t nextMixTable_ = 0;
};

}  // namespace qlx::raster
