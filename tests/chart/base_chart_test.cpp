/*
 * Tests what charts of any type have in common: the order of painting, size and background,
 * frames, titles, output formats, palette and number formats. A probe chart stands in for a real
 * type and logs the hooks that the base class calls, so a test can compare the log as one string.
 * Most other checks read single pixels, and reading one makes the chart first. Changes made after
 * that therefore meet a chart that has already been rendered, which several tests rely on.
 */
#include <gtest/gtest.h>

#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "engine/chart/base/base_chart_impl.h"
#include "engine/text/objects/text_box.h"
#include "tests/chart/paint_log.h"

namespace qlx {
namespace {

/// A chart type without content that logs its hooks.
class ProbeChart final : public BaseChartImpl {
public:
    // Receives the names of hooks and painted objects in the order in which they run.
    std::string log;

private:
    void addLegendEntries() override { log += "legend "; }
    // Adds an object while the layout is under way, to show that it still takes its place in the
    // painting that follows.
    void layoutChart() override {
        log += "layout ";
        addLoggingObject(*this, log, "late", 0);
    }
    void paintChart() override { log += "content "; }
    // Returns the offsets it was given as the map, so a test can read how far the base class
    // shifted them.
    const char* writeImageMap(const char*, const char*, const char*, int offsetX, int offsetY) override {
        return keepImageMap(std::to_string(offsetX) + "," + std::to_string(offsetY));
    }
};

class BaseChartTest : public testing::Test {
protected:
    // Makes the chart as a side effect: what is added after the first call is drawn onto the
    // finished picture.
    Color pixel(int x, int y) { return chart.makeChart()->getPixel(x, y); }

