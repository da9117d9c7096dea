#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/alignment.h"
#include "engine/base/arrays.h"
#include "engine/base/chain_node.h"
#include "engine/base/color.h"
#include "engine/base/draw_types.h"
#include "engine/base/image_format.h"
#include "engine/base/reentrant_lock.h"
#include "engine/base/ref.h"
#include "engine/base/ttf_text.h"
#include "engine/base/watch.h"

namespace qlx {

class AbstractAxis;
class DrawBMP;
class GlyphContainer;
class LineObj;
class Shape;
class ShadedMesh;
class TransformableGradient;

/// The drawing surface: every chart paints into one, and programs make free ones to draw on.
///
/// A surface records what it is told and rasterises only when pixels or an output are wanted, and then only what was
/// added since the last time. Coordinates are pixels, x to the right and y downward; rectangles include both corners;
/// angles of curved shapes are degrees clockwise from 12 o'clock. A colour may be any colour word.
///
/// Nothing here reports an error except by its result: invisible, empty or invalid input draws nothing. The
/// exceptions are a surface shown through too long a chain of others (`linkShown`), and a drawing of surfaces that
/// show each other which another thread entered at another place, so that the two would wait for each other
/// (`SurfaceLock`). A surface and its sub-areas are drawn into by one thread at a time, and by none while charts on
/// other threads show it: what is drawn into it is recorded unlocked. Once it is drawn, charts on any number of
/// threads may show it, write it out and read its pixels, and so may its own thread: each of its own replays, outputs
/// and pixel reads, and each use of it by a replay that shows it, holds its lock (`SurfaceLock`), whatever any table
/// says of it.
class DrawArea : public RefCounted, public Watchable {
public:
    /// A transparent surface of 1 x 1 pixels.
    static Ref<DrawArea> create();

    /// Gives one reference back, for holders that keep a raw pointer.
    void destroy() { release(); }
    int reserved4() const { return 0; }

    // ---- Size, clip and background

    /// Sides below 1 become 1. The clip becomes the whole surface.
    virtual void setSize(int width, int height, Color bgColor = 0xFFFFFF) = 0;
    /// Forgets everything drawn and the dynamic layer, as if the surface were new, but keeps its colours, brushes,
    /// fonts, resources and settings; a `setSize` follows. The replays that come later pay for what is drawn after.
    virtual void discardDrawing() = 0;
    /// Scales the picture to a new size.
    virtual void resize(int width, int height, int filter = kDefaultFilter, double blur = 1) = 0;
    virtual int getWidth() const = 0;
    virtual int getHeight() const = 0;
    /// The rectangle is limited to the surface; left > right makes an empty clip.
    virtual void setClipRect(int left, int top, int right, int bottom) = 0;
    void setClipRect(const ClipRect& clip) { setClipRect(clip.left, clip.top, clip.right, clip.bottom); }
    virtual ClipRect getClipRect() const = 0;
    /// Fills the clip rectangle.
    virtual void setBgColor(Color color) = 0;
    /// Puts a shadow under the picture; the surface grows so that it fits.
    virtual void setBgDropShadow(Color shadowColor, int offsetX, int offsetY, int blurRadius, Color bgColor) = 0;
    /// Paints everything outside the rounded corners of the picture.
    virtual void setBgRoundedClip(const CornerRadii& radii, Color exteriorColor) = 0;

    /// Starts a layer that can be taken away again cheaply, after removing an earlier one.
    virtual void initDynamicLayer() = 0;
    /// Restores the drawing as it was at `initDynamicLayer`. The flag has no effect.
    virtual void removeDynamicLayer(bool keepOriginal = false) = 0;

    // ---- Pixels. These work on the rendered bitmap and are not recorded: vector output does not show them.

