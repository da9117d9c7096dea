/*
 * Lays out and paints legends on small charts, then compares boxes, image maps and single pixels.
 * The fixture gives its keys a size that does not depend on the font, so the expected coordinates
 * can be worked out by hand. Settings are made first, then the layout or the painting runs, and
 * only then are measures read. Tests that go through a table replace the fixture's chart for each
 * row, so that no legend carries over.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>

#include "engine/base/draw_area.h"
#include "engine/chart/base/multi_chart.h"
#include "engine/chart/legend/legend_box.h"

namespace qlx {
namespace {

using testing::HasSubstr;

constexpr Color kRed = 0xFF0000;
constexpr Color kGreen = 0x00FF00;
constexpr Color kBlue = 0x0000FF;
constexpr Color kWhite = 0xFFFFFF;

// The returned reference is the only one made here, so a picture passed on as a bare pointer lives
// on only if the receiver takes its own reference.
Ref<DrawArea> picture(int width, int height, Color color) {
    Ref<DrawArea> area = DrawArea::create();
    area->setSize(width, height, color);
    return area;
}

class LegendTest : public testing::Test {
protected:
    /// Three entries of 20 x 21 pixels, whatever the font: each key leaves just the room of its empty label.
    LegendBox* addBareKeys(int x, int y, int cols) {
        // The empty label may still have a width in the current font, so that width is taken off
        // the key to keep the entry at exactly 20.
        LegendBox* legend = chart->addLegend(x, y, cols);
        legend->setKeySize(20 - chart->getDrawArea()->text("", nullptr, 10)->getWidth(), 20, 0);
        legend->setKeySpacing(10, 4);
        legend->setMargin(5);
        for (const Color color : {kRed, kGreen, kBlue}) legend->addKey("", color);
        return legend;
    }

    // Paints the whole chart again at each call, so settings changed between two calls show in the
    // second.
    Color pixel(int x, int y) { return chart->makeChart()->getPixel(x, y); }

    std::unique_ptr<BaseChart> chart = MultiChart::create(400, 300);
};

// In one column the entries step by 21 + 4 = 25, so the third starts at 100 + 5 + 50 = 155 and the
// box ends at 180. In one row they step by 20 + 10 = 30, and the box is 90 wide. At x = 320 that
// row would pass the chart's width of 400, so it breaks after two entries. The alignment names the
// point of the box that lies on the given position.
TEST_F(LegendTest, BoxIsPlacedByColumnsAndAlignment) {
    const struct {
        int x, cols, alignment, fixedWidth;
        std::vector<int> box;
        const char* lastEntry;
    } cases[] = {
        {100, 1, kTopLeft, 0, {100, 100, 129, 180}, "105,155,124,175"},
        {100, 0, kTopLeft, 0, {100, 100, 189, 130}, "165,105,184,125"},
        {100, 2, kBottomRight, 0, {41, 45, 100, 100}, "46,75,65,95"},
        {100, 0, kCenter, 0, {55, 85, 144, 115}, "120,90,139,110"},
        {100, 0, kTop, 120, {40, 100, 159, 130}, "120,105,139,125"},
        {320, 0, kTopLeft, 0, {320, 100, 379, 155}, "325,130,344,150"},
        {320, LegendBox::kAutoGrid, kTopLeft, 0, {320, 100, 379, 155}, "325,130,344,150"},
    };
    for (const auto& c : cases) {
        chart = MultiChart::create(400, 300);
        LegendBox* legend = addBareKeys(c.x, 100, c.cols);
        legend->setAlignment(c.alignment);
        legend->setSize(c.fixedWidth, 0);
        chart->layoutLegend();
        EXPECT_EQ(legend->getOutline(), c.box) << c.lastEntry;
        EXPECT_EQ(legend->getImageCoor(2, 0, 0), "shape=\"rect\" coords=\"" + std::string(c.lastEntry) + "\"");
        // Entries count from zero, so index 3 is just past the last one and has no coordinates.
        EXPECT_EQ(legend->getImageCoor(3, 0, 0), nullptr);
    }
}

TEST_F(LegendTest, KeysAreOrderedByPositionAndThenReversed) {
    LegendBox* legend = addBareKeys(0, 0, 0);
    // Position 0 puts this key ahead of the three others, so after the reversal it comes last, at
    // x = 105.
    legend->addKey(0, "", 0x123456);
    // This key has no place in the row: where a fifth entry would be painted, at x = 135, the
    // chart is still white.
    legend->addKey(LegendBox::kSizingOnly, "", 0x654321);
    legend->setReverse();
    const std::vector<Color> keys{pixel(15, 15), pixel(45, 15), pixel(75, 15), pixel(105, 15), pixel(135, 15)};
    EXPECT_EQ(keys, (std::vector<Color>{kBlue, kGreen, kRed, 0x123456, kWhite}));
}

TEST_F(LegendTest, IconWithALineWidensTheKeysAndIsKeptAlive) {
    LegendBox* legend = chart->addLegend(0, 0);
    // The temporary picture gives up its reference at the end of this statement. The legend has to
    // hold one of its own, or the painting below would read a freed image.
    legend->addKey("", kRed, 3, picture(20, 12, kBlue).get());
    chart->layoutLegend();
    // The key is twice as wide as the 20 pixel icon, which leaves line showing at x = 13, beside
    // the icon seen at x = 30.
    EXPECT_EQ(legend->getKeyWidth(), 40);
    EXPECT_EQ(legend->getKeyHeight(), 12);
    EXPECT_EQ(pixel(13, 16), kRed);
    EXPECT_EQ(pixel(30, 16), kBlue);
}

TEST_F(LegendTest, DashedLineSwitchesToLineKeys) {
    LegendBox* legend = chart->addLegend(0, 0);
    legend->addKey("solid", kRed, 1);
    // One dashed colour among the keys is enough; the width is that of the whole legend, so the
    // solid key gets it too.
    legend->addKey("dashed", chart->dashLineColor(kBlue), 1);
    EXPECT_EQ(chart->layoutLegend()->getKeyWidth(), 20);
}

TEST_F(LegendTest, ImageMapEscapesTheKeyText) {
    LegendBox* legend = chart->addLegend(0, 0);
    legend->addKey("R&D's", kRed);
    chart->layoutLegend();
    const std::string map = legend->getHTMLImageMap("page", nullptr, "title='{label}'");
    // The same text is escaped in two ways: percent codes in the link's query, and a character
    // reference in the title, where a bare apostrophe would end the quoted attribute.
    EXPECT_THAT(map, HasSubstr("dataSetName=R%26D"));
    EXPECT_THAT(map, HasSubstr("title='R&D&#39;s'"));
}

TEST_F(LegendTest, AnEdgeLeftToTheBackgroundIsTheLineColourOnlyInColumns) {
    constexpr Color kYellow = 0xFFFF00;
    // A rectangle's fill stays within its edge, so without an edge the chart's white shows at the box's rim.
    const struct {
        int cols;
        Color edge, rim;
    } cases[] = {
        {1, kEdgeAsBackground, 0x000000},  // in columns: the palette's line colour
        {2, kEdgeAsBackground, 0x000000},  // in columns
        {0, kEdgeAsBackground, kWhite},    // in a row: no edge
        {1, kTransparent, kWhite},         // no edge asked for
        {0, kRed, kRed},                   // an edge asked for
    };
    for (const auto& c : cases) {
        chart = MultiChart::create(400, 300);
        LegendBox* legend = addBareKeys(100, 100, c.cols);
        legend->setBackground(kYellow, c.edge);
        chart->layoutLegend();
        const std::vector<int> box = legend->getOutline();
        // Ten pixels below the top the probe is on the left rim, clear of the corners.
        EXPECT_EQ(pixel(box[0], box[1] + 10), c.rim) << c.cols << " columns, edge " << std::hex << c.edge;
        EXPECT_EQ(pixel(box[0] + 1, box[1] + 10), kYellow);
    }
}

TEST_F(LegendTest, WithoutAPositionItIsNotShown) {
    EXPECT_EQ(MultiChart::create(10, 10)->layoutLegend(), nullptr);
    // Asking for the legend gives an object that takes keys even though no position was set; it is
    // left out of the layout, so it has no image map and no width.
    chart->getLegend()->addKey("key", kRed);
    chart->makeChart();
    EXPECT_EQ(chart->getLegend()->getHTMLImageMap("page"), nullptr);
    EXPECT_EQ(chart->getLegend()->getWidth(), 0);
}

TEST_F(LegendTest, AbsurdMeasuresGiveSomeChart) {
    for (const int extreme : {INT_MIN, 0, INT_MAX}) {
        for (const int cols : {0, LegendBox::kAutoGrid, INT_MAX}) {
            chart = MultiChart::create(40, 30);
            // The extremes are divided by 4096 for the position, which keeps it far outside the 30
            // pixel chart yet within about half a million. The setters below take them undivided,
            // so sums and products of measures must not overflow.
            LegendBox* legend = addBareKeys(10, extreme / 4096, 1);
            legend->setCols(cols);
            legend->setKeySize(extreme, extreme, extreme);
            legend->setKeySpacing(extreme, extreme);
            legend->setMargin(extreme);
            legend->setWidth(extreme);
            EXPECT_FALSE(chart->makeChart(kPNG).empty());
            EXPECT_NE(legend->getHTMLImageMap("page", nullptr, nullptr, extreme, extreme), nullptr);
        }
    }
}

}  // namespace
}  // namespace qlx
