// The image-map handler's host class against the image maps that the charts write.
#include <gmock/gmock.h>

#include <regex>
#include <string>
#include <vector>

#include "tests/support/host_test.h"

namespace qlx::test {
namespace {

using namespace standin;

/// An area as the map writes it, read with a pattern of its own.
struct WrittenArea {
    // Left, top, right and bottom for a rectangle; x and y in turn, vertex by vertex, for a
    // polygon.
    std::vector<long long> coords;
    // Kept as written beside the parsed numbers, because the handler's "coords" value is compared
    // with it character by character.
    std::string coordsText;
    std::string href;
    std::string title;
};

// The areas keep the order of the map, on which both the expected hot spot numbers and the check
// for covered pixels rest. An attribute that a tag lacks leaves its field empty.
std::vector<WrittenArea> readMap(const std::string& map) {
    std::vector<WrittenArea> areas;
    // The tag ends at the first ">", so an attribute with a bare ">" in it would be cut short.
    const std::regex tag("<area [^>]*>");
    const std::regex coords("coords=\"([^\"]*)\"");
    const std::regex href("href=\"([^\"]*)\"");
    const std::regex title("title=\"([^\"]*)\"");
    for (auto it = std::sregex_iterator(map.begin(), map.end(), tag); it != std::sregex_iterator(); ++it) {
        const std::string text = it->str();
        WrittenArea area;
        std::smatch found;
        if (std::regex_search(text, found, coords)) area.coordsText = found[1];
        if (std::regex_search(text, found, href)) area.href = found[1];
        if (std::regex_search(text, found, title)) area.title = found[1];
        std::stringstream numbers(area.coordsText);
        for (std::string number; std::getline(numbers, number, ',');) area.coords.push_back(std::stoll(number));
        areas.push_back(area);
    }
    return areas;
}

/// Rectangles include their border; for polygons the point must be well inside or well outside.
bool contains(const WrittenArea& area, long long x, long long y) {
    const auto& c = area.coords;
    // Four numbers can only be a rectangle, since the smallest polygon, a triangle, has six.
    if (c.size() == 4) return x >= c[0] && x <= c[2] && y >= c[1] && y <= c[3];
    bool inside = false;
    // Counts the edges to the right of the point; an odd count means inside. Starting j at the
    // last vertex takes in the closing edge. For 0,0,10,0,10,10,0,10 and the point (5, 5), the
    // edge at x = 0 fails 5 < 0 and the edge at x = 10 passes 5 < 10: one crossing, so inside.
    for (std::size_t i = 0, j = c.size() - 2; i + 1 < c.size(); j = i, i += 2) {
        const double xi = c[i], yi = c[i + 1], xj = c[j], yj = c[j + 1];
        // A horizontal edge has both ends on the same side of y, so the first condition fails
        // before the division by yj - yi, which would be zero.
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
    }
    return inside;
}

// Asks for the pixel and its four direct neighbours, which keeps the point off a polygon's edge,
// where rounding could decide either way.
bool containsAround(const WrittenArea& area, long long x, long long y) {
    return contains(area, x, y) && contains(area, x - 1, y) && contains(area, x + 1, y) && contains(area, x, y - 1) &&
           contains(area, x, y + 1);
}

// The opposite margin to containsAround: one hit among the nine pixels around the point is enough,
// so a near miss of an earlier area counts as covered.
bool touches(const WrittenArea& area, long long x, long long y) {
    for (const long long dx : {-1, 0, 1})
        for (const long long dy : {-1, 0, 1})
            if (contains(area, x + dx, y + dy)) return true;
    return false;
}

/// A pixel well inside the area and away from every area written before it, which would win there.
std::optional<std::pair<long long, long long>> pointOnlyIn(const std::vector<WrittenArea>& areas, std::size_t k) {
    // The search runs row by row through the bounding box of the coordinates and takes the first
    // pixel that fits. The rectangle 10,20,12,22 offers only (11, 21); one that is two pixels wide
    // offers none.
    const auto& c = areas[k].coords;
    long long left = c[0], right = c[0], top = c[1], bottom = c[1];
    for (std::size_t i = 0; i + 1 < c.size(); i += 2) {
        left = std::min(left, c[i]), right = std::max(right, c[i]);
        top = std::min(top, c[i + 1]), bottom = std::max(bottom, c[i + 1]);
    }
    for (long long y = top; y <= bottom; ++y) {
        for (long long x = left; x <= right; ++x) {
            if (!containsAround(areas[k], x, y)) continue;
            bool covered = false;
            // Later areas are not looked at: where two overlap, the earlier one wins, so they
            // cannot take the pixel away.
            for (std::size_t before = 0; before < k && !covered; ++before) covered = touches(areas[before], x, y);
            if (!covered) return std::pair(x, y);
        }
    }
    // The area is too thin or lies wholly under earlier ones; the caller skips it.
    return std::nullopt;
}

/// "path?key=value&..." of the current hot spot, rebuilt from the handler's keys.
std::string linkOfHotSpot(const Value& handler) {
    std::string link = handler.call("getValue", "path").asString();
    // Keys are numbered from 1, and those of the query come before "coords", which ends the loop.
    // For a link without a query, key 1 is already "coords" and the path is returned alone.
    for (int i = 1;; ++i) {
        const std::string key = handler.call("getKey", i).asString();
        if (key == "coords") break;
        link += (i == 1 ? "?" : "&") + key + "=" + handler.call("getValue", i).asString();
    }
    return link;
}

/// The handler hands out the keys of a query in lower case.
std::string withLowerCaseKeys(std::string link) {
    // Only the text from "?" or "&" up to "=" changes; the path and the values keep their case.
    // "a.html?xLabel=Mon&dataSet=Bars" becomes "a.html?xlabel=Mon&dataset=Bars".
    bool inKey = false;
    for (char& c : link) {
        if (c == '?' || c == '&') inKey = true;
        if (c == '=') inKey = false;
        // std::tolower is undefined for negative values, which a plain char above 127 may have,
        // hence the cast.
        if (inKey) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return link;
}

// Gives the tests one round trip: draw a chart, write its map, read it with readMap and ask the
// handler about a pixel of each area.
class ImageMapClass : public HostTest {
protected:
    /// Every area that has a pixel of its own is found there, with its link and title as written.
    void expectEveryAreaFound(const Value& chart, const char* extraAttributes) {
        chart.call("makeChart", host.constant("kPNG"));
        const std::string map = chart.call("getHTMLImageMap", "detail.html", "", extraAttributes).asString();
        const std::vector<WrittenArea> areas = readMap(map);
        // Guards against a map with hardly any areas, for which the loop below would check next to
        // nothing.
        ASSERT_GE(areas.size(), 3u) << map;
        const Value handler = host.create("QlpImageMapHandlerXRV", map);
        std::size_t found = 0;
        for (std::size_t k = 0; k < areas.size(); ++k) {
            const auto point = pointOnlyIn(areas, k);
            if (!point) continue;
            ++found;
            const double x = point->first, y = point->second;
            // Hot spots are numbered from 1 in the order of the map, so areas[0] must answer 1.
            // This call also selects the hot spot that the getValue and getKey calls below read,
            // so it has to come first.
            EXPECT_EQ(handler.call("getHotSpot", x, y).asInteger(), k + 1) << areas[k].coordsText;
            EXPECT_EQ(handler.call("getValue", "coords").asString(), areas[k].coordsText);
            EXPECT_EQ(linkOfHotSpot(handler), withLowerCaseKeys(areas[k].href));
            EXPECT_EQ(handler.call("getValue", "title").asString(), areas[k].title);
        }
        // Skipped areas raise no failure of their own, so this count keeps the test from passing
        // when nearly all are skipped.
        EXPECT_GE(found, 3u) << map;
    }

    // The layers share one plot area so that bars, line symbols and the filled area overlap and
    // the order of the areas matters. x0 moves only the legend, in pixels.
    Value xyChart(int x0 = 0) {
        const Value chart = host.create("QlpXYChartXRV", 400, 300);
        chart.call("setPlotArea", 50, 30, 320, 220);
        chart.call("xAxis").call("setLabels", Strings{"a", "b", "c", "d"});
        chart.call("addBarLayer", Doubles{4, 7, 2, 5.5}, 0x3366CC, "Bars");
        chart.call("addLineLayer", Doubles{6, 3, 8, 1}, 0xCC3333, "Line")
            .call("getDataSet", 0)
            .call("setDataSymbol", host.constant("kCircleShape"), 11);
        chart.call("addScatterLayer", Doubles{0.5, 2.5}, Doubles{9, 9.5}, "Dots", host.constant("kSquareShape"), 9);
        chart.call("addAreaLayer", Doubles{1, 1.5, 1, 2}, 0x8033CC33, "Area");
        chart.call("addLegend", 60 + x0, 5, false);
        return chart;
    }
};

TEST_F(ImageMapClass, FindsEveryAreaOfAnXYChart) {
    expectEveryAreaFound(xyChart(), "title=\"{dataSetName} {xLabel}: {value}\"");
}

TEST_F(ImageMapClass, FindsEveryAreaOfTheOtherXYLayers) {
    const Value chart = host.create("QlpXYChartXRV", 500, 300);
    chart.call("setPlotArea", 50, 30, 420, 240);
    const Doubles high{9, 8, 9.5, 7}, low{5, 4, 6, 3}, open{6, 7, 7, 4}, close{8, 5, 9, 6};
    chart.call("addBoxWhiskerLayer", close, open, high, low, Doubles{7, 6, 8, 5});
    // The same figures as the boxes plus 10, and plus 20 for the next layer, so each layer has its
    // own band of values: 3 to 9.5, 13 to 19.5, 23 to 29.5, and 31 to 34 for the steps.
    chart.call("addCandleStickLayer", Doubles{19, 18, 19.5, 17}, Doubles{15, 14, 16, 13}, Doubles{16, 17, 17, 14},
               Doubles{18, 15, 19, 16});
    chart.call("addHLOCLayer", Doubles{29, 28, 29.5, 27}, Doubles{25, 24, 26, 23}, Doubles{26, 27, 27, 24},
               Doubles{28, 25, 29, 26});
    chart.call("addStepLineLayer", Doubles{31, 33, 32, 34}, 0x008800, "Steps")
        .call("getDataSet", 0)
        .call("setDataSymbol", host.constant("kDiamondShape"), 11);
    expectEveryAreaFound(chart, "title=\"{x}: {value}\"");
}

TEST_F(ImageMapClass, FindsEveryAreaOfAPieChart) {
    const Value chart = host.create("QlpPieChartXRV", 360, 280);
    chart.call("setPieSize", 180, 140, 100);
    // The values add up to 108, not 100, so the percentages in the titles differ from the data.
    chart.call("setData", Doubles{25, 18, 15, 12, 8, 30}, Strings{"a", "b", "c", "d", "e", "f"});
    chart.call("setExplode", 2, 12);
    expectEveryAreaFound(chart, "title=\"{label}: {percent}%\"");
}

TEST_F(ImageMapClass, FindsEveryAreaOfAPolarChart) {
    const Value chart = host.create("QlpPolarChartXRV", 360, 320);
    chart.call("setPlotArea", 180, 160, 120);
    chart.call("angularAxis").call("setLabels", Strings{"N", "NE", "SE", "S", "SW", "NW"});
    chart.call("addAreaLayer", Doubles{5, 8, 3, 9, 6, 4}, 0x803366CC, "Area");
    chart.call("addLineLayer", Doubles{2, 3, 7, 4, 2, 6}, 0xCC3333, "Line")
        .call("setDataSymbol", host.constant("kCircleShape"), 11);
    expectEveryAreaFound(chart, "title=\"{dataSetName} {value}\"");
}

// The surface chart writes one dynamic area, which only the engine's handler resolves, given the chart.
TEST_F(ImageMapClass, FindsEveryAreaOfAThreeDScatterChart) {
    const Value scatter = host.create("QlpThreeDScatterChartXRV", 400, 360);
    scatter.call("setPlotRegion", 200, 170, 200, 200, 120);
    // Four points leave one to spare over the three found areas that the helper demands, should a
    // symbol hide behind another.
    scatter.call("addScatterGroup", Doubles{1, 4, 7, 2}, Doubles{3, 8, 1, 6}, Doubles{2, 5, 9, 4}, "Group",
                 host.constant("kCircleShape"), 13);
    expectEveryAreaFound(scatter, "title=\"{x},{y}: {z}\"");
}

TEST_F(ImageMapClass, FindsEveryAreaOfAMultiChart) {
    const Value left = xyChart();
    const Value right = xyChart(10);
    const Value sheet = host.create("QlpMultiChartXRV", 820, 310);
    sheet.call("addChart", 0, 0, left);
    // The left chart ends at x = 400 and the right one starts at 410, so they do not overlap. The
    // right one's areas are found only if its map is shifted by (410, 10).
    sheet.call("addChart", 410, 10, right);
    expectEveryAreaFound(sheet, "title=\"{dataSetName} {xLabel}: {value}\"");
}

}  // namespace
}  // namespace qlx::test