    /// The bitmap renderer, brought up to date. It is replaced when the output options ask for another scale.
    virtual DrawBMP& getRenderer() = 0;
    /// The rendered bitmap, top row first; valid until the next drawing or output call, and for a surface that
    /// other threads show only until a chart shows it at another scale.
    virtual IntArray getPixels() = 0;
    /// 0xFFFFFFFF outside the bitmap.
    virtual Color getPixel(int x, int y) = 0;
    virtual void pixel(int x, int y, Color color) = 0;
    /// Flood fill of the region that has the colour of (x, y).
    virtual void fill(int x, int y, Color color) = 0;
    /// Flood fill up to a border colour.
    virtual void fill(int x, int y, Color color, Color borderColor) = 0;
    /// Returns the number of colours that remain.
    virtual int reduceColors(int colorCount, bool blackAndWhite = false) = 0;

    // ---- Straight-edged shapes

    virtual void hline(int x1, int x2, int y, Color color) = 0;
    virtual void vline(int y1, int y2, int x, Color color) = 0;
    virtual void line(double x1, double y1, double x2, double y2, Color color, int lineWidth = 1) = 0;
    /// Adds a segment to the pending path: segments that continue each other are drawn with proper joins.
    virtual void lineTo(double x1, double y1, double x2, double y2, Color color, int lineWidth) = 0;
    /// Starts a path at (x2, y2) that is joined there to the given segment, so that a ring closes neatly.
    virtual void moveTo(double x1, double y1, double x2, double y2, int lineWidth) = 0;
    /// Ends the pending path.
    virtual void flushPath() = 0;

    /// The corners may come in any order; `raisedEffect` is an effect code (effects.h).
    virtual void rect(int x1, int y1, int x2, int y2, Color edgeColor, Color fillColor, int raisedEffect = 0) = 0;
    /// `rect` with rounded corners, whose radii are limited to what the sides allow.
    virtual void rectWithEffect(int x1, int y1, int x2, int y2, const CornerRadii& radii, Color edgeColor,
                                Color fillColor, int raisedEffect) = 0;
    /// A rounded rectangle with a colour for each side.
    virtual void roundedRect(int x1, int y1, int x2, int y2, const CornerRadii& radii, const EdgeColors& edges,
                             Color fillColor) = 0;
    /// A frame `width` pixels thick inside the rectangle, with a rounded border and an inner line.
    virtual void frameRect(int x1, int y1, int x2, int y2, const CornerRadii& radii, int width, Color frameColor,
                           Color borderColor, Color innerColor) = 0;

    /// Needs three points; the shorter array counts.
    virtual void polygon(DoubleArray x, DoubleArray y, Color edgeColor, Color fillColor) = 0;
    virtual void polygon(IntArray x, IntArray y, Color edgeColor, Color fillColor) = 0;
    virtual void polygon(const int* x, const int* y, int count, Color edgeColor, Color fillColor) = 0;
    /// The points as x, y, x, y, ...
    virtual void polygon(DoubleArray xy, Color edgeColor, Color fillColor) = 0;
    /// A convex polygon without edge, filled so that neighbours that share an edge leave no seam.
    virtual void exactPolygon(DoubleArray x, DoubleArray y, Color color) = 0;
    /// A triangle whose brightness (1 = the colour itself) is interpolated between its corners.
    virtual void gouraudTriangle(double x1, double y1, double b1, double x2, double y2, double b2, double x3, double y3,
                                 double b3, Color color) = 0;
    /// Draws the triangles of a mesh in their order, each as `gouraudTriangle` would, those coloured by plane in
    /// `planeColor` (made by `transformableZColor`) aimed at the plane of their corners' values.
    virtual void shadedMesh(const Ref<const ShadedMesh>& mesh, Color planeColor) = 0;
    /// Between these two calls partly covered pixels keep their coverage, so that adjacent faces show no seams.
    virtual void beginSuperPixelMode() = 0;
    virtual void commitSuperPixels() = 0;

    /// The face swept by a segment that moves by (depthX, -depthY).
    virtual void surface(double x1, double y1, double x2, double y2, int depthX, int depthY, Color edgeColor,
                         Color fillColor) = 0;
    /// With `followSlope` dynamic colours are sheared by the slope of the depth instead of by 45 degrees.
    virtual void surfaceBody(double x1, double y1, double x2, double y2, int depthX, int depthY, Color edgeColor,
                             Color fillColor, bool followSlope) = 0;

