#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/base/arrays.h"
#include "engine/vector/paint.h"

namespace qlx {

class PdfDocument;

/// The pattern resources that paint one coat.
struct PdfCoat {
    int pattern = 0;
    /// The same all over, 0 to 255.
    int transparency = 0;
    /// Where the transparency varies: a grey pattern that is white where the coat is opaque.
    std::optional<int> opacityPattern;
    /// The graphics state that masks the coat with its opacity pattern, made anew for every paint.
    std::optional<int> softMask;
};

/// Makes the graphics state of a soft mask from an opacity pattern.
using PdfMaskMaker = std::function<int(int opacityPattern)>;

/// A gradient or a tile in a PDF document. Its patterns are registered when they are first needed, the opacity's
/// first; the mask of a paint is made between the two.
class PdfPaintSource : public PaintSource {
public:
    /// The same patterns at every call.
    PdfCoat coat(const PdfMaskMaker& maskOf) {
        if (!plainCoat_) return *(plainCoat_ = registerPatterns(std::nullopt, maskOf));
        PdfCoat coat = *plainCoat_;
        if (coat.opacityPattern) coat.softMask = maskOf(*coat.opacityPattern);
        return coat;
    }
    /// New patterns, placed by a map of PDF's space.
    PdfCoat coat(const Affine& transform, const PdfMaskMaker& maskOf) { return registerPatterns(transform, maskOf); }

private:
    virtual PdfCoat registerPatterns(const std::optional<Affine>& transform, const PdfMaskMaker& maskOf) = 0;

    std::optional<PdfCoat> plainCoat_;
};

// The document must outlive its sources.

/// Null for a lighting that changes nothing. A shading never repeats, and it begins with the first stop wherever that
/// is.
std::unique_ptr<PdfPaintSource> createShading(PdfDocument& document, const VectorGradient& gradient);

/// A tile of whole rows of `width` pixels, at least one, repeated from the drawing's point `origin`.
std::unique_ptr<PdfPaintSource> createTiling(PdfDocument& document, IntArray pixels, int width, VectorPoint origin);

/// Adds at least one row of `width` pixels as an image, with a soft mask unless all are opaque. Returns its number.
int addImageXObject(PdfDocument& document, IntArray pixels, int width);

}  // namespace qlx
