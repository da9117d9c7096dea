/*
 * Draws scatter groups in a 3D box with the far points first, so that near symbols cover them.
 * prepare3DData merges the ranges of the groups, scales the axes and then lets the groups resolve
 * their colours. paint3DContent projects the visible values into points_, sorts them by depth and
 * paints them. writeImageMap reads the same list, so it has something to write only after
 * painting.
 */
#include "engine/threed/scatter/three_d_scatter_chart.h"

#include <algorithm>
#include <numeric>
#include <tuple>

#include "engine/base/stream.h"
#include "engine/text/format/image_map_area.h"
#include "engine/text/format/label_template.h"
#include "engine/threed/area_templates.h"
#include "engine/threed/scatter/scatter_group.h"
#include "engine/threed/three_d_chart_impl.h"

namespace qlx {
namespace {

/// A point as it is plotted, with the foot of its drop line. A larger depth is nearer to the viewer.
struct ScatterPoint {
    // Not owned; the chart's groups_ holds the group.
    ThreeDScatterGroupImpl* group;
    ScatterValue value;
    ScreenPoint position;
    double depth;
    ScreenPoint foot;
    double footDepth;
};

/// The numbers of the points, by the depth of their feet.
std::vector<int> dropLineOrder(const std::vector<ScatterPoint>& points) {
    std::vector<int> order(points.size());
    std::iota(order.begin(), order.end(), 0);
    // The index and then the position in the list break ties, so the order is fully determined
    // although this sort is not stable.
    std::ranges::sort(order, {}, [&](int k) { return std::tuple(points[k].footDepth, points[k].value.index, k); });
    return order;
}

class ThreeDScatterChartImpl final : public ThreeDScatterChart, public ThreeDChartImpl {
public:
    using ThreeDChartImpl::ThreeDChartImpl;

    ThreeDScatterGroup* addScatterGroup(DoubleArray xData, DoubleArray yData, DoubleArray zData, const char* name,
                                        int symbol, int symbolSize, Color fillColor, Color edgeColor) override {
        // The group's number is the count before it is added, so numbers start at 0 and match
        // positions in groups_.
        auto group =
            std::make_unique<ThreeDScatterGroupImpl>(*this, countOf(groups_), name, ScatterSeries(xData, yData, zData));
        group->setDataSymbol(symbol, symbolSize, fillColor, edgeColor, 1);
        // The chart keeps ownership. The returned pointer stays valid as more groups arrive, since
        // the vector moves only the unique_ptrs and not the groups.
        return groups_.emplace_back(std::move(group)).get();
    }

private:
    void addLegendEntries() override {
        for (const auto& group : groups_) group->addLegendEntry();
    }

    void prepare3DData() override {
        ScatterRanges ranges;
        // The ranges of the groups are joined before any axis is scaled, because the groups share
        // the axes.
        for (const auto& group : groups_) group->series().addTo(ranges);
        const PlotSpaceAxes& axes = space().axes();
        axes.x.scaleFromData(ranges.x.min, ranges.x.max);
        axes.y.scaleFromData(ranges.y.min, ranges.y.max);
        axes.z.scaleFromData(ranges.z.min, ranges.z.max);
        // The colour axis is scaled from the z values, the same ones that applyDataColor later
        // looks up.
        axes.color.scaleFromData(ranges.z.min, ranges.z.max);
        for (Axis* axis : {&axes.x, &axes.y, &axes.z}) axis->scaleFromPartner();
        // Has to come last: a group's key colour may be read from the middle of the colour axis,
        // which needs its scale.
        for (const auto& group : groups_) group->resolveColors();
    }

    void paint3DContent(int backCorner) override {
        // This is 0 or the full height, depending on the top bit of the back corner. When that bit
        // is set, the drop lines run to the top face instead of the floor.
        const double floorHeight = space().corner(backCorner).y;
        for (const auto& group : groups_) addGroupPoints(*group, floorHeight);
        // Ascending depth puts the farthest first. Points equal in depth and index stay in group
        // order, so the later group is painted on top.
        std::ranges::stable_sort(points_, {}, [](const ScatterPoint& p) { return std::pair(p.depth, p.value.index); });
        paintPoints();
    }

    void addGroupPoints(ThreeDScatterGroupImpl& group, double floorHeight) {
        for (const ScatterValue& value : group.series().visibleValues(space().axes())) {
            const Vector3 inBox = space().boxPoint(value.x, value.y, value.z);
            const Vector3 position = space().toView(inBox);
            // The foot keeps the point's place in width and depth; only its height is replaced.
            const Vector3 foot = space().toView({inBox.x, floorHeight, inBox.z});
            // NaN has no place in an ordering and would break both sorts by depth, so such points
            // are left out here.
            if (std::isnan(position.z) || std::isnan(foot.z)) continue;
            points_.push_back({&group, value, space().toScreen(position), position.z, space().toScreen(foot), foot.z});
        }
    }

    /// Each symbol covers its own drop line, and all those that stand behind it.
    void paintPoints() {
        const bool hasDropLines = std::ranges::any_of(groups_, [](const auto& group) { return group->hasDropLine(); });
        const std::vector<int> order = hasDropLines ? dropLineOrder(points_) : std::vector<int>();
        std::vector<bool> dropped(order.size());
        auto nextLine = order.begin();
        for (int k = 0; k < countOf(points_); ++k) {
            for (; hasDropLines && !dropped[k]; ++nextLine) {
                const ScatterPoint& point = points_[*nextLine];
                point.group->drawDropLine(point.position, point.foot, point.value.z);
                // Marked even if the point's group has no drop line and nothing was drawn;
                // otherwise the loop would not stop at that point.
                dropped[*nextLine] = true;
            }
            points_[k].group->drawSymbol(points_[k].position, points_[k].value.z);
        }
    }

    const char* writeImageMap(const char* url, const char* queryFormat, const char* extraAttr, int offsetX,
                              int offsetY) override {
        const std::optional<AreaTemplates> templates =
            areaTemplates(url, queryFormat, extraAttr, "x={x}&y={y}&z={z}&dataSet={dataSet}&dataSetName={name}");
        if (!templates) return nullptr;
        ostrstream areas;
        // Nearest first, the reverse of painting: where areas of an HTML image map overlap, the
        // first one gets the click, and that should be the symbol seen on top.
        for (auto point = points_.rbegin(); point != points_.rend(); ++point) {
            const ThreeDScatterGroupImpl& group = *point->group;
            // Field values are escaped for the place they end up in, as part of a URL in the link
            // and as HTML text in the attributes.
            writeImageMapArea(areas, group.hotSpot(point->position), offsetX, offsetY,
                              group.expandTemplate(templates->link, kEscapeUrl, point->value),
                              group.expandTemplate(templates->attributes, kEscapeHtml, point->value));
        }
        return keepImageMap(areas.str());
    }

    std::vector<std::unique_ptr<ThreeDScatterGroupImpl>> groups_;
    std::vector<ScatterPoint> points_;  ///< as painted: the farthest first
};

}  // namespace

// The caller owns the chart and sees it only through the public interface.
std::unique_ptr<ThreeDScatterChart> createThreeDScatterChart(int width, int height, Color bgColor, Color edgeColor,
                                                             int raisedEffect) {
    return createThreeDChart<ThreeDScatterChartImpl>(width, height, bgColor, edgeColor, raisedEffect);
}

}  // namespace qlx
