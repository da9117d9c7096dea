/*
 * Resolves dynamic colours into coats and hands them to a sink from the bottom up. PaintTable
 * looks a colour up in its own definitions and then in those of its parents, and CoatWalk follows
 * the definition down to plain colours and sources. On the way the walk carries the pass, with its
 * dashes, and the stack of transforms in force.
 */
#include "engine/vector/paint.h"

#include <algorithm>
#include <vector>

#include "engine/base/limits.h"
#include "engine/base/numeric.h"

namespace qlx {
namespace {

/// Takes one colour apart into its coats.
class CoatWalk {
public:
    CoatWalk(const PaintTable& table, PaintSink& sink, PaintPass pass) : table_(table), sink_(sink), pass_(pass) {}

    void use(Color color) {
        // The nesting limit alone does not bound the work: tints whose base and overlay are both
        // tints double the visits at each level. This count covers the whole walk.
        if (++steps_ > kMaxPaintSteps) return;
        const PaintTable::Paint* paint = table_.find(color);
        if (!paint) {
            if (color >= kTransparent) return;
            sink_.paintSolid(pass_.fill ? color : kTransparent, pass_.stroke ? color : kTransparent, pass_.dashCode);
            return;
        }
        // The definitions on the way down to this colour are in active_, so one that leads back to
        // itself stops here instead of recursing for ever.
        if (countOf(active_) >= kMaxPaintNesting || std::ranges::count(active_, paint) > 0) return;
        active_.push_back(paint);
        std::visit([this](const auto& kind) { apply(kind); }, *paint);
        active_.pop_back();
    }

private:
    void apply(const PaintTable::Tinted& paint) {
        use(paint.base);
        use(paint.overlay);
    }

    void apply(const PaintTable::Sourced& paint) {
        use(paint.base);
        if (paint.source) sink_.paintSource(*paint.source, pass_, transforms_);
    }

    /// The first dash that is met stays in force, so that the veils over a dashed colour are dashed as well.
    void apply(const PaintTable::Dashed& paint) {
        if (pass_.dashCode == 0) pass_.dashCode = paint.dashCode;
        use(paint.base);
    }

    void apply(const PaintTable::Transformed& paint) {
        if (paint.transform) transforms_.push_back(*paint.transform);
        use(paint.base);
        if (paint.transform) transforms_.pop_back();
    }

    void apply(const PaintTable::Zoned& paint) {
        // Dashes met on one side of the boundary must not carry over to the other, so both sides
        // start from the same code.
        const int dashCode = pass_.dashCode;
        useInZone(paint.boundary, true, paint.past);
        pass_.dashCode = dashCode;
        useInZone(paint.boundary, false, paint.before);
    }

    void useInZone(const ZoneBoundary& boundary, bool past, Color color) {
        sink_.beginZone(boundary, past);
        use(color);
        sink_.endZone();
    }

    const PaintTable& table_;
    PaintSink& sink_;
    PaintPass pass_;
    std::vector<const PaintTable::Paint*> active_;
    std::vector<Affine> transforms_;
    int steps_ = 0;
};

}  // namespace

VectorBox ZoneBoundary::side(bool past, int width, int height) const {
    const double from = past ? threshold : 0;
    // The larger of the two ends keeps the box from being inverted. With a width of 100, a
    // threshold of 120 makes the part past it run from 120 to 120.
    const double to = std::max<double>(past ? (alongY ? height : width) : threshold, from);
    return alongY ? VectorBox{0, from, double(width), to} : VectorBox{from, 0, to, double(height)};
}

Color PaintTable::define(Color id, Paint paint) {
    paints_.insert_or_assign(id, std::move(paint));
    return id;
}

const PaintTable::Paint* PaintTable::find(Color color) const {
    if (!isDynamic(color)) return nullptr;
    for (const PaintTable* table = this; table; table = table->parent_) {
        const auto entry = table->paints_.find(color);
        // The pointer survives the definition of other colours, as unordered_map does not move its
        // elements; redefining this colour changes what it points to.
        if (entry != table->paints_.end()) return &entry->second;
    }
    return nullptr;
}

void PaintTable::paint(PaintSink& sink, Color edge, Color fill) const {
    if (!find(fill) && !find(edge)) return sink.paintSolid(fill, edge, 0);
    // When edge and fill are the same colour, one walk lays each coat on both. Otherwise the edge
    // gets its own walk afterwards and lies on top.
    CoatWalk(*this, sink, {.fill = true, .stroke = edge == fill}).use(fill);
    if (edge != fill) CoatWalk(*this, sink, {.stroke = true}).use(edge);
}

Color brightnessOverlay(double factor) {
    const bool lighter = factor > 1;
    // The further the factor is from 1, the more opaque the veil: 0.2 gives black and 5 gives
    // white, both with transparency 51.
    const int transparency = std::max(roundToInt(lighter ? 255 / factor : 255 * factor), 0);
    if (transparency >= 255) return kTransparent;
    return Color(transparency) << 24 | (lighter ? 0xFFFFFF : 0);
}

DashLengths dashLengthsOf(int dashCode) {
    const auto byte = [&](int shift) { return int(uint32_t(dashCode) >> shift & 0xFF); };
    const DashLengths four{{byte(24), byte(16), byte(8), byte(0)}, 4};
    // A zero makes its neighbours run together, so the pattern is reduced to one dash and one gap:
    // 5, 0, 2, 3 becomes a dash of 7 and a gap of 3. If either sum is 0 the line is solid.
    if (std::ranges::count(four.values, 0) == 0) return four;
    const int dash = byte(24) + byte(8);
    const int gap = byte(16) + byte(0);
    return dash != 0 && gap != 0 ? DashLengths{{dash, gap}, 2} : DashLengths{};
}

}  // namespace qlx
