// The labels of a pie: their places around it or in side columns, the packing of the columns, and the join lines.
#include "engine/charts/pie/pie_labels.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/alignment.h"
#include "engine/base/draw_area.h"
#include "engine/charts/pie/pie_chart_impl.h"
#include "engine/charts/pie/sector_surfaces.h"

namespace qlx {
namespace {

constexpr double kQuarterTurn = 0.7853981633974475;
constexpr double kThreeEighths = 2.3561944901923426;
constexpr double kFiveEighths = 3.9269908169872374;
constexpr double kSevenEighths = 5.497787143782133;

int circleAlignment(double m) {
    if (m < kQuarterTurn) return kBottomLeft;
    if (m <= kThreeEighths) return kLeft;
    if (m <= kDrawPi) return kTopLeft;
    if (m < kFiveEighths) return kTopRight;
    if (m <= kSevenEighths) return kRight;
    return kBottomRight;
}

/// One level of moving labels up: how far it wants to go, and how much room it has.
struct PushLevel {
    int index = 0;
    int up = 0;
    int room = 0;
};

/// Moves `labels[j]` up by at most `need`, first pushing the labels above it when it lacks room, and returns how far
/// it moved. `down` is the part of the overlap that the label below takes itself; each level moves by at most half of
/// the overlap that reaches it, together with what it has moved before, and hands the rest down. The labels up to
/// `tightEnd` stand edge to edge from the top bound: no push reaches past them.
int pushUp(std::span<PackedLabel> labels, int j, int need, int down, int maxDown, int top, int tightEnd) {
    std::vector<PushLevel> levels;
    // Down the column: each level that lacks room asks the one above it for the rest.
    for (;;) {
        PackedLabel& label = labels[j];
        const int limit = (label.shift + 1 + need + down) / 2;
        int up = need;
        if (up > limit) {
            down += up - limit;
            up = limit;
            if (down > maxDown) {
                up += down - maxDown;
                down = maxDown;
            }
        }
        const int room = j == 0 ? label.y - top : label.y - (labels[j - 1].y + labels[j - 1].height);
        levels.push_back({j, up, room});
        // Labels packed against the top bound have no room, and neither have those above them.
        if (j == 0 || room >= up || j - 1 <= tightEnd) break;
        need = up - room;
        --j;
    }
    // Back up from the highest level: each moves by what it wants, as far as its room and the move above allow.
    int moved = 0;
    for (auto level = levels.rbegin(); level != levels.rend(); ++level) {
        int room = level->room;
        if (level != levels.rbegin()) room += moved;
        const int up = std::min(level->up, room);
        moved = 0;
        if (up > 0) {
            labels[level->index].y -= up;
            labels[level->index].shift -= up;
            moved = up;
        }
    }
    return moved;
}

int firstMove(const PackedLabel& label, int top, int bottom) {
    if (label.y < top) return top - label.y;
    if (label.y + label.height > bottom) return std::max(bottom - label.y - label.height, top - label.y);
    return 0;
}

}  // namespace

void packLabelColumn(std::span<PackedLabel> labels, int top, int bottom) {
    const auto isTight = [&](int k) {
        return k == 0 ? labels[0].y == top : labels[k].y == labels[k - 1].y + labels[k - 1].height;
    };
    int tightEnd = -1;
    for (int i = 0; i < static_cast<int>(labels.size()); ++i) {
        PackedLabel& c = labels[i];
        int d = 0;
        if (i == 0) {
            d = firstMove(c, top, bottom);
        } else {
            const int overlap = labels[i - 1].y + labels[i - 1].height - c.y;
            if (overlap > 0) {
                int down = overlap / 2;
                if (c.y + c.height + down > bottom) down = bottom - c.height - c.y;
                const int maxDown = bottom - c.height - c.y;
                const int moved = pushUp(labels, i - 1, overlap - down, down, maxDown, top, tightEnd);
                d = overlap - moved;
            } else if (c.y + c.height > bottom) {
                const int e = bottom - c.y - c.height;
                d = overlap > e ? overlap - pushUp(labels, i - 1, overlap - e, e, e, top, tightEnd) : e;
            }
        }
        c.y += d;
        c.shift += d;
        while (tightEnd < i && isTight(tightEnd + 1)) ++tightEnd;
    }
}

namespace {

/// The start of a sector's label: its centre, or on the side towards which the depth extends, its bottom face.
void labelOrigin(const SectorImpl& sector, int& px, int& py) {
    const SectorGeometry& g = sector.geometry_;
    px = g.centerX;
    py = g.centerY;
    const double towardsDepth = normalizePieAngle(g.depthAngle - kDrawPi / 2);
    if (normalizePieAngle(g.midAngle - towardsDepth) < kDrawPi && sector.settings_.labelPos >= 0) {
        px = satAdd(px, g.depthX);
        py = satSub(py, g.depthY);
    }
}

int labelDistance(const SectorImpl& sector) {
    const int pos = sector.settings_.labelPos;
    return sector.settings_.labelLayout == kSideLayout ? pos / 10 : pos;
}

/// The point at distance q beyond the rim in the direction of the sector's middle.
std::pair<int, int> pointBeyondRim(const SectorImpl& sector, int px, int py, int q) {
    const SectorGeometry& g = sector.geometry_;
    const double s = std::sin(g.midAngle);
    const double c = std::cos(g.midAngle);
    const std::int64_t raisedY = std::int64_t{g.ry} * q / std::max(g.rx, 1);
    return {satAdd(px, nearestPixel((static_cast<double>(q) + g.rx) * s)),
            satSub(py, nearestPixel((static_cast<double>(raisedY) + g.ry) * c))};
}

}  // namespace

int SectorLabelBox::getTruncateWidth() const {
    const int limit = TextBoxImpl2::getTruncateWidth();
    if (limit > 0 && limit != kNoTextLimit) return limit;
    const int fixedWidth = resolve(&Style::width);
    return fixedWidth > 0 ? fixedWidth : kNoTextLimit;
}

void PieChartImpl::placeLabel(SectorImpl& sector) {
    const SectorGeometry& g = sector.geometry_;
    int px = 0;
    int py = 0;
    labelOrigin(sector, px, py);
    const auto [x, y] = pointBeyondRim(sector, px, py, labelDistance(sector));

    int alignment = kCenter;
    sector.joinX_ = -1;
    sector.joinY_ = -1;
    if (sector.settings_.labelPos >= 0) {
        sector.joinX_ = satAdd(px, nearestPixel(g.rx * std::sin(g.midAngle)));
        sector.joinY_ = satSub(py, nearestPixel(g.ry * std::cos(g.midAngle)));
        alignment = sector.settings_.labelLayout == kSideLayout ? (g.midAngle <= kDrawPi ? kLeft : kRight)
                                                                : circleAlignment(g.midAngle);
    }
    // From here on the position is the top-left corner.
    SectorLabelBox& box = sector.label_;
    box.setAlignment(alignment);
    box.setPos(x, y);
    box.setPosOffset(0, 0, kTopLeft);
    const auto [left, top] = box.cornerAroundText(true);
    box.setPos(left, top);
}

void PieChartImpl::packSideColumns() {
    const int n = countOf(sectors_);
    const auto mid = [&](int i) { return sectors_[i % n]->geometry_.midAngle; };
    int first = 0;
    if (mid(0) > kDrawPi) {
        first = n;
        for (int i = 1; i < n; ++i) {
            if (mid(i) <= kDrawPi) {
                first = i;
                break;
            }
        }
    } else {
        int last = -1;
        for (int i = 0; i < n; ++i) {
            if (mid(i) > kDrawPi) last = i;
        }
        first = (last + 1) % n;
    }

    const auto qualifies = [](const SectorImpl& sector) {
        return sector.isPlaced() && sector.showsLabel() && sector.settings_.labelLayout == kSideLayout &&
               sector.joinX_ >= 0;
    };
    std::vector<SectorImpl*> right;
    std::vector<SectorImpl*> left;
    int i = 0;
    for (; i < n; ++i) {
        SectorImpl& sector = *sectors_[(first + i) % n];
        if (sector.geometry_.midAngle > kDrawPi) break;
        if (!qualifies(sector)) continue;
        sector.label_.setPos(satAdd(satAdd(centerX_, radius_), sector.settings_.labelPos), sector.label_.getTopY());
        right.push_back(&sector);
    }
    for (; i < n; ++i) {
        SectorImpl& sector = *sectors_[(first + i) % n];
        if (!qualifies(sector)) continue;
        const int x = satSub(satSub(satSub(centerX_, radius_), sector.settings_.labelPos), sector.label_.getWidth());
        sector.label_.setPos(x, sector.label_.getTopY());
        left.push_back(&sector);
    }
    const bool anticlockwise = isAnticlockwise(shape());
    if (anticlockwise) std::ranges::reverse(right);
    if (!anticlockwise) std::ranges::reverse(left);

    for (std::vector<SectorImpl*>* column : {&right, &left}) {
        std::vector<PackedLabel> packed;
        packed.reserve(column->size());
        for (const SectorImpl* sector : *column) {
            packed.push_back({clampCoord(sector->label_.getTopY()), sector->label_.getHeight(), sector->labelShift_});
        }
        // The bounds are stored as given, and a label may lie at the end of the ints: the packing adds and subtracts
        // them within the farthest coordinate.
        packLabelColumn(packed, clampCoord(topBound_), clampCoord(bottomBound_));
        for (std::size_t k = 0; k < column->size(); ++k) {
            SectorImpl& sector = *(*column)[k];
            sector.label_.setPos(sector.label_.getLeftX(), packed[k].y);
            sector.labelShift_ = packed[k].shift;
        }
    }
}

void PieChartImpl::paintLabel(SectorImpl& sector) {
    DrawArea& area = *getDrawArea();
    setCurrentColor(area, sector.color_);
    const SectorSettings& s = sector.settings_;
    SectorLabelBox& box = sector.label_;
    if (s.labelPos >= 0 && s.joinLineColor != kTransparent) {
        const int alignment = box.getAlignment();
        const int ax = satAdd(box.getLeftX(), alignOffsetX(box.getWidth(), alignment));
        const int ay = satAdd(box.getTopY(), alignOffsetY(box.getHeight(), alignment));
        const auto line = [&](int x1, int y1, int x2, int y2) {
            area.line(x1, y1, x2, y2, s.joinLineColor, s.joinLineWidth);
        };
        if (s.labelLayout != kSideLayout) {
            line(ax, ay, sector.joinX_, sector.joinY_);
        } else {
            // Out from the rim to the knee, sideways, at 45 degrees to the elbow, and into the label.
            int px = 0;
            int py = 0;
            labelOrigin(sector, px, py);
            const int q = s.labelPos / 10;
            const auto [kx, ky] = pointBeyondRim(sector, px, py, q);
            const bool leftSide = sector.geometry_.midAngle > kDrawPi;
            int ex = satAdd(ax, leftSide ? q : -q);
            if (leftSide && ex > kx) ex = std::max(ax, kx);
            if (!leftSide && ex < kx) ex = std::min(ax, kx);
            int v = satAbs(satSub(ay, ky));
            int ey = ay;
            if (v <= box.getHeight() / 4) {
                ey = ky;
                v = 0;
            }
            int sx = kx;
            if (leftSide && satSub(kx, ex) > v) {
                sx = satAdd(ex, v);
            } else if (!leftSide && satSub(ex, kx) > v) {
                sx = satSub(ex, v);
            }
            line(sector.joinX_, sector.joinY_, kx, ky);
            if (sx != kx) line(kx, ky, sx, ky);
            if (sx != ex) line(sx, ky, ex, ey);
            if (ex != ax) line(ex, ey, ax, ey);
        }
    }
    box.paint(&area);
}

}  // namespace qlx
