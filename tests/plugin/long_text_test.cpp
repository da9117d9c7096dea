// Texts far longer than a chart can show, as a host program gives them: each is drawn in the memory that what shows
// of it needs, or refused with its length.

#include <gmock/gmock.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/address_space_limit.h"
#include "tests/support/host_test.h"

namespace qlx::test {
namespace {

using standin::Doubles;
using standin::Strings;
using standin::Value;

using LongTexts = HostTest;

std::string manyValueFields() {
    std::string fields;
    for (int i = 0; i < 100'000; ++i) fields += "{value}";
    return fields;
}

TEST_F(LongTexts, AreDrawnInTheMemoryOfWhatShowsOfThem) {
    if (!addressSpaceCanBeLimited()) GTEST_SKIP() << "five texts of 4 MB each are only drawn where memory is limited";
    const AddressSpaceLimit limit{std::uint64_t{4} << 30};
    // Texts of the most characters that one may have. At a hundred bytes and more a character, five would take more
    // than 4 GB.
    const std::string text(std::size_t{4} << 20, 'W');
    const Value chart = host.create("QlpXYChartXRV", 600, 400);
    chart.call("addTitle", text);
    chart.call("xAxis").call("setLabels", Strings{text, text});
    chart.call("addText", 10, 10, text);
    chart.call("addBarLayer", Doubles{3, 1}, 0x3366CC, text);
    chart.call("addLegend", 460, 50);
    std::string png;
    EXPECT_EQ(raisedBy([&] { png = chart.call("makeChart", host.constant("kPNG")).asString(); }), "");
    EXPECT_FALSE(png.empty());

    // A template of many fields, for data labels, axis labels and the image map.
    const std::string fields = manyValueFields();
    const Value labelled = host.create("QlpXYChartXRV", 600, 400);
    const Value layer = labelled.call("addBarLayer", Doubles{3, 1, 4}, 0x3366CC, "Sales");
    layer.call("setDataLabelFormat", fields);
    labelled.call("yAxis").call("setLabelFormat", fields);
    layer.call("setHTMLImageMap", "a.html", fields, fields);
    EXPECT_EQ(raisedBy([&] { labelled.call("makeChart", host.constant("kPNG")); }), "");
    EXPECT_THAT(labelled.call("getHTMLImageMap", "b.html").asString(), testing::StartsWith("<area "));
}

TEST_F(LongTexts, OfAnOrdinaryAxisOfAMillionDatesAreDrawn) {
    // A logger's day of readings every tenth of a second, each labelled with its time of 19 bytes: some 19 MB of
    // labels, of which the label step shows ten.
    constexpr int kReadings = 1'000'000;
    std::vector<double> times(kReadings);
    std::vector<double> readings(kReadings);
    for (int i = 0; i < kReadings; ++i) {
        times[i] = 63'900'000'000.0 + 0.1 * i;
        readings[i] = i % 100;
    }
    const Value chart = host.create("QlpXYChartXRV", 600, 400);
    chart.call("addLineLayer", Doubles{readings}, 0x3366CC, "Readings");
    chart.call("xAxis").call("setLabels", Doubles{times}, "{value|yyyy-mm-dd hh:nn:ss}");
    chart.call("xAxis").call("setLabelStep", kReadings / 10);
    EXPECT_EQ(raisedBy([&] { chart.call("makeChart", host.constant("kPNG")); }), "");
}

TEST_F(LongTexts, BeyondTheMostAreRefusedWithTheirLength) {
    const AddressSpaceLimit limit{std::uint64_t{4} << 30};
    const auto refusalOf = [this](const Value& chart) {
        return raisedBy([&] { chart.call("makeChart", host.constant("kPNG")); });
    };
    constexpr std::string_view kOutOfMemory = "OutOfMemoryException: Failed to allocate memory: ";

    // 100,000 fields, each filled with the 255 bytes that a formatted number may have: some 25 MB a label, for the
    // bar and for each label of its axis. The label is refused as it passes the most, before the rest is made.
    const std::string fields = manyValueFields();
    const Value chart = host.create("QlpXYChartXRV", 600, 400);
    chart.call("addBarLayer", Doubles{1e300}, 0x3366CC, "Sales").call("setDataLabelFormat", fields);
    chart.call("yAxis").call("setLabelFormat", fields);
    EXPECT_EQ(refusalOf(chart),
              std::string(kOutOfMemory) + "A label of 12582975 bytes is refused: the most is 12582912.");

    // Labels of 4 MB, each within the most, for the hundreds of ticks of a tall axis, which keeps them all: the axis
    // refuses them as they pass the most that it keeps together.
    const Value tall = host.create("QlpXYChartXRV", 600, 8000);
    tall.call("setPlotArea", 50, 50, 400, 7800);
    tall.call("addBarLayer", Doubles{1e39}, 0x3366CC, "Sales");
    tall.call("yAxis").call("setLabelFormat", fields);
    EXPECT_THAT(refusalOf(tall),
                testing::AllOf(testing::StartsWith(std::string(kOutOfMemory) + "A set of axis labels of "),
                               testing::EndsWith(" bytes is refused: the most is 134217728.")));

    // A legend template of many fields, each label within the most, for many entries, which the legend keeps.
    std::string names;
    for (int i = 0; i < 100'000; ++i) names += "{dataSetName}";
    const Value legend = host.create("QlpXYChartXRV", 600, 400);
    const Value layer = legend.call("addBarLayer");
    for (int i = 0; i < 200; ++i) layer.call("addDataSet", Doubles{1, 2}, -1, "Series " + std::to_string(i));
    legend.call("addLegend", 460, 50).call("setText", names);
    EXPECT_THAT(refusalOf(legend),
                testing::AllOf(testing::StartsWith(std::string(kOutOfMemory) + "A set of texts laid out at once of "),
                               testing::EndsWith(" characters and lines is refused: the most is 33554432.")));

    const Value named = host.create("QlpXYChartXRV", 600, 400);
    named.call("addBarLayer", Doubles{3, 1}, 0x3366CC, std::string((std::size_t{4} << 20) + 1, 'W'));
    named.call("addLegend", 460, 50);
    EXPECT_EQ(refusalOf(named),
              std::string(kOutOfMemory) + "A text of 4194305 characters is refused: the most is 4194304.");
}

}  // namespace
}  // namespace qlx::test
