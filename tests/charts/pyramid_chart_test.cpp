#include "engine/charts/pyramid/pyramid_chart.h"

#include <gmock/gmock.h>

#include <climits>
#include <regex>
#include <string>
#include <vector>

#include "engine/base/draw_area.h"
#include "engine/base/numeric.h"
#include "engine/chart/legend/legend_box.h"
#include "engine/text/objects/text_box.h"

namespace qlx {
namespace {

using testing::HasSubstr;
using Doubles = std::vector<double>;

/// The coordinate lists of the areas of an image map, in order.
std::vector<std::vector<int>> areasOf(const char* map) {
    std::vector<std::vector<int>> areas;
    const std::string text = orEmpty(map);
    const std::regex coords("coords=\"([-0-9,]*)\"");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), coords); it != std::sregex_iterator(); ++it) {
        std::vector<int>& area = areas.emplace_back();
        std::string list = (*it)[1];
        for (std::size_t start = 0; start < list.size();) {
            const std::size_t comma = std::min(list.find(',', start), list.size());
            area.push_back(std::stoi(list.substr(start, comma - start)));
            start = comma + 1;
        }
    }
    return areas;
}

std::vector<std::string> hrefsOf(const char* map) {
    std::vector<std::string> hrefs;
    const std::string text = orEmpty(map);
    const std::regex href("href=\"([^\"]*)\"");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), href); it != std::sregex_iterator(); ++it) {
        hrefs.push_back((*it)[1]);
    }
    return hrefs;
}

TEST(PyramidChart, AFlatViewIsATriangleOfBands) {
    // Seen squarely, a pyramid is a triangle: base 2 x radius wide at cy + height / 2, apex at cy - height / 2. A
    // rotation by a whole number of faces leaves the view flat, and the solid still faces the viewer.
    const std::pair<int, double> views[] = {{4, 0}, {4, 90}, {4, 270}, {4, -90}, {6, 60}, {3, 120}};
    for (const auto& [sides, rotation] : views) {
        SCOPED_TRACE(testing::Message() << sides << " sides, rotation " << rotation);
        const auto chart = PyramidChart::create(400, 400);
        chart->setPyramidSize(200, 200, 100, 300);
        chart->setPyramidSides(sides);
        chart->setViewAngle(0, rotation);
        chart->setData(Doubles{1, 1}, {});
        EXPECT_EQ(chart->getHTMLImageMap("u"), nullptr);  // not painted yet
        DrawArea* area = chart->makeChart();
        const auto areas = areasOf(chart->getHTMLImageMap("u"));
        EXPECT_EQ(areas.size(), 2u);
        if (areas.size() != 2) continue;
        // The top layer comes first; it is the upper half of the triangle.
        EXPECT_THAT(areas[0], testing::UnorderedElementsAre(250, 200, 150, 200, 200, 50));
        EXPECT_THAT(areas[1], testing::UnorderedElementsAre(300, 350, 100, 350, 150, 200, 250, 200));
        // Gradient shading: each band is lighter on its right than on its left.
        const Color left = area->getPixel(130, 300);
        const Color right = area->getPixel(270, 300);
        EXPECT_GT((right >> 16) & 0xFF, (left >> 16) & 0xFF);
        EXPECT_EQ(area->getPixel(200, 40), 0xFFFFFFu);
    }
}

TEST(PyramidChart, SettersKeepWhatTheyAreToldToKeep) {
    const auto chart = PyramidChart::create(300, 300);
    chart->setData(Doubles{1, 2}, {});
    PyramidLayer* layer = chart->getLayer(1);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(chart->getLayer(-1), nullptr);
    EXPECT_EQ(chart->getLayer(2), nullptr);

    TextBox* style = chart->setCenterLabel("{value}", "arialbd.ttf", 11, 0x123456);
    EXPECT_EQ(chart->setCenterLabel("{skip}", "{skip}", -1, kDefaultColor), style);
    EXPECT_STREQ(style->getText(), "{value}");
    EXPECT_EQ(style->getFontColor(), 0x123456u);
    EXPECT_DOUBLE_EQ(style->getFontHeight(), 11);
    // A layer's label follows the chart's style until it has its own.
    TextBox* own = layer->setCenterLabel("{skip}", "{skip}", -1, kDefaultColor);
    EXPECT_EQ(own->getFontColor(), 0x123456u);
    layer->setCenterLabel("{skip}", "{skip}", 9, kDefaultColor);
    EXPECT_DOUBLE_EQ(own->getFontHeight(), 9);
}

