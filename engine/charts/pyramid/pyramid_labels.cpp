// The labels of a pyramid chart: on the front of each layer, and in a column on either side with a join line.
#include <algorithm>
#include <cmath>

#include "engine/base/alignment.h"
#include "engine/base/draw_area.h"
#include "engine/base/numeric.h"
#include "engine/charts/pyramid/pyramid_chart_impl.h"

namespace qlx {
namespace {

constexpr int kLabelPart = 1;
constexpr int kGapFloor = -9999;
constexpr int kFarTop = 1073741823;

int truncated(double value) {
    return truncToInt(value);
}

int gapOr(int own, int chart) {
    return own > kGapFloor ? own : chart;
}

/// Where the labels of one side have gone so far, so that a later one does not overlap them.
struct Column {
    int topmost = kFarTop;
    int bottommost = -kFarTop;
};

}  // namespace

void PyramidChartImpl::placeLabels(std::optional<int> frontFace, int segments) {
    DrawArea& area = *peekDrawArea();
    const Scene3D& scene = *scene_;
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
    const int front = frontFace && segments > 0 ? *frontFace % segments : -1;
    const bool upright = up_->y >= 0;
    const Vector3 c = *correction_;
    std::array<Column, 2> columns;  // left, right

    for (const auto& owned : layers_) {
        PyramidLayerImpl& layer = *owned;
        if (!layer.isDrawable()) continue;
        const int color = static_cast<int>(layer.color);
        area.setColorTable(&color, 1, kSameAsMainColor);
        const bool split = &layer == splitLayer_;
        const auto shows = [&](LabelSide side) {
            const PyramidLabel& label = layer.label(side);
            return !label.templateText().empty() && label.getFontColor() != kTransparent;
        };
        const auto expanded = [&](LabelSide side) {
            PyramidLabel copy(layer.label(side));
            copy.setText(expandLayerField(layer.index, layer.label(side).templateText(), 0).c_str());
            return copy;
        };

        // The centre label, on the face that was lit.
        const int faces = countOf(layer.sideFaces);
        if (shows(LabelSide::kCenter) && front >= 0 && front < faces) {
            const Polygon3D* face = layer.sideFaces[static_cast<std::size_t>(front)];
            if (!(face->flags() & kLabelPart) && layer.partCount == 2 && front + segments < faces) {
                face = layer.sideFaces[static_cast<std::size_t>(front + segments)];
            }
            if (face->flags() & kLabelPart) {
                Vector3 centre;
                for (std::size_t i = 0; i < face->edges().size(); ++i) centre = centre + face->vertex(i);
                centre = centre * (1.0 / static_cast<double>(face->edges().size()));
                if (split) {
                    const Vector3& n = face->normal();
                    const Vector3 w = cross(n, c);
                    const double w2 = dot(w, w);
                    const double s = w2 > 0.000001 ? dot(c, c) / w2 : w2;
                    centre = centre + s * cross(w, n);
                }
                PyramidLabel label = expanded(LabelSide::kCenter);
                label.setPosOffset(truncated(scene.screenX(centre.x)), truncated(scene.screenY(centre.y)), kCenter);
                label.paint(&area);
            }
        }

        // The silhouette edges on either side of the labelled part.
        const Edge3D* leftEdge = nullptr;
        const Edge3D* rightEdge = nullptr;
        double leftScore = 0;
        double rightScore = 0;
        const auto facesViewer = [](const Polygon3D* face) { return face && face->normal().z > 0; };
        for (const Polygon3D* face : layer.sideFaces) {
            if (!(face->flags() & kLabelPart) || !facesViewer(face)) continue;
            for (const Edge3D* edge : face->edges()) {
                if (!(edge->flags & kLabelPart)) continue;
                const double mx = (edge->p0->x + edge->p1->x) / 2;
                const double my = (edge->p0->y + edge->p1->y) / 2;
                const bool interior = facesViewer(edge->firstSide) && facesViewer(edge->secondSide);
                const double penalty = interior ? 0.25 * std::abs(mx) : 0;
                const double left = mx + penalty - 0.000001 * my;
                const double right = mx - penalty + 0.000001 * my;
                if (!leftEdge || left < leftScore) {
                    leftEdge = edge;
                    leftScore = left;
                }
                if (!rightEdge || right > rightScore) {
                    rightEdge = edge;
                    rightScore = right;
                }
            }
        }

        for (const LabelSide side : {LabelSide::kRight, LabelSide::kLeft}) {
            const bool right = side == LabelSide::kRight;
            const Edge3D* edge = right ? rightEdge : leftEdge;
            if (!shows(side) || !edge) continue;
            const Vector3 d = *edge->p1 - *edge->p0;
            Vector3 mid = (*edge->p0 + *edge->p1) * 0.5;
            if (split) {
                const double cd = dot(c, d);
                mid = mid + (std::abs(cd) > 0.000001 ? dot(c, c) / cd : 0.0) * d;
            }
            const int ax = truncated(scene.screenX(mid.x));
            const int ay = truncated(scene.screenY(mid.y));
            const int gap = gapOr(layer.gaps.pyramidGap, gaps_.pyramidGap);
            const int margin = gapOr(layer.gaps.pyramidMargin, gaps_.pyramidMargin);
            const int textGap = gapOr(layer.gaps.textGap, gaps_.textGap);
            const int columnX =
                right ? truncated(scene.screenX(maxX)) + margin : truncated(scene.screenX(minX)) - margin;
            const int labelX = right ? columnX + textGap : columnX - textGap;
            const int anchor = right ? kLeft : kRight;
            Column& column = columns[right ? 1 : 0];

            std::optional<PyramidLabel>& placed = layer.placedLabels[static_cast<std::size_t>(side)];
            placed.emplace(expanded(side));
            placed->setPosOffset(labelX, ay, anchor);
            int top = placed->getTopY();
            int bottom = top + placed->getHeight() - 1;
            int shift = 0;
            if (upright && bottom > column.topmost) shift = column.topmost - bottom;
            if (!upright && top < column.bottommost) shift = column.bottommost - top;
            placed->setPosOffset(labelX, ay + shift, anchor);
            top = placed->getTopY();
            bottom = top + placed->getHeight() - 1;
            column.topmost = std::min(column.topmost, top);
            column.bottommost = std::max(column.bottommost, bottom);

            const Color lineColor = layer.joinLineColor != kDefaultColor ? layer.joinLineColor : joinLineColor_;
            const int lineWidth = layer.joinLineWidth >= 0 ? layer.joinLineWidth : joinLineWidth_;
            area.line(right ? ax + gap : ax - gap, ay, columnX, ay + shift, lineColor, lineWidth);
            placed->paint(&area);
        }
    }
}

}  // namespace qlx
