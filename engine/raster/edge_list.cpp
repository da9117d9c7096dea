#include "engine/raster/edge_list.h"

#include <functional>
#include <optional>
#include <tuple>

#include "engine/raster/lines.h"

namespace qlx::raster {
namespace {

/// Up to this many edges it is quicker to ask them all on every row than to sort them.
constexpr size_t kFewEdges = 20;

double middleOf(double value, double low, double high) {
    return std::max(std::min(value, low), std::min(std::max(value, low), high));
}

/// Fills row `y` between two crossings: a solid middle and, at either end, a fringe whose coverage is the pixel's
/// distance from the edge. `inset` moves both edges inward.
void fillSpan(Canvas& canvas, const Ink& ink, int y, const EdgeCrossing& a, const EdgeCrossing& b, double inset) {
    const ClipRect clip = canvas.clip();
    const auto insideA = [&](int x) { return (x - inset - a.x) * a.slopeFactor + 0.5; };
    const auto insideB = [&](int x) { return (b.x - x - inset) * b.slopeFactor + 0.5; };
    const double aEnd = inset + middleOf(a.x + 0.5 / a.slopeFactor, a.minX, a.maxX + inset);
    const double bStart = middleOf(b.x - 0.5 / b.slopeFactor, b.minX - inset, b.maxX) - inset;
    const int leftEnd = clampCoord(floorToInt(aEnd));
    const int rightStart = std::max(clampCoord(ceilToInt(bStart)), leftEnd + 1);

    int x = std::min(leftEnd, clip.right);
    double depthA = insideA(x);
    double depthB = insideB(x);
    for (; depthA > 0 && x >= clip.left && x >= a.minX; --x) {
        canvas.blendCoverage(x, y, ink, depthA - std::max(1 - depthB, 0.0));
        depthA -= a.slopeFactor;
        depthB += b.slopeFactor;
    }

    x = std::max(rightStart, clip.left);
    depthA = insideA(x);
    depthB = insideB(x);
    for (; depthB > 0 && x <= clip.right && x <= b.maxX; ++x) {
        canvas.blendCoverage(x, y, ink, depthB - std::max(1 - depthA, 0.0));
        depthA += a.slopeFactor;
        depthB -= b.slopeFactor;
    }

    if (leftEnd + 1 < rightStart) canvas.horizontalSpan(leftEnd + 1, rightStart - 1, y, ink);
}

/// Rows from `first` up to `end`, excluded.
struct RowRange {
    int first;
    int end;
};

/// What the span between two straight edges can draw on a row, bounded from above, so that the rows of a shape far
/// thinner than a pixel, such as a sector of a hundredth of a degree, are passed by and not swept for nothing.
class ThinBand {
public:
    ThinBand(const LineEdge& p, const LineEdge& q, const ClipRect& clip, double inset, double leastCoverage)
        : p_(&p),
          q_(&q),
          firstX_(std::max(std::min(p.minX(), q.minX()) - 1, static_cast<double>(clip.left))),
          lastX_(std::min(std::max(p.maxX(), q.maxX()) + 1, static_cast<double>(clip.right))),
          inset_(inset),
          leastCoverage_(leastCoverage) {}

    /// Whether the bounds hold with room for the rounding of the sweep, which steps along a row by additions.
    bool isSound() const {
        constexpr double kFarthest = 1e6;
        constexpr double kLeastSlopeFactor = 1e-6;
        for (const LineEdge* edge : {p_, q_}) {
            if (!(std::abs(edge->minX()) < kFarthest && std::abs(edge->maxX()) < kFarthest &&
                  std::abs(edge->top()) < kFarthest && std::abs(edge->bottom()) < kFarthest &&
                  edge->slopeFactor() > kLeastSlopeFactor)) {
                return false;
            }
        }
        return true;
    }

    /// Whether the span draws no pixel on row `y`, by a bound that holds for the whole band: each of its parts is
    /// linear in y or the largest of a few magnitudes of such, so the rows between two that draw nothing draw nothing.
    bool isBlankAcrossBand(int y) const { return isBlank(y, firstX_, lastX_); }

    /// Whether the span draws no pixel on row `y`, by a closer bound that holds for this row alone: a fringe reaches
    /// no farther than the distance from its edge at which a pixel lies wholly outside it.
    bool isBlankRow(int y) const {
        const double xp = p_->exactXAt(y);
        const double xq = q_->exactXAt(y);
        const double reachP = 0.5 / p_->slopeFactor() + kFringeSlack;
        const double reachQ = 0.5 / q_->slopeFactor() + kFringeSlack;
        return isBlank(y, std::max(std::min(xp - reachP, xq - reachQ), firstX_),
                       std::min(std::max(xp + reachP, xq + reachQ), lastX_));
    }

