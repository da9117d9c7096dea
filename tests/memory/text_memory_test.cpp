// What a chart takes to lay out, draw and keep a text far longer than it can show.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/draw_area.h"
#include "engine/base/image_format.h"
#include "engine/base/ttf_text.h"
#include "engine/chart/axis/axis.h"
#include "engine/chart/xy/xy_chart.h"
#include "tests/memory/counted_new.h"

namespace qlx::test {
namespace {

constexpr std::size_t kLength = std::size_t{1} << 20;

TEST(LongTexts, CostAFewBytesACharacterWhereverTheyStand) {
    // A text of a million letters without a blank, of which a 600 by 400 chart shows a few dozen: as a title it wraps
    // into some 20,000 lines below the chart, as a legend entry, an x label or a free text it runs on far beyond the
    // right edge. Each takes a few bytes for each of its characters, to lay out, draw and keep: the glyph records are
    // made only for what the chart shows. Bytes that the chart copies of the text count too.
    const std::string text(kLength, 'W');
    const char* const labels[] = {text.c_str(), "b"};
    const std::vector<double> values = {3, 1};
    const std::pair<const char*, std::function<void(XYChart&)>> places[] = {
        {"title", [&](XYChart& chart) { chart.addTitle(text.c_str()); }},
        {"legend entry",
         [&](XYChart& chart) {
             chart.addBarLayer(values, kDefaultColor, text.c_str());
             chart.addLegend(460, 50);
         }},
        {"x label", [&](XYChart& chart) { chart.xAxis()->setLabels(StringArray(labels)); }},
        {"free text", [&](XYChart& chart) { chart.addText(10, 10, text.c_str()); }},
    };
    for (const auto& [place, addText] : places) {
        const std::size_t taken = bytesTakenBy([&] {
            const auto chart = XYChart::create(600, 400);
            chart->setPlotArea(50, 50, 400, 300);
            chart->addBarLayer(values);
            addText(*chart);
            EXPECT_FALSE(chart->makeChart(kPNG).empty()) << place;
        });
        EXPECT_LT(taken, 24 * kLength) << place << ": " << taken / kLength << " bytes a character";
    }
}

TEST(LongTexts, KeepAFewBytesACharacterOnceLaidOut) {
    const std::string text(kLength, 'W');
    const Ref<DrawArea> area = DrawArea::create();
    area->setSize(600, 40);
    std::unique_ptr<TTFText> kept;
    const std::size_t taken = bytesTakenBy([&] { kept = area->text(text.c_str(), "", 10); });
    EXPECT_LT(taken, 16 * kLength) << taken / kLength << " bytes a character";
    EXPECT_GT(kept->getWidth(), 600);
}

TEST(LongTexts, BeyondTheMostAreRefusedBeforeTheyAreRead) {
    // 13 MB of letters, each a character: beyond the most characters of a text whatever they are, and refused before
    // the text is turned into characters, which would take twice its bytes.
    const std::string text(std::size_t{13} << 20, 'W');
    const Ref<DrawArea> area = DrawArea::create();
    std::string refusal;
    const std::size_t taken = bytesTakenBy([&] {
        try {
            area->text(text.c_str(), "", 10);
        } catch (const std::bad_alloc& refused) {
            refusal = refused.what();
        }
    });
    EXPECT_EQ(refusal, "A text of 13631488 bytes is refused: the most is 12582912.");
    EXPECT_LT(taken, text.size() / 100);
}

}  // namespace
}  // namespace qlx::test
