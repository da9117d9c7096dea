#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/base/arrays.h"
#include "engine/base/color.h"
#include "engine/base/draw_types.h"
#include "engine/base/image_format.h"
#include "engine/base/render_owner.h"
#include "engine/base/watch.h"
#include "engine/draw/list/meta_brush_table.h"
#include "engine/draw/list/meta_shape.h"
#include "engine/draw/list/object_store.h"
#include "engine/draw/list/output_options.h"
#include "engine/draw/list/pending_path.h"
#include "engine/draw/list/record_buffer.h"

namespace qlx {

class AbstractAxis;
class CompactGlyphs;
class DrawArea;
class DrawBMP;
class GlyphContainer;
struct GlyphRecord;
class TransformableGradient;
class VectorWriter;
class ostream;

/// The display list of a drawing surface. Every drawing call becomes one record; nothing is rasterised until the
/// list is replayed onto the bitmap renderer or a vector writer, or written as a text listing.
///
/// Colours are registered as they are recorded: they are resolved through the owning surface, and a dynamic colour
/// whose definition depends on the moment of use gets it written just before the record that needs it. Arrays and
/// texts are copied. One thread at a time.
class MetaDraw final : public RenderOwner, public Watchable {
public:
    /// `owner` owns the list. It is not called before the first operation, so it may still be under construction.
    explicit MetaDraw(DrawArea& owner);
    ~MetaDraw() override;
    MetaDraw(const MetaDraw&) = delete;
    MetaDraw& operator=(const MetaDraw&) = delete;

    DrawArea& owner() const { return owner_; }
    uint32_t getId() const { return id_; }
    const RecordBuffer& records() const { return records_; }
    const ObjectStore& objects() const { return objects_; }

    /// Makes this list draw on behalf of `parent`: it takes that list's options, sees its brushes, and leaves the
    /// definitions of lazy colours in the root of the parent chain. The parent may die first.
    void setSubDrawMode(MetaDraw* parent);
    /// Freezes the list: whatever is recorded from now on is dropped, and the objects that it stored are let go
    /// when the dynamic layer is removed.
    void seal();
    bool isSealed() const { return records_.isSealed(); }

    // Output options.

    /// Parses "name=value;name=value". A leading '+' adds to the options and a leading '-' removes the names; any
    /// other text, or null, replaces them all.
    void setOutputOptions(const char* text);
    /// The lower-case value, or null when the option is not set. The parent, else the list that this thread's replay
    /// lends its options to this one (`BorrowedOptions`), else the option parent answers in place of this list.
    const char* getOption(std::string_view name) const override;
    /// Returns the previous option parent.
    MetaDraw* setOptionParent(MetaDraw* list);

    /// Makes a list that a replay shows take, on this thread and while this lives, the options of the list that shows
    /// it, and so render at the same scale. It writes nothing into the list shown, which replays on other threads may
    /// be showing at once with options of their own.
    class BorrowedOptions {
    public:
        BorrowedOptions(const MetaDraw& shown, const MetaDraw& user);
        ~BorrowedOptions();
        BorrowedOptions(const BorrowedOptions&) = delete;
        BorrowedOptions& operator=(const BorrowedOptions&) = delete;

        /// The list whose options this thread's replays lend to `shown`, or null.
        static const MetaDraw* lenderTo(const MetaDraw& shown);

    private:
        const MetaDraw& shown_;
        const MetaDraw& user_;
        const BorrowedOptions* outer_;
    };

    // What the back ends ask of the owning surface.

    ByteBuffer readFile(const char* path) override;
    Ref<DrawArea> loadImage(const char* name) override;

    // Replays. A list that is being replayed refuses a second replay, which ends a drawing that contains itself.

    /// Replays the records from position `start` (0, or an earlier result) and returns the position reached. Returns
    /// 0 when `start` is above 0 and the options now ask for another scale: the renderer has to be made anew.
    int renderBitmap(DrawBMP& renderer, int start);
    /// Whether a replay would run now, and not be refused.
    bool mayReplay() const;
    /// The scale at which the options ask for the bitmap: 1 where that would make it too large.
    double requestedBitmapScale() const;
    /// Replays the whole list onto a fresh SVG or PDF writer. False when the replay is refused.
    bool renderVector(VectorWriter& writer);
    /// Writes the list as an SVG document. False when the replay is refused or the stream failed.
    bool outSVG(ostream& out);
    /// The same for a PDF document of one page.
    bool outPDF(ostream& out);
    /// Writes one line of text for each record.
    void writeListing(ostream& out);

