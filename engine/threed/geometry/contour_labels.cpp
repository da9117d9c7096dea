#include "engine/threed/geometry/contour_labels.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

#include "engine/base/alignment.h"
#include "engine/base/degrees.h"
#include "engine/base/draw_area.h"
#include "engine/base/draw_types.h"
#include "engine/base/numeric.h"
#include "engine/base/ref.h"
#include "engine/text/objects/text_box.h"

namespace qlx {
namespace {

/// Above this the path turns by more than about 75 degrees at a point.
constexpr double kSharpTurn = -0.067;
/// Room around the label on its sub-surface, so that rotation does not cut it.
constexpr int kLabelPadding = 5;
/// A loop has at least three corners and the closing copy of the first.
constexpr int kMinLoopPoints = 4;
/// Pieces shorter than this many label widths carry no label, unless the caller sets a length.
constexpr double kMinLengthInLabelWidths = 3;
/// How far the path may stray from the chord under a label, as a share of the font height.
constexpr double kStrayPerFontHeight = 0.25;

struct Vec {
    double x = 0;
    double y = 0;
};

double dot(Vec a, Vec b) {
    return a.x * b.x + a.y * b.y;
}

double cross(Vec a, Vec b) {
    return a.x * b.y - a.y * b.x;
}

/// Lengths along one polyline, and the piece of it that is being labelled. A position is a fractional point index.
class PathMeasure {
public:
    explicit PathMeasure(const Polyline& line) : line_(line), lengths_(line.x.size()) {
        for (std::size_t i = 1; i < lengths_.size(); ++i) {
            lengths_[i] = lengths_[i - 1] + std::hypot(line.x[i] - line.x[i - 1], line.y[i] - line.y[i - 1]);
        }
    }

    const Polyline& line() const { return line_; }

    void setPiece(int first, int last) {
        first_ = first;
        last_ = last;
    }
    int first() const { return first_; }
    int last() const { return last_; }
    double arcAt(double p) const {
        const int i = segmentOf(p);
        return lengths_[idx(i)] + (p - i) * (lengths_[idx(i + 1)] - lengths_[idx(i)]);
    }
    double pieceLength() const { return lengths_[idx(last_)] - lengths_[idx(first_)]; }

