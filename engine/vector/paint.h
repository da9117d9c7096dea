#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <variant>

#include "engine/base/arrays.h"
#include "engine/base/color.h"
#include "engine/vector/geometry.h"

/// Dynamic colours in vector output. Neither SVG nor PDF can brighten, light or split a paint, so such a colour is
/// taken apart into coats: plain colours, gradients and patterns that are laid over each other on the same shape.

namespace qlx {

/// A gradient or pattern as one writer has defined it in its document. Each writer derives its own.
class PaintSource {
public:
    virtual ~PaintSource() = default;
};

/// A gradient, or the black and white veil that lights a colour.
struct VectorGradient {
    /// The ends of a linear gradient.
    struct Line {
        VectorPoint from;
        VectorPoint to;
    };
    /// The outer edge of a radial gradient. Both radii are above 0.
    struct Ellipse {
        int cx;
        int cy;
        int rx;
        int ry;
    };

    std::variant<Line, Ellipse> geometry;
    /// At least one whole pair of a position and a colour or, for `lighting`, a brightness in 1/1024.
    IntArray stops;
    bool lighting = false;
    bool periodic = false;
};

/// The line at which a zone colour changes.
struct ZoneBoundary {
    /// Unique in the process.
    int64_t id;
    bool alongY;
    int threshold;

    /// The part of a canvas at or `past` the boundary, or else the part before it. It may be empty, but not inverted.
    VectorBox side(bool past, int width, int height) const;
};

/// What one coat covers.
struct PaintPass {
    bool fill = false;
    bool stroke = false;
    /// The dashes of the stroke; see `dashLengthsOf`.
    int dashCode = 0;
};

/// Receives the coats of one shape, from the bottom up.
class PaintSink {
public:
    /// Either colour may be invisible (transparency 0xFF).
    virtual void paintSolid(Color fill, Color stroke, int dashCode) = 0;
    /// `transforms` are those of the transformed colours around the source, the outermost first. Each maps the space
    /// inside it to the one outside; a singular one is left out.
    virtual void paintSource(PaintSource& source, const PaintPass& pass, std::span<const Affine> transforms) = 0;
    /// The coats up to the matching `endZone` are clipped to one side of a boundary. Zones nest.
    virtual void beginZone(const ZoneBoundary& boundary, bool past) = 0;
    virtual void endZone() = 0;

protected:
    ~PaintSink() = default;
};

/// The dynamic colours of one writer.
class PaintTable {
public:
    /// A colour with a plain coat over it. Either may be transparent.
    struct Tinted {
        Color base;
        Color overlay;
    };
    /// A colour, which may be transparent, with a gradient or pattern over it, which may be null.
    struct Sourced {
        Color base;
        std::unique_ptr<PaintSource> source;
    };
    struct Dashed {
        Color base;
        int dashCode;
    };
    struct Transformed {
        Color base;
        std::optional<Affine> transform;
    };
    struct Zoned {
        ZoneBoundary boundary;
        Color past;
        Color before;
    };
    using Paint = std::variant<Tinted, Sourced, Dashed, Transformed, Zoned>;

    /// From now on a colour that is not defined here is looked up in `parent`, which may be null.
    void fallBackOn(const PaintTable* parent) { parent_ = parent; }
    /// Replaces an earlier definition of `id`, and returns `id`.
    Color define(Color id, Paint paint);
    const Paint* find(Color color) const;

    /// Hands the coats of a shape to `sink`: those of the fill, then those of the edge. An undefined dynamic colour,
    /// and a colour met inside itself, paints nothing.
    void paint(PaintSink& sink, Color edge, Color fill) const;

private:
    const PaintTable* parent_ = nullptr;
    std::unordered_map<Color, Paint> paints_;
};

/// The black or white veil that changes the brightness of what lies under it by `factor`; transparent for 1.
Color brightnessOverlay(double factor);

/// The lengths of the dashes and gaps of a dash code, in turn.
struct DashLengths {
    int values[4] = {};
    /// 0 (a solid line), 2 or 4.
    size_t count = 0;

    std::span<const int> all() const { return {values, count}; }
};
DashLengths dashLengthsOf(int dashCode);

}  // namespace qlx