TEST(PyramidChart, LabelsFollowTheLayersAndStayClearOfEachOther) {
    const auto chart = PyramidChart::create(400, 400);
    chart->setPyramidSize(200, 200, 100, 300);
    // Thin layers near the apex: their right labels must move up rather than overlap.
    chart->setData(Doubles{50, 1, 1, 1, 1}, std::vector<const char*>{"a", "b", "c", "d", "e"});
    chart->setRightLabel("{label} {percent}", "arial.ttf", 10, kDefaultColor);
    chart->getLayer(2)->setRightLabel("{none}", "{skip}", -1, kDefaultColor);
    chart->makeChart();
    const char* map = chart->getHTMLImageMap("u", "{label}|{percent}|{value}");
    const auto areas = areasOf(map);
    const auto hrefs = hrefsOf(map);
    ASSERT_EQ(areas.size(), 9u);  // five layers and four labels
    EXPECT_EQ(hrefs.front(), "u?e|1.85|1");
    std::vector<std::vector<int>> labels;
    for (const auto& coords : areas) {
        if (coords.size() == 4) labels.push_back(coords);
    }
    ASSERT_EQ(labels.size(), 4u);
    for (std::size_t i = 1; i < labels.size(); ++i) {
        // From the top down, as the layers are visited from the top: each lies above the one painted before it.
        EXPECT_LE(labels[i - 1][3], labels[i][1]) << i;
        EXPECT_GT(labels[i][0], 300);
    }
}

// 9, 8 and 7 make 24: shares of 37.5, 33.33 and 29.17 percent, however large the unit, though 24e307 is no double.
TEST(PyramidChart, LayersOfHugeValuesTakeTheirShares) {
    const auto areasAndShares = [](double unit) {
        const auto chart = PyramidChart::create(400, 400);
        chart->setPyramidSize(200, 200, 100, 300);
        chart->setData(Doubles{9 * unit, 8 * unit, 7 * unit}, {});
        chart->makeChart();
        const char* map = chart->getHTMLImageMap("u", "{index}|{percent|2}");
        return std::pair{areasOf(map), hrefsOf(map)};
    };
    const auto [areas, shares] = areasAndShares(1e307);
    EXPECT_THAT(shares, testing::ElementsAre("u?2|29.17", "u?1|33.33", "u?0|37.50"));
    EXPECT_EQ(areas, areasAndShares(1).first);
}

TEST(PyramidChart, AFunnelLayerAcrossTheNeckHasTwoAreas) {
    // Neck at 0.7 of the height; the middle layer runs from 0.6 to 0.9.
    const auto chart = PyramidChart::create(400, 400);
    chart->setFunnelSize(200, 200, 100, 300, 0.2, 0.3);
    chart->setViewAngle(10);
    chart->setData(Doubles{6, 3, 1}, {});
    chart->makeChart();
    const auto hrefs = hrefsOf(chart->getHTMLImageMap("u", "{index}"));
    // Drawn upside down, so the top of the solid is nearest: layers from the first.
    EXPECT_THAT(hrefs, testing::ElementsAre("u?0", "u?1", "u?1", "u?2"));
}

TEST(PyramidChart, LegendEntriesForEveryLabelledLayerWithAValue) {
    // A layer of value 0 is not drawn but keeps its key; a layer without a value has neither.
    const auto chart = PyramidChart::create(400, 300);
    chart->addLegend(300, 10);
    chart->setData(Doubles{3, 0, NoValue, 2}, std::vector<const char*>{"three", "zero", "none", "two"});
    chart->makeChart();
    const std::string map = orEmpty(chart->getLegend()->getHTMLImageMap("u", "{label}|{percent}"));
    EXPECT_THAT(map, HasSubstr("u?three|60.00"));
    EXPECT_THAT(map, HasSubstr("u?zero|0.00"));
    EXPECT_THAT(map, HasSubstr("u?two|40.00"));
    EXPECT_THAT(map, testing::Not(HasSubstr("u?none")));

    // With nothing drawable the total is 0, and so is every share of it.
    const auto empty = PyramidChart::create(400, 300);
    empty->addLegend(300, 10);
    empty->setData(Doubles{0, 0}, std::vector<const char*>{"a", "b"});
    empty->makeChart();
    const std::string keys = orEmpty(empty->getLegend()->getHTMLImageMap("u", "{label}|{percent}"));
    EXPECT_THAT(keys, HasSubstr("u?a|0.00"));
    EXPECT_THAT(keys, HasSubstr("u?b|0.00"));
}