    Vec point(double p) const {
        const int i = segmentOf(p);
        const double t = p - i;
        if (t == 0) return vertex(i);
        const Vec a = vertex(i);
        const Vec b = vertex(i + 1);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    Vec vertex(int i) const { return {line_.x[idx(i)], line_.y[idx(i)]}; }

    /// The position `dist` further along the arc; -1 outside the piece, and minus the rest of `dist` when the piece
    /// ends first.
    double advance(double p, double dist) const {
        if (dist == 0) return p;
        if (p < first_ || p >= last_) return -1;
        const double target = arcAt(p) + dist;
        if (target < lengths_[idx(first_)]) return -1;
        if (target > lengths_[idx(last_)]) return -(target - lengths_[idx(last_)]);
        // The last segment that starts at or before the target, skipping those of no length.
        const auto begin = lengths_.begin() + first_;
        const auto end = lengths_.begin() + last_ + 1;
        const int i = static_cast<int>(std::upper_bound(begin, end, target) - lengths_.begin()) - 1;
        if (i >= last_) return last_;
        const double span = lengths_[idx(i + 1)] - lengths_[idx(i)];
        return span > 0 ? i + (target - lengths_[idx(i)]) / span : i;
    }

    /// The position at chord distance `len` from the point at `p`; -1 when the piece ends first.
    double chordEnd(double p, double len) const {
        const Vec from = point(p);
        const double reach = std::max(len * len, 1.0);
        const int next = segmentOf(p) + 1;
        for (int v = next; v <= last_; ++v) {
            const Vec to = vertex(v);
            const Vec d{to.x - from.x, to.y - from.y};
            if (dot(d, d) < reach) continue;
            if (v == next) {
                const Vec a = vertex(v - 1);
                const double segment = std::hypot(to.x - a.x, to.y - a.y);
                return std::min(p + len / segment, static_cast<double>(v));
            }
            // On the segment that ends at v: |a + t (b - a) - from| = len.
            const Vec a = vertex(v - 1);
            const Vec ab{to.x - a.x, to.y - a.y};
            const Vec af{a.x - from.x, a.y - from.y};
            const double qa = dot(ab, ab);
            const double qb = 2 * dot(af, ab);
            const double qc = dot(af, af) - len * len;
            const double root = std::sqrt(std::max(qb * qb - 4 * qa * qc, 0.0));
            const double t1 = (-qb - root) / (2 * qa);
            const double t2 = (-qb + root) / (2 * qa);
            const double t = t1 >= 0 && t2 >= 0 ? std::min(t1, t2) : std::max(t1, t2);
            return v - 1 + t;
        }
        return -1;
    }

private:
    static std::size_t idx(int i) { return static_cast<std::size_t>(i); }
    /// The segment that a position lies on; the last point lies at the end of the last segment.
    int segmentOf(double p) const { return std::clamp(floorToInt(p), 0, std::max(line_.size() - 2, 0)); }

    const Polyline& line_;
    std::vector<double> lengths_;
    int first_ = 0;
    int last_ = 0;
};

/// Whether the path turns sharply at point i, which has neighbours on both sides.
bool isSharp(const Polyline& line, std::size_t at, std::size_t prev, std::size_t next) {
    const Vec u{line.x[prev] - line.x[at], line.y[prev] - line.y[at]};
    const Vec v{line.x[next] - line.x[at], line.y[next] - line.y[at]};
    const double lengths = dot(u, u) * dot(v, v);
    if (lengths == 0) return false;
    const double d = dot(u, v);
    return d * std::abs(d) / lengths > kSharpTurn;
}

/// Starts and ends a closed path at point `at`.
void rotateLoop(Polyline& line, std::size_t at) {
    const auto turn = [at](std::vector<double>& values) {
        values.pop_back();  // the closing copy of the first point
        std::rotate(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(at), values.end());
        values.push_back(values.front());
    };
    turn(line.x);
    turn(line.y);
}

double pointsToPixels(double points) {
    return points * kScreenDpi / kPointsPerInch;
}

/// Where a path is cut into pieces that are labelled apart: the point indices of its ends and of its sharp turns.
struct PathPieces {
    std::vector<int> cuts;
    /// A closed path without a sharp turn, around which the labels are spread evenly.
    bool smoothLoop = false;
};

/// Cuts the path at its sharp turns. A closed path that is smooth at its first point is first opened at its first
/// sharp turn instead, so that no piece runs round a corner.
PathPieces cutAtSharpTurns(Polyline& line, bool closed) {
    const std::size_t n = line.x.size();
    PathPieces pieces{{0}, closed && !isSharp(line, 0, n - 2, 1)};
    for (std::size_t i = 1; i + 1 < n; ++i) {
        if (!isSharp(line, i, i - 1, i + 1)) continue;
        if (pieces.smoothLoop) {
            // The loop now starts at this turn: look for the others from its new start.
            rotateLoop(line, i);
            pieces.smoothLoop = false;
            i = 0;
        } else {
            pieces.cuts.push_back(static_cast<int>(i));
        }
    }
    pieces.cuts.push_back(static_cast<int>(n - 1));
    return pieces;
}

/// The label's size and how labels are spread along the paths.
struct LabelLayout {
    double width = 0;
    double height = 0;
    /// How far the path may stray from the chord under a label.
    double tolerance = 1;
    double fontHeight = 0;
    double spacing = 0;
    /// Pieces of a path that are shorter carry no label.
    double minLength = 0;
};

LabelLayout layoutOf(const TextBox& label, const LabelSpacing& spacing) {
    const double width = label.getWidth();
    const double fontHeight = label.getFontHeight();
    return {.width = width,
            .height = static_cast<double>(label.getHeight()),
            .tolerance = std::max(kStrayPerFontHeight * fontHeight, 1.0),
            .fontHeight = fontHeight,
            .spacing = spacing.spacing,
            .minLength = spacing.minLength < 0 ? kMinLengthInLabelWidths * width : spacing.minLength};
}

/// Where the labels of a piece go: the arc length to the first, and from the end of one to the start of the next.
struct LabelRhythm {
    double first = 0;
    double step = 0;
};

/// Places labels on the pieces of paths, each clear of all those placed before.
class PathLabeller {
public:
    PathLabeller(PlacedLabels& placed, const LabelClip& clip, const LabelLayout& layout)
        : placed_(placed), clip_(clip), layout_(layout) {}

