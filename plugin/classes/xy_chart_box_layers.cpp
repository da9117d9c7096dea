// QlpXYChartXRV: the members that add box-whisker, candlestick and high-low-open-close layers.
#include "abc/box_whisker_layer.h"
#include "abc/candle_stick_layer.h"
#include "abc/hloc_layer.h"
#include "abc/xy_chart.h"
#include "engine/base/numeric.h"
#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::BoxWhiskerLayer;
using abc::HLOCLayer;
using abc::XYChart;

constexpr int kLineColorWord = static_cast<int>(0xFFFF0001);

BoxWhiskerLayer* addBoxes(XYChart& chart, DoubleArray top, DoubleArray bottom, DoubleArray max = {},
                          DoubleArray min = {}) {
    return chart.addBoxWhiskerLayer(top, bottom, max, min, {}, -1, kLineColorWord, -1);
}

BoxWhiskerLayer* addColoredBoxes(XYChart& chart, DoubleArray top, DoubleArray bottom, DoubleArray max = {},
                                 DoubleArray min = {}, DoubleArray mid = {}, IntArray colors = {},
                                 double whiskerBrightness = 0.5) {
    return chart.addBoxWhiskerLayer2(top, bottom, max, min, mid, colors, whiskerBrightness, StringArray());
}

HLOCLayer* addUpDownHLOC(XYChart& chart, DoubleArray high, DoubleArray low, DoubleArray open, DoubleArray close,
                         int upColor, int downColor, int colorMode) {
    return chart.addHLOCLayer(high, low, open, close, upColor, downColor, colorMode, -NoValue);
}

void declareBoxWhiskerLayers(ClassBuilder<XYChart, abc::BaseChart>& c) {
    c.method<
        "addBoxLayer(boxTop() as double, boxBottom() as double, colorvalue as integer = -1, name as string = \"\") as QlpBoxWhiskerLayerXRV",
        "addBoxLayer(boxTop() as double, boxBottom() as double, colorvalue as color, name as string = \"\") as QlpBoxWhiskerLayerXRV">(
        with<DoubleArray, DoubleArray, int, TextOrNil>(&XYChart::addBoxLayer));
    c.method<
        "addBoxWhiskerLayer(boxTop() as double, boxBottom() as double, maxData() as double, minData() as double, midData() as double, fillColor as integer = -1, whiskerColor as integer = &hffff0001, edgeColor as integer = -1) as QlpBoxWhiskerLayerXRV",
        "addBoxWhiskerLayer(boxTop() as double, boxBottom() as double, maxData() as double, minData() as double, midData() as double, fillColor as color, whiskerColor as color, edgeColor as color) as QlpBoxWhiskerLayerXRV">(
        &XYChart::addBoxWhiskerLayer, tag("addBoxWhiskerLayer1"));
    c.method<
        "addBoxWhiskerLayer(boxTop() as double, boxBottom() as double, maxData() as double, minData() as double) as QlpBoxWhiskerLayerXRV">(
        [](XYChart& chart, DoubleArray top, DoubleArray bottom, DoubleArray max, DoubleArray min) {
            return addBoxes(chart, top, bottom, max, min);
        },
        tag("addBoxWhiskerLayer1a"));
    c.method<
        "addBoxWhiskerLayer(boxTop() as double, boxBottom() as double, maxData() as double) as QlpBoxWhiskerLayerXRV">(
        [](XYChart& chart, DoubleArray top, DoubleArray bottom, DoubleArray max) {
            return addBoxes(chart, top, bottom, max);
        },
        tag("addBoxWhiskerLayer1b"));
    c.method<"addBoxWhiskerLayer(boxTop() as double, boxBottom() as double) as QlpBoxWhiskerLayerXRV">(
        [](XYChart& chart, DoubleArray top, DoubleArray bottom) { return addBoxes(chart, top, bottom); },
        tag("addBoxWhiskerLayer1c"));

    c.method<
        "addBoxWhiskerLayer2(boxTop() as double, boxBottom() as double, maxData() as double, minData() as double, "
        "midData() as double, fillColors() as integer|color, whiskerBrightness as double, "
        "names() as string) as QlpBoxWhiskerLayerXRV">(&XYChart::addBoxWhiskerLayer2,
                                                       tag("addBoxWhiskerLayer2in, addBoxWhiskerLayer2co"));
    c.method<
        "addBoxWhiskerLayer2(boxTop() as double, boxBottom() as double, maxData() as double, minData() as double, "
        "midData() as double, fillColors() as integer|color, "
        "whiskerBrightness as double = 0.5) as QlpBoxWhiskerLayerXRV">(
        [](XYChart& chart, DoubleArray top, DoubleArray bottom, DoubleArray max, DoubleArray min, DoubleArray mid,
           IntArray colors,
           double brightness) { return addColoredBoxes(chart, top, bottom, max, min, mid, colors, brightness); },
        tag("addBoxWhiskerLayer2ai, addBoxWhiskerLayer2ac"));
    c.method<
        "addBoxWhiskerLayer2(boxTop() as double, boxBottom() as double, maxData() as double, minData() as double, midData() as double) as QlpBoxWhiskerLayerXRV">(
        [](XYChart& chart, DoubleArray top, DoubleArray bottom, DoubleArray max, DoubleArray min, DoubleArray mid) {
            return addColoredBoxes(chart, top, bottom, max, min, mid);
        },
        tag("addBoxWhiskerLayer2b"));
    c.method<
        "addBoxWhiskerLayer2(boxTop() as double, boxBottom() as double, maxData() as double, minData() as double) as QlpBoxWhiskerLayerXRV">(
        [](XYChart& chart, DoubleArray top, DoubleArray bottom, DoubleArray max, DoubleArray min) {
            return addColoredBoxes(chart, top, bottom, max, min);
        },
        tag("addBoxWhiskerLayer2c"));
    c.method<
        "addBoxWhiskerLayer2(boxTop() as double, boxBottom() as double, maxData() as double) as QlpBoxWhiskerLayerXRV">(
        [](XYChart& chart, DoubleArray top, DoubleArray bottom, DoubleArray max) {
            return addColoredBoxes(chart, top, bottom, max);
        },
        tag("addBoxWhiskerLayer2d"));
    c.method<"addBoxWhiskerLayer2(boxTop() as double, boxBottom() as double) as QlpBoxWhiskerLayerXRV">(
        [](XYChart& chart, DoubleArray top, DoubleArray bottom) { return addColoredBoxes(chart, top, bottom); },
        tag("addBoxWhiskerLayer2e"));
}

