/*
 * Ties one canvas, one table of dynamic colours and the output settings together behind the
 * `DrawBMP` interface. A colour method stores a brush in the table under an id; a drawing method
 * later turns a colour word into an ink through that table and passes it, with the canvas, to the
 * function that sets the pixels. A colour must therefore be defined before the drawing that uses
 * it. The pen, the line width and the text mode also last from call to call, so the result of a
 * drawing call can depend on those before it.
 */
#pragma once

#include <optional>

#include "engine/base/text_anti_alias.h"
#include "engine/raster/aa_shape.h"
#include "engine/raster/draw_bmp.h"
#include "engine/raster/glyph_painter.h"
#include "engine/raster/output_settings.h"
#include "engine/raster/polyline_pen.h"
#include "engine/raster/rectangles.h"
#include "engine/raster/warps.h"

namespace qlx::raster {

/// Holds the renderer's state, turns colour words into inks and hands each operation to the code that draws it.
class DrawBMPImpl final : public DrawBMP {
public:
    // The owner may be null: named patterns are then treated like images that could not be loaded.
    explicit DrawBMPImpl(RenderOwner* owner);

    void enableSubDraw() override { brushes_.enableSubDraw(); }
    void setParent(DrawBMP* parent) override;
    void logMessage(const char*) override {}

    // Applies to rectangles with square corners. `line` and `lineSegment` are given their width
    // with each call and ignore this one.
    void setLineWidth(int width) override { lineWidth_ = width; }
    void setAntiAlias(bool shapes, int textMode) override;
    // This setter and the three after it only store a value for the output; the pixels on the
    // canvas stay as they are.
    void setInterlace(bool interlace) override { output_.interlace = interlace; }
    void setTransparentColor(Color color) override { output_.transparentColor = color; }
    void setPaletteMode(int mode) override { output_.paletteMode = mode; }
    void setDitherMethod(int method) override { output_.ditherMethod = method; }

    void setSize(int width, int height, Color bgColor) override;
    void resize(int width, int height) override;
    // Width, height and `getPixels` belong together: a pattern made from another renderer reads
    // all three under one lock, so they have to describe the same block.
    int getWidth() const override { return canvas_.width(); }
    int getHeight() const override { return canvas_.height(); }
    IntArray getPixels() const override;
    Color getPixel(int x, int y) const override;
    void setClipRect(int left, int top, int right, int bottom) override;
    void setBgColor(Color color) override;
    void roundCorners(int topLeft, int topRight, int bottomRight, int bottomLeft, Color color) override;
    void applyDropShadow(Color shadowColor, int dx, int dy, int radius, Color backColor) override;
    void loadImage(MemBlock bytes, int format, int width, int height) override;
    void saveSnapshot() override;
    bool restoreSnapshot() override;

    void blendPixel(int x, int y, Color color) override;
    void line(double x1, double y1, double x2, double y2, Color color, int width) override;
    void lineSegment(double x1, double y1, double x2, double y2, Color color, int width) override;
    void setLastSegment(double x1, double y1, double x2, double y2, int width) override;
    // To be called between two polylines that should not be joined, since the pen otherwise still
    // holds the last segment of the former one.
    void clearLastSegment() override { pen_.clearLastSegment(); }
    void polygon(DoubleArray xs, DoubleArray ys, Color edgeColor, Color fillColor) override;
    void rect(double x1, double y1, double x2, double y2, const CornerRadii& radii, const EdgeColors& edgeColors,
              Color fillColor) override;
    void squareRects(std::span<const SquareRect> rects) override;
    // Returns the renderer's single shape, not a new one. Everyone who asks shares it, and the
    // reference is good only as long as the renderer lives.
    BMPShape& shape() override { return shape_; }
    void floodFill(int x, int y, Color color) override;
    void fillToBorder(int x, int y, Color color, Color borderColor) override;
    void drawGlyphs(const GlyphContainer& glyphs, int from, int to, int x, int y, Color color) override;
    /// A glyph left without a bitmap, filled from its outline where the bitmap would stand.
    void fillGlyphOutline(const GlyphRecord& record, int x, int y, const Ink& glyphInk);

    void gouraudTriangle(double x0, double y0, double b0, double x1, double y1, double b1, double x2, double y2,
                         double b2, Color color) override;
    void exactPolygon(DoubleArray xs, DoubleArray ys, Color color) override;
    void commitSuperPixels() override { canvas_.commitSuperPixels(); }

    void drawBitmap(IntArray pixels, int width, int x, int y) override;
    void merge(const DrawBMP* source, int x, int y, int width, int height, int transparency) override;
    void mergeWithRotation(const DrawBMP* source, double x, double y, double angle) override;

