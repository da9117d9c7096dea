// The labels of a pyramid chart: on the front of each layer, and in a column on either side with a join line.
#include <algorithm>
#include <cmath>

#include "engine/base/alignment.h"
#include "engine/base/draw_area.h"
#include "engine/base/numeric.h"
#include "engine/charts/pyramid/pyramid_chart_impl.h"

namespace qlx {
namespace {

constexpr int kFarTop = 1073741823;
/// Below this a squared length or a projection counts as none: the split layer's label then moves not at all along an
/// edge, and within a face by less than a billionth of a unit.
constexpr double kNegligible = 0.000001;
/// What an interior edge gives away to a silhouette edge, in parts of its distance from the axis.
constexpr double kInteriorPenalty = 0.25;
/// Where two edges stand equally far out, the higher one carries the label.
constexpr double kHigherEdgeBias = 0.000001;

/// A point of the picture in whole pixels, within the farthest coordinate: a pyramid's centre has no bound, and the
/// labels lie at gaps from its edges.
int truncated(double value) {
    return wholePixels(value);
}

int gapOr(int own, int chart) {
    return own > kGapFloor ? own : chart;
}

bool carriesLabels(const Polygon3D& face) {
    return (face.flags() & kLabelPart) != 0;
}

bool showsLabel(PyramidLayerImpl& layer, LabelSide side) {
    const PyramidLabel& label = layer.label(side);
    return !label.templateText().empty() && label.getFontColor() != kTransparent;
}

bool facesViewer(const Polygon3D* face) {
    return face && face->normal().z > 0;
}

/// The outermost edges, on the left and on the right, of the labelled part of a layer where it faces the viewer.
struct SideEdges {
    const Edge3D* left = nullptr;
    const Edge3D* right = nullptr;
};

SideEdges sideEdgesOf(const PyramidLayerImpl& layer) {
    // Silhouette edges win over interior ones, and the higher edge wins a tie.
    SideEdges edges;
    double leftScore = 0;
    double rightScore = 0;
    for (const Polygon3D* face : layer.sideFaces) {
        if (!carriesLabels(*face) || !facesViewer(face)) continue;
        for (const Edge3D* edge : face->edges()) {
            if (!(edge->flags & kLabelPart)) continue;
            const double mx = (edge->p0->x + edge->p1->x) / 2;
            const double my = (edge->p0->y + edge->p1->y) / 2;
            const bool interior = facesViewer(edge->firstSide) && facesViewer(edge->secondSide);
            const double penalty = interior ? kInteriorPenalty * std::abs(mx) : 0;
            const double left = mx + penalty - kHigherEdgeBias * my;
            const double right = mx - penalty + kHigherEdgeBias * my;
            if (!edges.left || left < leftScore) {
                edges.left = edge;
                leftScore = left;
            }
            if (!edges.right || right > rightScore) {
                edges.right = edge;
                rightScore = right;
            }
        }
    }
    return edges;
}

/// The face of a layer at the lit face's index, or for a layer of two parts, the one above it, that carries the centre
/// label; null when neither does.
const Polygon3D* centreFaceOf(const PyramidLayerImpl& layer, int front, int segments) {
    const int faces = countOf(layer.sideFaces);
    if (front < 0 || front >= faces) return nullptr;
    const Polygon3D* face = layer.sideFaces[static_cast<std::size_t>(front)];
    if (!carriesLabels(*face) && layer.partCount == 2 && front + segments < faces) {
        face = layer.sideFaces[static_cast<std::size_t>(front + segments)];
    }
    return carriesLabels(*face) ? face : nullptr;
}

Vector3 faceCentre(const Polygon3D& face) {
    Vector3 centre;
    for (std::size_t i = 0; i < face.edges().size(); ++i) centre = centre + face.vertex(i);
    return centre * (1.0 / static_cast<double>(face.edges().size()));
}

/// Moves a point within the plane of a face of unit normal `n`, so that its displacement along `c` is `c`.
Vector3 movedOnFace(const Vector3& point, const Vector3& n, const Vector3& c) {
    const Vector3 w = cross(n, c);
    const double w2 = dot(w, w);
    const double s = w2 > kNegligible ? dot(c, c) / w2 : w2;
    return point + s * cross(w, n);
}

/// Moves a point along an edge of direction `d`, so that its displacement along `c` is `c`.
Vector3 movedAlongEdge(const Vector3& point, const Vector3& d, const Vector3& c) {
    const double cd = dot(c, d);
    return point + (std::abs(cd) > kNegligible ? dot(c, c) / cd : 0.0) * d;
}

}  // namespace

/// What the labels of every layer are placed by.
struct PyramidChartImpl::LabelFrame {
    /// The index of the lit face among the faces of a part, or -1.
    int front = -1;
    int segments = 0;
    /// The solid stands upright, and side labels move up out of each other's way; upside down, they move down.
    bool upright = true;
    /// The screen x of the solid's leftmost and rightmost points.
    int leftX = 0;
    int rightX = 0;
    /// Moves the labels of a layer that straddles a funnel's neck to the layer's middle.
    Vector3 correction;
};

/// Where the labels of one side have gone so far, so that a later one does not overlap them.
struct PyramidChartImpl::LabelColumn {
    int topmost = kFarTop;
    int bottommost = -kFarTop;
};

/// A side label's line from the solid to the label's column.
struct PyramidChartImpl::JoinLine {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
    Color color = kTransparent;
    int width = 0;
};

void PyramidChartImpl::drawLabels(std::optional<int> frontFace, int segments) {
    const LabelFrame frame = labelFrame(frontFace, segments);
    std::array<LabelColumn, 2> columns;  // left, right
    for (const auto& layer : layers_) {
        if (!layer->isDrawable()) continue;
        const int color = static_cast<int>(layer->color);
        peekDrawArea()->setColorTable(&color, 1, kSameAsMainColor);
        const std::array<std::optional<JoinLine>, 2> joinLines = placeLayerLabels(*layer, frame, columns);
        paintLayerLabels(*layer, joinLines);
    }
}

PyramidChartImpl::LabelFrame PyramidChartImpl::labelFrame(std::optional<int> frontFace, int segments) const {
    double minX = NoValue;
    double maxX = -NoValue;
    for (const auto& layer : layers_) {
        if (!layer->isDrawable()) continue;
        for (const Polygon3D* face : layer->sideFaces) {
            for (const Edge3D* edge : face->edges()) {
                for (const Vector3* end : {edge->p0, edge->p1}) {
                    minX = std::min(minX, end->x);
                    maxX = std::max(maxX, end->x);
                }
            }
        }
    }
    return {.front = frontFace && segments > 0 ? *frontFace % segments : -1,
            .segments = segments,
            .upright = up_->y >= 0,
            .leftX = truncated(scene_->screenX(minX)),
            .rightX = truncated(scene_->screenX(maxX)),
            .correction = *correction_};
}

std::array<std::optional<PyramidChartImpl::JoinLine>, 2> PyramidChartImpl::placeLayerLabels(
    PyramidLayerImpl& layer, const LabelFrame& frame, std::array<LabelColumn, 2>& columns) {
    if (showsLabel(layer, LabelSide::kCenter)) {
        if (const Polygon3D* face = centreFaceOf(layer, frame.front, frame.segments)) {
            Vector3 centre = faceCentre(*face);
            if (&layer == splitLayer_) centre = movedOnFace(centre, face->normal(), frame.correction);
            std::optional<PyramidLabel>& placed = layer.placedLabels[static_cast<std::size_t>(LabelSide::kCenter)];
            placed.emplace(expandedLabel(layer, LabelSide::kCenter));
            placed->setPosOffset(truncated(scene_->screenX(centre.x)), truncated(scene_->screenY(centre.y)), kCenter);
        }
    }
    const SideEdges edges = sideEdgesOf(layer);
    std::array<std::optional<JoinLine>, 2> joinLines;  // left, right
    if (showsLabel(layer, LabelSide::kRight) && edges.right) {
        joinLines[1] = placeSideLabel(layer, LabelSide::kRight, *edges.right, frame, columns[1]);
    }
    if (showsLabel(layer, LabelSide::kLeft) && edges.left) {
        joinLines[0] = placeSideLabel(layer, LabelSide::kLeft, *edges.left, frame, columns[0]);
    }
    return joinLines;
}

PyramidChartImpl::JoinLine PyramidChartImpl::placeSideLabel(PyramidLayerImpl& layer, LabelSide side, const Edge3D& edge,
                                                            const LabelFrame& frame, LabelColumn& column) {
    const bool right = side == LabelSide::kRight;
    Vector3 mid = (*edge.p0 + *edge.p1) * 0.5;
    if (&layer == splitLayer_) mid = movedAlongEdge(mid, *edge.p1 - *edge.p0, frame.correction);
    const int ax = truncated(scene_->screenX(mid.x));
    const int ay = truncated(scene_->screenY(mid.y));
    // The gaps are stored as given: within the farthest coordinate, a label column and its text lie at the sum of
    // three of them.
    const int gap = clampCoord(gapOr(layer.gaps.pyramidGap, gaps_.pyramidGap));
    const int margin = clampCoord(gapOr(layer.gaps.pyramidMargin, gaps_.pyramidMargin));
    const int textGap = clampCoord(gapOr(layer.gaps.textGap, gaps_.textGap));
    const int columnX = right ? frame.rightX + margin : frame.leftX - margin;
    const int labelX = right ? columnX + textGap : columnX - textGap;
    const int anchor = right ? kLeft : kRight;

    std::optional<PyramidLabel>& placed = layer.placedLabels[static_cast<std::size_t>(side)];
    placed.emplace(expandedLabel(layer, side));
    placed->setPosOffset(labelX, ay, anchor);
    int top = placed->getTopY();
    int bottom = top + placed->getHeight() - 1;
    int shift = 0;
    if (frame.upright && bottom > column.topmost) shift = column.topmost - bottom;
    if (!frame.upright && top < column.bottommost) shift = column.bottommost - top;
    placed->setPosOffset(labelX, ay + shift, anchor);
    top = placed->getTopY();
    bottom = top + placed->getHeight() - 1;
    column.topmost = std::min(column.topmost, top);
    column.bottommost = std::max(column.bottommost, bottom);

    return {.x0 = right ? ax + gap : ax - gap,
            .y0 = ay,
            .x1 = columnX,
            .y1 = ay + shift,
            .color = layer.joinLineColor != kDefaultColor ? layer.joinLineColor : joinLineColor_,
            .width = layer.joinLineWidth >= 0 ? layer.joinLineWidth : joinLineWidth_};
}

void PyramidChartImpl::paintLayerLabels(PyramidLayerImpl& layer,
                                        const std::array<std::optional<JoinLine>, 2>& joinLines) {
    DrawArea& area = *peekDrawArea();
    if (auto& centre = layer.placedLabels[static_cast<std::size_t>(LabelSide::kCenter)]) centre->paint(&area);
    for (const LabelSide side : {LabelSide::kRight, LabelSide::kLeft}) {
        const std::optional<JoinLine>& line = joinLines[side == LabelSide::kRight ? 1 : 0];
        if (!line) continue;
        area.line(line->x0, line->y0, line->x1, line->y1, line->color, line->width);
        layer.placedLabels[static_cast<std::size_t>(side)]->paint(&area);
    }
}

PyramidLabel PyramidChartImpl::expandedLabel(PyramidLayerImpl& layer, LabelSide side) {
    PyramidLabel copy(layer.label(side));
    copy.setText(expandLayerField(layer.index, layer.label(side).templateText(), 0).c_str());
    return copy;
}

}  // namespace qlx
