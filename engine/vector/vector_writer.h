#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/base/arrays.h"
#include "engine/base/color.h"
#include "engine/base/draw_types.h"
#include "engine/vector/geometry.h"
#include "engine/vector/paint.h"
#include "engine/vector/vector_shape.h"

namespace qlx {

class FontFace;
class GlyphContainer;
class RenderOwner;
struct GlyphRecord;

/// Characters of one face, colour and baseline. At least one of them has a glyph.
struct TextRun {
    std::span<const GlyphRecord> records;
    const FontFace* face;
    /// Where the baseline starts.
    int x;
    int y;
    Color color;
};

/// The back end that a display list is replayed onto for SVG or PDF output.
///
/// The public operations take what the records hold: pixel numbers, inclusive rectangles, plain or dynamic colours. Any
/// number may be passed, and arrays are not kept beyond the call. What the formats have in common is done here, once:
/// joining segments, building outlines, cutting text into runs, and taking dynamic colours apart. A format supplies
/// the pure operations.
class VectorWriter {
public:
    virtual ~VectorWriter() = default;
    VectorWriter(const VectorWriter&) = delete;
    VectorWriter& operator=(const VectorWriter&) = delete;

    /// A writer of the same format for a drawing that will be merged into this one. It must not outlive this writer.
    virtual std::unique_ptr<VectorWriter> createChild(RenderOwner& options) = 0;
    /// From now on a dynamic colour that is not defined here is looked up in the parent.
    void setSubDrawMode();
    /// Receives the replay's complaints, and drops them.
    void reportError(const char* /*message*/) {}

    // The canvas, 1 x 1 at first. Each of these operations ends the clip rectangle.

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    /// The largest that the canvas has been. What has been drawn lies within it, also after the canvas shrank.
    int largestWidth() const { return largestWidth_; }
    int largestHeight() const { return largestHeight_; }
    /// The background goes under what has been drawn.
    virtual void setSize(int width, int height, Color background) = 0;
    /// Scales what has been drawn.
    virtual void resize(int width, int height) = 0;
    /// Moves what has been drawn from pixel (x, y) to (a x + b y + c, d x + e y + f). Vectors need no filter.
    virtual void affineTransform(double a, double b, double c, double d, double e, double f, Color background,
                                 int filter, double blur) = 0;
    /// Clips what is drawn from now on.
    virtual void setClipRect(int left, int top, int right, int bottom) = 0;
    /// Discards what has been drawn.
    virtual void setBgColor(Color color) = 0;
    /// Clips what has been drawn to the canvas with rounded corners. The exterior stays transparent.
    virtual void setBgRoundedClip(int topLeft, int topRight, int bottomRight, int bottomLeft, Color exterior) = 0;
    /// Grows the canvas by `shadowMargins` and puts a shadow, where the format has one, under what has been drawn.
    virtual void setBgDropShadow(Color shadow, int offsetX, int offsetY, int blurRadius, Color background) = 0;
    /// Replaces the drawing by an encoded image.
    virtual void loadStream(MemBlock image, int format, int width, int height) = 0;

    // Drawing.

    virtual void line(double x0, double y0, double x1, double y1, Color color, int width) = 0;
    /// Connected segments of one colour and width are written as one line.
    void polylineSegment(double x0, double y0, double x1, double y1, Color color, int width);
    /// The segment before a polyline only shapes a join, which the viewer makes for itself.
    void setPolylineLeadIn(double /*x0*/, double /*y0*/, double /*x1*/, double /*y1*/, int /*width*/) {}
    void clearPolylineLeadIn() {}
    void polygon(DoubleArray xs, DoubleArray ys, Color edge, Color fill);
    void roundedRect(double x0, double y0, double x1, double y1, const CornerRadii& radii, const EdgeColors& edges,
                     Color fill);
    /// Each corner has a brightness factor, 1 leaving the colour as it is.
    void gouraudShadedTriangle(double x0, double y0, double b0, double x1, double y1, double b1, double x2, double y2,
                               double b2, Color color);
    /// The outline that `drawShape` draws. `polygon`, `roundedRect` and the triangles use it too.
    VectorShape& shape() { return shape_; }
    /// Fills the shape and, unless `fillOnly`, strokes its edges.
    void drawShape(Color fill, bool skipEdgeOfFillColor, bool fillOnly);
    /// Draws the glyph records `first` to `end - 1`, which exist, with the pen starting at (x, y).
    void text(const GlyphContainer& glyphs, int first, int end, int x, int y, Color color);
    /// Draws rows of `width` pixels.
    virtual void mergeBitMap(IntArray pixels, int width, int x, int y) = 0;
    /// `child` is null or was made by this writer's `createChild`. What is needed of it is taken during the call.
    virtual void mergeWithRotation(VectorWriter* child, double x, double y, double angle) = 0;
    virtual void mergeWithScaling(VectorWriter* child, int x, int y, int width, int height, int transparency) = 0;

    // Paints. Each operation defines the dynamic colour `id`, replacing an earlier definition, and returns `id`.