    /// Fills the band between two lines, sampled at the columns 0 to width - 1 of the box at (left, top): in `color21`
    /// where line 2 has the smaller y, else in `color12`, and in the gap colours where either line bridges a gap.
    /// `swapXY` exchanges x and y of the finished outline.
    virtual void polyline(bool swapXY, LineObj* line1, LineObj* line2, Color color12, Color color21, Color gapColor12,
                          Color gapColor21, int left, int top, int width, int height) = 0;

    // ---- Curved shapes

    virtual void arc(int cx, int cy, int rx, int ry, double a1, double a2, Color color) = 0;
    virtual void circle(int cx, int cy, int rx, int ry, Color edgeColor, Color fillColor) = 0;
    virtual void sector(int cx, int cy, int rx, int ry, double a1, double a2, Color edgeColor, Color fillColor) = 0;
    /// The side of a cylinder between two angles; here a positive `depthY` goes down.
    virtual void cylinder(int cx, int cy, int rx, int ry, double a1, double a2, int depthX, int depthY, Color edgeColor,
                          Color fillColor) = 0;
    /// In all ring operations the larger radius of each axis is the outer one.
    virtual void ring(int cx, int cy, int rx, int ry, int rx2, int ry2, Color edgeColor, Color fillColor) = 0;
    /// A border wider than 1 has the outer edge's colour throughout; `inset` makes it one pixel thinner.
    /// With `interiorOnly` the fill of a thin ring stays half a pixel inside its edges.
    virtual void ringBody(int cx, int cy, int rx, int ry, int rx2, int ry2, Color outerEdge, Color innerEdge, int width,
                          Color fillColor, bool interiorOnly = false, bool inset = false) = 0;
    virtual void ringSector(int cx, int cy, int rx, int ry, int rx2, int ry2, double a1, double a2, Color edgeColor,
                            Color fillColor) = 0;
    /// `startEdge` runs along a1 and `endEdge` along a2. A border wider than 1 has the outer edge's colour throughout.
    virtual void ringSectorBody(int cx, int cy, int rx, int ry, int rx2, int ry2, double a1, double a2, Color startEdge,
                                Color endEdge, Color outerEdge, Color innerEdge, int width, Color fillColor) = 0;
    /// A circular segment (arc and chord) or a disc. The border lies inside for a positive width, else outside.
    virtual void thickSector(int cx, int cy, int radius, double a1, double a2, Color fillColor, Color edgeColor,
                             int width) = 0;

    /// Runs of integers, separated by values up to `kNewShape`, filled together by the even-odd rule: six or more
    /// values are a polygon, three to five an ellipse (centre and radii).
    virtual void polyShape(IntArray xy, Color edgeColor, Color fillColor) = 0;
    /// `polyShape` in a frame with its origin at (x, y) and its y axis up, scaled, then turned clockwise.
    virtual void polyShapeBody(IntArray xy, double x, double y, double angle, double scaleX, double scaleY,
                               Color edgeColor, Color fillColor) = 0;
    /// The points (x, y, x, y, ...) of a smooth curve; the first and the last input point only steer it. Without
    /// `reset` they are appended to the last result. Valid until the next call.
    virtual DoubleArray splinePoints(DoubleArray xy, bool reset) = 0;

    // ---- Text. A text object belongs to the caller and may outlive the surface.