    /// The rows from `first` up to `end` on which the edges come within a tenth of a pixel of each other, across them:
    /// on the others no row is worth testing. The distance between the crossings is linear in y.
    RowRange closeRows(int first, int end) const {
        constexpr double kCloseAcross = 0.1;
        const double near = kCloseAcross / std::min(p_->slopeFactor(), q_->slopeFactor());
        const int last = end - 1;
        const double atFirst = q_->exactXAt(first) - p_->exactXAt(first);
        const double slope = last > first ? (q_->exactXAt(last) - p_->exactXAt(last) - atFirst) / (last - first) : 0;
        if (slope == 0) return std::abs(atFirst) < near ? RowRange{first, end} : RowRange{first, first};
        const double low = first + std::min((-near - atFirst) / slope, (near - atFirst) / slope);
        const double high = first + std::max((-near - atFirst) / slope, (near - atFirst) / slope);
        const int from = std::max(first, floorToInt(std::max(low, static_cast<double>(first) - 1)));
        const int to = std::min(end, ceilToInt(std::min(high, static_cast<double>(end))) + 1);
        return from < to ? RowRange{from, to} : RowRange{first, first};
    }

private:
    /// The crossings are snapped to whole pixels within this.
    static constexpr double kSnap = 0.001;
    static constexpr double kSlack = 1e-6;
    /// How much farther than half a pixel across its edge a fringe may start: the inset and the snapping.
    static constexpr double kFringeSlack = 1.01;

    /// Whether the span draws no pixel on row `y` when its fringes lie between `firstX` and `lastX`.
    bool isBlank(int y, double firstX, double lastX) const {
        const double xp = p_->exactXAt(y);
        const double xq = q_->exactXAt(y);
        const double sp = p_->slopeFactor();
        const double sq = q_->slopeFactor();
        // A fringe pixel's coverage is at most its depth inside one edge plus its depth inside the other, less a pixel:
        // the difference of its distances from the two edges, which is linear along the row.
        double coverage = 0;
        if (firstX <= lastX) {
            for (const double x : {firstX, lastX}) {
                coverage = std::max(coverage, std::abs((x - xp) * sp - (x - xq) * sq));
            }
        }
        if (coverage + kSnap * (sp + sq) + kSlack >= leastCoverage_) return false;
        return hasNoMiddle(*p_, xp, *q_, xq) && hasNoMiddle(*q_, xq, *p_, xp);
    }

    /// Whether the solid middle of a span from edge `a` to edge `b` is empty: it starts after where the left fringe
    /// ends only when the right fringe starts later still.
    bool hasNoMiddle(const LineEdge& a, double xa, const LineEdge& b, double xb) const {
        const double h = inset_;
        const double latestRightStart = std::max(xb + kSnap - 0.5 / b.slopeFactor(), b.minX() - h) - h;
        const double earliestLeftEnd = h + std::min(xa - kSnap + 0.5 / a.slopeFactor(), a.maxX() + h);
        return latestRightStart + kSlack <= earliestLeftEnd;
    }