    Color adjustBrightness(Color id, Color base, double factor);
    Color dashLineColor(Color id, Color color, int dashCode);
    /// Vector output shows the base colour without its texture.
    Color brushedTextureColor(Color id, Color base, int texture);
    /// `inner` as it is at (a x + b y + c, d x + e y + f), all six in units of 1/4096.
    Color transformedColor(Color id, Color inner, double a, double b, double c, double d, double e, double f);
    Color zoneColor(Color id, bool alongY, int threshold, Color atOrPast, Color before);
    Color linearGradientColor(Color id, double x0, double y0, double x1, double y1, IntArray stops, bool periodic);
    Color radialGradientColor(Color id, int cx, int cy, int rx, int ry, IntArray stops, bool periodic);
    /// Neither format has such a gradient: it becomes the pattern of a rendered ring.
    Color angleGradientColor(Color id, double cx, double cy, double a1, double a2, double r1, double r2,
                             IntArray stops);
    Color linearLightingColor(Color id, IntArray stops, Color base, double x0, double y0, double x1, double y1,
                              bool periodic);
    Color lightingColor(Color id, IntArray stops, Color base, double angle, double length, double x, double y,
                        bool periodic);
    Color radialLightingColor(Color id, IntArray stops, Color base, int cx, int cy, int rx, int ry);
    Color patternColor(Color id, IntArray pixels, int width, int height, int x, int y);
    Color patternColor2(Color id, const char* imageName, int x, int y);

protected:
    /// Both may be null; neither is owned.
    VectorWriter(RenderOwner* options, VectorWriter* parent);

    // What a format supplies. Coordinates are continuous (geometry.h); colours are painted through `paints`.

    /// Strokes the line through at least two points. A `closed` one returns to its first point, which is not repeated.
    virtual void writePolyline(std::span<const VectorPoint> points, bool closed, Color color, int width) = 0;
    /// Paints at least one edge as a single path, with butt caps and a stroke one pixel wide.
    virtual void writeOutline(std::span<const VectorEdge> edges, bool closed, Color edge, Color fill) = 0;
    /// Fills the closed outline that was written last, which `edges` repeats, once more.
    virtual void refillOutline(std::span<const VectorEdge> edges, Color fill);
    /// Paints a rectangle whose outline runs exactly along `box`.
    virtual void writeBox(const VectorBox& box, const CornerRadii& radii, Color edge, Color fill) = 0;
    virtual void writeTextRun(const TextRun& run) = 0;

    /// A source that comes back null paints nothing.
    virtual std::unique_ptr<PaintSource> defineGradient(const VectorGradient& gradient) = 0;
    /// A tile of exactly `width` x `height` pixels, at least one, repeated from (x, y).
    virtual std::unique_ptr<PaintSource> definePattern(IntArray pixels, int width, int height, int x, int y) = 0;
    /// The same for the image that `options` finds under a name.
    virtual std::unique_ptr<PaintSource> defineImagePattern(const char* imageName, int x, int y) = 0;
    /// Announces a boundary before any coat is clipped to it.
    virtual void defineZone(const ZoneBoundary& /*boundary*/) {}

    // What a format can use.

    RenderOwner* options() const { return options_; }
    /// Unique in the process.
    int64_t serial() const { return serial_; }
    const PaintTable& paints() const { return paints_; }
    void setCanvasSize(int width, int height);
    /// True for a clip rectangle that cuts nothing off.
    bool coversCanvas(int left, int top, int right, int bottom) const;
    /// Hands the pending segments to `writePolyline`. To be called before anything else is added to the drawing, and
    /// before it is read; `writePolyline` may call it too, and then nothing is pending.
    void flushPolyline();
    /// To be called when the drawing is discarded.
    void discardPolyline() { polyline_.points.clear(); }

    struct Margins {
        int left;
        int top;
        int right;
        int bottom;
    };
    /// The room that a drop shadow needs around the canvas.
    static Margins shadowMargins(int offsetX, int offsetY, int blurRadius);
    void growCanvas(const Margins& margins);

private:
    struct Polyline {
        std::vector<VectorPoint> points;
        Color color = kTransparent;
        int width = 0;
    };

    void setPolygon(DoubleArray xs, DoubleArray ys, Color edge);
    void drawOneColorRect(const VectorBox& pixels, const CornerRadii& radii, Color edge, Color fill);
    VectorShape::CornerColors defineCornerColors(const VectorBox& pixels, const CornerRadii& radii,
                                                 const EdgeColors& edges);
    Color definePaint(Color id, PaintTable::Paint paint);
    Color defineGradientOver(Color id, Color base, VectorGradient gradient);
    Color brightnessMap();

    RenderOwner* options_;
    VectorWriter* parent_;
    int64_t serial_;
    int width_ = 1;
    int height_ = 1;
    int largestWidth_ = 1;
    int largestHeight_ = 1;
    PaintTable paints_;
    VectorShape shape_;
    Polyline polyline_;
};

}  // namespace qlx
