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
        tag("MultiChartConstructor, MultiChartConstructorC"));
    c.method<"setMainChart(c as QlpBaseChartXRV)">(&MultiChart::setMainChart, holdsArguments);
    c.method<"addChart(x as integer, y as integer, c as QlpBaseChartXRV)">(
        with<Pixels, Pixels, BaseChart*>(&MultiChart::addChart), holdsArguments);
    c.method<"getChartCount as Integer">(&MultiChart::getChartCount);
    c.method<"getChart(index as Integer) as QlpBaseChartXRV">(getChart);
}

const HostClass kClass("QlpMultiChartXRV", "multichart", declare);

}  // namespace
}  // namespace qlx::plugin
