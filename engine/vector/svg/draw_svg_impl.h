#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "engine/vector/svg/draw_svg.h"
#include "engine/vector/svg/svg_element_writer.h"

namespace qlx {

/// The SVG writer. Every primitive is written at once as an element without paint, followed by the `use` elements that
/// paint it, one for each coat. The document is put together from the body and the definitions at the end.
class DrawSVGImpl final : public DrawSVG {
public:
    DrawSVGImpl(RenderOwner* options, DrawSVGImpl* parent);

    bool writeDocument(ostream& out) override;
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
    void refillOutline(std::span<const VectorEdge> edges, Color fill) override;
    void writeBox(const VectorBox& box, const CornerRadii& radii, Color edge, Color fill) override;
    void writeTextRun(const TextRun& run) override;
    std::unique_ptr<PaintSource> defineGradient(const VectorGradient& gradient) override;
    std::unique_ptr<PaintSource> definePattern(IntArray pixels, int width, int height, int x, int y) override;
    std::unique_ptr<PaintSource> defineImagePattern(const char* imageName, int x, int y) override;
    void defineZone(const ZoneBoundary& boundary) override { zones_.push_back({boundary}); }

    // The document (draw_svg.cpp).
    const char* option(std::string_view name) const;
    void writeSizeAttribute(SvgElementWriter& svg, std::string_view name, int pixels) const;
    void writeDefinitions(ostream& out) const;
    /// Hands the root group, in pieces, to `append`.
    template <class Append>
    void emitBody(Append append);
    /// The end of the body, after the pending polyline.
    SvgElementWriter& body();
    void closeClipGroup();
    void clearBody();
    /// Puts everything drawn so far into the `g` that `group` has opened.
    void wrapBody(SvgElementWriter& group);

    // Paint (svg_paints.cpp).
    /// Writes the uses that paint the element `id`.
    void paintShape(SvgElementWriter& svg, SvgId id, Color edge, Color fill);
    void writeZoneClips(SvgElementWriter& svg) const;

    // Symbols (svg_images.cpp).
    /// Opens a `use` of the child's symbol, which is defined first if need be.
    SvgElementWriter& useSymbol(DrawSVGImpl& child, double x, double y, int width, int height);
    void defineSymbol(DrawSVGImpl& child, SvgId id);

    // Text (svg_text.cpp).
    /// The style attribute of a text run in `face`. The last one is kept, for the runs that follow in the same style.
    const std::string& fontStyleOf(const FontFace& face);

    int preciseText_;
    /// What stands before `body_`, the last one first: backgrounds and the start tags of enclosing groups.
    std::vector<std::string> prefixes_;
    SvgElementWriter body_;
    SvgElementWriter definitions_;
    /// A zone with the least canvas that its clip paths must cover: that of the child that drew with it.
    struct Zone {
        ZoneBoundary boundary;
        int width = 0;
        int height = 0;
    };
    /// Their clip paths are written last, when the size of the document is known. They cover the largest canvas, so
    /// that what was drawn before the canvas shrank keeps its zones.
    std::vector<Zone> zones_;
    /// The serials of the children whose symbols stand in the body.
    std::unordered_set<int64_t> mergedSymbols_;
    bool clipGroupOpen_ = false;
    SvgId lastOutline_{};
    /// What the style attribute of the last text run says.
    struct FontStyle {
        std::string family;
        int pixelSize = 0;
        bool isItalic = false;
        bool isBold = false;

        bool describes(const FontFace& face) const;
    };
    FontStyle styled_;
    std::string fontStyle_;
};

template <class Append>
void DrawSVGImpl::emitBody(Append append) {
    flushPolyline();
    // Elements inherit no paint, so geometry is invisible until a use paints it.
    append(
        "<g font-family='Arial' font-size='11px' fill='none' fill-rule='evenodd' stroke-linecap='square'"
        " stroke-miterlimit='1.42'>");
    for (auto prefix = prefixes_.rbegin(); prefix != prefixes_.rend(); ++prefix) append(*prefix);
    append(body_.text());
    append(clipGroupOpen_ ? "</g></g>" : "</g>");
}

}  // namespace qlx