    /// A label narrower than a pixel is never placed.
    bool canLabel() const { return layout_.width >= 1; }

    void labelPieces(PathMeasure& m, const PathPieces& pieces) {
        for (std::size_t k = 0; k + 1 < pieces.cuts.size(); ++k) {
            m.setPiece(pieces.cuts[k], pieces.cuts[k + 1]);
            labelPiece(m, pieces.smoothLoop);
        }
    }

private:
    /// Labels at the spacing, or else one where there is room. Pieces shorter than a label or the minimum length
    /// carry none.
    void labelPiece(const PathMeasure& m, bool smoothLoop) {
        const double length = m.pieceLength();
        if (length < layout_.width || length < layout_.minLength) return;
        const std::size_t firstOnPiece = placed_.size();
        spreadLabels(m, rhythmOf(length, smoothLoop));
        if (placed_.size() == firstOnPiece) placeOneLabel(m, length, smoothLoop);
        if (smoothLoop && placed_.size() - firstOnPiece >= 2) dropCrowdedLast(m, firstOnPiece);
    }

    LabelRhythm rhythmOf(double length, bool smoothLoop) const {
        const double width = layout_.width;
        const double spacing = layout_.spacing;
        LabelRhythm rhythm{std::max((spacing - width) * 0.5, width * 0.5), spacing};
        if (smoothLoop) {
            // As many as fit, evenly round the loop, so that the last is a step from the first too.
            const double count = std::floor(length / (spacing + width));
            if (count > 0) {
                rhythm.step = length / count - width;
                rhythm.first = rhythm.step * 0.5;
            }
        } else {
            // The nearest whole number of labels at the spacing, centred on the piece.
            const double count = std::floor(length / (spacing + width) + 0.5);
            if (count > 0) rhythm.first = (length - (count - 1) * spacing - width) * 0.5;
        }
        return rhythm;
    }

    /// From the first position on, each label a step beyond the one before, until one does not fit.
    void spreadLabels(const PathMeasure& m, const LabelRhythm& rhythm) {
        for (double p = m.advance(m.first(), rhythm.first); p >= 0 && tryPlaceLabel(m, p, m.last());) {
            p = m.advance(placed_.back().end, rhythm.step);
        }
    }

    /// In the middle of the piece; failing that, the first place before the middle, a font height from the start of
    /// a piece that is not a loop.
    void placeOneLabel(const PathMeasure& m, double length, bool smoothLoop) {
        const double middle = m.advance(m.first(), (length - layout_.width) * 0.5);
        if (middle < 0 || tryPlaceLabel(m, middle, m.last())) return;
        const double start = smoothLoop ? m.first() : m.advance(m.first(), pointsToPixels(layout_.fontHeight));
        tryPlaceLabel(m, start, middle);
    }

    /// Round a loop the last label comes back to the first: it goes when the gap between them is below the spacing.
    void dropCrowdedLast(const PathMeasure& m, std::size_t firstOnPiece) {
        const double gap =
            m.arcAt(placed_[firstOnPiece].start) - m.arcAt(m.first()) + m.arcAt(m.last()) - m.arcAt(placed_.back().end);
        if (gap < layout_.spacing) placed_.dropLast();
    }

    /// A label between two positions of the piece, which is kept with those placed before; none when none fits.
    bool tryPlaceLabel(const PathMeasure& m, double p, double pEnd) {
        while (p >= 0) {
            if (p >= pEnd) return false;
            const double q = m.chordEnd(p, layout_.width + 1);
            if (q < 0) return false;
            const Vec from = m.point(p);
            const Vec to = m.point(q);
            const Vec d{to.x - from.x, to.y - from.y};
            if (!isStraight(m, p, q, from, d)) {
                p = std::floor(p) + 1;
                continue;
            }
            double angle = std::fmod(toDegrees(std::atan2(d.y, d.x)) + 360, 360);
            if (angle > 90 && angle < 270) angle = std::fmod(angle + 180, 360);
            LabelBox box(p, q, from.x + d.x / 2, from.y + d.y / 2, layout_.width, layout_.height, angle);
            if (fits(box)) {
                placed_.add(box);
                return true;
            }
            p = m.advance(p, std::max(1.0, layout_.width));
        }
        return false;
    }