    // Asks the brush table what a colour word yields at a position; the canvas and what is drawn
    // there play no part.
    Color getColorAt(Color color, int x, int y) override { return brushes_.colorAt(color, x, y); }
    // From here to `radialLightingColor`, the methods define the colour `id` and draw nothing. The
    // returned word is the one to draw with. Defining an id again replaces its brush, or changes
    // it in place where `transformedColor` can.
    Color brightnessColor(Color id, Color base, double brightness) override;
    Color dashLineColor(Color id, Color color, int patternCode) override;
    Color transformedColor(Color id, Color base, double a, double b, double c, double d, double e, double f) override;
    Color preciseTransformColor(Color id, Color base, double a, double b, double c, double d, double e,
                                double f) override;
    Color patternColor(Color id, const char* imageName, int originX, int originY) override;
    Color patternColor(Color id, IntArray pixels, int width, int height, int originX, int originY) override;
    Color metalTextureColor(Color id, Color base, int strength) override;
    Color zoneColor(Color id, bool vertical, int threshold, Color above, Color atOrBelow) override;
    Color rectColor(Color id, double x1, double y1, double x2, double y2, Color color) override;
    Color multiLayerColor(Color id, IntArray layers) override;
    Color gradientColor(Color id, double x1, double y1, double x2, double y2, IntArray stops, bool periodic) override;
    Color radialGradientColor(Color id, int cx, int cy, int rx, int ry, IntArray stops, bool periodic) override;
    Color angleGradientColor(Color id, double cx, double cy, double startAngle, double endAngle, double r1, double r2,
                             IntArray stops) override;
    Color lightingColor(Color id, IntArray stops, Color base, double angle, double scale, double x0, double y0,
                        bool periodic) override;
    Color linearLightingColor(Color id, IntArray stops, Color base, double x1, double y1, double x2, double y2,
                              bool periodic) override;
    Color radialLightingColor(Color id, IntArray stops, Color base, int cx, int cy, int rx, int ry) override;

    void affineTransform(double a, double b, double c, double d, double e, double f, Color backColor, int filter,
                         double blur) override;
    void rAffineTransform(double a, double b, double c, double d, double e, double f, Color backColor, int filter,
                          double blur) override;
    void shearTransform(double xShear, double yShear, Color backColor, int filter, double blur) override;
    void sphereTransform(int xDiameter, int yDiameter, Color backColor, int filter, double blur) override;
    void hCylinderTransform(int yDiameter, Color backColor, int filter, double blur) override;
    void vCylinderTransform(int xDiameter, Color backColor, int filter, double blur) override;
    void vTriangleTransform(int apexHeight, Color backColor, int filter, double blur) override;
    void hTriangleTransform(int apexWidth, Color backColor, int filter, double blur) override;
    void waveTransform(int period, double amplitude, double direction, double startAngle, bool longitudinal,
                       Color backColor, int filter, double blur) override;
    int reduceColors(int colorCount, bool grey) override;

    bool outGIF(ostream& out) override;
    bool outPNG(ostream& out) override;
    bool outJPG(ostream& out, int quality) override;
    bool outBMP(ostream& out) override;
    bool outWMP(ostream& out) override;
    bool outQTIMG(ostream& out) override;

private:
    // Holds a whole canvas by value, so a snapshot costs as much memory as the canvas itself.
    // Brushes, pen, line width and output settings are not part of it, so it cannot bring them
    // back.
    struct Snapshot {
        Canvas canvas;
        bool bgNotOpaque;
    };

    // Made afresh for each drawing call and not kept, so that a colour word defined anew between
    // two calls takes effect in the second.
    Ink ink(Color color) const { return {brushes_, color}; }
    /// `setBgColor`, for a bitmap that may already hold the colour.
    void setBackground(Color color, bool filled);
    // The back colour becomes an ink here as well, so a warp can take a dynamic colour for it.
    WarpStyle warpStyle(Color backColor, int filter, double blur) const {
        return {ink(backColor), filterOf(filter), blur};
    }
    /// The picture of a merge's source, which may be this renderer; see `Canvas::finished`.
    BitmapView pictureOf(const DrawBMP& source, std::optional<Bitmap>& scratch) const;
    // The settings are an argument and the method is const, so a caller can pass a changed copy
    // and leave `output_` untouched.
    bool writeBitmapFile(ostream& out, const OutputSettings& settings) const;

    // Not owned: the class has no destructor that would delete it, so the owner has to outlive its
    // use here. It can be null and is tested before an image is loaded.
    RenderOwner* owner_;
    // `canvas_` and `brushes_` must stay declared above `shape_`, which is constructed from both;
    // members are initialised in the order of their declaration, whatever the constructor says.
    Canvas canvas_;
    ColorBrushTable brushes_;
    AAShape shape_{canvas_, brushes_};
    // Working storage for polygons and rounded rectangles, kept so that its memory can be used
    // again. Nothing in it is meant to last beyond one operation, and each user has to clear it
    // first.
    EdgeList scratchEdges_;
    // Refilled on each `squareRects` call; clearing keeps the capacity, so later batches of a
    // similar size need no allocation.
    std::vector<SquareRectBox> scratchRects_;
    // Shared by line segments and square rectangles, so either may find the state that the other
    // left.
    PolylinePen pen_;
    // Its gamma is set at the start of every `drawGlyphs`, so a value set elsewhere does not last
    // into the next text.
    GlyphPainter glyphPainter_;
    int lineWidth_ = 1;
    // The automatic mode is stored as such and looked up at each `drawGlyphs`, so a change of the
    // configured mode reaches the next text without another `setAntiAlias`.
    int textMode_ = kAutoAntiAlias;
    OutputSettings output_;
    // Empty until a snapshot is stored, so it has to be tested before it is read.
    std::optional<Snapshot> snapshot_;
};

}  // namespace qlx::raster
