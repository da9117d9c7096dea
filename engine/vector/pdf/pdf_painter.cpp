/*
 * Writes the PDF operators that paint one figure, with a solid colour or with the patterns of a
 * paint source. Each coat sets its colours, dash and graphics states first and writes the clips
 * and the figure last, because nothing may stand between a path and the operator that paints it.
 * Where a source's opacity varies, the source calls back while its coat is made, and the figure is
 * written a second time into a form that serves as the mask. Open zones clip both the coat and its
 * mask.
 */
#include "engine/vector/pdf/pdf_painter.h"

#include "engine/vector/pdf/pdf_document.h"
#include "engine/vector/pdf/pdf_paint_source.h"
#include "engine/vector/pdf/pdf_path.h"

namespace qlx {
namespace {

constexpr PaintPass kFill{.fill = true};
constexpr PaintPass kStroke{.stroke = true};
constexpr PaintPass kFillAndStroke{.fill = true, .stroke = true};

int transparencyOf(Color color) {
    return int(color >> 24);
}

// An opaque colour needs no graphics state, and a fully transparent one is not painted at all.
bool isTranslucent(Color color) {
    return transparencyOf(color) != 0 && color < kTransparent;
}

/// A paint names its pattern right after the colour space; the opacity mask puts `gap` between them.
void selectPattern(PdfBuffer& out, int pattern, const PaintPass& pass, std::string_view gap = "") {
    if (pass.fill) out.raw("/Pattern cs").raw(gap).resource(PdfDocument::kPatternPrefix, pattern).word("scn");
    if (pass.stroke) out.raw("/Pattern CS").raw(gap).resource(PdfDocument::kPatternPrefix, pattern).word("SCN");
}

// The last map of the list acts on a point first. An empty list gives the identity.
Affine productOf(std::span<const Affine> outermostFirst) {
    Affine product;
    for (const Affine& inner : outermostFirst) product = product.after(inner);
    return product;
}

}  // namespace

void PdfCanvas::writeBoundingBox(PdfBuffer& dictionary) const {
    dictionary.word("/BBox[").point({double(width), double(height)}).word("0 0 ]");
}

void PdfPainter::paintSolid(Color fill, Color stroke, int dashCode) {
    const PaintPass pass{.fill = fill < kTransparent, .stroke = stroke < kTransparent};
    if (!pass.fill && !pass.stroke) return;
    // Two different transparencies become two coats, the stroke over the fill. Each call passes
    // kTransparent for the other colour, which is not translucent, so the recursion ends after one
    // level.
    if (isTranslucent(fill) && isTranslucent(stroke) && transparencyOf(fill) != transparencyOf(stroke)) {
        paintSolid(fill, kTransparent, dashCode);
        return paintSolid(kTransparent, stroke, dashCode);
    }
    content_.word("q");
    if (pass.fill) writeColor(fill, kFill);
    if (pass.stroke) {
        writeColor(stroke, kStroke);
        writeDash(dashCode);
    }
    writeFigure(content_, pass);
    content_.word("Q");
}

void PdfPainter::paintSource(PaintSource& source, const PaintPass& pass, std::span<const Affine> transforms) {
    auto& paint = static_cast<PdfPaintSource&>(source);
    const auto maskOf = [this](int opacityPattern) { return softMaskGState(opacityPattern); };
    // Patterns without a transform are kept by the source and shared between paints, but the mask
    // depends on this figure and its zones and is made each time.
    const PdfCoat coat =
        transforms.empty() ? paint.coat(maskOf) : paint.coat(withYUpward(productOf(transforms)), maskOf);
    selectPattern(content_.word("q"), coat.pattern, pass);
    if (pass.stroke) writeDash(pass.dashCode);
    if (coat.transparency != 0) writeState(canvas_.document.alphaGState(coat.transparency, kFillAndStroke));
    if (coat.softMask) writeState(*coat.softMask);
    writeFigure(content_, pass);
    content_.word("Q");
}

void PdfPainter::beginZone(const ZoneBoundary& boundary, bool past) {
    zones_.push_back(boundary.side(past, canvas_.width, canvas_.height));
}

void PdfPainter::writeColor(Color color, const PaintPass& role) {
    for (const int shift : {16, 8, 0}) content_.number((color >> shift & 0xFF) / 255.0);
    content_.word(role.fill ? "rg" : "RG");
    if (isTranslucent(color)) writeState(canvas_.document.alphaGState(transparencyOf(color), role));
}

void PdfPainter::writeDash(int dashCode) {
    const DashLengths lengths = dashLengthsOf(dashCode);
    if (lengths.count == 0) return;
    content_.word("0 J [");
    for (const int length : lengths.all()) content_.integer(length);
    content_.word("] 0 d");
}

void PdfPainter::writeState(int index) {
    content_.resource(PdfDocument::kStatePrefix, index).word("gs");
}

void PdfPainter::writeFigure(PdfBuffer& out, const PaintPass& pass, std::string_view gap) const {
    // Each clip narrows the one before, so nested zones leave their intersection.
    for (const VectorBox& zone : zones_) writeClipBox(out, zone);
    out.raw(figure_).raw(gap);
    // A text object paints itself.
    if (!figure_.ends_with("ET ")) out.word(!pass.stroke ? "f*" : pass.fill ? "B*" : "S");
}

/// The mask is the figure itself, painted on black with the grey of its opacity.
int PdfPainter::softMaskGState(int opacityPattern) const {
    PdfBuffer form;
    canvas_.writeBoundingBox(form.word("/Subtype/Form /Resources").reference(PdfDocument::kResourcesObject));
    form.word("/Group<</S/Transparency/CS/DeviceGray/I true>>");
    PdfBuffer mask;
    // The mask covers both the inside and the outline, whichever of them the pass paints. The
    // width of 1 holds for a figure that sets none itself.
    selectPattern(mask.word("0 J 1 w"), opacityPattern, kFillAndStroke, " ");
    writeFigure(mask, kFillAndStroke, " ");

    PdfBuffer state;
    state.word("/SMask<</S/Luminosity/G").reference(canvas_.document.addObject(form, mask)).word(">>");
    return canvas_.document.registerExtGState(state);
}

}  // namespace qlx
