// QlpMultiChartXRV: a chart made of other charts, which it keeps alive.
#include "abc/multi_chart.h"

#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::BaseChart;
using abc::MultiChart;

/// The very object that the program added. A chart that it did not add, such as a finance panel, gets a new one.
ObjectRef getChart(Object<MultiChart> self, int index) {
    BaseChart* const chart = self->getChart(index);
    if (chart == self.get()) return ObjectRef::share(self.hostObject());
    if (ObjectRef added = self.findHeld(chart)) return added;
    return self.wrapPart("QlpBaseChartXRV", chart);
}

void declare(ClassBuilder<MultiChart, BaseChart>& c) {
    c.constructor<
        "Constructor(width as integer = 640, height as integer = 480, bgColor as integer = &hffff0000, "
        "edgeColor as integer = &hff000000, raisedEffect as integer = 0)",
        "Constructor(width as integer = 640, height as integer = 480, bgColor as color, edgeColor as color, "
        "raisedEffect as integer = 0)">(
        [](Pixels width, Pixels height, int bgColor, int edgeColor, int raisedEffect) {
            return std::make_unique<MultiChart>(width, height, bgColor, edgeColor, raisedEffect);
        },
        tag("MultiChartConstructor, MultiChartConstructorC") |
            doc("Makes a chart of `width` by `height` pixels that shows other charts. `bgColor`: default "
                "kBackgroundColor, the palette's background; `edgeColor`: default kTransparent, no edge; "
                "`raisedEffect`: as in setBackground."));
    c.method<"setMainChart(c as QlpBaseChartXRV)">(
        &MultiChart::setMainChart,
        holdsArguments |
            doc("Names the chart whose plot area counts as this chart's, for getChartMetrics and so for the "
                "viewport manager; this chart itself stands for the rectangle around the plot areas of all "
                "its charts."));
    c.method<"addChart(x as integer, y as integer, c as QlpBaseChartXRV)">(
        with<Pixels, Pixels, BaseChart*>(&MultiChart::addChart),
        holdsArguments |
            doc("Places the chart with its top-left corner at (`x`, `y`), over the charts added before, and "
                "keeps it alive as long as this one. `x`, `y`: pixels; nil is ignored."));
    c.method<"getChartCount as Integer">(&MultiChart::getChartCount, doc("Returns the number of charts added."));
    c.method<"getChart(index as Integer) as QlpBaseChartXRV">(
        getChart, doc("Returns the chart added as number `index`, from 0, as the very object that was added; -1 "
                      "for the main chart; nil when there is none."));
}

const HostClass kClass("QlpMultiChartXRV", "multichart", declare);

}  // namespace
}  // namespace qlx::plugin
