// Shapes, text, images and merged drawings in PDF.

#include <algorithm>

#include "engine/base/degrees.h"
#include "engine/base/draw_area.h"
#include "engine/base/glyph_container.h"
#include "engine/base/numeric.h"
#include "engine/base/render_owner.h"
#include "engine/base/shared_surface_lock.h"
#include "engine/raster/draw_bmp.h"
#include "engine/vector/pdf/draw_pdf_impl.h"
#include "engine/vector/pdf/pdf_font.h"
#include "engine/vector/pdf/pdf_paint_source.h"
#include "engine/vector/pdf/pdf_path.h"

namespace qlx {
namespace {

// Sideways shift per unit of height: a point 8 units above the baseline moves 2 to the right.
constexpr double kSyntheticSlant = 0.25;

/// The array for "TJ". With `precise`, it moves the pen wherever the font's width is not the advance of the layout.
void writeGlyphs(PdfBuffer& out, const TextRun& run, PDFFont& font, bool precise) {
    // In thousandths of an em, as widths are.
    constexpr int kUnseenError = 10;
    // At 20 pixels to the em, one pixel is 50 units. The lower bound of 1 avoids a division by
    // zero.
    const double unitsPerPixel = 1000.0 / std::max(run.face->getPixelSize(), 1);
    out.raw("[<");
    for (const GlyphRecord& record : run.records) {
        // A record without a glyph writes nothing and moves nothing.
        if (!record.glyph) continue;
        // Besides writing the code, this lets an embedded font note the glyph for its subset, so
        // it has to happen for each glyph shown, even when no width is compared.
        const int code = font.writeChar(out, record.shownCharacter());
        const std::optional<int> width = precise && code > 0 ? font.glyphWidth(code) : std::nullopt;
        if (!width) continue;
        // "TJ" subtracts its numbers from the pen position, so a positive excess pulls the next
        // glyph back. At 20 pixels, a width of 556 with an advance of 10 pixels gives 556 - 500 =
        // 56, written as "> 56 <"; with 11 pixels the excess is 6 and is left alone.
        const int excess = roundToInt(*width - unitsPerPixel * record.glyph->advanceX);
        if (satAbs(excess) > kUnseenError) out.word(">").integer(excess).raw("<");
    }
    out.word(">]");
}

}  // namespace

// Hands out the one shared buffer, emptied last so that nothing from the flush remains in it. A
// caller must finish its figure and paint it before the next call, which clears it again.
PdfBuffer& DrawPDFImpl::beginFigure() {
    flushPolyline();
    figure_.clear();
    return figure_;
}

// The figure has to be complete by now, because the painter gets the whole buffer along with the
// one it writes to.
void DrawPDFImpl::paintFigure(PdfBuffer& out, Color edge, Color fill) {
    PdfPainter painter(canvas(), out, figure_);
    paints().paint(painter, edge, fill);
}

// ---- Shapes and text

void DrawPDFImpl::line(double x0, double y0, double x1, double y1, Color color, int width) {
    writeLinePath(beginFigure(), pixelCentre(x0, y0), pixelCentre(x1, y1), width);
    paintFigure(content_, color, kTransparent);
}

void DrawPDFImpl::writePolyline(std::span<const VectorPoint> points, bool closed, Color color, int width) {
    writePolylinePath(beginFigure(), points, closed, width);
    paintFigure(content_, color, kTransparent);
}

void DrawPDFImpl::writeOutline(std::span<const VectorEdge> edges, bool closed, Color edge, Color fill) {
    writeOutlinePath(beginFigure(), edges, closed);
    paintFigure(content_, edge, fill);
}

void DrawPDFImpl::writeBox(const VectorBox& box, const CornerRadii& radii, Color edge, Color fill) {
    writeRoundedRectPath(beginFigure(), box, radii);
    paintFigure(content_, edge, fill);
}

// Text goes through the same figure and paint steps as a path, so a run can take the paints that
// shapes take.
void DrawPDFImpl::writeTextRun(const TextRun& run) {
    PDFFont& font = document_->getFont(*run.face);
    PdfBuffer& text = beginFigure();
    // The matrix sets the start of the baseline, with y negated for PDF's upward axis, and slants
    // the glyphs if the face has no real italic.
    text.word("BT").placement(
        {.b = font.syntheticItalic() ? kSyntheticSlant : 0, .c = double(run.x), .f = -double(run.y)});
    // Mode 2 strokes the glyphs as well.
    text.word("Tm").word(font.syntheticBold() ? "2 Tr" : "");
    text.resource(PdfDocument::kFontPrefix, font.index()).integer(run.face->getPixelSize()).word("Tf");
    writeGlyphs(text, run, font, preciseText_);
    text.word("TJ ET");
    // Synthetic bold thickens the glyphs by stroking them in the text's own colour; otherwise the
    // edge is transparent.
    paintFigure(content_, font.syntheticBold() ? run.color : kTransparent, run.color);
}

// ---- Paints

std::unique_ptr<PaintSource> DrawPDFImpl::defineGradient(const VectorGradient& gradient) {
    return createShading(*document_, gradient);
}

// The height is not needed, as the number of pixels and the width imply it.
std::unique_ptr<PaintSource> DrawPDFImpl::definePattern(IntArray pixels, int width, int /*height*/, int x, int y) {
    return createTiling(*document_, pixels, width, {double(x), double(y)});
}

std::unique_ptr<PaintSource> DrawPDFImpl::defineImagePattern(const char* imageName, int x, int y) {
    const Ref<DrawArea> image = options()->loadImage(imageName);
    if (!image) return nullptr;
    // Found by name, it may be a shared surface that no link leads to from the output that asks for it.
    const SharedSurfaceLock lock(*image);
    // The surface's own size is not that of its pixels when the output is scaled.
    DrawBMP& rendered = image->getRenderer();
    const IntArray pixels = rendered.getPixels();
    const int width = rendered.getWidth();
    // Demands at least one full row. An empty surface thus gives null, as an unknown name does.
    return width >= 1 && width <= pixels.len ? createTiling(*document_, pixels, width, {double(x), double(y)})
                                             : nullptr;
}

// ---- Images and merged drawings

void DrawPDFImpl::mergeBitMap(IntArray pixels, int width, int x, int y) {
    // Rules out a division by zero below and an image of no rows.
    if (width < 1 || width > pixels.len) return;
    const int height = pixels.len / width;
    const int image = document_->registerXObject(addImageXObject(*document_, pixels, width));
    // An image fills the unit square from its lower left corner, so it is placed at its bottom
    // edge, y + height, and scaled by its size in pixels.
    placeStretched(content().word("q"), image, {double(x), double(y) + height}, width, height);
    content_.word("Q");
}

// Replaces the whole drawing by the image: the canvas takes the decoded size, and the image covers
// it from the origin.
void DrawPDFImpl::loadStream(MemBlock image, int format, int width, int height) {
    clearContent();
    const std::unique_ptr<DrawBMP> decoder = createDrawBMP(options(), nullptr);
    decoder->loadImage(image, format, width, height);
    setCanvasSize(decoder->getWidth(), decoder->getHeight());
    mergeBitMap(decoder->getPixels(), decoder->getWidth(), 0, 0);
}

// A child is written as a form at its first merge; later merges with the same serial reuse that
// form's index. The cast is unchecked, so the child must be a DrawPDFImpl.
std::optional<int> DrawPDFImpl::formOf(VectorWriter* child) {
    if (!child || child->getWidth() <= 0 || child->getHeight() <= 0) return std::nullopt;
    auto& drawing = static_cast<DrawPDFImpl&>(*child);
    if (const auto known = childForms_.find(drawing.serial()); known != childForms_.end()) return known->second;
    return childForms_[drawing.serial()] = drawing.writeFormXObject();
}

void DrawPDFImpl::mergeWithRotation(VectorWriter* child, double x, double y, double angle) {
    const std::optional<int> form = formOf(child);
    if (!form) return;
    const double cosine = cosDeg(angle);
    const double sine = sinDeg(angle);
    // The map is already in PDF's space, hence -y. A positive angle turns counterclockwise: at 90
    // degrees the child's x axis points up the page.
    placeXObject(content().word("q"), *form, {cosine, -sine, x, sine, cosine, -y});
    content_.word("Q");
}

void DrawPDFImpl::mergeWithScaling(VectorWriter* child, int x, int y, int width, int height, int transparency) {
    // Tested before the form is asked for, so that a child that would not show adds no objects.
    if (width <= 0 || height <= 0 || transparency >= 255) return;
    const std::optional<int> form = formOf(child);
    if (!form) return;
    content().word("q");
    if (transparency > 0) {
        // Both roles are set because the form may hold fills and strokes. The state ends with the
        // "Q" below.
        const int state = document_->alphaGState(transparency, {.fill = true, .stroke = true});
        content_.resource(PdfDocument::kStatePrefix, state).word("gs");
    }
    // The scale is relative to the child's size, which formOf has found to be positive: a child
    // 100 wide drawn 200 wide gets 2. Unlike an image, a form is placed by its top edge.
    placeStretched(content_, *form, {double(x), double(y)}, double(width) / child->getWidth(),
                   double(height) / child->getHeight());
    content_.word("Q");
}

}  // namespace qlx
