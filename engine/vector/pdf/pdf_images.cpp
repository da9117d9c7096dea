// Pixels in PDF: image objects and the tiles that repeat them.

#include "engine/vector/pdf/pdf_buffer.h"
#include "engine/vector/pdf/pdf_document.h"
#include "engine/vector/pdf/pdf_paint_source.h"

namespace qlx {
namespace {

// Both an image and its soft mask start from these entries. Eight bits per component mean that the
// data must hold one byte for each component of each pixel, row after row.
PdfBuffer imageDictionary(int width, int height, std::string_view colorSpace) {
    PdfBuffer dictionary;
    dictionary.word("/Subtype/Image/Width").integer(width).word("/Height").integer(height);
    return dictionary.raw("/BitsPerComponent 8/Interpolate true/ColorSpace").word(colorSpace);
}

// The constructor adds the image once. Each pattern made later refers to that same object, so
// another placement costs only a small tile.
class PdfTiling final : public PdfPaintSource {
public:
    PdfTiling(PdfDocument& document, IntArray pixels, int width, VectorPoint origin)
        : document_(document),
          image_(addImageXObject(document, pixels, width)),
          width_(width),
          height_(pixels.len / width),
          toOrigin_{.c = origin.x, .f = -origin.y} {}

private:
    // The mask maker goes unused, because the transparency of the pixels travels in the image's
    // own soft mask. The coat therefore keeps its transparency of 0 and has no opacity pattern.
    PdfCoat registerPatterns(const std::optional<Affine>& transform, const PdfMaskMaker& /*maskOf*/) override {
        PdfBuffer tile;
        tile.raw("/PatternType 1 /PaintType 1 /TilingType 2 /Resources <<").raw(PdfDocument::kProcSet);
        tile.word("/XObject<</X0").reference(image_).word(">>>>");
        // The steps equal the size of the box, so neighbouring tiles meet without a gap or an
        // overlap.
        tile.word("/BBox[0 0").integer(width_).integer(height_).word("]");
        tile.word("/XStep").integer(width_).word("/YStep").integer(height_);
        if (transform) {
            // The shift to the origin applies first and the transform after it, so the transform
            // moves the origin too.
            tile.word("/Matrix[").matrix(transform->after(toOrigin_)).word("]");
        } else {
            tile.word("/Matrix[1 0 0 1").coordinate(toOrigin_.c).coordinate(toOrigin_.f).word("]");
        }

        PdfBuffer content;
        // PDF draws an image into the unit square, so it is scaled to the tile's size first.
        content.word("q").matrix({.a = double(width_), .e = double(height_)}).word("cm /X0 Do Q");
        return {.pattern = document_.registerPattern(tile, content)};
    }

    PdfDocument& document_;
    int image_;
    int width_;
    int height_;
    Affine toOrigin_;
};

}  // namespace

int addImageXObject(PdfDocument& document, IntArray pixels, int width) {
    // A pixel's top byte counts transparency and a mask counts opacity, hence the inversion below:
    // 0x40 becomes 0xBF, and an opaque 0 becomes this value.
    constexpr char kOpaque = '\xFF';
    std::string colors(pixels.size() * 3, 0);
    std::string opacities(pixels.size(), 0);
    char* color = colors.data();
    char* opacity = opacities.data();
    for (const Color pixel : pixels) {
        *color++ = char(pixel >> 16);
        *color++ = char(pixel >> 8);
        *color++ = char(pixel);
        *opacity++ = char(~pixel >> 24);
    }

    const int height = pixels.len / width;
    PdfBuffer image = imageDictionary(width, height, "/DeviceRGB");
    // The mask has to be added before the image, whose dictionary refers to it by number.
    if (opacities.find_first_not_of(kOpaque) != opacities.npos) {
        image.word("/SMask").reference(document.addObject(imageDictionary(width, height, "/DeviceGray"), opacities));
    }
    return document.addObject(image, colors);
}

std::unique_ptr<PdfPaintSource> createTiling(PdfDocument& document, IntArray pixels, int width, VectorPoint origin) {
    return std::make_unique<PdfTiling>(document, pixels, width, origin);
}

}  // namespace qlx
