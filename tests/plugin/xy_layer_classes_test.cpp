/*
 * Drives the chart layer classes by name through the host, as a host program would, and checks
 * class names, answers, refusal texts and trace tags. The tests that draw build charts with the
 * fixture's `newChart`, add layers by calls on the chart, and then question the layers, some of
 * them only after `makeChart`. The last test leaves charts aside and walks the host's own table of
 * methods for each class, so a method added to or moved within one of those classes has to be
 * matched there.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "engine/base/numeric.h"

#include "host/tables.h"
#include "tests/support/host_test.h"

namespace qlx::test {
namespace {

using namespace standin;
using testing::HasSubstr;

class XYLayerClasses : public HostTest {
protected:
    // The plot area is 200 pixels wide and high inside a 240 pixel chart and both scales run from
    // 0 to 100, so one unit is two pixels. The scales are fixed so that they do not depend on the
    // data, which some tests leave empty.
    Value newChart() {
        const Value chart = host.create("QlpXYChartXRV", 240, 240);
        chart.call("setPlotArea", 20, 20, 200, 200);
        chart.call("xAxis").call("setLinearScale", 0, 100, 10);
        chart.call("yAxis").call("setLinearScale", 0, 100, 10);
        return chart;
    }
};

TEST_F(XYLayerClasses, FactoriesGiveEachLayerItsClassAndDefaults) {
    const Value chart = newChart();
    // Called with no arguments at all, so this also needs a default for each parameter of the
    // factory.
    EXPECT_EQ(chart.call("addHLOCLayer").typeName(), "QlpHLOCLayerXRV");
    const Value hloc = chart.call("addHLOCLayer", Doubles{60}, Doubles{40});
    // Two arrays are given, yet four sets are counted: the number of sets belongs to the kind of
    // layer and not to the arrays passed. The box layer below has five in the same way.
    EXPECT_EQ(hloc.call("getDataSetCount").asInteger(), 4);
    EXPECT_EQ(chart.call("addCandleStickLayer", Doubles{60}, Doubles{40}, Doubles{45}, Doubles{55}).typeName(),
              "QlpCandleStickLayerXRV");
    const Value boxes = chart.call("addBoxWhiskerLayer2", Doubles{60}, Doubles{40});
    EXPECT_EQ(boxes.typeName(), "QlpBoxWhiskerLayerXRV");
    EXPECT_EQ(boxes.call("getDataSetCount").asInteger(), 5);
    boxes.call("setRoundedCorners", 3);
    boxes.call("setBoxColors", Colors{Color{0xFF0000}}, Strings{"First"});
    // Layers are numbered from 0 in the order they were added. The two HLOC layers took 0 and 1,
    // so the candlesticks are 2 and the boxes 3.
    EXPECT_EQ(chart.call("getLayer", 2).typeName(), "QlpCandleStickLayerXRV");
    EXPECT_EQ(chart.call("getLayer", 3).typeName(), "QlpBoxWhiskerLayerXRV");
    EXPECT_EQ(chart.call("addTrendLayer", Doubles{1, 2, 3}).typeName(), "QlpTrendLayerXRV");
    const Value heat = chart.call("addDiscreteHeatMapLayer", Doubles{1, 2, 3, 4}, 2);
    EXPECT_EQ(heat.typeName(), "QlpDiscreteHeatMapLayerXRV");
    // Two calls are compared for identity: the axis has to come back as the same host object, not
    // as a second wrapper.
    EXPECT_TRUE(heat.call("colorAxis").is(heat.call("colorAxis")));
    EXPECT_FALSE(chart.call("makeChart", host.constant("kPNG")).asString().empty());
}

TEST_F(XYLayerClasses, TheThirdVectorArrayIsTheLengths) {
    const Value chart = newChart();
    const Value vectors = chart.call("addVectorLayer", Doubles{50}, Doubles{50}, Doubles{30}, Doubles{90});
    chart.call("makeChart", host.constant("kPNG"));
    EXPECT_THAT(vectors.call("getHTMLImageMap", "u", "{len}/{dir}").asString(), HasSubstr("u?30/90"));
    // No `makeChart` comes between this change and the next image map, so the map has to follow
    // the layer's present arrays and not those it was drawn with.
    vectors.call("setVector", Doubles{20}, Doubles{180});
    EXPECT_THAT(vectors.call("getHTMLImageMap", "u", "{len}/{dir}").asString(), HasSubstr("u?20/180"));
}

// One minute apart, as chart times; SciPy's linregress gives the slope.
TEST_F(XYLayerClasses, ATrendOverDatesReportsItsSlope) {
    const Value chart = newChart();
    Doubles times, values;
    const Doubles noise{0.1, -0.2, 0.05, 0.3, -0.1, 0, 0.2, -0.3, 0.1, 0.04};
    for (int i = 0; i < 10; ++i) {
        // The times are seconds, 60 apart, so the slope comes out per second: 0.5 a minute is
        // about 0.00833, and the noise brings it to 0.00829.
        times.push_back(63900000000.0 + 60 * i);
        values.push_back(3 + 0.5 * i + noise[static_cast<std::size_t>(i)]);
    }
    const Value trend = chart.call("addTrendLayer", times, values);
    // The square of such a time is about 4.1e21, where neighbouring doubles lie 524288 apart,
    // while the squared deviations of all ten times sum to only 297000. A slope worked out from
    // raw squares would be lost in rounding; the narrow tolerance holds only if the times are
    // first taken relative to a nearby value.
    EXPECT_NEAR(trend.call("getSlope").asDouble(), 0.008293939393939395, 1e-11);
    trend.call("addConfidenceBand", 95.0, 0xFF0000);
    EXPECT_TRUE(trend.call("getLine").typeName() == "QlpLineObjXRV");
}

// No points give a polynomial of degree 60 or more in double precision: such a trend is refused, with its degree, as
// the chart is drawn or the coefficient asked, where it once took its square of the points' work to draw nothing. Ten
// points fit degree 9 at most, which any type of a higher degree fits.
TEST_F(XYLayerClasses, APolynomialTrendOfADegreeThatNoPointsGiveIsRefused) {
    Doubles xs, ys;
    for (int i = 0; i < 1000; ++i) xs.push_back(i), ys.push_back(std::sin(i * 0.01) + (i % 7) * 0.1);
    const Value chart = newChart();
    const Value trend = chart.call("addTrendLayer", ys, 0xCC0000);
    trend.call("setXData", xs);
    // Setting the type has to succeed even with a degree that will be refused: it stands outside
    // `raisedBy`, so an exception here would fail the test.
    trend.call("setRegressionType", host.shared().call("PolynomialRegression", 255));
    const std::string refusal =
        "RuntimeException: C++ Exception: A polynomial trend of 255 degrees is refused: the most is 59.";
    EXPECT_EQ(raisedBy([&] { chart.call("makeChart", host.constant("kPNG")); }), refusal);
    EXPECT_EQ(raisedBy([&] { trend.call("getCoefficient", 0); }), refusal);

    const Value few = newChart();
    const Value tenPoints = few.call("addTrendLayer", Doubles(ys.begin(), ys.begin() + 10), 0xCC0000);
    tenPoints.call("setRegressionType", host.shared().call("PolynomialRegression", 255));
    EXPECT_FALSE(few.call("makeChart", host.constant("kPNG")).asString().empty());
    // Ten points give coefficients 0 to 9. Number 10 lies past the fitted degree and reads as 0,
    // not as an error.
    EXPECT_EQ(tenPoints.call("getCoefficient", 10).asDouble(), 0);
    // The highest coefficient that ten points allow must be a real answer, which shows that asking
    // for 255 was cut down to 9 here and not refused.
    EXPECT_NE(tenPoints.call("getCoefficient", 9).asDouble(), NoValue);
}

TEST_F(XYLayerClasses, EmptyUnequalAndLonePointsGiveAChartAndNoValueAnswers) {
    const double nan = std::nan("");
    // No point, one point, one point between two gaps, and three equal ones. The trend takes the
    // same array as x and y, so the last case also has no spread in x, which a slope would divide
    // by.
    for (const Doubles& values : {Doubles{}, Doubles{5}, Doubles{nan, 4, nan}, Doubles{3, 3, 3}}) {
        const Value chart = newChart();
        // The arrays of one layer differ in length on purpose; a layer that took the first one's
        // length for all would read past the others.
        chart.call("addCandleStickLayer", values, Doubles{1, 2}, Doubles{}, values);
        chart.call("addHLOCLayer", values, values, Doubles{7, 8, 9, 10}, Doubles{});
        chart.call("addBoxWhiskerLayer2", values, Doubles{1}, values, Doubles{}, values, Colors{}, 0.5,
                   Strings{"a", "b"});
        const Value trend = chart.call("addTrendLayer", values, values);
        trend.call("setRegressionType", 3);
        trend.call("addPredictionBand", 0.9, 0xFF0000);
        chart.call("addVectorLayer", values, values, values, Doubles{nan});
        chart.call("addDiscreteHeatMapLayer", values, values, values);
        chart.call("addLegend", 10, 10);
        EXPECT_FALSE(chart.call("makeChart", host.constant("kSVG")).asString().empty());
        chart.call("getHTMLImageMap", "u");
        // Only the sets with fewer than two values have a slope asserted. The set with gaps has
        // size 3, so it is drawn but its answer is left open.
        if (values.size() < 2) {
            EXPECT_EQ(trend.call("getSlope").asDouble(), NoValue);
        }
    }
}

// Every member of these classes traces its tag and, on an object that no chart made, raises the class's word.
TEST_F(XYLayerClasses, EachMemberHasItsTagAndEachClassItsWord) {
    // `tags` stands in the order in which the class declares its methods, since the two lists are
    // compared index by index. Overloads have one entry each, which is why `addConfidenceBand`
    // occurs twice.
    struct Class {
        const char* name;
        const char* word;
        std::vector<std::string> tags;
    };
    const Class classes[] = {
        {"QlpTrendLayerXRV",
         "trendlayer",
         {"setRegressionType", "getSlope", "getIntercept", "getCorrelation", "getStdError", "getCoefficient", "getLine",
          "setImageMapWidth", "addConfidenceBand", "addConfidenceBand", "addPredictionBand", "addPredictionBand"}},
        {"QlpBoxWhiskerLayerXRV",
         "boxwhiskerlayer",
         {"setBoxColors1c", "setBoxColors1i", "setBoxColors2c", "setBoxColors2i", "setBoxColor", "setBoxColorC",
          "setWhiskerBrightness"}},
        {"QlpDiscreteHeatMapLayerXRV",
         "discreteHeatMapLayer",
         {"setCellGap", "setDirectColoring", "colorAxis", "setColorAxis"}},
        {"QlpVectorLayerXRV",
         "vectorlayer",
         {"setVector", "setArrowHead", "setArrowHead2", "setArrowStem", "setArrowAlignment", "setIconSize",
          "setVectorMargin2", "setVectorMargin1"}},
        {"QlpBaseBoxLayerXRV",
         "baseboxlayer",
         {"setDataGap", "setDataWidth", "setMinImageMapSize", "setRoundedCorners4", "setRoundedCorners1"}},
        {"QlpHLOCLayerXRV", "hloclayer", {"setColorMethod", "setColorMethodC"}},
        {"QlpCandleStickLayerXRV",
         "candlesticklayer",
         {"setColors", "setColorsC", "setExtraColors", "setExtraColorsC"}}};
    for (const Class& expected : classes) {
        const std::vector<Method>& methods = host.classNamed(expected.name).methods;
        // Has to stop the test at a difference, because the loop below indexes `tags` by the
        // position of the method.
        ASSERT_EQ(methods.size(), expected.tags.size()) << expected.name;
        const Value object = host.create(expected.name);
        for (std::size_t i = 0; i < methods.size(); ++i) {
            std::vector<Value> arguments;
            for (const Parameter& parameter : methods[i].parameters) {
                // Arguments end at the first parameter with a default, so each overload is called
                // with as few as it takes.
                if (parameter.defaultText) break;
                const std::string& type = parameter.type;
                // The type is compared as the text of the declaration. Whatever matches none of
                // these texts, such as a plain integer, gets 1.
                arguments.push_back(type == "double()"    ? Value(Doubles{1})
                                    : type == "integer()" ? Value(Integers{1})
                                    : type == "color()"   ? Value(Colors{Color{1}})
                                    : type == "string()"  ? Value(Strings{"a"})
                                    : type == "color"     ? Value(Color{1})
                                    : type == "double"    ? Value(1.0)
                                    : type == "boolean"   ? Value(true)
                                                          : Value(1));
            }
            host.startTrace();
            // The method is invoked by its own record and not looked up by name, so overloads that
            // would accept the same arguments are still told apart.
            const std::string raised = raisedBy([&] { host.invoke(methods[i], object, arguments); });
            const Strings trace = host.stopTrace();
            // Guards `front` and `back` below, which are undefined on an empty list.
            ASSERT_FALSE(trace.empty()) << methods[i].declaration;
            EXPECT_EQ(trace.front(), expected.tags[i]) << methods[i].declaration;
            EXPECT_EQ(trace.back(), std::string("RaiseNotInitialzed ") + expected.word) << methods[i].declaration;
            EXPECT_THAT(raised, HasSubstr("Object not initialzed correctly.")) << methods[i].declaration;
        }
    }
}

}  // namespace
}  // namespace qlx::test
