#pragma once

#include <memory>
#include <span>

#include "engine/base/arrays.h"
#include "engine/base/color.h"
#include "engine/base/draw_types.h"

namespace qlx {

class GlyphContainer;
class RenderOwner;
class ostream;

/// The bitmap renderer: a buffer of colour words, and everything that draws into it, transforms it and encodes it.
///
/// A pixel's centre has whole coordinates. Colours are plain or dynamic; any other word draws nothing. Any number may
/// be passed: work is bounded by the bitmap, not by the coordinates. Nothing is reported, except that a bitmap too
/// large to hold throws `std::bad_alloc`. Arrays are not kept beyond the call. One thread at a time.
class DrawBMP {
public:
    /// An outline that is built edge by edge and filled by the even-odd rule.
    class BMPShape {
    public:
        virtual ~BMPShape() = default;

        virtual void clear() = 0;
        /// Unless `exact`, coordinates within 0.001 of a whole number are filled as that number.
        virtual void addLine(double x1, double y1, double x2, double y2, Color outlineColor, bool exact) = 0;
        /// The clockwise arc from (xa, ya) at `startAngle` to (xb, yb) at `endAngle`, both 0 to 360 degrees from the
        /// top. `reverse` turns the direction in which the outline is traced, which shows in dashes.
        virtual void addArc(double cx, double cy, double rx, double ry, double startAngle, double endAngle, double xa,
                            double ya, double xb, double yb, Color outlineColor, bool reverse) = 0;
        /// A piece of an ellipse that does not pass its top or bottom point.
        virtual void addEllipseEdge(double cx, double cy, double rx, double ry, double xa, double ya, double xb,
                                    double yb, Color outlineColor) = 0;
        /// Fills the shape, half a pixel inside its edges when `interiorOnly`, then draws the outlines. The edges stay.
        virtual void fill(Color color, bool interiorOnly, bool skipOutlines) = 0;
    };

    virtual ~DrawBMP() = default;

    // Relations.

    /// From now on a dynamic colour that has no brush here is looked up in the parent.
    virtual void enableSubDraw() = 0;
    /// Replaces the parent, as is needed after the parent surface has made its renderer anew. May be null.
    virtual void setParent(DrawBMP* parent) = 0;
    /// Receives the replay's complaints, and drops them.
    virtual void logMessage(const char* text) = 0;

    // Settings.

    /// The width of the sides of a rectangle with square corners.
    virtual void setLineWidth(int width) = 0;
    virtual void setAntiAlias(bool shapes, int textMode) = 0;
    virtual void setInterlace(bool interlace) = 0;
    virtual void setTransparentColor(Color color) = 0;
    virtual void setPaletteMode(int mode) = 0;
    virtual void setDitherMethod(int method) = 0;

    // The bitmap. It starts as one transparent pixel. Whatever changes its size resets the clip.

    /// Keeps the content at the top left and paints what is new in `bgColor`; a 1 x 1 bitmap counts as empty.
    virtual void setSize(int width, int height, Color bgColor) = 0;
    /// Resamples the content.
    virtual void resize(int width, int height) = 0;
    virtual int getWidth() const = 0;
    virtual int getHeight() const = 0;
    /// The words row by row, valid until the bitmap next changes. Super-pixels not yet committed read as transparent.
    virtual IntArray getPixels() const = 0;
    /// The stored word, or 0xFFFFFFFF outside the bitmap.
    virtual Color getPixel(int x, int y) const = 0;
    /// The edges are included, and cut to the bitmap.
    virtual void setClipRect(int left, int top, int right, int bottom) = 0;
    /// Replaces the pixels inside the clip.
    virtual void setBgColor(Color color) = 0;
    /// Paints what lies outside the rounded corners of the bitmap.
    virtual void roundCorners(int topLeft, int topRight, int bottomRight, int bottomLeft, Color color) = 0;
    /// Grows the bitmap and lays a blurred shadow of the content, and then `backColor`, under it.
    virtual void applyDropShadow(Color shadowColor, int dx, int dy, int radius, Color backColor) = 0;
    /// Replaces the bitmap by a PNG, GIF, JPEG or BMP image, if that decodes, and resamples it to the given size.
    virtual void loadImage(MemBlock bytes, int format, int width, int height) = 0;
    /// Copies the pixels aside, and from now on keeps each brush that a colour defined anew replaces.
    virtual void saveSnapshot() = 0;
    /// Takes the snapshot back, once, with the clip and the brushes that it had. False when there is none.
    virtual bool restoreSnapshot() = 0;

