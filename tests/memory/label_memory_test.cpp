// What a chart takes to lay out labels that share glyphs too large for the font's cache.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/image_format.h"
#include "engine/chart/xy/line_layer.h"
#include "engine/chart/xy/xy_chart.h"
#include "engine/charts/meter/angular_meter_impl.h"
#include "engine/charts/meter/linear_meter_impl.h"
#include "engine/charts/treemap/tree_map_chart.h"
#include "engine/text/objects/text_box.h"
#include "tests/memory/counted_new.h"

namespace qlx::test {
namespace {

using Labels = std::vector<const char*>;

/// A meter whose scale shows `labels`, turned by 30 degrees at 800 points.
template <class Meter>
std::unique_ptr<BaseChart> withScaleOf(std::unique_ptr<Meter> meter, const Labels& labels) {
    meter->setScale(0, 100, StringArray(labels));
    meter->setLabelStyle("", 800, 0x000000, 30);
    return meter;
}

TEST(LargeGlyphs, ThatLabelsShareAreRenderedOnce) {
    // At 800 points a letter is a bitmap of more than 1 MB, which the font's cache does not keep: it lives while a
    // text shows it. Upright, or smaller, a label is held by the drawing as well; turned at this size, only the part
    // that shows is drawn, and the label alone holds its glyphs. A meter's scale of labels made of A and B renders the
    // two glyphs that a scale of A and B renders, and so do the nodes of a tree map.
    const std::pair<const char*, std::function<std::unique_ptr<BaseChart>(const Labels&)>> charts[] = {
        {"linear meter",
         [](const Labels& labels) {
             auto meter = LinearMeter::create(200, 100);
             meter->setMeter(10, 10, 180, 20, kBottom, false);
             return withScaleOf(std::move(meter), labels);
         }},
        {"angular meter",
         [](const Labels& labels) {
             auto meter = AngularMeter::create(200, 200);
             meter->setMeter(100, 100, 80, 0, 360);
             return withScaleOf(std::move(meter), labels);
         }},
        {"tree map",
         [](const Labels& labels) -> std::unique_ptr<BaseChart> {
             auto map = TreeMapChart::create(200, 200);
             map->getRootNode()->setData(std::vector<double>(labels.size(), 1), StringArray(labels));
             map->getLevelPrototype(1)->setLabelFormat("{label}", "", 800)->setFontAngle(30);
             return map;
         }},
    };
    // Each label is a text of its own, A, B, AA, BB and so on, and shares its glyph with the label before the last.
    std::vector<std::string> texts;
    for (int i = 1; i <= 8; ++i) texts.insert(texts.end(), {std::string(i, 'A'), std::string(i, 'B')});
    Labels many;
    for (const std::string& text : texts) many.push_back(text.c_str());
    for (const auto& [name, make] : charts) {
        const auto paint = [&](const Labels& labels) {
            return bytesAskedForBy([&] { make(labels)->makeChart(kPDF); });
        };
        const std::size_t two = paint({"A", "B"});
        EXPECT_LT(paint(many), two * 3 / 2) << name;
    }
}

TEST(TallLabels, KeepOnlyTheLinesThatShow) {
    // A data-label template of 20,000 lines stands far above a chart 400 pixels high, of which some 30 lines show. The
    // drawing keeps what it shows of each label, so twenty labels take little more than one takes to be laid out.
    std::string lines;
    for (int i = 0; i < 20'000; ++i) lines += "line " + std::to_string(i) + "\n";
    const auto paint = [&](int points) {
        return bytesTakenBy([&] {
            const auto chart = XYChart::create(600, 400);
            chart->setPlotArea(50, 30, 520, 330);
            chart->addLineLayer(std::vector<double>(points, 1))->setDataLabelFormat(lines.c_str());
            chart->makeChart(kPNG);
        });
    };
    const std::size_t one = paint(1);
    EXPECT_LT(paint(20), one * 3 / 2);
}

}  // namespace
}  // namespace qlx::test