    bool isStraight(const PathMeasure& m, double p, double q, Vec from, Vec d) const {
        const double d2 = dot(d, d);
        const double t2 = layout_.tolerance * layout_.tolerance;
        const int last = ceilToInt(q) - 1;
        for (int v = floorToInt(p) + 1; v <= last; ++v) {
            const Vec at = m.vertex(v);
            const Vec rel{at.x - from.x, at.y - from.y};
            const double c = cross(rel, d);
            const double along = dot(rel, d);
            if (c * c > t2 * d2 || along <= 0 || along > d2) return false;
        }
        if (d.x == 0 && (from.x <= clip_.left || from.x >= clip_.right)) return false;
        if (d.y == 0 && (from.y <= clip_.top || from.y >= clip_.bottom)) return false;
        return true;
    }

    bool fits(const LabelBox& box) const {
        if (box.minX < clip_.left || box.minY < clip_.top || box.maxX > clip_.right || box.maxY > clip_.bottom) {
            return false;
        }
        return !placed_.overlapsAny(box);
    }

    PlacedLabels& placed_;
    const LabelClip& clip_;
    LabelLayout layout_;
};

/// Draws the stretch of the path between two positions.
void drawStretch(DrawArea& area, const PathMeasure& m, double from, double to, const PathStyle& style) {
    if (to <= from) return;
    Vec last = m.point(from);
    for (int v = floorToInt(from) + 1; v < to; ++v) {
        const Vec next = m.vertex(v);
        area.lineTo(last.x, last.y, next.x, next.y, style.color, style.width);
        last = next;
    }
    const Vec end = m.point(to);
    area.lineTo(last.x, last.y, end.x, end.y, style.color, style.width);
}

void mergeLabel(DrawArea& area, DrawArea& label, const LabelBox& box) {
    double a = std::fmod(-box.angle, 360);
    if (a < 0) a += 360;
    const double s = sinDeg(a);
    const double c = cosDeg(a);
    const double hw = (label.getWidth() - 1) * 0.5;
    const double hh = (label.getHeight() - 1) * 0.5;
    double x = box.cx - (hw * c + hh * s);
    double y = box.cy - (hh * c - hw * s);
    // Rotation about a pixel corner shifts the picture by up to a pixel, depending on the quadrant.
    if (a <= 90) {
        y += s;
    } else if (a <= 180) {
        x -= c;
        y += 1;
    } else if (a <= 270) {
        x += 1;
        y -= c;
    } else {
        x -= s;
    }
    area.mergeWithRotation(&label, x, y, a);
}

/// Draws the whole path, with a gap under each of its labels, which lie along it in order.
void drawWithGaps(DrawArea& area, const PathMeasure& m, bool closed, std::span<const LabelBox> labels,
                  const PathStyle& style) {
    const Polyline& line = m.line();
    const std::size_t n = line.x.size();
    // A closed path starts joined to its last segment, so that the ring closes without a notch.
    if (closed) {
        area.moveTo(line.x[n - 2], line.y[n - 2], line.x[0], line.y[0], style.width);
    } else {
        area.flushPath();
    }
    double at = 0;
    for (const LabelBox& box : labels) {
        drawStretch(area, m, at, box.start, style);
        at = box.end;
    }
    drawStretch(area, m, at, static_cast<double>(n - 1), style);
}

/// The label, painted once on a sub-surface with room to turn when it is first needed, and merged rotated onto
/// every place.
class LabelPicture {
public:
    explicit LabelPicture(TextBox& label) : label_(label) {}

    void pasteAt(DrawArea& area, std::span<const LabelBox> boxes) {
        if (boxes.empty()) return;
        if (!picture_) paint(area);
        for (const LabelBox& box : boxes) mergeLabel(area, *picture_, box);
    }

private:
    void paint(DrawArea& area) {
        picture_ =
            area.createSubDrawArea(label_.getWidth() + 2 * kLabelPadding, label_.getHeight() + 2 * kLabelPadding);
        label_.setPosOffset(kLabelPadding, kLabelPadding, kTopLeft);
        label_.paint(picture_.get());
    }