void declarePriceLayers(ClassBuilder<XYChart, abc::BaseChart>& c) {
    c.method<
        "addCandleStickLayer(highData() as double, lowData() as double, openData() as double, closeData() as double, riseColor as integer = -1, fallColor as integer = 0, edgeColor as integer = &hffff0001) as QlpCandleStickLayerXRV",
        "addCandleStickLayer(highData() as double, lowData() as double, openData() as double, closeData() as double, riseColor as color, fallColor as color, edgeColor as color) as QlpCandleStickLayerXRV">(
        &XYChart::addCandleStickLayer);
    c.method<"addHLOCLayer as QlpHLOCLayerXRV">(with<>(&XYChart::addHLOCLayer), tag("addHLOCLayer2"));
    c.method<"addHLOCLayer(highData() as double, lowData() as double) as QlpHLOCLayerXRV">(
        [](XYChart& chart, DoubleArray high, DoubleArray low) { return chart.addHLOCLayer(high, low, {}, {}, -1); },
        tag("addHLOCLayer6"));
    c.method<"addHLOCLayer(highData() as double, lowData() as double, openData() as double) as QlpHLOCLayerXRV">(
        [](XYChart& chart, DoubleArray high, DoubleArray low, DoubleArray open) {
            return chart.addHLOCLayer(high, low, open, {}, -1);
        },
        tag("addHLOCLayer5"));
    c.method<
        "addHLOCLayer(highData() as double, lowData() as double, openData() as double, closeData() as double, colorValue as integer = -1) as QlpHLOCLayerXRV",
        "addHLOCLayer(highData() as double, lowData() as double, openData() as double, closeData() as double, colorValue as color) as QlpHLOCLayerXRV">(
        with<DoubleArray, DoubleArray, DoubleArray, DoubleArray, int>(&XYChart::addHLOCLayer));
    c.method<
        "addHLOCLayer(highData() as double, lowData() as double, openData() as double, closeData() as double, "
        "upColor as integer|color, downColor as integer|color, colorMode as integer = -1) as QlpHLOCLayerXRV">(
        addUpDownHLOC, tag("addHLOCLayer3"));
    c.method<
        "addHLOCLayer(highData() as double, lowData() as double, openData() as double, closeData() as double, "
        "upColor as integer|color, downColor as integer|color, colorMode as integer, "
        "leadValue as double) as QlpHLOCLayerXRV">(
        with<DoubleArray, DoubleArray, DoubleArray, DoubleArray, int, int, int, double>(&XYChart::addHLOCLayer),
        tag("addHLOCLayer4"));
}

void declare(ClassBuilder<XYChart, abc::BaseChart>& c) {
    declareBoxWhiskerLayers(c);
    declarePriceLayers(c);
}

const HostClass kClass("QlpXYChartXRV", "xychart", declare);

}  // namespace
}  // namespace qlx::plugin
