#pragma once

#include <array>

namespace qlx {

class TTFFontFile;

/// What a PDF font descriptor says about a font. Lengths are thousandths of an em; the initial values stand where the
/// file is silent.
struct FontDescription {
    std::array<int, 4> boundingBox{0, -200, 1000, 1000};  ///< xMin, yMin, xMax, yMax.
    int ascent = 1000;
    int descent = -200;  ///< Never positive.
    int capHeight = 750;
    int italicAngle = 0;  ///< Degrees.
    bool italic = false;
    bool fixedPitch = false;
    bool symbolic = false;
    bool embeddingAllowed = true;  ///< False when the licence bits mark the font as restricted.

    /// The value of the descriptor's /Flags entry.
    int pdfFlags() const;
};

FontDescription describeFont(const TTFFontFile& file);

}  // namespace qlx
