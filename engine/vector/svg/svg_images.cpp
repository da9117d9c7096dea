// Embedded images, patterns and symbols in SVG.

#include <algorithm>

#include "engine/base/encoding.h"
#include "engine/base/image_format.h"
#include "engine/base/numeric.h"
#include "engine/base/render_owner.h"
#include "engine/base/stream.h"
#include "engine/raster/codecs/image_writers.h"
#include "engine/vector/svg/draw_svg_impl.h"
#include "engine/vector/svg/svg_paint_source.h"

namespace qlx {
namespace {

// An image ready for embedding, with the size at which it is drawn. The bytes are only a view, so
// their storage must live until the image has been written.
struct EncodedImage {
    MemBlock bytes;
    int format;
    int width;
    int height;
};

/// The bytes live in `storage`, and are empty when encoding fails.
EncodedImage encode(ostrstream& storage, IntArray pixels, int width, int height) {
    const bool encoded = encodePNG(storage, reinterpret_cast<const Color*>(pixels.data), width, height);
    return {encoded ? storage.block() : MemBlock(), kPNG, width, height};
}

// The bytes go into the document itself as a base64 data URI, so no external file is referred to.
void writeImage(SvgElementWriter& svg, const EncodedImage& image, int x, int y) {
    svg.open("image").rectAttributes(x, y, image.width, image.height);
    svg.beginValue("xlink:href").raw("data:").raw(mimeTypeOf(image.format)).raw(";base64,");
    svg.raw(base64Encode({image.bytes.data, image.bytes.size()})).endValue().end();
}

std::unique_ptr<PaintSource> writePattern(SvgElementWriter& svg, const EncodedImage& tile, int x, int y) {
    // Tested before anything is opened, so a failed encoding or an empty image leaves no trace in
    // the definitions, and the caller gets null.
    if (tile.bytes.empty() || tile.width < 1 || tile.height < 1) return nullptr;
    auto source = std::make_unique<SvgPaintSource>("pattern", "patternTransform");
    svg.open(source->element, source->id).attribute("patternUnits", "userSpaceOnUse");
    // The pattern's own rectangle is written while the argument is evaluated, and so before the
    // `image` element ends the pattern's start tag.
    writeImage(svg.rectAttributes(x, y, tile.width, tile.height), tile, 0, 0);
    svg.end();
    return source;
}

}  // namespace

std::unique_ptr<PaintSource> DrawSVGImpl::definePattern(IntArray pixels, int width, int height, int x, int y) {
    ostrstream png;
    return writePattern(definitions_, encode(png, pixels, width, height), x, y);
}

std::unique_ptr<PaintSource> DrawSVGImpl::defineImagePattern(const char* imageName, int x, int y) {
    // The file is embedded as it stands, and only its format and size are read from it. `file`
    // owns the bytes and must outlive the call that writes them.
    const ByteBuffer file = options()->readFile(imageName);
    const MemBlock bytes(reinterpret_cast<const char*>(file.data()), countOf(file));
    const ImageSize size = imageSizeOf(bytes);
    return writePattern(definitions_, {bytes, imageFormatOf(bytes), size.width, size.height}, x, y);
}

void DrawSVGImpl::loadStream(MemBlock image, int format, int width, int height) {
    clearBody();
    setCanvasSize(width, height);
    // The given format goes out as the MIME type without a look at the bytes.
    writeImage(body_, {image, format, width, height}, 0, 0);
}

void DrawSVGImpl::mergeBitMap(IntArray pixels, int width, int x, int y) {
    // The height follows from the length: 10 pixels at a width of 4 make 2 rows, and the last 2
    // pixels are dropped. A width beyond the length would leave no row at all.
    if (width < 1 || width > pixels.len) return;
    ostrstream png;
    const EncodedImage image = encode(png, pixels, width, pixels.len / width);
    if (!image.bytes.empty()) writeImage(body(), image, x, y);
}

// Writes the child's drawing into the body as a symbol, which shows only through a `use`. Without
// a preserved aspect ratio, the `use` can stretch the child's canvas to whatever size it asks for.
void DrawSVGImpl::defineSymbol(DrawSVGImpl& child, SvgId id) {
    body_.open("defs").open("symbol", id);
    body_.beginValue("viewBox").raw("0 0 ").integer(child.getWidth()).raw(' ').integer(child.getHeight()).endValue();
    body_.attribute("preserveAspectRatio", "none");
    // A symbol's viewport clips its content, but not in every viewer, and a drawing never shows beyond its canvas.
    const SvgId canvas = SvgId::fresh();
    definitions_.open("clipPath", canvas).open("rect").rectAttributes(0, 0, child.getWidth(), child.getHeight());
    definitions_.end().end();
    // The child's markup is added as raw text, which does not end a start tag by itself.
    body_.open("g").urlAttribute("clip-path", canvas).finishStartTag();
    // This also flushes the child's pending polyline, whose paint may add definitions, so it has
    // to come before the child's definitions are taken over.
    child.emitBody([&](std::string_view piece) { body_.raw(piece); });
    body_.end().end().end();

    // The definitions move, and so are written once even if the symbol is cleared away and defined again.
    definitions_.raw(child.definitions_.text());
    child.definitions_.clear();
    for (Zone zone : child.zones_) {
        // A zone may have come from a grandchild with a larger canvas: one that needs 300 keeps it
        // when the child's largest width is 200.
        zone.width = std::max(zone.width, child.largestWidth());
        zone.height = std::max(zone.height, child.largestHeight());
        zones_.push_back(zone);
    }
    child.zones_.clear();
}

SvgElementWriter& DrawSVGImpl::useSymbol(DrawSVGImpl& child, double x, double y, int width, int height) {
    // The pending polyline was drawn earlier, so it must come before the symbol and its `use` to
    // stay beneath them.
    flushPolyline();
    const SvgId id{"g", child.serial()};
    // The id rests on the child's serial, so repeated merges find the same symbol, as it stood
    // when it was defined. The `use` is returned with its start tag open: the caller may add
    // attributes and must end it.
    if (mergedSymbols_.insert(id.number).second) defineSymbol(child, id);
    return body_.open("use").rectAttributes(x, y, width, height).hrefAttribute(id);
}

void DrawSVGImpl::mergeWithRotation(VectorWriter* child, double x, double y, double angle) {
    if (!child) return;
    SvgElementWriter& use = useSymbol(static_cast<DrawSVGImpl&>(*child), x, y, child->getWidth(), child->getHeight());
    if (angle != 0) {
        // With y pointing down, SVG turns clockwise for positive angles. The negation makes a
        // positive `angle` turn counterclockwise, about the point (x, y) where the child's top
        // left corner lies.
        use.beginValue("transform").raw("rotate(").number(-angle).raw(',').number(x).raw(',').number(y).raw(')');
        use.endValue();
    }
    use.end();
}

void DrawSVGImpl::mergeWithScaling(VectorWriter* child, int x, int y, int width, int height, int transparency) {
    if (!child) return;
    SvgElementWriter& use = useSymbol(static_cast<DrawSVGImpl&>(*child), x, y, width, height);
    if (transparency > 0) {
        // The filter keeps the colours and multiplies alpha: a transparency of 51 gives 1 - 51/255
        // = 0.8. It can be written while the `use` is still open, because the definitions have a
        // writer of their own.
        const SvgId filter = SvgId::fresh();
        definitions_.open("filter", filter).open("feColorMatrix").attribute("type", "matrix");
        definitions_.beginValue("values").raw("1 0 0 0 0 0 1 0 0 0 0 0 1 0 0 0 0 0 ");
        definitions_.number(1 - transparency / 255.0, SvgElementWriter::kMatrixDigits).raw(" 0").endValue().end().end();
        use.urlAttribute("filter", filter);
    }
    use.end();
}

}  // namespace qlx