    /// Lays mark-up out. A `maxWidth` below 1 means no limit.
    virtual std::unique_ptr<TTFText> createText(const char* str, const char* font, int fontIndex, double fontHeight,
                                                double fontWidth, double angle, bool vertical, int maxWidth,
                                                int maxLines, int layoutMode) = 0;
    virtual std::unique_ptr<TTFText> createTextW(const char16_t* str, const char* font, int fontIndex,
                                                 double fontHeight, double fontWidth, double angle, bool vertical,
                                                 int maxWidth, int maxLines, int layoutMode) = 0;
    virtual std::unique_ptr<TTFText> text(const char* str, const char* font, double fontSize) = 0;
    virtual std::unique_ptr<TTFText> text(const char* str, const char* font, int fontIndex, double fontHeight,
                                          double fontWidth, double angle, bool vertical) = 0;
    virtual std::unique_ptr<TTFText> textW(const char16_t* str, const char* font, double fontSize) = 0;
    virtual std::unique_ptr<TTFText> textW(const char16_t* str, const char* font, int fontIndex, double fontHeight,
                                           double fontWidth, double angle, bool vertical) = 0;
    /// Draws a text at once; the short forms put its top-left corner at (x, y).
    virtual void text(const char* str, const char* font, double fontSize, int x, int y, Color color) = 0;
    virtual void text(const char* str, const char* font, int fontIndex, double fontHeight, double fontWidth,
                      double angle, bool vertical, int x, int y, Color color, int alignment = kTopLeft) = 0;
    virtual void drawTextW(const char16_t* str, const char* font, double fontSize, int x, int y, Color color) = 0;
    virtual void drawTextW(const char16_t* str, const char* font, int fontIndex, double fontHeight, double fontWidth,
                           double angle, bool vertical, int x, int y, Color color, int alignment = kTopLeft) = 0;
    /// Deletes a text that was released from its `unique_ptr`; null is ignored.
    void destroyText(TTFText* text) { std::unique_ptr<TTFText>{text}.reset(); }
    /// Records the glyphs [first, end); the surface keeps a reference to the container.
    virtual void drawTextRecord(GlyphContainer* glyphs, int first, int end, int x, int y, Color color) = 0;

    // ---- Placing pictures. The surface keeps a reference to a source and shows it as it is at output time.

    /// `transparency` runs from 0 (opaque) to 255 (nothing is drawn).
    virtual void merge(DrawArea* source, int x, int y, int align, int transparency) = 0;
    /// Puts the source's top-left corner at (x, y) and turns it counter-clockwise about that corner.
    virtual void mergeWithRotation(DrawArea* source, double x, double y, double angle) = 0;
    /// Fills the whole surface with copies of the source, as `tileOver` does from (0, 0).
    virtual void tile(DrawArea* source, int transparency) = 0;
    /// Merges copies of `image` side by side from (left, top) on, each with its top-left corner in the `width` by
    /// `height` pixels from there, as far as the clip lets them show. An image of 1 by 1 pixels fills the pixels with
    /// its colour instead. More copies than `kMaxTiles` are refused with `RefusedAllocation`, before any is placed.
    void tileOver(DrawArea& image, int left, int top, int width, int height, int transparency);
    /// How many copies of `image` `tileOver` places over `width` by `height` pixels (both at least 1).
    static std::int64_t tilesOver(const DrawArea& image, int width, int height);
    /// Draws this surface into `target`, scaled; -1 keeps a side.
    virtual void clone(DrawArea* target, int x, int y, int align, int newWidth = -1, int newHeight = -1,
                       int filter = kDefaultFilter, double blur = 1) = 0;
    /// Draws rows of `width` plain colours. The pixels are copied.
    virtual void drawBitmap(IntArray pixels, int width, int x, int y) = 0;

    // ---- Transforms of the whole picture. `bgColor` fills what they uncover.

    /// Shifts left for a positive `xOffset` and down for a positive `yOffset`.
    virtual void move(double xOffset, double yOffset, Color bgColor = 0xFFFFFF, int filter = kDefaultFilter,
                      double blur = 1) = 0;
    /// A centre coordinate of -1 means the middle of the surface.
    virtual void rotate(double angle, Color bgColor = 0xFFFFFF, double cx = -1, double cy = -1,
                        int filter = kDefaultFilter, double blur = 1) = 0;
    virtual void hFlip() = 0;
    virtual void vFlip() = 0;
    /// Moves the point (x, y) to (a x + b y + c, d x + e y + f). A singular matrix does nothing.
    virtual void affineTransform(double a, double b, double c, double d, double e, double f, Color bgColor = 0xFFFFFF,
                                 int filter = kDefaultFilter, double blur = 1) = 0;
    /// The inverse of `affineTransform`.
    virtual void rAffineTransform(double a, double b, double c, double d, double e, double f, Color bgColor = 0xFFFFFF,
                                  int filter = kDefaultFilter, double blur = 1) = 0;
    virtual void shearTransform(double xShear, double yShear = 0, Color bgColor = 0xFFFFFF, int filter = kDefaultFilter,
                                double blur = 1) = 0;