    // Drawing.

    virtual void blendPixel(int x, int y, Color color) = 0;
    virtual void line(double x1, double y1, double x2, double y2, Color color, int width) = 0;
    /// A line that is joined to the last segment when it starts where that ended.
    virtual void lineSegment(double x1, double y1, double x2, double y2, Color color, int width) = 0;
    virtual void setLastSegment(double x1, double y1, double x2, double y2, int width) = 0;
    virtual void clearLastSegment() = 0;
    virtual void polygon(DoubleArray xs, DoubleArray ys, Color edgeColor, Color fillColor) = 0;
    virtual void rect(double x1, double y1, double x2, double y2, const CornerRadii& radii,
                      const EdgeColors& edgeColors, Color fillColor) = 0;
    /// A rectangle with square corners and four sides of one colour.
    struct SquareRect {
        double x1, y1, x2, y2;
        Color edgeColor;
        Color fillColor;
    };
    /// Draws the rectangles as `rect` would, one after the other.
    virtual void squareRects(std::span<const SquareRect> rects) = 0;
    /// The renderer's own shape.
    virtual BMPShape& shape() = 0;
    /// Replaces the region that has the colour of the pixel at (x, y).
    virtual void floodFill(int x, int y, Color color) = 0;
    /// Paints the region around (x, y) up to pixels of `borderColor` or `color`.
    virtual void fillToBorder(int x, int y, Color color, Color borderColor) = 0;
    /// Draws the records `from` to `to - 1` with the pen starting at (x, y).
    virtual void drawGlyphs(const GlyphContainer& glyphs, int from, int to, int x, int y, Color color) = 0;

    // Seamless triangles. Partly covered pixels keep their 16 samples until they are committed.

    /// Each corner has a brightness factor, 1 leaving the colour as it is.
    virtual void gouraudTriangle(double x0, double y0, double b0, double x1, double y1, double b1, double x2, double y2,
                                 double b2, Color color) = 0;
    /// A convex polygon, as a fan of triangles.
    virtual void exactPolygon(DoubleArray xs, DoubleArray ys, Color color) = 0;
    virtual void commitSuperPixels() = 0;

    // Other pixels. A null source draws nothing.

    virtual void drawBitmap(IntArray pixels, int width, int x, int y) = 0;
    /// Draws `source` at the given size (negative: its own) with an added transparency from 0 to 255.
    virtual void merge(const DrawBMP* source, int x, int y, int width, int height, int transparency) = 0;
    /// Draws `source` turned counter-clockwise about its top-left corner, which lands at (x, y).
    virtual void mergeWithRotation(const DrawBMP* source, double x, double y, double angle) = 0;

    // Brushes. Each operation defines the dynamic colour `id`, replacing an earlier definition, and returns `id`.
    // Stops are pairs of a position and a colour or, for lighting, a brightness in 1/1024.