    const LineEdge* p_;
    const LineEdge* q_;
    double firstX_;
    double lastX_;
    double inset_;
    double leastCoverage_;
};

/// Whether the two straight edges of a band, if it has them, stay close to each other for a few rows: they part by
/// the difference of their slopes on each row.
bool mayComeClose(const EdgeList::Band& band) {
    constexpr double kMostParting = 0.025;
    constexpr int kLeastRows = 4;
    if (!band.right || band.end - band.first < kLeastRows) return false;
    const double across = std::min(band.left->slopeFactor(), band.right->slopeFactor());
    return std::abs(band.left->slope() - band.right->slope()) * across < kMostParting;
}

/// The bounds of a band between two straight edges, when they are sound.
std::optional<ThinBand> thinBand(const LineEdge* left, const LineEdge* right, const ClipRect& clip, double inset,
                                 double leastCoverage) {
    if (!right) return std::nullopt;
    const ThinBand thin(*left, *right, clip, inset, leastCoverage);
    return thin.isSound() ? std::optional(thin) : std::nullopt;
}

/// The rows of a band on which the fill draws nothing, as its edges are too close.
RowRange blankRows(const RowRange& band, const ThinBand& thin) {
    const RowRange none{band.first, band.first};
    if (band.end - band.first < 2) return none;
    const int last = band.end - 1;
    const bool firstBlank = thin.isBlankAcrossBand(band.first);
    const bool lastBlank = thin.isBlankAcrossBand(last);
    if (firstBlank && lastBlank) return {band.first, band.end};
    if (!firstBlank && !lastBlank) return none;
    // The blank rows are one run, which reaches one end of the band: find where it stops.
    int inside = firstBlank ? band.first : last;
    int outside = firstBlank ? last : band.first;
    while (std::abs(outside - inside) > 1) {
        const int middle = inside + (outside - inside) / 2;
        (thin.isBlankAcrossBand(middle) ? inside : outside) = middle;
    }
    return firstBlank ? RowRange{band.first, inside + 1} : RowRange{inside, band.end};
}

/// One straight piece of an ellipse's outline. Next to the top and bottom, where a row is far too coarse, it is bent.
void drawChord(Canvas& canvas, const Ellipse& ellipse, Point from, Point to, const Ink& ink) {
    const auto isPole = [&](Point point) { return point == ellipse.topPoint() || point == ellipse.bottomPoint(); };
    const bool fromPole = isPole(from);
    if (fromPole || isPole(to)) {
        const Point bend{(from.x + to.x) / 2, 0.667 * (fromPole ? from : to).y + 0.333 * (fromPole ? to : from).y};
        drawLine(canvas, {from, bend}, ink, 1);
        from = bend;
    }
    drawLine(canvas, {from, to}, ink, 1);
}

void drawEllipseOutline(Canvas& canvas, const EllipseEdge& edge, const Ink& ink) {
    // One chord takes the place of all those above the bitmap, and one of those below.
    const int firstRow = std::max(floorToInt(edge.top() + 1), -1);
    const int lastRow = std::min(ceilToInt(edge.bottom() - 1), canvas.height());
    const bool downward = edge.isDownward();
    Point from = downward ? edge.upperEnd() : edge.lowerEnd();
    for (int row = firstRow; row <= lastRow; ++row) {
        const int y = downward ? row : lastRow - (row - firstRow);
        const Point to{edge.xAt(y), static_cast<double>(y)};
        drawChord(canvas, edge.ellipse(), from, to, ink);
        from = to;
    }
    drawChord(canvas, edge.ellipse(), from, downward ? edge.lowerEnd() : edge.upperEnd(), ink);
}

}  // namespace

void drawOutline(Canvas& canvas, const EdgeGeometry& edge, const Ink& ink) {
    if (ink.isInvisible()) return;
    if (const auto* straight = std::get_if<LineEdge>(&edge)) {
        drawLine(canvas, straight->line(), ink, 1);
    } else {
        drawEllipseOutline(canvas, std::get<EllipseEdge>(edge), ink);
    }
}

void EdgeList::clear() {
    edges_.clear();
    isOpen_ = false;
}

template <class Geometry>
void EdgeList::add(const Geometry& geometry, Color outlineColor) {
    edges_.push_back({geometry, outlineColor, ceilToInt(geometry.top()), ceilToInt(geometry.bottom())});
}

void EdgeList::addLine(const Segment& line, Color outlineColor, bool exact) {
    if (line.hasNaN()) {
        isOpen_ = true;
    } else {
        add(LineEdge(line, exact), outlineColor);
    }
}

void EdgeList::addEllipseEdge(const Ellipse& ellipse, const Segment& ends, Color outlineColor, bool reverse) {
    if (ellipse.hasNaN() || ends.hasNaN()) {
        isOpen_ = true;
    } else {
        add(EllipseEdge(ellipse, ends, reverse), outlineColor);
    }
}

void EdgeList::addArc(const Ellipse& ellipse, double startAngle, double endAngle, const Segment& ends,
                      Color outlineColor, bool reverse) {
    if (endAngle < startAngle) endAngle += 360;
    Point from = ends.from;
    for (const int cut : {180, 360, 540}) {
        if (!(startAngle < cut && cut < endAngle)) continue;
        const Point pole = cut == 360 ? ellipse.topPoint() : ellipse.bottomPoint();
        addEllipseEdge(ellipse, {from, pole}, outlineColor, reverse);
        from = pole;
    }
    addEllipseEdge(ellipse, {from, ends.to}, outlineColor, reverse);
}

void EdgeList::fill(Canvas& canvas, const Ink& ink, bool interiorOnly) {
    if (ink.isInvisible() || isOpen_ || isEmpty(canvas.clip())) return;
    int firstRow = INT_MAX;
    int endRow = INT_MIN;
    for (const Edge& edge : edges_) {
        firstRow = std::min(firstRow, edge.firstRow);
        endRow = std::max(endRow, edge.endRow);
    }
    firstRow = std::max(satAdd(firstRow, interiorOnly ? 1 : 0), canvas.clip().top);
    endRow = std::min(endRow, canvas.clip().bottom + 1);

    startSweep();
    const double inset = interiorOnly ? 0.5 : 0;
    const double leastCoverage = canvas.antiAlias() ? 1.0 / 32 : 0.5;
    for (int y = firstRow; y < endRow;) {
        findCrossings(y);
        const Band band = straightBand(y, endRow);
        // Rows are passed by only for a plain colour: a brush that dashes counts the pixels that it is asked for.
        if (ink.isPlain() && mayComeClose(band)) {
            sweepCloseEdges(canvas, ink, band, inset, leastCoverage);
        } else {
            sweepRows(canvas, ink, band.first, band.end, inset);
        }
        y = band.end;
    }
}

void EdgeList::sweepRows(Canvas& canvas, const Ink& ink, int first, int end, double inset) {
    for (int y = first; y < end; ++y) {
        if (y != first) findCrossings(y);
        for (size_t i = 1; i < crossings_.size(); i += 2) {
            fillSpan(canvas, ink, y, crossings_[i - 1], crossings_[i], inset);
        }
    }
}

void EdgeList::sweepCloseEdges(Canvas& canvas, const Ink& ink, const Band& band, double inset, double leastCoverage) {
    const std::optional<ThinBand> thin = thinBand(band.left, band.right, canvas.clip(), inset, leastCoverage);
    if (!thin) {
        sweepRows(canvas, ink, band.first, band.end, inset);
        return;
    }
    // The rows worth testing one by one, and of those the run that draws nothing: where the edges are close.
    constexpr int kLeastTested = 4;
    constexpr int kLeastBlankRun = 8;
    RowRange close = thin->closeRows(band.first, band.end);
    if (close.end - close.first < kLeastTested) close = {band.end, band.end};
    const RowRange blank =
        close.end - close.first >= kLeastBlankRun ? blankRows(close, *thin) : RowRange{band.end, band.end};
    sweepRows(canvas, ink, band.first, close.first, inset);
    for (int y = close.first; y < close.end; ++y) {
        if (y >= blank.first && y < blank.end) {
            y = blank.end - 1;
        } else if (!thin->isBlankRow(y)) {
            if (y != band.first) findCrossings(y);
            sweepRows(canvas, ink, y, y + 1, inset);
        }
    }
    if (close.end < band.end) {
        findCrossings(close.end);
        sweepRows(canvas, ink, close.end, band.end, inset);
    }
}

EdgeList::Band EdgeList::straightBand(int y, int endRow) const {
    Band band{y, endRow};
    int covering = 0;
    bool straight = true;
    for (const Edge* edge : active_) {
        if (edge->firstRow > y) {
            band.end = std::min(band.end, edge->firstRow);
        } else if (edge->endRow > y) {
            band.end = std::min(band.end, edge->endRow);
            const auto* line = std::get_if<LineEdge>(&edge->geometry);
            straight = straight && line;
            if (++covering <= 2) (covering == 1 ? band.left : band.right) = line;
        }
    }
    if (!waiting_.empty()) band.end = std::min(band.end, waiting_.back()->firstRow);
    if (covering != 2 || !straight) band.left = band.right = nullptr;
    return band;
}

void EdgeList::startSweep() {
    waiting_.clear();
    active_.clear();
    std::vector<const Edge*>& start = edges_.size() > kFewEdges ? waiting_ : active_;
    for (const Edge& edge : edges_) {
        if (edge.firstRow < edge.endRow) start.push_back(&edge);
    }
    std::ranges::stable_sort(waiting_, std::greater(), &Edge::firstRow);
}

void EdgeList::findCrossings(int y) {
    for (; !waiting_.empty() && waiting_.back()->firstRow <= y; waiting_.pop_back()) active_.push_back(waiting_.back());
    if (edges_.size() > kFewEdges) std::erase_if(active_, [y](const Edge* edge) { return edge->endRow <= y; });

    crossings_.clear();
    for (const Edge* edge : active_) {
        if (!edge->coversRow(y)) continue;
        crossings_.push_back(std::visit([y](const auto& geometry) { return geometry.crossingAt(y); }, edge->geometry));
    }
    // Edges that start at one vertex cross in one place there. The one that reaches farther left is the left one.
    const auto isLeftOf = [](const EdgeCrossing& a, const EdgeCrossing& b) {
        return std::tie(a.x, a.minX, a.maxX, a.slopeFactor) < std::tie(b.x, b.minX, b.maxX, b.slopeFactor);
    };
    if (crossings_.size() != 2) {
        std::sort(crossings_.begin(), crossings_.end(), isLeftOf);
    } else if (isLeftOf(crossings_[1], crossings_[0])) {
        std::swap(crossings_[0], crossings_[1]);
    }
}

void EdgeList::drawOutlines(Canvas& canvas, const ColorBrushTable& brushes) const {
    for (const Edge& edge : edges_) drawOutline(canvas, edge.geometry, Ink(brushes, edge.outlineColor));
}

}  // namespace qlx::raster