    /// The remaining warps work on the rendered bitmap and are not recorded.
    virtual void sphereTransform(int xDiameter, int yDiameter, Color bgColor = 0xFFFFFF, int filter = kDefaultFilter,
                                 double blur = 1) = 0;
    virtual void hCylinderTransform(int yDiameter, Color bgColor = 0xFFFFFF, int filter = kDefaultFilter,
                                    double blur = 1) = 0;
    virtual void vCylinderTransform(int xDiameter, Color bgColor = 0xFFFFFF, int filter = kDefaultFilter,
                                    double blur = 1) = 0;
    /// -1 means the surface's height.
    virtual void vTriangleTransform(int tHeight = -1, Color bgColor = 0xFFFFFF, int filter = kDefaultFilter,
                                    double blur = 1) = 0;
    /// -1 means the surface's width.
    virtual void hTriangleTransform(int tWidth = -1, Color bgColor = 0xFFFFFF, int filter = kDefaultFilter,
                                    double blur = 1) = 0;
    virtual void waveTransform(int period, double amplitude, double direction = 0, double startAngle = 0,
                               bool longitudinal = false, Color bgColor = 0xFFFFFF, int filter = kDefaultFilter,
                               double blur = 1) = 0;

    // ---- Loading. A name is a file (found through the search path) or "@/" and a resource id. The surface takes the
    // image's size; a failed load leaves it unchanged.

    virtual bool load(const char* name) = 0;
    virtual bool loadGIF(const char* name) = 0;
    virtual bool loadPNG(const char* name) = 0;
    virtual bool loadJPG(const char* name) = 0;
    virtual bool loadBMP(const char* name) = 0;
    /// WBMP images cannot be loaded.
    bool loadWMP(const char* /*name*/) { return false; }
    /// Loads a copy of the bytes. `format` is a format code, or -1 to detect it.
    virtual bool loadData(MemBlock data, int format = -1) = 0;
    /// The registered surface of that name, or a new sub-area with the image; null when there is neither.
    virtual Ref<DrawArea> loadImage(const char* name) = 0;
    /// The bytes behind a name; empty when there are none or a file has more than `limit` (when that is above 0).
    virtual ByteBuffer readFile(const char* name, int limit) = 0;

    // ---- Output. A `MemBlock` belongs to the surface until its next output to memory on the same thread, and is empty
    // on failure: another thread's output never replaces it. Within an `OutputScope` it lasts no longer than the scope.

    /// Picks the format by the file name's extension; PNG when it knows none.
    virtual bool out(const char* fileName) = 0;
    virtual MemBlock outGIF() = 0;
    virtual bool outGIF(const char** data, int* length) = 0;
    virtual bool outGIF(const char* fileName) = 0;
    virtual MemBlock outPNG() = 0;
    virtual bool outPNG(const char** data, int* length) = 0;
    virtual bool outPNG(const char* fileName) = 0;
    virtual MemBlock outJPG(int quality = kDefaultJpegQuality) = 0;
    virtual bool outJPG(const char** data, int* length, int quality = kDefaultJpegQuality) = 0;
    virtual bool outJPG(const char* fileName, int quality = kDefaultJpegQuality) = 0;
    virtual MemBlock outWMP() = 0;
    virtual bool outWMP(const char** data, int* length) = 0;
    virtual bool outWMP(const char* fileName) = 0;
    virtual MemBlock outBMP() = 0;
    virtual bool outBMP(const char** data, int* length) = 0;
    virtual bool outBMP(const char* fileName) = 0;
    /// BMP for an opaque picture, else PNG.
    virtual MemBlock outQTIMG() = 0;
    /// Options that are not empty go through `setOutputOptions` first; "compress" gives gzip data.
    virtual MemBlock outSVG(const char* options = nullptr) = 0;
    virtual bool outSVG(const char* fileName, const char* options) = 0;
    virtual MemBlock outPDF() = 0;
    virtual bool outPDF(const char* fileName) = 0;
    /// The recording as text, a line a record.
    virtual MemBlock outAGF() = 0;
    virtual bool outAGF(const char* fileName) = 0;