    ProbeChart probe;
    BaseChart& chart = probe;
};

TEST_F(BaseChartTest, PaintsOnceByZOrderAndThenOnlyWhatIsNew) {
    addLoggingObject(chart, probe.log, "front1", 4096);
    addLoggingObject(chart, probe.log, "back", 4095);
    addLoggingObject(chart, probe.log, "front2", 4096);
    chart.layout();
    chart.makeChart();
    // The chart's content is painted between the z-orders 4095 and 4096. The late object has
    // z-order 0 and so comes before "back"; equal z-orders keep the order of adding. Calling
    // layout first does not run the hooks twice.
    EXPECT_EQ(probe.log, "legend layout late back content front1 front2 ");

    probe.log.clear();
    // Once the chart is painted, z-order has no more say: "high" was added first and is drawn
    // first, and neither the hooks nor the old objects run again.
    addLoggingObject(chart, probe.log, "high", 9);
    addLoggingObject(chart, probe.log, "low", 0);
    chart.makeChart();
    EXPECT_EQ(probe.log, "high low ");
}

TEST_F(BaseChartTest, FrameLiesOverTheBackground) {
    chart.setSize(100, 60);
    chart.setBackground(0x112233);
    // Only the top left corner is rounded, so (0, 0) lies outside the frame and shows the outer
    // colour, while the square corner at (99, 0) shows the frame's edge.
    chart.setRoundedFrame(0x00FF00, 20, 0, 0, 0);
    chart.setThickFrame(5, 0xFF0000, 0x0000FF);
    EXPECT_EQ(pixel(50, 30), 0x112233u);
    EXPECT_EQ(pixel(50, 0), 0x0000FFu);
    EXPECT_EQ(pixel(50, 2), 0xFF0000u);
    EXPECT_EQ(pixel(0, 0), 0x00FF00u);
    EXPECT_EQ(pixel(99, 0), 0x0000FFu);
}

TEST_F(BaseChartTest, NewBackgroundWipesARenderedChart) {
    chart.addLine(0, 5, 50, 5, 0xFF0000);
    EXPECT_EQ(pixel(10, 5), 0xFF0000u);
    // The picture has already been rendered by the first pixel check, so the new background is
    // painted over the line.
    chart.setBackground(0x00FF00);
    EXPECT_EQ(pixel(10, 5), 0x00FF00u);
}

// The drawing commands as text, which lets a test search for what was recorded. The bytes are
// copied into the string, which stays valid when the block is gone.
std::string listingOf(BaseChart& chart) {
    const MemBlock listing = chart.makeChart(kAGF);
    return {listing.data, listing.size()};
}

TEST_F(BaseChartTest, NewSizeAfterOutputDiscardsWhatTheOldSizeDrew) {
    // The first output is refused at that size, or written as a document, or paid for as a bitmap.
    const struct {
        int side;
        int format;
    } cases[] = {{30000, kPNG}, {30000, kSVG}, {3000, kPNG}};
    for (const auto& c : cases) {
        ProbeChart probed;
        BaseChart& other = probed;
        other.setSize(c.side, c.side);
        other.addLine(0, 5, 50, 5, 0xFF0000);
        try {
            other.makeChart(c.format);
        } catch (const std::bad_alloc&) {
            // Only the largest size may run out of memory; at 3000 a failed allocation is an
            // error.
            EXPECT_EQ(c.side, 30000);
        }
        other.setSize(300, 200);
        // The listing must name the new size alone: a leftover command with the old one would
        // bring back the large picture when replayed.
        const std::string listing = listingOf(other);
        EXPECT_EQ(listing.find("SetSize(" + std::to_string(c.side)), std::string::npos) << listing;
        EXPECT_NE(listing.find("SetSize(300, 200, 0xffffff)"), std::string::npos) << listing;
        const DrawArea* area = other.makeChart();
        EXPECT_EQ(area->getWidth(), 300);
        EXPECT_EQ(other.makeChart(kPNG).size() > 0, true) << c.side;
        EXPECT_EQ(other.makeChart()->getPixel(10, 5), 0xFFFFFFu);  // the line went with the old size
    }
}

TEST_F(BaseChartTest, NewSizeKeepsTheColoursDefinedBefore) {
    // One colour whose definition is recorded as it is made, one that records it where it is first used.
    const int blue[] = {0x0000FF, 0x0000FF};
    const Color pattern = chart.patternColor(IntArray(blue), 1);
    const Color dashed = chart.dashLineColor(0x00FF00, 0x0101);
    chart.addLine(0, 5, 100, 5, dashed, 3);
    chart.makeChart(kPNG);
    // The new size throws away the picture but not the colours, whose numbers the program still
    // holds and uses in the two lines below. The line drawn at 5 is gone.
    chart.setSize(200, 100);
    chart.addLine(0, 20, 100, 20, pattern, 3);
    chart.addLine(0, 40, 100, 40, dashed, 3);
    EXPECT_EQ(pixel(10, 20), 0x0000FFu);
    EXPECT_EQ(pixel(0, 40), 0x00FF00u);
    EXPECT_EQ(pixel(0, 5), 0xFFFFFFu);
}

TEST_F(BaseChartTest, BackgroundImageIsAlignedTiledOrLeftOut) {
    // A tile of 10 by 10 pixels on the default chart of 480 by 360. Aligned to the bottom right it
    // begins exactly at (470, 350), the second pixel checked; with 0 it is repeated and covers
    // both corners. An image that is not found leaves the background as it was.
    const Ref<DrawArea> image = DrawArea::create();
    image->setSize(10, 10, 0xFF0000);
    const struct {
        const char* name;
        int align;
        Color topLeft, bottomRight;
    } cases[] = {{"@/image", kBottomRight, 0xFFFFFF, 0xFF0000},
                 {"@/image", 0, 0xFF0000, 0xFF0000},
                 {"@/missing", 0, 0xFFFFFF, 0xFFFFFF}};
    for (const auto& c : cases) {
        ProbeChart other;
        // The name "@/image" refers to the resource registered here, so no file is needed.
        other.setResource("image", image.get());
        other.setBgImage(c.name, c.align);
        EXPECT_EQ(other.makeChart()->getPixel(0, 0), c.topLeft) << c.name << c.align;
        EXPECT_EQ(other.makeChart()->getPixel(470, 350), c.bottomRight) << c.name << c.align;
    }
}

TEST_F(BaseChartTest, DropShadowEnlargesTheImageAndShiftsTheImageMap) {
    // A transparent shadow takes no room, so neither the size nor the map changes.
    chart.setDropShadow(kTransparent, 5, 5, 10);
    EXPECT_EQ(chart.getOuterWidth(), 480);
    EXPECT_STREQ(chart.getHTMLImageMap("", "", "", 1, 2), "1,2");

    // With a blur of 10, the shadow reaches 10 + 5 = 15 to the right and 10 - 5 = 5 to the left,
    // 20 in all. Vertically it reaches 10 + 12 = 22 down and nothing above. The map moves by the
    // left and top parts, 5 and 0.
    chart.setDropShadow(0xAAAAAA, 5, 12, 10);
    EXPECT_EQ(chart.getOuterWidth(), 500);
    EXPECT_EQ(chart.getOuterHeight(), 382);
    EXPECT_STREQ(chart.getHTMLImageMap("", "", "", 1, 2), "6,2");
    chart.makeChart();
    EXPECT_STREQ(chart.getChartMetrics(), "w=500&h=382&vl=0&vt=0&vw=479&vh=359");
}

TEST_F(BaseChartTest, TitlesSpanTheirEdgeAndClearAThickFrame) {
    TextBox* top = chart.addTitle("Title");
    TextBox* right = chart.addTitle(kRight, "Title");
    TextBox* bottom = chart.addTitle(kBottomLeft, "Title");
    TextBox* center = chart.addTitle(kCenter, "Title");
    // Outlines hold inclusive corners, hence 479 and 359 for a chart of 480 by 360.
    EXPECT_EQ(top->getOutline(), (std::vector{0, 0, 479, top->getHeight() - 1}));
    EXPECT_EQ(right->getOutline(), (std::vector{480 - right->getWidth(), 0, 479, 359}));
    EXPECT_EQ(bottom->getOutline(), (std::vector{0, 360 - bottom->getHeight(), 479, 359}));

    // The sizes expected once the frame is there, computed before it is set. The titles already
    // exist and must grow by the frame they now lie on; the centred one touches no edge and keeps
    // its height.
    const std::vector before{top->getHeight() + 7, right->getWidth() + 6, bottom->getHeight() + 6, center->getHeight()};
    chart.setThickFrame(6);
    EXPECT_EQ(before, (std::vector{top->getHeight(), right->getWidth(), bottom->getHeight(), center->getHeight()}));
}

TEST_F(BaseChartTest, FormatCodePicksTheEncoder) {
    // The first bytes tell the formats apart. An unknown code such as 12 falls back to PNG instead
    // of failing.
    const struct {
        int format;
        std::string_view start;
    } cases[] = {{kPNG, "\x89PNG"}, {kGIF, "GIF"},       {kJPG, "\xFF\xD8"}, {kBMP, "BM"},   {kSVG, "<?xml"},
                 {kQTIMG, "BM"},    {kSVGZ, "\x1F\x8B"}, {kPDF, "%PDF-1.4"}, {12, "\x89PNG"}};
    chart.setSize(20, 20);
    for (const auto& c : cases) {
        const MemBlock bytes = chart.makeChart(c.format);
        EXPECT_TRUE(std::string_view(bytes.data, bytes.size()).starts_with(c.start)) << c.format;
    }
    // The form that fills a pointer and a length.
    const char* data = nullptr;
    int length = 0;
    EXPECT_TRUE(chart.makeChart(kBMP, &data, &length));
    EXPECT_TRUE(std::string_view(data, static_cast<std::size_t>(length)).starts_with("BM"));
    EXPECT_TRUE(chart.makeChart(""));
    // A file that cannot be written is reported by the result.
    EXPECT_FALSE(chart.makeChart("no/such/folder/chart.png"));
}

TEST_F(BaseChartTest, PaletteTakesOnlyListsThatEnd) {
    EXPECT_EQ(chart.getColor(chart.nextDataColor()), 0xFF3333u);
    // The -1 ends the list and is not stored. Entries 8 to 10 become 1, 2 and 3; the first data
    // colour was handed out above, so the next is 2, and the fourth keeps its default.
    const int three[] = {1, 2, 3, -1};
    chart.setColors(8, three);
    EXPECT_EQ(chart.getColor(chart.nextDataColor()), 2u);
    EXPECT_EQ(chart.getColor(kDataColor + 3), 0xFFFF00u);

    // Without a -1 in its 65536 entries the list is refused as a whole, so the line colour stays 0
    // and does not become 7.
    const std::vector<int> endless(0x10000, 7);
    chart.setColors(endless.data());
    EXPECT_EQ(chart.getColor(kLineColor), 0u);
}

TEST_F(BaseChartTest, FormatsValuesByFormatOrTemplate) {
    // The first character separates thousands, the second is the decimal mark. A format without
    // braces applies to the value itself; with braces it is a template, whose text is kept and
    // whose expressions are computed.
    chart.setNumberFormat('.', ',');
    EXPECT_STREQ(chart.formatValue(1234.5, "2"), "1.234,50");
    EXPECT_STREQ(chart.formatValue(1234.5, "EUR {value|2}"), "EUR 1.234,50");
    EXPECT_STREQ(chart.formatValue(21, "{={value}*2}"), "42");
    EXPECT_STREQ(chart.getChartModel(), "{}");
}

}  // namespace
}  // namespace qlx
