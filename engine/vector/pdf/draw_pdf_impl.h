#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/vector/pdf/draw_pdf.h"
#include "engine/vector/pdf/pdf_buffer.h"
#include "engine/vector/pdf/pdf_document.h"
#include "engine/vector/pdf/pdf_painter.h"

namespace qlx {

/// The PDF writer. The drawing is collected as the content of a form, with its top-left corner at the origin and y
/// negated. A page, a merge into another drawing and a change of the canvas all just place that form.
class DrawPDFImpl final : public DrawPDF {
public:
    DrawPDFImpl(RenderOwner* options, DrawPDFImpl* parent);

    std::optional<int> finishPage() override;
    bool writeDocument(ostream& out, std::span<const int> pages) override;
    std::unique_ptr<VectorWriter> createChild(RenderOwner& options) override;

    void setSize(int width, int height, Color background) override;
    void resize(int width, int height) override;
    void affineTransform(double a, double b, double c, double d, double e, double f, Color background, int filter,
                         double blur) override;
    void setClipRect(int left, int top, int right, int bottom) override;
    void setBgColor(Color color) override;
    void setBgRoundedClip(int topLeft, int topRight, int bottomRight, int bottomLeft, Color exterior) override;
    void setBgDropShadow(Color shadow, int offsetX, int offsetY, int blurRadius, Color background) override;
    void loadStream(MemBlock image, int format, int width, int height) override;

    void line(double x0, double y0, double x1, double y1, Color color, int width) override;
    void mergeBitMap(IntArray pixels, int width, int x, int y) override;
    void mergeWithRotation(VectorWriter* child, double x, double y, double angle) override;
    void mergeWithScaling(VectorWriter* child, int x, int y, int width, int height, int transparency) override;

private:
    void writePolyline(std::span<const VectorPoint> points, bool closed, Color color, int width) override;
    void writeOutline(std::span<const VectorEdge> edges, bool closed, Color edge, Color fill) override;
    void writeBox(const VectorBox& box, const CornerRadii& radii, Color edge, Color fill) override;
    void writeTextRun(const TextRun& run) override;
    std::unique_ptr<PaintSource> defineGradient(const VectorGradient& gradient) override;
    std::unique_ptr<PaintSource> definePattern(IntArray pixels, int width, int height, int x, int y) override;
    std::unique_ptr<PaintSource> defineImagePattern(const char* imageName, int x, int y) override;

    // The page and the canvas (draw_pdf.cpp).
    PdfCanvas canvas() const { return {*document_, getWidth(), getHeight()}; }
    VectorBox canvasBox() const { return {0, 0, double(getWidth()), double(getHeight())}; }
    /// The end of the content, after the pending polyline.
    PdfBuffer& content();
    void closeClip();
    void clearContent();
    /// Registers the drawing so far as a form, and returns its index.
    int writeFormXObject();
    /// Replaces the drawing by its form under a map of PDF's space.
    void transformContent(const Affine& map);

    // Drawing (pdf_drawing.cpp).
    /// Empties `figure_` for the next path or text object.
    PdfBuffer& beginFigure();
    void paintFigure(PdfBuffer& out, Color edge, Color fill);
    /// The form of a child as it was at its first merge. Nothing for null and for a drawing without area.
    std::optional<int> formOf(VectorWriter* child);

    std::shared_ptr<PdfDocument> document_;
    bool preciseText_;
    /// What stands before `content_`, the last one first: backgrounds and the beginnings of rounded clips.
    std::vector<PdfBuffer> prefixes_;
    PdfBuffer content_;
    PdfBuffer figure_;
    bool clipOpen_ = false;
    /// By the serials of the children.
    std::unordered_map<int64_t, int> childForms_;
};

/// Draws the form or image of that index under a map of PDF's space.
void placeXObject(PdfBuffer& content, int index, const Affine& map);
/// The same for a map that stretches and then moves the XObject's origin to `origin` of the drawing: the two steps
/// are two operators.
void placeStretched(PdfBuffer& content, int index, VectorPoint origin, double scaleX, double scaleY);

}  // namespace qlx