    /// Items "name=value" separated by ";". A leading "+" adds to the options, a leading "-" removes from them.
    /// SVG, PDF and listing output clear them.
    virtual void setOutputOptions(const char* options) = 0;
    /// The surface becomes a picture of the message and stays so, whatever is drawn later.
    virtual void setMessageImage(const char* message) = 0;
    virtual void setPaletteMode(int mode) = 0;
    virtual void setDitherMethod(int method) = 0;
    /// The colour that palette images show as transparent; -1 and -2 are kept as codes for the writers.
    virtual void setTransparentColor(Color color) = 0;
    /// Takes a text anti-alias word (text_anti_alias.h).
    virtual void setAntiAliasText(int mode) = 0;
    virtual void setAntiAlias(bool shapeAntiAlias = true, int textAntiAlias = 2) = 0;
    /// Whether shapes are anti-aliased, as a sub-area made now takes it.
    virtual bool isShapeAntiAliased() const = 0;
    virtual void setInterlace(bool interlace) = 0;

    // ---- The palette and colour words

    /// Writes palette entries, resolved. Only the low 16 bits of `first` count, so a palette reference may be passed.
    virtual void setColors(IntArray colors, Color first) = 0;
    void setColorTable(IntArray colors, Color first) { setColors(colors, first); }
    void setColorTable(const int* colors, int count, Color first) { setColors(IntArray(colors, count), first); }
    virtual void setColor(Color color, Color index) = 0;
    /// Resolves palette references and metal colours; plain and dynamic colours come back unchanged.
    virtual Color getARGBColor(Color color) = 0;
    /// What a plain or dynamic colour paints at a pixel.
    virtual Color getColorAt(Color color, int x, int y) = 0;
    /// `getARGBColor` of every entry; valid until the next of these two calls.
    virtual IntArray resolveColors(IntArray colors) = 0;
    /// The same for the colours of (position, colour) pairs.
    virtual IntArray resolveColorStops(IntArray stops) = 0;
    virtual bool isOpaqueColor(Color color) = 0;
    virtual bool isSpecialColor(Color color) const = 0;
    virtual bool isDynamicColor(Color color) const = 0;
    /// Below 1 darker, above 1 lighter. A dynamic colour gives another dynamic colour.
    virtual Color adjustBrightness(Color color, double brightness) = 0;
    Color halfColor(Color color) { return adjustBrightness(color, 0.5); }

    /// A new dynamic colour id. When all 65536 are in use, the later half are handed out again in turn.
    virtual Color allocDynamicColor() = 0;
    /// The next dynamic colour takes this one's id; what was drawn with the old definition keeps it.
    virtual void reuseDynamicColor(Color color) = 0;
    /// Gives the id back if it is the most recent one.
    virtual void freeDynamicColor(Color color) = 0;

    // ---- Dynamic colours. Stops are (position, colour) pairs; brightness stops have 1024 x brightness for the colour.

