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
        with<const char*, FontSize, int, double>(&AngularAxis::setLabelStyle),
        doc("Sets the font of the axis's labels and returns their text box, through which their other "
            "settings can be changed. `fontsize`: points; `fontcolor`: default kTextColor; `fontAngle`: "
            "degrees counter-clockwise."));
    c.method<"setLabels(labels() as string) as QlpTextBoxXRV">(
        setTextLabels<AngularAxis>,
        doc("Labels the axis with the texts, evenly around it: the scale becomes 0 to the number of "
            "labels, with label i at i; returns the labels' text box. An empty array changes nothing."));
    c.method<"setLabels(labels() as double, formatString as string = \"\") as QlpTextBoxXRV">(
        with<DoubleArray, TextOrNil>(&AngularAxis::setLabels),
        tag("setLabels2") |
            doc("Labels the axis with the numbers, evenly around it: the scale becomes 0 to the number of "
                "labels, with label i at i; returns the labels' text box. `formatString`: a template with "
                "the field {value}, \"\" for \"{value}\". An empty array changes nothing."));
    c.method<"addLabel(pos as double, label as string)">(&AngularAxis::addLabel,
                                                         doc("Adds a label at `pos`, a value of the axis."));
    c.method<"setLabelGap(d as integer)">(
        &AngularAxis::setLabelGap,
        doc("Sets the gap between the plot circle and the labels, in pixels of the image; 10 at first."));
    c.method<
        "setLinearScale(lowerLimit as double, upperLimit as double, majorTickInc as double = 0, "
        "minorTickInc as double = 0)">(
        with<double, double, double, double>(&AngularAxis::setLinearScale),
        tag("setLinearScale1") |
            doc("Sets the scale: `lowerLimit` at the start angle and `upperLimit` one turn later (0 to 360 "
                "at first). With a `majorTickInc`, a labelled spoke stands at each major step and a minor "
                "tick at each `minorTickInc`; with 0 the labels stay as they are."));
    c.method<"setLinearScale(lowerLimit as double, upperLimit as double, labels() as string)">(
        with<double, double, StringArray>(&AngularAxis::setLinearScale),
        tag("setLinearScale2") |
            doc("Sets the scale, `lowerLimit` at the start angle and `upperLimit` one turn later, and "
                "spreads the labels evenly from `lowerLimit` on."));
    c.method<"addZone(startValue as double, endValue as double, fillColor as integer, edgeColor as integer = -1)",
             "addZone(startValue as double, endValue as double, fillColor as color, edgeColor as color)">(
        with<double, double, int, int>(&AngularAxis::addZone),
        tag("addZone2") |
            doc("Colours the sector of the plot circle from `startValue` to `endValue`, values of this axis. "
                "`edgeColor`: -1 for the fill colour."));
    c.method<
        "addZone(startValue as double, endValue as double, startRadius as double, endRadius as double, "
        "fillColor as integer|color, edgeColor as integer|color)">(
        with<double, double, double, double, int, int>(&AngularAxis::addZone),
        tag("addZone") |
            doc("Colours the part of the plot circle from `startValue` to `endValue`, values of this axis, "
                "and from `startRadius` to `endRadius`, values of the radial axis; kNoValue as a radius "
                "stands for the centre or the plot circle."));
    c.method<
        "getAxisImageMap(noOfSegments as integer, mapWidth as integer, url as string, queryFormat as string = \"\", "
        "extraAttr as string = \"\", offsetX as integer = 0, offsetY as integer = 0) as string">(
        with<int, int, const char*, TextOrNil, TextOrNil, int, int>(&AngularAxis::getAxisImageMap),
        doc("Returns image-map areas along the plot circle, once the chart is drawn: `noOfSegments` "
            "pieces (at least 2), each `mapWidth` pixels of the image across, with {value} the value at "
            "its middle. `queryFormat`: a template with the fields {value} and {label}, \"\" for "
            "\"value={value}&label={label}\"; `extraAttr`: more attributes of each area, a template too; "
            "`offsetX`, `offsetY`: added to every coordinate, in pixels of the image."));
    c.method<
        "getHTMLImageMap(url as string, queryFormat as string = \"\", extraAttr as string = \"\", "
        "offsetX as integer = 0, offsetY as integer = 0) as string">(
        with<const char*, TextOrNil, TextOrNil, int, int>(&AngularAxis::getHTMLImageMap),
        doc("Returns an image-map area for each label that was drawn. `queryFormat`: a template with the "
            "fields {value} and {label}, \"\" for \"value={value}&label={label}\"; `extraAttr`: more "
            "attributes of each area, a template too; `offsetX`, `offsetY`: added to every coordinate, "
            "in pixels of the image."));
}

const HostClass kClass("QlpAngularAxisXRV", "ptr", declare);

}  // namespace
}  // namespace qlx::plugin