    TextBox& label_;
    Ref<DrawArea> picture_;
};

}  // namespace

LabelBox::LabelBox(double startAt, double endAt, double centreX, double centreY, double width, double height,
                   double angleDegrees)
    : start(startAt), end(endAt), cx(centreX), cy(centreY), angle(angleDegrees) {
    const double s = sinDeg(-angle);
    const double c = cosDeg(-angle);
    const double hw = width / 2;
    const double hh = height / 2;
    cornerX = {cx + hw * c + hh * s, cx - hw * c + hh * s, cx - hw * c - hh * s, cx + hw * c - hh * s};
    cornerY = {cy - hw * s + hh * c, cy + hw * s + hh * c, cy + hw * s - hh * c, cy - hw * s - hh * c};
    minX = *std::ranges::min_element(cornerX);
    maxX = *std::ranges::max_element(cornerX);
    minY = *std::ranges::min_element(cornerY);
    maxY = *std::ranges::max_element(cornerY);
}

bool LabelBox::overlaps(const LabelBox& other) const {
    if (!(minX < other.maxX && other.minX < maxX && minY < other.maxY && other.minY < maxY)) return false;
    const auto separates = [&](const LabelBox& edges, int from, int to) {
        const Vec normal{-(edges.cornerY[to] - edges.cornerY[from]), edges.cornerX[to] - edges.cornerX[from]};
        const auto range = [&](const LabelBox& box) {
            double lo = std::numeric_limits<double>::infinity();
            double hi = -lo;
            for (std::size_t k = 0; k < 4; ++k) {
                const double v = dot(normal, {box.cornerX[k], box.cornerY[k]});
                lo = std::min(lo, v);
                hi = std::max(hi, v);
            }
            return std::pair(lo, hi);
        };
        const auto [lo1, hi1] = range(*this);
        const auto [lo2, hi2] = range(other);
        return !(hi1 > lo2 && hi2 > lo1);
    };
    for (const LabelBox* box : {this, &other}) {
        if (separates(*box, 0, 1) || separates(*box, 1, 2)) return false;
    }
    return true;
}

template <class Visit>
void PlacedLabels::forEachSquare(const LabelBox& box, Visit visit) {
    // About the height of a label, so that a label touches few squares and a square holds few labels.
    constexpr double kSquareSide = 32;
    const int left = floorToInt(box.minX / kSquareSide);
    const int right = floorToInt(box.maxX / kSquareSide);
    const int top = floorToInt(box.minY / kSquareSide);
    const int bottom = floorToInt(box.maxY / kSquareSide);
    for (std::int64_t y = top; y <= bottom; ++y) {
        for (std::int64_t x = left; x <= right; ++x) {
            visit(std::uint64_t{static_cast<std::uint32_t>(x)} << 32 | static_cast<std::uint32_t>(y));
        }
    }
}

void PlacedLabels::add(const LabelBox& box) {
    const auto index = static_cast<std::uint32_t>(boxes_.size());
    boxes_.push_back(box);
    forEachSquare(box, [&](std::uint64_t square) { squares_[square].push_back(index); });
}

void PlacedLabels::dropLast() {
    // The last label is the last in each of its squares.
    forEachSquare(boxes_.back(), [&](std::uint64_t square) { squares_[square].pop_back(); });
    boxes_.pop_back();
}

bool PlacedLabels::overlapsAny(const LabelBox& box) const {
    bool found = false;
    forEachSquare(box, [&](std::uint64_t square) {
        if (found) return;
        const auto near = squares_.find(square);
        if (near == squares_.end()) return;
        found = std::ranges::any_of(near->second, [&](std::uint32_t index) { return box.overlaps(boxes_[index]); });
    });
    return found;
}

void ContourLabeller::drawLabeledPaths(DrawArea& area, const std::vector<Polyline>& paths, const LabelClip& clip,
                                       const PathStyle& style, TextBox& label, const LabelSpacing& spacing) {
    PathLabeller labeller(placed_, clip, layoutOf(label, spacing));
    LabelPicture picture(label);
    for (Polyline line : paths) {
        const std::size_t placedBefore = placed_.size();
        const bool closed = line.size() >= kMinLoopPoints && line.endsMeet();
        const PathPieces pieces = labeller.canLabel() ? cutAtSharpTurns(line, closed) : PathPieces{};
        PathMeasure m(line);
        labeller.labelPieces(m, pieces);
        const auto labels = std::span<const LabelBox>(placed_.boxes()).subspan(placedBefore);
        drawWithGaps(area, m, closed, labels, style);
        picture.pasteAt(area, labels);
    }
}

}  // namespace qlx