    virtual Color dashLineColor(Color color, int patternCode = 0x0505) = 0;
    virtual Color patternColor(const char* imageName, int startX = 0, int startY = 0) = 0;
    virtual Color patternColor(IntArray pixels, int height, int startX = 0, int startY = 0) = 0;
    virtual Color patternColorPtr(const int* pixels, int width, int height, int startX = 0, int startY = 0) = 0;
    virtual Color gradientColor(int startX, int startY, int endX, int endY, Color startColor, Color endColor) = 0;
    /// A periodic gradient, 255 x `scale` pixels long; angle 0 runs downward and 90 to the left.
    virtual Color gradientColor(IntArray stops, double angle = 90, double scale = 1, int startX = 0,
                                int startY = 0) = 0;
    /// The stops end with the first position of 256 or more, or after 256 pairs.
    virtual Color gradientColorPtr(const int* stops, double angle = 90, double scale = 1, int startX = 0,
                                   int startY = 0) = 0;
    virtual Color linearGradientColor(int x1, int y1, int x2, int y2, IntArray stops, bool periodic = false) = 0;
    virtual Color linearGradientColor(int x1, int y1, int x2, int y2, Color startColor, Color endColor,
                                      bool periodic = false) = 0;
    /// `linearGradientColor` between fractional points.
    virtual Color linearGradientColorBody(double x1, double y1, double x2, double y2, IntArray stops,
                                          bool periodic) = 0;
    virtual Color radialGradientColor(int cx, int cy, int rx, int ry, IntArray stops, bool periodic = false) = 0;
    virtual Color radialGradientColor(int cx, int cy, int rx, int ry, Color startColor, Color endColor,
                                      bool periodic = false) = 0;
    /// An array of odd length (position, colour, position, ..., position) gives bands with hard edges.
    virtual Color angleGradientColor(double cx, double cy, double a1, double a2, double r1, double r2,
                                     IntArray stops) = 0;
    /// Lights a colour along a direction (0 downward, 90 to the right) over 255 x `scale` pixels. With `startX` =
    /// `kRelativeStart` the lighting spans the surface instead and `startY` is its offset in 1/1024.
    virtual Color lightingColor(IntArray brightnessStops, Color baseColor, double angle, double scale, int startX,
                                int startY) = 0;
    virtual Color linearLightingColor(IntArray brightnessStops, Color baseColor, int x1, int y1, int x2, int y2) = 0;
    virtual Color radialLightingColor(IntArray brightnessStops, Color baseColor, int cx, int cy, int rx, int ry) = 0;
    /// One colour below a value of the axis and another above it. The axis is asked when the colour is first used.
    virtual Color xyZoneColor(std::unique_ptr<AbstractAxis> axis, double value, Color belowColor, Color aboveColor) = 0;
    /// Colours by axis value: (value, colour) pairs, or bands when the count is odd.
    virtual Color scaleColor(std::unique_ptr<AbstractAxis> axis, DoubleArray scale) = 0;
    /// A colour that `brightnessColor` aims before each use.
    virtual Color transformableZColor(std::unique_ptr<TransformableGradient> source) = 0;
    /// From now on `zColor` paints at (x, y) the colour of the value u x + v y + w, at the given brightness.
    virtual void brightnessColor(Color zColor, double u, double v, double w, double brightness) = 0;
    /// Paints at (x, y) what `color` paints at (a x + b y + c, d x + e y + f) / 4096.
    virtual Color preciseTransformColor(Color color, double a, double b, double c, double d, double e, double f) = 0;
    /// `color` inside the rectangle, transparent elsewhere.
    virtual Color rectColor(double x1, double y1, double x2, double y2, Color color) = 0;
    /// The colours painted over each other, the first at the bottom.
    virtual Color multiLayerColor(IntArray colors) = 0;

    // ---- Fonts, paths and resources

