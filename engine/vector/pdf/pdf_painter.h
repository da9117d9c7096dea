#pragma once

#include <string_view>
#include <vector>

#include "engine/vector/paint.h"
#include "engine/vector/pdf/pdf_buffer.h"

namespace qlx {

class PdfDocument;

/// The drawing that content is written for.
struct PdfCanvas {
    PdfDocument& document;
    int width;
    int height;

    /// The entry /BBox of a form that holds the whole drawing.
    void writeBoundingBox(PdfBuffer& dictionary) const;
};

/// Writes a path or a text object once for each coat. Each coat stands between "q" and "Q", so nothing that it sets
/// outlasts it.
class PdfPainter final : public PaintSink {
public:
    /// `figure` must outlive the painter.
    PdfPainter(const PdfCanvas& canvas, PdfBuffer& content, std::string_view figure)
        : canvas_(canvas), content_(content), figure_(figure) {}

    void paintSolid(Color fill, Color stroke, int dashCode) override;
    void paintSource(PaintSource& source, const PaintPass& pass, std::span<const Affine> transforms) override;
    void beginZone(const ZoneBoundary& boundary, bool past) override;
    void endZone() override { zones_.pop_back(); }

private:
    void writeColor(Color color, const PaintPass& role);
    void writeDash(int dashCode);
    void writeState(int index);
    /// The zones' clips, the figure, `gap` and the operator that paints the figure.
    void writeFigure(PdfBuffer& out, const PaintPass& pass, std::string_view gap = "") const;
    int softMaskGState(int opacityPattern) const;

    PdfCanvas canvas_;
    PdfBuffer& content_;
    std::string_view figure_;
    std::vector<VectorBox> zones_;
};

}  // namespace qlx