    // The dynamic layer.

    /// Sets the checkpoint and returns its position.
    int initDynamicLayer();
    /// Rolls the list, and `renderer` unless it is null, back to the checkpoint. Returns the position of the next
    /// record, or 0 when there is no checkpoint. A sealed list keeps its records, and the objects that they show.
    int removeDynamicLayer(DrawBMP* renderer);

    // The canvas.

    /// Forgets what was drawn, and the objects that it showed, but keeps the colours defined so far, so that later
    /// records see them as before; the dynamic layer ends with it. A sealed list, or one being replayed, is left as it
    /// is.
    void discardDrawing();
    void setSize(int width, int height, Color bgColor);
    void resize(int width, int height);
    /// `bgColor` is recorded as passed.
    void affineTransform(double a, double b, double c, double d, double e, double f, Color bgColor, int filter,
                         double blur);
    void setClipRect(int left, int top, int right, int bottom);
    void setBgColor(Color color);
    void setBgRoundedClip(const CornerRadii& radii, Color color);
    /// `shadowColor` is recorded as passed.
    void setBgDropShadow(Color shadowColor, int offsetX, int offsetY, int blurRadius, Color bgColor);

    // Primitives.

    void line(double x1, double y1, double x2, double y2, Color color, int width);
    /// Starts a path whose lead-in segment is not drawn, but shapes the join with the first `lineTo`.
    void moveTo(double x1, double y1, double x2, double y2, int width);
    /// Adds a segment to the pending path. Connected segments become one record.
    void lineTo(double x1, double y1, double x2, double y2, Color color, int width);
    void flushPath();
    void roundedRect(double x1, double y1, double x2, double y2, const CornerRadii& radii, const EdgeColors& edges,
                     Color fillColor);
    void polygon(DoubleArray xs, DoubleArray ys, Color edgeColor, Color fillColor);
    void exactPolygon(DoubleArray xs, DoubleArray ys, Color color);
    /// The builder of outlines made of lines and arcs.
    MetaShape& shape() { return shape_; }
    /// Each corner is a position and a brightness factor.
    void gouraudTriangle(double x1, double y1, double b1, double x2, double y2, double b2, double x3, double y3,
                         double b3, Color color);
    /// Draws the mesh's triangles in `planeColor` where they are coloured by plane. The list keeps the mesh and one
    /// record for a run of its triangles, and writes the others as each would be written on its own: all of a sealed
    /// list's, a small mesh's or one whose colour is no z colour, and those before the first and from the last that
    /// are coloured by plane.
    void shadedMesh(const Ref<const ShadedMesh>& mesh, Color planeColor);
    void beginSuperPixelMode();
    void commitSuperPixels();
    /// Draws glyphs `first` to `end - 1`. Replaces the glyphs' own colours by the registered ones, and keeps a
    /// reference, or, where the records only paint their glyphs in one look, a compact copy of them.
    void drawText(GlyphContainer* glyphs, int first, int end, int x, int y, Color color);

    // Images and symbols.

    /// Replaces the picture by an encoded image, which is decoded at replay.
    void loadStream(ByteBuffer bytes, int format, int width, int height);
    void mergeBitmap(IntArray pixels, int width, int x, int y);
    /// Draws another list. This list keeps a reference on the symbol's surface.
    void mergeWithRotation(MetaDraw& symbol, double x, double y, double angle);
    void mergeWithScaling(MetaDraw& symbol, int x, int y, int width, int height, int transparency);

    // Colours that are defined at once. `id` is a dynamic colour of the owning surface.

