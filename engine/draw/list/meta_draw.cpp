// The display list's state and its drawing records.

#include "engine/draw/list/meta_draw.h"

#include <algorithm>
#include <utility>

#include "engine/base/compact_glyphs.h"
#include "engine/base/draw_area.h"
#include "engine/base/glyph_container.h"
#include "engine/base/limits.h"
#include "engine/base/object_id.h"
#include "engine/base/screen_plane.h"
#include "engine/draw/list/meta_brushes.h"

namespace qlx {

// Turns drawing calls into records for a later replay and keeps the objects that those records
// show beside them. Most calls first register their colours, which may write definitions, and then
// go through `draw`, which writes the pending path ahead of the new record, so that the list keeps
// the order of the calls. Checkpoint, seal and compact glyph stores are tied together: records and
// objects have to be cut back in step, or a record would name an object that is gone.
MetaDraw::MetaDraw(DrawArea& owner) : owner_(owner), id_(uint32_t(nextObjectId())), shape_(*this) {}

MetaDraw::~MetaDraw() = default;

void MetaDraw::setSubDrawMode(MetaDraw* parent) {
    parent_ = parent;
    if (parent) records_.write<Opcode::kSetSubDrawMode>();
}

void MetaDraw::seal() {
    // A path still pending would be dropped like everything recorded after the seal, so it is
    // written first.
    flushPath();
    // Only the first seal counts. Objects added later belong to dropped records, and a second call
    // must not include them.
    if (!isSealed()) objectsAtSeal_ = objects_.size();
    records_.seal();
}

void MetaDraw::setOutputOptions(const char* text) {
    options_.parse(orEmpty(text));
}

namespace {

/// The innermost of this thread's borrowings, each of which knows the one around it.
thread_local const MetaDraw::BorrowedOptions* innermostBorrowing = nullptr;

}  // namespace

// A thread's borrowings form a stack linked through `outer_`, so they must end in the reverse
// order of their making and on the same thread, as local variables do. Both lists are held by
// reference and have to outlive the borrowing.
MetaDraw::BorrowedOptions::BorrowedOptions(const MetaDraw& shown, const MetaDraw& user)
    : shown_(shown), user_(user), outer_(innermostBorrowing) {
    innermostBorrowing = this;
}

MetaDraw::BorrowedOptions::~BorrowedOptions() {
    innermostBorrowing = outer_;
}

const MetaDraw* MetaDraw::BorrowedOptions::lenderTo(const MetaDraw& shown) {
    // The search runs from the innermost borrowing outwards, so when a list is shown at two levels
    // of nested replays, the latest one lends the options.
    for (const BorrowedOptions* borrowing = innermostBorrowing; borrowing; borrowing = borrowing->outer_) {
        if (&borrowing->shown_ == &shown) return &borrowing->user_;
    }
    return nullptr;
}

const char* MetaDraw::getOption(std::string_view name) const {
    const MetaDraw* list = this;
    // The bound ends the walk when the links form a ring, as with two lists that are each other's
    // option parent.
    for (int hop = 0; hop < kMaxOptionHops; ++hop) {
        const MetaDraw* next = list->parent_ ? list->parent_.get() : BorrowedOptions::lenderTo(*list);
        if (!next) next = list->optionParent_.get();
        if (!next) break;
        list = next;
    }
    // Only the list at the end of the walk is asked. With parent B, whose option parent is C, a
    // name that is set here or in B but not in C yields null.
    return list->options_.find(name);
}

MetaDraw* MetaDraw::setOptionParent(MetaDraw* list) {
    return std::exchange(optionParent_, list).get();
}

ByteBuffer MetaDraw::readFile(const char* path) {
    constexpr int kNoLimit = 0;
    return owner_.readFile(path, kNoLimit);
}

Ref<DrawArea> MetaDraw::loadImage(const char* name) {
    return owner_.loadImage(name);
}

int MetaDraw::initDynamicLayer() {
    // What is pending was drawn before the layer; flushed later, it would stand behind the
    // checkpoint and vanish with the layer.
    flushPath();
    // Taken before the layer's opening record is written, so that a rollback cuts that record off
    // too.
    checkpoint_ = {records_.size(), objects_.size()};
    compact_ = {};  // what the layer draws goes into stores that its removal lets go
    records_.write<Opcode::kInitDynamicLayer>();
    return checkpoint_->position;
}

// The pending path can only hold segments added since the checkpoint, so it goes first. In a
// sealed list the larger count wins: with a checkpoint at 5 objects and a seal at 8, 8 stay; with
// a seal at 8 and a later checkpoint at 10, 10 stay.
void MetaDraw::rollBack(const Checkpoint& checkpoint) {
    path_.clear();
    if (isSealed()) {
        // The records up to the seal stand, and so do the objects that they show; the records of later objects
        // were dropped as they came.
        cutObjectsBack(std::max(checkpoint.objectCount, objectsAtSeal_));
        return;
    }
    records_.cutBack(checkpoint.position);
    cutObjectsBack(checkpoint.objectCount);
    // A definition beyond the cut is gone from the list, so its brush must not go on taking it for
    // written.
    brushes_.forgetAfter(checkpoint.position);
}

void MetaDraw::cutObjectsBack(size_t count) {
    // A store may be among the objects released below. Were it still listed here, the next text
    // would be added to it and recorded under an id that the list no longer keeps.
    compact_ = {};
    if (objects_.cutBack(count)) DrawArea::unlinkUnshown(owner_);
}

void MetaDraw::discardDrawing() {
    if (isSealed() || replayDepth_ > 0) return;
    path_.clear();
    // The checkpoint counts records and objects that are about to go, so a rollback to it would no
    // longer make sense.
    checkpoint_.reset();
    // The brushes keep where their last definitions ended, which now stand no farther on: a later rollback may
    // take one of them for cut off and have it written again, which changes nothing.
    records_.keepOnlyDefinitions();
    cutObjectsBack(0);
}

void MetaDraw::setSize(int width, int height, Color bgColor) {
    // The picture has not this size yet where the background's definition is replayed.
    relativeFrame_ = {width, height};
    const Color background = registerColor(bgColor);
    // Only the background's definition stands ahead of the size record, so later colours must not
    // see this frame.
    relativeFrame_.reset();
    draw<Opcode::kSetSize>(width, height, background);
}

void MetaDraw::resize(int width, int height) {
    draw<Opcode::kResize>(width, height);
}

void MetaDraw::affineTransform(double a, double b, double c, double d, double e, double f, Color bgColor, int filter,
                               double blur) {
    draw<Opcode::kAffineTransform>(a, b, c, d, e, f, bgColor, filter, blur);
}

void MetaDraw::setClipRect(int left, int top, int right, int bottom) {
    draw<Opcode::kSetClipRect>(left, top, right, bottom);
}

void MetaDraw::setBgColor(Color color) {
    // The argument is evaluated before `draw` runs, so a definition that the colour needs stands
    // ahead of the record that uses it.
    draw<Opcode::kSetBgColor>(registerColor(color));
}

void MetaDraw::setBgRoundedClip(const CornerRadii& radii, Color color) {
    draw<Opcode::kSetBgRoundedClip>(radii.topLeft, radii.topRight, radii.bottomRight, radii.bottomLeft,
                                    registerColor(color));
}

void MetaDraw::setBgDropShadow(Color shadowColor, int offsetX, int offsetY, int blurRadius, Color bgColor) {
    draw<Opcode::kSetBgDropShadow>(shadowColor, offsetX, offsetY, blurRadius, registerColor(bgColor));
}

void MetaDraw::line(double x1, double y1, double x2, double y2, Color color, int width) {
    draw<Opcode::kLine>(x1, y1, x2, y2, registerColor(color), width);
}

void MetaDraw::moveTo(double x1, double y1, double x2, double y2, int width) {
    flushPath();
    path_.start(x1, y1, x2, y2, width);
}

void MetaDraw::lineTo(double x1, double y1, double x2, double y2, Color color, int width) {
    // The segment's record is written only when the path is flushed, so a definition written here
    // still precedes it.
    const Color registered = registerColor(color);
    // A segment that does not continue the path starts a new one, with a lead-in of no length.
    // After a segment ending at (20, 10), one from (20, 10) joins it, while one from (30, 10)
    // flushes the path and begins afresh.
    if (!path_.endsAt(x1, y1)) moveTo(x1, y1, x1, y1, width);
    path_.add(x2, y2, registered, width);
}

void MetaDraw::flushPath() {
    if (!path_.empty()) path_.flushTo(records_);
}

void MetaDraw::roundedRect(double x1, double y1, double x2, double y2, const CornerRadii& radii,
                           const EdgeColors& edges, Color fillColor) {
    const EdgeColors sides{registerColor(edges.left), registerColor(edges.top), registerColor(edges.right),
                           registerColor(edges.bottom)};
    const Color fill = registerColor(fillColor);
    const int radius = radii.topLeft;
    // The short record has room for one radius and one edge colour. Radii 5, 5, 5, 5 with equal
    // edges take it; 5, 5, 0, 0 need the long one. The edges are compared after registration, so
    // different ids that resolve to the same colour count as equal.
    if (radii == CornerRadii{radius, radius, radius, radius} && sides == EdgeColors::all(sides.left)) {
        draw<Opcode::kRoundedRect>(x1, y1, x2, y2, radius, sides.left, fill);
    } else {
        draw<Opcode::kMultiRoundedRect>(x1, y1, x2, y2, radii.topLeft, radii.topRight, radii.bottomRight,
                                        radii.bottomLeft, sides.left, sides.top, sides.right, sides.bottom, fill);
    }
}

void MetaDraw::polygon(DoubleArray xs, DoubleArray ys, Color edgeColor, Color fillColor) {
    // Registered in a statement of its own, so that the edge's definition is written before the
    // fill's.
    const Color edge = registerColor(edgeColor);
    draw<Opcode::kPolygon>(edge, registerColor(fillColor), xs, ys);
}

void MetaDraw::exactPolygon(DoubleArray xs, DoubleArray ys, Color color) {
    draw<Opcode::kExactPolygon>(registerColor(color), xs, ys);
}

void MetaDraw::gouraudTriangle(double x1, double y1, double b1, double x2, double y2, double b2, double x3, double y3,
                               double b3, Color color) {
    draw<Opcode::kGouraudShadedTriangle>(x1, y1, b1, x2, y2, b2, x3, y3, b3, registerColor(color));
}

void MetaDraw::shadedMesh(const Ref<const ShadedMesh>& mesh, Color planeColor) {
    constexpr std::size_t kLeastKept = 8;
    const std::size_t count = mesh->size();
    std::size_t firstByPlane = 0;
    while (firstByPlane < count && !mesh->isByPlane(firstByPlane)) ++firstByPlane;
    std::size_t lastByPlane = count;
    while (lastByPlane > firstByPlane && !mesh->isByPlane(lastByPlane - 1)) --lastByPlane;
    const bool byPlane = firstByPlane < count;
    // From here on this is the index of the last triangle by plane, not the one after it. If of
    // ten triangles 2, 5 and 7 are by plane, the bounds are 2 and 7: 0 and 1 are written singly, 2
    // to 6 as one record, and 7 to 9 singly again.
    if (byPlane) --lastByPlane;

    const Ref<MetaZColorBrush> brush{byPlane ? dynamic_cast<MetaZColorBrush*>(findBrush(planeColor)) : nullptr};
    if (isSealed() || count < kLeastKept || (byPlane && !brush)) return drawEachTriangle(*mesh, 0, count, planeColor);
    if (!byPlane) {
        // No triangle uses `planeColor` here, so it is recorded without being registered.
        draw<Opcode::kShadedMesh>(objects_.add(mesh), 0, int(count), planeColor, kTransparent, 0.0, 0.0);
        return;
    }
    // Each triangle defines the colour before it uses it, so only the last definition can be seen after the mesh.
    // It stands in the list as a record of its own, which a replay that passes over the drawing still plays and
    // which `discardDrawing` keeps. The strip of the colours is written where the first definition would be.
    drawEachTriangle(*mesh, 0, firstByPlane, planeColor);
    // With a single triangle by plane the bounds are equal and there is no run; the last call
    // draws that triangle.
    if (firstByPlane < lastByPlane) {
        BrushTarget target(*this, *brush, planeColor);
        const ZPlaneMap map = brush->planeMap(target);
        const Color color = registerColor(planeColor);
        draw<Opcode::kShadedMesh>(objects_.add(mesh), int(firstByPlane), int(lastByPlane), color, map.strip, map.scale,
                                  map.offset);
    }
    drawEachTriangle(*mesh, lastByPlane, count, planeColor);
}

void MetaDraw::drawEachTriangle(const ShadedMesh& mesh, std::size_t first, std::size_t end, Color planeColor) {
    const std::vector<MeshCorner>& corners = mesh.corners().corners;
    for (std::size_t index = first; index < end; ++index) {
        const auto& [corner, color] = mesh.triangle(index);
        if (mesh.isByPlane(index)) {
            const ScreenPlane plane = planeThroughPoints(mesh.planePoints(index));
            // The colour has to be redefined before the triangle is recorded. The plane gets
            // brightness 1 because the corners carry their own factors in the triangle's record.
            transformZColor(planeColor, plane.a, plane.b, plane.c, 1);
        }
        const Color fill = owner_.getARGBColor(mesh.isByPlane(index) ? planeColor : color);
        // A transparent triangle writes no drawing record, but the redefinition of its plane
        // colour has already been made.
        if (fill == kTransparent) continue;
        const auto [b0, b1, b2] = mesh.brightness(index);
        gouraudTriangle(corners[corner[0]].x, corners[corner[0]].y, b0, corners[corner[1]].x, corners[corner[1]].y, b1,
                        corners[corner[2]].x, corners[corner[2]].y, b2, fill);
    }
}

void MetaDraw::beginSuperPixelMode() {
    draw<Opcode::kBeginSuperPixelMode>();
}

void MetaDraw::commitSuperPixels() {
    draw<Opcode::kCommitSuperPixels>();
}

void MetaDraw::drawText(GlyphContainer* glyphs, int first, int end, int x, int y, Color color) {
    if (!glyphs) return;
    first = std::max(first, 0);
    // With five glyphs, a range from -2 to 100 becomes 0 to 5. A range left empty returns before
    // any colour is registered.
    end = std::min(end, glyphs->size());
    if (first >= end) return;

    const Color textColor = registerColor(color);
    // Remembers the last colour met, so that a run of equal glyphs is registered once. In text
    // colour A, glyphs coloured A, B, B, A cause two more registrations, at the first B and at the
    // last A.
    Color lastSeen = color;
    Color lastRegistered = textColor;
    for (int i = first; i < end; ++i) {
        Color& own = glyphs->record(i).color;
        if (own == kDrawingColor) continue;
        if (own != lastSeen) {
            lastSeen = own;
            lastRegistered = registerColor(own);
        }
        own = lastRegistered;
    }
    // The span relies on the container holding its records side by side.
    const std::span<const GlyphRecord> records(&glyphs->record(first), static_cast<size_t>(end - first));
    if (drawCompact(records, x, y, textColor)) return;
    draw<Opcode::kText>(objects_.add(GlyphsObject(glyphs)), first, end, x, y, textColor);
}

bool MetaDraw::drawCompact(std::span<const GlyphRecord> records, int x, int y, Color color) {
    if (isSealed()) return false;
    // When `append` returns 12 for five glyphs, the record shows glyphs 12 up to, but not
    // including, 17 of the store.
    const auto drawFrom = [&](const CompactStore& store, int start) {
        draw<Opcode::kText>(store.id, start, start + static_cast<int>(records.size()), x, y, color);
    };
    for (const CompactStore& store : compact_) {
        // Stores are filled from the front, so the first empty one ends the search.
        if (!store.glyphs) break;
        if (const int start = store.glyphs->append(records); start != CompactGlyphs::kNotKept) {
            drawFrom(store, start);
            return true;
        }
    }
    if (!CompactGlyphs::canKeep(records)) return false;
    // The store made longest ago gives way.
    std::shift_right(compact_.begin(), compact_.end(), 1);
    CompactStore& store = compact_.front();
    store.glyphs = makeRef<CompactGlyphs>(records.front());
    // The list's objects hold the store as well, so it outlives its place in `compact_` and
    // earlier records can still show it.
    store.id = objects_.add(CompactGlyphsObject(store.glyphs));
    // The result is not compared with `kNotKept`: this relies on `canKeep` passing only records
    // that a new store, made from the first of them, takes in full.
    drawFrom(store, store.glyphs->append(records));
    return true;
}

void MetaDraw::loadStream(ByteBuffer bytes, int format, int width, int height) {
    draw<Opcode::kLoadStream>(objects_.add(std::move(bytes)), format, width, height);
}

void MetaDraw::mergeBitmap(IntArray pixels, int width, int x, int y) {
    // Less than one full row is ignored: width 4 with three pixels writes nothing.
    if (width < 1 || pixels.len < width) return;
    draw<Opcode::kMergeBitMap>(objects_.add(pixels.toVector()), width, x, y);
}

void MetaDraw::mergeWithRotation(MetaDraw& symbol, double x, double y, double angle) {
    draw<Opcode::kMergeWithRotation>(defineSymbol(symbol), x, y, angle);
}

void MetaDraw::mergeWithScaling(MetaDraw& symbol, int x, int y, int width, int height, int transparency) {
    draw<Opcode::kMergeWithScaling>(defineSymbol(symbol), x, y, width, height, transparency);
}

uint32_t MetaDraw::defineSymbol(MetaDraw& symbol) {
    // The id is returned whether or not a definition is written. Callers use it as an argument of
    // `draw`, so the definition precedes the merge.
    if (objects_.addSymbol(symbol, *this)) draw<Opcode::kDefineSymbol>(symbol.getId());
    return symbol.getId();
}

}  // namespace qlx
