/*
 * Declares the drawing surface that ties together a display list, a bitmap renderer made on
 * demand, and tables for colours, fonts and resources. Calls that change the size or clip record
 * into `list_` and update `canvas_`; calls that need pixels go through `getRenderer`, which passes
 * on `settings_` and replays the list from `replayedTo_`. Opening a dynamic layer saves the state
 * in `layer_`, and removing it restores that state. A sub-area follows `parent_` upward to find
 * the surface that resolves its special colours and holds its shapes.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/draw_area.h"
#include "engine/base/resources.h"
#include "engine/base/stream.h"
#include "engine/base/text_anti_alias.h"
#include "engine/base/thread_outputs.h"
#include "engine/draw/list/meta_draw.h"
#include "engine/draw/surface/dynamic_colors.h"
#include "engine/draw/surface/font_table.h"
#include "engine/draw/surface/palette.h"

namespace qlx {

/// The one implementation of `DrawArea`. It checks arguments, resolves colours and records into its display list; the
/// geometry of the composite shapes is in the painters beside it. Its operations are spread over the `surface_*.cpp`
/// files by subject.
///
/// With a parent it is a sub-area: colour, resource and shape lookups then go to the root of the parent chain. One
/// that outlives its parent carries on as a surface of its own.
class DrawAreaImpl final : public DrawArea {
public:
    DrawAreaImpl();
    // Defined in the source file, which includes `Shape` and `DrawBMP`: a `unique_ptr` needs the
    // complete type where it destroys its object.
    ~DrawAreaImpl() override;

    // The cast is not checked at run time. It holds only as long as no other class derives from
    // `DrawArea`.
    static DrawAreaImpl& of(DrawArea& area) { return static_cast<DrawAreaImpl&>(area); }

    /// Hands `write` the list that vector output shows, then clears the output options. Returns its result. The
    /// caller holds the `SurfaceLock` of the surface.
    bool writeVectorList(const std::function<bool(MetaDraw&)>& write);
    // Climbs the parent links to the topmost surface, and gives this one when it has no parent.
    const DrawArea& rendererRoot() const override;

    // draw_area_impl.cpp

    void setSize(int width, int height, Color bgColor) override;
    // The size and clip in `canvas_` stay as they are. An open dynamic layer is ended without
    // going back to the canvas saved for it.
    void discardDrawing() override;
    // Neither `filter` nor `blur` has an effect. The sides are limited as in `setSize`, and the
    // clip is reset to the whole surface.
    void resize(int width, int height, int filter, double blur) override;
    // Read from `canvas_`, so asking for the size causes no replay.
    int getWidth() const override { return canvas_.width; }
    int getHeight() const override { return canvas_.height; }
    using DrawArea::setClipRect;
    // The corners are inclusive. The rectangle is cut to the surface but not to the earlier clip,
    // which it replaces, so a clip can be widened again.
    void setClipRect(int left, int top, int right, int bottom) override;
    ClipRect getClipRect() const override { return canvas_.clip; }
    void setBgColor(Color color) override;
    // Enlarges the surface by the room that the shadow takes up, and resets the clip to the whole
    // of the new size.
    void setBgDropShadow(Color shadowColor, int offsetX, int offsetY, int blurRadius, Color bgColor) override;
    // Negative radii count as 0, and nothing is recorded when no corner is left to round.
    void setBgRoundedClip(const CornerRadii& radii, Color exteriorColor) override;
    // Ends a layer that is already open, so there is at most one at a time.
    void initDynamicLayer() override;
    // Does nothing when no layer is open. `keepOriginal` has no effect.
    void removeDynamicLayer(bool keepOriginal) override;
    // The reference is good only until the renderer is discarded, which happens in
    // `discardDrawing`, after a failed replay and when the scale has changed. Fetch it again after
    // drawing instead of keeping it.
    DrawBMP& getRenderer() override;
    IntArray getPixels() override;
    // Takes the lock and checks the replay at each call; for many pixels, `getPixels` does so
    // once.
    Color getPixel(int x, int y) override;
    // This and the two fills work on the bitmap, so each first replays whatever was recorded since
    // the last time. Mixing them with recorded drawing makes the replay advance in many small
    // steps.
    void pixel(int x, int y, Color color) override;
    void fill(int x, int y, Color color) override;
    void fill(int x, int y, Color color, Color borderColor) override;
    int reduceColors(int colorCount, bool blackAndWhite) override;
    // The returned reference is the caller's to keep, since the parent does not store it. The area
    // starts with `kTransparent` as its background.
    Ref<DrawArea> createSubDrawArea(int width, int height) override;
    // Looks in this surface's own map, not in that of the root, and gives null for a null or
    // unknown name. The map keeps its reference to the area.
    DrawArea* findNamedArea(const char* name) override;
    // A null name or area is ignored, and so is a second area under a name already taken: the
    // first one stays.
    void addNamedArea(const char* name, Ref<DrawArea> area) override;
    // Takes ownership of the shape and returns its position, which later additions do not change.
    int addShape(std::unique_ptr<Shape> shape) override;
    // Gives null for a negative index or one past the end. The pointer is borrowed from the
    // surface that holds the shape.
    Shape* getShape(int index) override;

    // surface_shapes.cpp

    void hline(int x1, int x2, int y, Color color) override;
    void vline(int y1, int y2, int x, Color color) override;
    void line(double x1, double y1, double x2, double y2, Color color, int lineWidth) override;
    void lineTo(double x1, double y1, double x2, double y2, Color color, int lineWidth) override;
    void moveTo(double x1, double y1, double x2, double y2, int lineWidth) override;
    void flushPath() override;
    void rect(int x1, int y1, int x2, int y2, Color edgeColor, Color fillColor, int raisedEffect) override;
    void rectWithEffect(int x1, int y1, int x2, int y2, const CornerRadii& radii, Color edgeColor, Color fillColor,
                        int raisedEffect) override;
    void roundedRect(int x1, int y1, int x2, int y2, const CornerRadii& radii, const EdgeColors& edges,
                     Color fillColor) override;
    void frameRect(int x1, int y1, int x2, int y2, const CornerRadii& radii, int width, Color frameColor,
                   Color borderColor, Color innerColor) override;
    void polygon(DoubleArray x, DoubleArray y, Color edgeColor, Color fillColor) override;
    void polygon(IntArray x, IntArray y, Color edgeColor, Color fillColor) override;
    // Bare pointers carry no length, so `count` has to hold for both arrays.
    void polygon(const int* x, const int* y, int count, Color edgeColor, Color fillColor) override;
    void polygon(DoubleArray xy, Color edgeColor, Color fillColor) override;
    void exactPolygon(DoubleArray x, DoubleArray y, Color color) override;
    void gouraudTriangle(double x1, double y1, double b1, double x2, double y2, double b2, double x3, double y3,
                         double b3, Color color) override;
    void shadedMesh(const Ref<const ShadedMesh>& mesh, Color planeColor) override;
    void beginSuperPixelMode() override;
    void commitSuperPixels() override;
    void surface(double x1, double y1, double x2, double y2, int depthX, int depthY, Color edgeColor,
                 Color fillColor) override;
    void surfaceBody(double x1, double y1, double x2, double y2, int depthX, int depthY, Color edgeColor,
                     Color fillColor, bool followSlope) override;
    // After the two lines come the values of `BandColors` and then the rest of `BandBox`, in the
    // order of their fields, while `swapXY` stands first. They are all numbers that convert into
    // one another, so the compiler does not report two that change places.
    void polyline(bool swapXY, LineObj* line1, LineObj* line2, Color color12, Color color21, Color gapColor12,
                  Color gapColor21, int left, int top, int width, int height) override;

    // surface_curves.cpp

    void arc(int cx, int cy, int rx, int ry, double a1, double a2, Color color) override;
    void circle(int cx, int cy, int rx, int ry, Color edgeColor, Color fillColor) override;
    void sector(int cx, int cy, int rx, int ry, double a1, double a2, Color edgeColor, Color fillColor) override;
    void cylinder(int cx, int cy, int rx, int ry, double a1, double a2, int depthX, int depthY, Color edgeColor,
                  Color fillColor) override;
    void ring(int cx, int cy, int rx, int ry, int rx2, int ry2, Color edgeColor, Color fillColor) override;
    void ringBody(int cx, int cy, int rx, int ry, int rx2, int ry2, Color outerEdge, Color innerEdge, int width,
                  Color fillColor, bool interiorOnly, bool inset) override;
    void ringSector(int cx, int cy, int rx, int ry, int rx2, int ry2, double a1, double a2, Color edgeColor,
                    Color fillColor) override;
    void ringSectorBody(int cx, int cy, int rx, int ry, int rx2, int ry2, double a1, double a2, Color startEdge,
                        Color endEdge, Color outerEdge, Color innerEdge, int width, Color fillColor) override;
    void thickSector(int cx, int cy, int radius, double a1, double a2, Color fillColor, Color edgeColor,
                     int width) override;
    void polyShape(IntArray xy, Color edgeColor, Color fillColor) override;
    void polyShapeBody(IntArray xy, double x, double y, double angle, double scaleX, double scaleY, Color edgeColor,
                       Color fillColor) override;
    DoubleArray splinePoints(DoubleArray xy, bool reset) override;

    // surface_text.cpp

    std::unique_ptr<TTFText> createText(const char* str, const char* font, int fontIndex, double fontHeight,
                                        double fontWidth, double angle, bool vertical, int maxWidth, int maxLines,
                                        int layoutMode) override;
    // `char16_t` has the same size on every common platform, which `wchar_t` has not. As with the
    // other calls that return a `unique_ptr`, the caller owns the result.
    std::unique_ptr<TTFText> createTextW(const char16_t* str, const char* font, int fontIndex, double fontHeight,
                                         double fontWidth, double angle, bool vertical, int maxWidth, int maxLines,
                                         int layoutMode) override;
    std::unique_ptr<TTFText> text(const char* str, const char* font, double fontSize) override;
    std::unique_ptr<TTFText> text(const char* str, const char* font, int fontIndex, double fontHeight, double fontWidth,
                                  double angle, bool vertical) override;
    std::unique_ptr<TTFText> textW(const char16_t* str, const char* font, double fontSize) override;
    std::unique_ptr<TTFText> textW(const char16_t* str, const char* font, int fontIndex, double fontHeight,
                                   double fontWidth, double angle, bool vertical) override;
    void text(const char* str, const char* font, double fontSize, int x, int y, Color color) override;
    void text(const char* str, const char* font, int fontIndex, double fontHeight, double fontWidth, double angle,
              bool vertical, int x, int y, Color color, int alignment) override;
    void drawTextW(const char16_t* str, const char* font, double fontSize, int x, int y, Color color) override;
    void drawTextW(const char16_t* str, const char* font, int fontIndex, double fontHeight, double fontWidth,
                   double angle, bool vertical, int x, int y, Color color, int alignment) override;
    void drawTextRecord(GlyphContainer* glyphs, int first, int end, int x, int y, Color color) override;
    void setMessageImage(const char* message) override;
    void setDefaultFonts(const char* normal, const char* bold, const char* italic, const char* boldItalic) override;
    void setFontTable(int index, const char* font) override;
    std::string resolveFontName(const char* name) const override;

    // surface_images.cpp

    void merge(DrawArea* source, int x, int y, int align, int transparency) override;
    void mergeWithRotation(DrawArea* source, double x, double y, double angle) override;
    void commitToParent(double x, double y, double angle) override;
    void releaseRenderedPixels() override;
    void tile(DrawArea* source, int transparency) override;
    void clone(DrawArea* target, int x, int y, int align, int newWidth, int newHeight, int filter,
               double blur) override;
    void drawBitmap(IntArray pixels, int width, int x, int y) override;
    void move(double xOffset, double yOffset, Color bgColor, int filter, double blur) override;
    void rotate(double angle, Color bgColor, double cx, double cy, int filter, double blur) override;
    void hFlip() override;
    void vFlip() override;
    void affineTransform(double a, double b, double c, double d, double e, double f, Color bgColor, int filter,
                         double blur) override;
    void rAffineTransform(double a, double b, double c, double d, double e, double f, Color bgColor, int filter,
                          double blur) override;
    void shearTransform(double xShear, double yShear, Color bgColor, int filter, double blur) override;
    void sphereTransform(int xDiameter, int yDiameter, Color bgColor, int filter, double blur) override;
    void hCylinderTransform(int yDiameter, Color bgColor, int filter, double blur) override;
    void vCylinderTransform(int xDiameter, Color bgColor, int filter, double blur) override;
    void vTriangleTransform(int tHeight, Color bgColor, int filter, double blur) override;
    void hTriangleTransform(int tWidth, Color bgColor, int filter, double blur) override;
    void waveTransform(int period, double amplitude, double direction, double startAngle, bool longitudinal,
                       Color bgColor, int filter, double blur) override;

    // surface_loading.cpp

    bool load(const char* name) override;
    bool loadGIF(const char* name) override;
    bool loadPNG(const char* name) override;
    bool loadJPG(const char* name) override;
    bool loadBMP(const char* name) override;
    bool loadData(MemBlock data, int format) override;
    Ref<DrawArea> loadImage(const char* name) override;
    ByteBuffer readFile(const char* name, int limit) override;
    void setSearchPath(const char* path) override;
    // The pointer leads into `searchPath_`, so it may be stale once the path has been set again.
    const char* getSearchPath() const override { return searchPath_.c_str(); }
    void setResource(const char* id, DrawArea* area) override;
    void forEachShownSurface(const std::function<void(const DrawArea&)>& visit) const override;
    void setResource(const char* id, MemBlock data) override;
    Ref<DrawArea> findImageResource(const char* id) override;
    ByteBuffer getResourceData(const char* id) override;
    void forEachHeldSurface(const std::function<void(const DrawArea&)>& visit) const override;

    // surface_output.cpp

    bool out(const char* fileName) override;
    MemBlock outGIF() override;
    bool outGIF(const char** data, int* length) override;
    bool outGIF(const char* fileName) override;
    MemBlock outPNG() override;
    bool outPNG(const char** data, int* length) override;
    bool outPNG(const char* fileName) override;
    MemBlock outJPG(int quality) override;
    bool outJPG(const char** data, int* length, int quality) override;
    bool outJPG(const char* fileName, int quality) override;
    MemBlock outWMP() override;
    bool outWMP(const char** data, int* length) override;
    bool outWMP(const char* fileName) override;
    MemBlock outBMP() override;
    bool outBMP(const char** data, int* length) override;
    bool outBMP(const char* fileName) override;
    MemBlock outQTIMG() override;
    MemBlock outSVG(const char* options) override;
    bool outSVG(const char* fileName, const char* options) override;
    MemBlock outPDF() override;
    bool outPDF(const char* fileName) override;
    MemBlock outAGF() override;
    bool outAGF(const char* fileName) override;
    void setOutputOptions(const char* options) override;
    // This only stores the mode. `bringRendererUpToDate` hands it over before the next replay, so
    // the call needs no renderer and costs next to nothing.
    void setPaletteMode(int mode) override { settings_.paletteMode = mode; }
    void setDitherMethod(int method) override { settings_.ditherMethod = method; }
    void setTransparentColor(Color color) override;
    // Changes the smoothing of text alone and leaves that of shapes as it was.
    void setAntiAliasText(int mode) override { settings_.textAntiAlias = mode; }
    void setAntiAlias(bool shapeAntiAlias, int textAntiAlias) override;
    // Tells the stored setting, which an existing renderer may not have been given yet.
    bool isShapeAntiAliased() const override { return settings_.antiAlias; }
    void setInterlace(bool interlace) override { settings_.interlace = interlace; }

    // surface_color_words.cpp

    void setColors(IntArray colors, Color first) override;
    void setColor(Color color, Color index) override;
    // Values up to and including `kTransparent` are plain colours and come back unchanged. Larger
    // ones stand for a definition, which the root surface looks up, so a sub-area and its parent
    // agree on them.
    Color getARGBColor(Color color) override { return color <= kTransparent ? color : root().resolveSpecial(color); }
    Color getColorAt(Color color, int x, int y) override;
    IntArray resolveColors(IntArray colors) override;
    IntArray resolveColorStops(IntArray stops) override;
    // The top byte holds the transparency, with 0 for opaque: 0x00FF0000 is opaque and 0x80FF0000
    // is not. A special colour is resolved first, since its own top byte says nothing about this.
    bool isOpaqueColor(Color color) override { return getARGBColor(color) >> 24 == 0; }
    // The exact opposite of the test in `getARGBColor`; `kTransparent` itself is not special.
    // Nothing is resolved.
    bool isSpecialColor(Color color) const override { return color > kTransparent; }
    bool isDynamicColor(Color color) const override { return isDynamic(color); }
    Color adjustBrightness(Color color, double brightness) override;
    Color allocDynamicColor() override;
    void reuseDynamicColor(Color color) override;
    void freeDynamicColor(Color color) override;

    // surface_brushes.cpp

    Color dashLineColor(Color color, int patternCode) override;
    Color patternColor(const char* imageName, int startX, int startY) override;
    Color patternColor(IntArray pixels, int height, int startX, int startY) override;
    Color patternColorPtr(const int* pixels, int width, int height, int startX, int startY) override;
    Color gradientColor(int startX, int startY, int endX, int endY, Color startColor, Color endColor) override;
    Color gradientColor(IntArray stops, double angle, double scale, int startX, int startY) override;
    Color gradientColorPtr(const int* stops, double angle, double scale, int startX, int startY) override;
    Color linearGradientColor(int x1, int y1, int x2, int y2, IntArray stops, bool periodic) override;
    Color linearGradientColor(int x1, int y1, int x2, int y2, Color startColor, Color endColor, bool periodic) override;
    Color linearGradientColorBody(double x1, double y1, double x2, double y2, IntArray stops, bool periodic) override;
    Color radialGradientColor(int cx, int cy, int rx, int ry, IntArray stops, bool periodic) override;
    Color radialGradientColor(int cx, int cy, int rx, int ry, Color startColor, Color endColor, bool periodic) override;
    Color angleGradientColor(double cx, double cy, double a1, double a2, double r1, double r2, IntArray stops) override;
    Color lightingColor(IntArray brightnessStops, Color baseColor, double angle, double scale, int startX,
                        int startY) override;
    Color linearLightingColor(IntArray brightnessStops, Color baseColor, int x1, int y1, int x2, int y2) override;
    Color radialLightingColor(IntArray brightnessStops, Color baseColor, int cx, int cy, int rx, int ry) override;
    // The axis is taken over by value, so the caller has to move it in and is left with an empty
    // pointer. The same goes for `scaleColor` and the source of `transformableZColor`.
    Color xyZoneColor(std::unique_ptr<AbstractAxis> axis, double value, Color belowColor, Color aboveColor) override;
    Color scaleColor(std::unique_ptr<AbstractAxis> axis, DoubleArray scale) override;
    Color transformableZColor(std::unique_ptr<TransformableGradient> source) override;
    void brightnessColor(Color zColor, double u, double v, double w, double brightness) override;
    Color preciseTransformColor(Color color, double a, double b, double c, double d, double e, double f) override;
    Color rectColor(double x1, double y1, double x2, double y2, Color color) override;
    Color multiLayerColor(IntArray colors) override;

private:
    // Size and clip are kept together so that a dynamic layer can save and restore them with one
    // copy.
    struct Canvas {
        // Starts at 1, the smallest side that `setSize` and `resize` let through, so a surface
        // that was never given a size is not empty.
        int width = 1;
        int height = 1;
        // The corners are inclusive: a clip to all of a surface 100 wide runs from 0 to 99.
        ClipRect clip;
    };

    /// What is handed to the renderer before every replay.
    struct RenderSettings {
        // Of these settings, `createSubDrawArea` passes on the two for smoothing; a new sub-area
        // has the defaults for the rest.
        bool antiAlias = true;
        int textAntiAlias = kAutoAntiAlias;
        bool interlace = false;
        Color transparentColor = kTransparent;
        int paletteMode = 0;
        int ditherMethod = 0;
    };

    /// The state to which removing the dynamic layer returns.
    struct LayerMark {
        // Holds the clip that was in force when the layer began, as well as the size.
        Canvas canvas;
        // Taken when the layer opens; on removal `dynamicColors_` is rolled back to this point.
        DynamicColors::Mark colors;
    };

    /// Writes one format into a stream; false on failure.
    using Writer = std::function<bool(ostream&)>;

    /// The surface that holds the colours, resources and shapes: this one, unless it is a sub-area.
    DrawAreaImpl& root();
    /// Takes a new size, which the caller has recorded, and clips to all of it.
    void adoptSize(int width, int height);
    // Goes through `setClipRect`, so the wide clip is recorded in the list too and not just noted
    // in `canvas_`.
    void clipToSurface();

    // Makes the renderer if there is none and links it to that of the parent, after doing the same
    // for each surface up the chain. It replays nothing, so the bitmap may be behind the list; use
    // `bringRendererUpToDate` where pixels matter.
    DrawBMP& createRenderer();
    /// `getRenderer` within its lock.
    DrawBMP& bringRendererUpToDate();
    // Also sets `replayedTo_` to 0. The two belong together: a new renderer has seen nothing, and
    // a later start would skip the beginning of the list.
    void discardRenderer();
    /// Resolves a colour that goes straight to the renderer, and records the definition that it may still lack.
    Color prepareForRenderer(Color color);

    // `getARGBColor` calls this on the root surface, and just for values above `kTransparent`.
    // Called on a sub-area, it would work with that area's own tables.
    Color resolveSpecial(Color color);
    Color resolveMetal(Color metal);
    /// Resolves a colour, except for the palette entries that are looked up anew at each use.
    Color resolveUnlessContextual(Color color);
    IntArray resolveEvery(IntArray values, size_t first, size_t step);
    Color gradientAlong(IntArray stops, double angle, double scale, int startX, int startY, bool periodic);

    bool showsNothing(int left, int top, int right, int bottom, const CornerRadii& radii, const EdgeColors& edges,
                      Color fill) const;

    bool loadImageData(ByteBuffer bytes, int format);
    ByteBuffer readFileOrResource(const char* name, int limit);

    // The format is chosen by the `DrawBMP` member function passed in. Such a function needs an
    // object to run on, which the `Writer` has to supply, as it is itself given nothing but the
    // stream.
    Writer bitmapWriter(bool (DrawBMP::*write)(ostream&));
    Writer jpegWriter(int quality);
    bool writeSVG(ostream& out, const char* options);
    bool writePDF(ostream& out);
    bool writeAGF(ostream& out);
    // The two entries of every output, which hold the `SurfaceLock` of the surface while `write` runs.
    MemBlock writeToMemory(const Writer& write);
    bool writeFile(const char* fileName, const Writer& write);

    // Null for a surface of its own, and it does not keep the parent alive. Code that climbs the
    // chain therefore tests each link and takes the last surface it reaches as the root.
    Watch<DrawAreaImpl> parent_;
    // Answers questions about size and clip without going to the list. Whatever changes either of
    // them in the list has to change it here as well, or later clips are cut to the wrong size.
    Canvas canvas_;
    RenderSettings settings_;
    Palette palette_;
    DynamicColors dynamicColors_;
    FontTable fonts_;
    // Each surface has its own path; a sub-area begins with a copy of its parent's.
    std::string searchPath_;
    ResourceTable resources_;

    // Gets a reference to this surface while it is still being built: the members above are ready
    // by then, those below are not.
    MetaDraw list_{*this};
    // Null until pixels are first wanted. It is given the address of `list_`, and since it is
    // declared after the list it is destroyed before it; keep the two in this order.
    std::unique_ptr<DrawBMP> renderer_;
    /// The position in the list up to which the renderer has been brought.
    int replayedTo_ = 0;
    // Empty while no layer is open, which is what `removeDynamicLayer` goes by.
    std::optional<LayerMark> layer_;

    // The index of a shape is its place here, so removing or reordering entries would make indices
    // already handed out point to other shapes.
    std::vector<std::unique_ptr<Shape>> shapes_;
    // `std::less<>` lets `find` compare a `const char*` with the keys directly, without making a
    // `std::string` for each lookup.
    std::map<std::string, Ref<DrawArea>, std::less<>> namedAreas_;

    /// What the arrays and blocks that are handed out point into, for each thread.
    const Ref<SurfaceOutputs> outputs_ = makeRef<SurfaceOutputs>();
    std::vector<int> resolvedColors_;
    std::vector<double> splinePoints_;
};

}  // namespace qlx