TEST(PyramidChart, ATransparentSolidShowsItsBackFacesThroughTheFront) {
    // One pyramid of a blue that lets half the light through, lit by ambient light alone so that its colour stays.
    // Over white, one face leaves red at 255 x 127 / 255 = 127, and each face more halves it again. Outside a flat
    // view the back faces (here the bottom cap at least) are painted first, behind the front ones; a flat view has
    // one pass.
    struct Case {
        double elevation;
        double rotation;
        int x;
        int y;
        int minRed;
        int maxRed;
    };
    const Case cases[] = {
        {30, 20, 177, 260, 0, 80},   // the centre of the front face, with the base behind it
        {0, 0, 200, 250, 115, 140},  // flat: the front alone
    };
    for (const Case& c : cases) {
        const auto chart = PyramidChart::create(400, 400);
        chart->setPyramidSize(200, 200, 100, 200);
        chart->setViewAngle(c.elevation, c.rotation);
        chart->setLighting(1, 0, 0, 0);
        chart->setData(Doubles{1}, {});
        chart->getLayer(0)->setColor(0x800000FF);
        DrawArea* area = chart->makeChart();
        const Color pixel = area->getPixel(c.x, c.y);
        EXPECT_GE(static_cast<int>((pixel >> 16) & 0xFF), c.minRed) << c.elevation;
        EXPECT_LE(static_cast<int>((pixel >> 16) & 0xFF), c.maxRed) << c.elevation;
        EXPECT_EQ(pixel & 0xFF, 0xFFu) << c.elevation;
    }
}

TEST(PyramidChartInput, AnySettingsGiveAChart) {
    struct Case {
        int sides;
        int radius;
        Doubles data;
    };
    const Case cases[] = {
        {INT_MIN, 100, {1, 2}},  // the facet count is capped
        {-INT_MAX, 100, {1, 2}},
        {INT_MAX, 100, {1, 2}},
        {4, 0, {1, 2}},  // no radius: nothing is drawn
        {4, INT_MIN, {1, 2}},
        {4, 100, {0, 0}},
        {4, 100, {NoValue, NAN, 1e308, 1e308}},
        {0, 100, {}},
    };
    for (const Case& c : cases) {
        const auto chart = PyramidChart::create(200, 200);
        chart->setPyramidSize(100, 100, c.radius, 150);
        chart->setPyramidSides(c.sides);
        chart->setViewAngle(30, 20);
        chart->setData(c.data, {});
        chart->setCenterLabel("{percent}", nullptr, 8, 0);
        EXPECT_FALSE(chart->makeChart(kBMP).empty()) << c.sides;
        chart->getHTMLImageMap("u");
    }
    const auto chart = PyramidChart::create(200, 200);
    chart->setPyramidSize(100, 100, 0, 150);
    chart->setData(Doubles{1, 2}, {});
    chart->makeChart();
    EXPECT_EQ(chart->getHTMLImageMap("u"), nullptr);

    // A gap that is not above 0 is no gap, NaN included: the layers are still drawn.
    const auto gaps = PyramidChart::create(200, 200);
    gaps->setData(Doubles{1, 2}, {});
    gaps->getLayer(0)->setLayerGap(NAN);
    gaps->setLayerGap(NAN);
    gaps->makeChart();
    EXPECT_EQ(areasOf(gaps->getHTMLImageMap("u")).size(), 2u);

    // Join line gaps at the end of the ints, on the chart and on a layer, push the labels far out of the picture.
    for (const bool onLayer : {false, true}) {
        const auto far = PyramidChart::create(200, 200);
        const std::vector<const char*> labels{"a", "b"};
        far->setData(Doubles{1, 2}, labels);
        far->setRightLabel("{label}");
        far->setLeftLabel("{label}");
        if (onLayer) {
            far->getLayer(0)->setJoinLineGap(INT_MAX, INT_MAX, INT_MAX);
        } else {
            far->setJoinLineGap(INT_MAX, INT_MAX, INT_MAX);
        }
        far->setJoinLineGap(10, INT_MAX);
        EXPECT_FALSE(far->makeChart(kBMP).empty()) << onLayer;
        far->getHTMLImageMap("u");
    }
    // So does a pyramid whose centre lies at the end of the ints, with the gaps of its labels.
    const auto aside = PyramidChart::create(200, 200);
    aside->setPyramidSize(INT_MAX, INT_MIN, 100, 150);
    aside->setData(Doubles{1, 2}, {});
    aside->setCenterLabel("{percent}");
    aside->setRightLabel("{percent}");
    aside->setLeftLabel("{percent}");
    aside->setJoinLineGap(1000, 1000, 1000);
    EXPECT_FALSE(aside->makeChart(kBMP).empty());
}

}  // namespace
}  // namespace qlx
