// QlpAngularAxisXRV: the axis around the plot circle of a polar chart.
#include "abc/angular_axis.h"

#include "abc/text_box.h"
#include "plugin/classes/axis_labels.h"
#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::AngularAxis;

void declare(ClassBuilder<AngularAxis>& c) {
    c.emptyConstructor();
    c.traceLifetime("AngularAxisConstructor", "AngularAxisDestructor");
    c.method<
        "setLabelStyle(font as string = \"bold\", fontsize as double = 8, fontcolor as integer = &hffff0002, "
        "fontAngle as double = 0) as QlpTextBoxXRV">(
        with<const char*, FontSize, int, double>(&AngularAxis::setLabelStyle));
    c.method<"setLabels(labels() as string) as QlpTextBoxXRV">(setTextLabels<AngularAxis>);
    c.method<"setLabels(labels() as double, formatString as string = \"\") as QlpTextBoxXRV">(
        with<DoubleArray, TextOrNil>(&AngularAxis::setLabels), tag("setLabels2"));
    c.method<"addLabel(pos as double, label as string)">(&AngularAxis::addLabel);
    c.method<"setLabelGap(d as integer)">(&AngularAxis::setLabelGap);
    c.method<
        "setLinearScale(lowerLimit as double, upperLimit as double, majorTickInc as double = 0, "
        "minorTickInc as double = 0)">(with<double, double, double, double>(&AngularAxis::setLinearScale),
                                       tag("setLinearScale1"));
    c.method<"setLinearScale(lowerLimit as double, upperLimit as double, labels() as string)">(
        with<double, double, StringArray>(&AngularAxis::setLinearScale), tag("setLinearScale2"));
    c.method<"addZone(startValue as double, endValue as double, fillColor as integer, edgeColor as integer = -1)",
             "addZone(startValue as double, endValue as double, fillColor as color, edgeColor as color)">(
        with<double, double, int, int>(&AngularAxis::addZone), tag("addZone2"));
    c.method<
        "addZone(startValue as double, endValue as double, startRadius as double, endRadius as double, "
        "fillColor as integer|color, edgeColor as integer|color)">(
        with<double, double, double, double, int, int>(&AngularAxis::addZone), tag("addZone"));
    c.method<
        "getAxisImageMap(noOfSegments as integer, mapWidth as integer, url as string, queryFormat as string = \"\", "
        "extraAttr as string = \"\", offsetX as integer = 0, offsetY as integer = 0) as string">(
        with<int, int, const char*, TextOrNil, TextOrNil, int, int>(&AngularAxis::getAxisImageMap));
    c.method<
        "getHTMLImageMap(url as string, queryFormat as string = \"\", extraAttr as string = \"\", "
        "offsetX as integer = 0, offsetY as integer = 0) as string">(
        with<const char*, TextOrNil, TextOrNil, int, int>(&AngularAxis::getHTMLImageMap));
}

const HostClass kClass("QlpAngularAxisXRV", "ptr", declare);

}  // namespace
}  // namespace qlx::plugin