    /// Null or empty names keep their entry.
    virtual void setDefaultFonts(const char* normal, const char* bold = nullptr, const char* italic = nullptr,
                                 const char* boldItalic = nullptr) = 0;
    /// Entries 0 to 255, which the font names "font0" to "font255" select.
    virtual void setFontTable(int index, const char* font) = 0;
    /// Looks "", "normal", "bold", "italic", "boldItalic" and "fontN" up; other names come back unchanged.
    virtual std::string resolveFontName(const char* name) const = 0;
    /// Directories for relative file names, separated by ";".
    virtual void setSearchPath(const char* path) = 0;
    virtual const char* getSearchPath() const = 0;
    /// Registers a surface for the name "@/" + id; null removes it. The surface is held unless it keeps this one alive,
    /// itself or through the surfaces that it holds: then it is only watched, so that no circle of surfaces keeps
    /// itself alive, and stays registered while others hold it.
    virtual void setResource(const char* id, DrawArea* area) = 0;
    /// Registers bytes, which the caller keeps alive; an empty block removes them.
    virtual void setResource(const char* id, MemBlock data) = 0;
    /// The surface registered here or for the whole process; null when there is none.
    virtual Ref<DrawArea> findImageResource(const char* id) = 0;
    /// A copy of the bytes registered here, else `loadResourceData`.
    virtual ByteBuffer getResourceData(const char* id) = 0;
    /// Calls `visit` with each surface that this one holds: its resources, those that its drawing shows and its named
    /// areas.
    virtual void forEachHeldSurface(const std::function<void(const DrawArea&)>& visit) const = 0;
    /// Whether `holder` is `target` or holds it, directly or through the surfaces that it holds. Costs nothing where
    /// `target` shows `holder` (`linkShown`) and the two do not show each other, else what `holder` holds.
    static bool keepsAlive(const DrawArea& holder, const DrawArea& target);
    /// Calls `visit` with each surface that this one shows or may show, held or only watched: those that its drawing
    /// shows and its resources.
    virtual void forEachShownSurface(const std::function<void(const DrawArea&)>& visit) const = 0;
    /// Remembers that `holder` shows `shown`, or may show it. Throws `std::length_error`, before any change, where that
    /// would make a chain of surfaces, each shown by the one before, longer than `kMaxSymbolNesting`: a replay would
    /// not reach the end of it. Each surface knows the longest chains that end and begin at it, so a link costs what
    /// it changes (`ChainNode`), not what the chains hold.
    static void linkShown(const DrawArea& holder, const DrawArea& shown);
    /// Remembers that `finder` may show `found`, which it found by name, as `linkShown` does but without throwing:
    /// returns false, and links nothing, where that would make too long a chain. The link stands until an unlink.
    static bool linkFound(const DrawArea& finder, const DrawArea& found);
    /// Remembers that `finder` holds `found`, which it found by name, as `linkShown` links them but without throwing:
    /// returns false, and links nothing, where that would make too long a chain. Else the link stands, whatever
    /// `finder` comes to show or no more, until `letGoOfFound` has been called as often, or `finder` goes.
    static bool holdFound(const DrawArea& finder, const DrawArea& found);
    static void letGoOfFound(const DrawArea& finder, const DrawArea& found);
    /// Forgets the surfaces that `holder` showed and shows no more: a resource replaced or removed, the symbols of a
    /// removed dynamic layer. What it holds as found (`holdFound`) it still shows. Costs what `holder` shows.
    static void unlinkUnshown(const DrawArea& holder);

    /// The surface at the root of this one's parents (itself where it has none), whose renderer its own renderer uses,
    /// and whose lock it takes.
    virtual const DrawArea& rendererRoot() const = 0;

    /// Marks a surface whose pixels come from its display list alone, as nothing paints its bitmap directly, and which
    /// nothing holds but the drawings that show it. A replay lets go of its rendered pixels once it has placed them,
    /// and renders them anew when it needs them again, so that a drawing of many turned texts keeps one at a time.
    void renderOnDemand() { onDemand_ = true; }
    bool isRenderedOnDemand() const { return onDemand_; }
    /// Lets go of the rendered pixels of a surface that is rendered on demand; does nothing to any other.
    virtual void releaseRenderedPixels() = 0;

    // ---- Sub-areas and registries

    /// A transparent surface that shares this one's palette, dynamic colours, resources and shapes.
    virtual Ref<DrawArea> createSubDrawArea(int width, int height) = 0;
    /// Draws a sub-area into its parent, turned counter-clockwise, with its bounding box's top-left corner at (x, y).
    virtual void commitToParent(double x, double y, double angle) = 0;
    /// A cache of ready-made surfaces: the first one added under a name is found. Null when there is none.
    virtual DrawArea* findNamedArea(const char* name) = 0;
    virtual void addNamedArea(const char* name, Ref<DrawArea> area) = 0;
    /// Returns the number by which the mark-up picture "@@n" draws the shape.
    virtual int addShape(std::unique_ptr<Shape> shape) = 0;
    /// Null when there is none.
    virtual Shape* getShape(int index) = 0;

protected:
    DrawArea() = default;
    /// Leaves the chains of surfaces that show each other.
    ~DrawArea() override;

private:
    friend class SurfaceLock;
    ReentrantLock& drawLock() const { return drawLock_; }

    bool onDemand_ = false;
    /// Taken by `SurfaceLock`, for this surface and its sub-areas.
    mutable ReentrantLock drawLock_;
    /// Its place among the surfaces that show each other. Charts on several threads may show a surface at once, so
    /// every surface's is guarded by one lock, as are the surfaces that it holds as found, with their counts.
    mutable ChainNode shown_;
    mutable std::unordered_map<const DrawArea*, int> holdsFound_;
};

}  // namespace qlx