    /// The plain colour that `color` has at a pixel.
    virtual Color getColorAt(Color color, int x, int y) = 0;
    virtual Color brightnessColor(Color id, Color base, double brightness) = 0;
    virtual Color dashLineColor(Color id, Color color, int patternCode) = 0;
    /// `base` as it is at (a x + b y + c, d x + e y + f), all six in units of 1/4096.
    virtual Color transformedColor(Color id, Color base, double a, double b, double c, double d, double e,
                                   double f) = 0;
    /// The same, but `base` is sampled between its pixels.
    virtual Color preciseTransformColor(Color id, Color base, double a, double b, double c, double d, double e,
                                        double f) = 0;
    virtual Color patternColor(Color id, const char* imageName, int originX, int originY) = 0;
    virtual Color patternColor(Color id, IntArray pixels, int width, int height, int originX, int originY) = 0;
    virtual Color metalTextureColor(Color id, Color base, int strength) = 0;
    /// `above` where y (when `vertical`) or x exceeds the threshold.
    virtual Color zoneColor(Color id, bool vertical, int threshold, Color above, Color atOrBelow) = 0;
    virtual Color rectColor(Color id, double x1, double y1, double x2, double y2, Color color) = 0;
    /// The bottom layer comes first.
    virtual Color multiLayerColor(Color id, IntArray layers) = 0;
    virtual Color gradientColor(Color id, double x1, double y1, double x2, double y2, IntArray stops,
                                bool periodic) = 0;
    virtual Color radialGradientColor(Color id, int cx, int cy, int rx, int ry, IntArray stops, bool periodic) = 0;
    /// The radii, like the `periodic` flags of the lighting below, matter only to the vector writers.
    virtual Color angleGradientColor(Color id, double cx, double cy, double startAngle, double endAngle, double r1,
                                     double r2, IntArray stops) = 0;
    virtual Color lightingColor(Color id, IntArray stops, Color base, double angle, double scale, double x0, double y0,
                                bool periodic) = 0;
    virtual Color linearLightingColor(Color id, IntArray stops, Color base, double x1, double y1, double x2, double y2,
                                      bool periodic) = 0;
    virtual Color radialLightingColor(Color id, IntArray stops, Color base, int cx, int cy, int rx, int ry) = 0;

    // Transforms of the picture. Pixels without a source get `backColor`; an unknown filter code is the default one.

    /// Moves (x, y) to (a x + b y + c, d x + e y + f). Shifts, flips and quarter turns lose nothing.
    virtual void affineTransform(double a, double b, double c, double d, double e, double f, Color backColor,
                                 int filter, double blur) = 0;
    /// Gives (x, y) the colour that was at (a x + b y + c, d x + e y + f).
    virtual void rAffineTransform(double a, double b, double c, double d, double e, double f, Color backColor,
                                  int filter, double blur) = 0;
    virtual void shearTransform(double xShear, double yShear, Color backColor, int filter, double blur) = 0;
    virtual void sphereTransform(int xDiameter, int yDiameter, Color backColor, int filter, double blur) = 0;
    virtual void hCylinderTransform(int yDiameter, Color backColor, int filter, double blur) = 0;
    virtual void vCylinderTransform(int xDiameter, Color backColor, int filter, double blur) = 0;
    /// An apex distance of -1 is the bitmap's own height or width.
    virtual void vTriangleTransform(int apexHeight, Color backColor, int filter, double blur) = 0;
    virtual void hTriangleTransform(int apexWidth, Color backColor, int filter, double blur) = 0;
    virtual void waveTransform(int period, double amplitude, double direction, double startAngle, bool longitudinal,
                               Color backColor, int filter, double blur) = 0;
    /// Repaints the bitmap, opaque, in at most `colorCount` (2 to 256) colours or greys. Returns how many it took.
    virtual int reduceColors(int colorCount, bool grey) = 0;

    // Output. False when the format cannot hold the picture or the stream has failed.

    virtual bool outGIF(ostream& out) = 0;
    virtual bool outPNG(ostream& out) = 0;
    /// A negative quality is the library's default.
    virtual bool outJPG(ostream& out, int quality) = 0;
    virtual bool outBMP(ostream& out) = 0;
    virtual bool outWMP(ostream& out) = 0;
    /// The quickest to write: BMP for an opaque picture, else uncompressed PNG.
    virtual bool outQTIMG(ostream& out) = 0;
};

/// `owner` answers for options and named images and must outlive the renderer. `parent` lends its brushes (see
/// `enableSubDraw`) and may die first. Either may be null.
std::unique_ptr<DrawBMP> createDrawBMP(RenderOwner* owner, DrawBMP* parent);

}  // namespace qlx