    void linearGradientColor(Color id, double x1, double y1, double x2, double y2, IntArray stops, bool periodic);
    void radialGradientColor(Color id, int cx, int cy, int rx, int ry, IntArray stops, bool periodic);
    void angleGradientColor(Color id, double cx, double cy, double a1, double a2, double r1, double r2, IntArray stops);
    /// The coefficients are in units of 1/4096.
    void transformedColor(Color id, Color base, double a, double b, double c, double d, double e, double f);
    void preciseTransformColor(Color id, Color base, double a, double b, double c, double d, double e, double f);
    void patternColor(Color id, IntArray pixels, int width, int height, int startX, int startY);
    void patternColor2(Color id, const char* fileName, int startX, int startY);
    void lightingColor(Color id, IntArray stops, Color base, double angle, double scale, double x, double y,
                       bool periodic);
    void linearLightingColor(Color id, IntArray stops, Color base, double x1, double y1, double x2, double y2,
                             bool periodic);
    void radialLightingColor(Color id, IntArray stops, Color base, int cx, int cy, int rx, int ry);
    void brushedTextureColor(Color id, Color base, int strength);
    void rectColor(Color id, double x1, double y1, double x2, double y2, Color color);
    void multiLayerColor(Color id, IntArray colors);

    // Colours that are defined when they are used.

    void adjustBrightnessColor(Color id, Color base, double factor);
    void dashLineColor(Color id, Color color, int patternCode);
    /// Runs from `offset` to `offset + 1` times (sin angle, cos angle) * length, in fractions of the picture's size.
    void relativeLinearGradientColor(Color id, IntArray stops, double angle, double length, double offset);
    void relativeLinearLightingColor(Color id, IntArray stops, Color base, double angle, double length, double offset);
    void xyZoneColor(Color id, std::unique_ptr<AbstractAxis> axis, double value, Color color1, Color color2);
    /// `scale` alternates values and colours: bands for an odd count, a smooth scale for an even one.
    void scaleColor(Color id, std::unique_ptr<AbstractAxis> axis, DoubleArray scale);
    void transformableZColor(Color id, std::unique_ptr<TransformableGradient> source);
    /// Redefines the z colour `id` as the colour of the plane z = u x + v y + w. Other colours are left alone.
    void transformZColor(Color id, double u, double v, double w, double brightness);

    /// Resolves `color` and sees to it that the definitions it needs stand in the list. Returns the resolved colour.
    Color registerColor(Color color) { return color < kTransparent ? color : registerSpecialColor(color); }

private:
    friend class BrushTarget;
    friend class MetaShape;

    struct Checkpoint {
        int position;
        size_t objectCount;
    };

    /// Writes a drawing record, after the pending path.
    template <Opcode opcode, class... Args>
    void draw(const Args&... args) {
        flushPath();
        records_.write<opcode>(args...);
    }

    /// Triangles `first` up to `end` of a mesh, each written as a triangle drawn on its own would be.
    void drawEachTriangle(const ShadedMesh& mesh, std::size_t first, std::size_t end, Color planeColor);
    Color registerSpecialColor(Color color);
    MetaBrush* findBrush(Color id) const;
    MetaDraw& root();
    void dependOn(Color id, std::vector<Color> colors);
    void rollBack(const Checkpoint& checkpoint);
    /// Releases all but the first `count` objects, and forgets the surfaces that the symbols among the others alone
    /// showed.
    void cutObjectsBack(size_t count);
    uint32_t defineSymbol(MetaDraw& symbol);
    /// Draws the records from a store of `compact_`, or from a new one, unless no store can keep them.
    bool drawCompact(std::span<const GlyphRecord> records, int x, int y, Color color);

    DrawArea& owner_;
    const uint32_t id_;
    Watch<MetaDraw> parent_;
    Watch<MetaDraw> optionParent_;
    RecordBuffer records_;
    PendingPath path_;
    MetaShape shape_;
    ObjectStore objects_;
    MetaBrushTable brushes_;
    OutputOptions options_;
    std::optional<Checkpoint> checkpoint_;
    /// How many objects the records that a seal kept may show.
    size_t objectsAtSeal_ = 0;
    /// The size being set, while `setSize` registers its background.
    std::optional<RelativeFrame> relativeFrame_;
    int registrationDepth_ = 0;
    int replayDepth_ = 0;
    double bitmapScale_ = 1;
    struct CompactStore {
        Ref<CompactGlyphs> glyphs;
        uint32_t id = 0;
    };
    /// A few stores into which texts of their looks go, the newest first, so that texts of a few looks in turn share
    /// them; none after a rollback or a checkpoint.
    std::array<CompactStore, 4> compact_;
};

}  // namespace qlx
