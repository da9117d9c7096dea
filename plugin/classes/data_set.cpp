// QlpDataSetXRV: one series of a layer.
#include "abc/data_set.h"

#include "abc/axis.h"
#include "abc/text_box.h"
#include "plugin/classes/draw_area_arguments.h"
#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::Axis;
using abc::DataSet;
using Builder = ClassBuilder<DataSet>;

// The body makes no check for nil and relies on RequiredDrawArea for that; the registration in
// declareSymbols names NilObjectException as the outcome. The function exists because the trace
// needs the host's object while the data set needs the C++ one.
void setAreaSymbol(DataSet& dataSet, RequiredDrawArea area) {
    // Tracing comes first, so that the object has been reported even when setDataSymbol fails.
    DebugTrace("a", area.hostObject());
    dataSet.setDataSymbol(area.get());
}

void declareData(Builder& c) {
    // Because the values are copied, changing the program's array afterwards has no effect on the
    // data set until setData is called again.
    c.method<"setData(data() as double)">(
        &DataSet::setData,
        doc("Replaces the values with a copy of `data`, cut as setTrimData of the chart says; NoValue (1.7E308) marks "
            "a missing value. After the chart's first output the new values are kept but never drawn: make a new "
            "chart to show them."));
    c.method<"getValue(i as integer) as double">(
        &DataSet::getValue, noTag | doc("Returns value `i`, NoValue (1.7E308) when there is none."));
    // With values 3 and 5 in two stacked data sets, kStack gives 3 for the first and 8 for the
    // second; kPercentage gives 37.5 and 100, as the total is 8.
    c.method<"getPosition(i as integer) as double">(
        &DataSet::getPosition,
        noTag | doc("Returns value `i` as it is drawn: with kStack the top of its part of the stack, with kPercentage "
                    "the percentage up to and including it; else the value itself."));
    c.method<"setDataName(name as string)">(
        with<TextOrNil>(&DataSet::setDataName),
        doc("Sets the name that the legend shows, and {dataSetName} in templates; \"\" for no legend entry."));
    c.method<"getDataName as string">(&DataSet::getDataName, noTag | doc("Returns the data set's name."));
    // `with<bool>` selects this overload over the one that takes an axis. False is not the same as
    // nil in the other form: False ties the data set to yAxis, while nil lets it follow its layer
    // again.
    c.method<"setUseYAxis(b as boolean=true)">(
        with<bool>(&DataSet::setUseYAxis),
        tag("setUseYAxis2") | doc("Measures the data set's values on yAxis2, or with False on yAxis, whatever its "
                                  "layer uses."));
    // The axis may be another chart's, and `getUseYAxis` hands it out again.
    c.method<"setUseYAxis(axis as QlpAxisXRV)">(
        with<Axis*>(&DataSet::setUseYAxis),
        holdsArguments | doc("Measures the data set's values on `axis`, such as an axis of addAxis; nil returns it to "
                             "its layer's axis."));
    // The answer can change between calls, through setUseYAxis of the data set or through its
    // layer, so the object kept from an earlier call may be returned only while the axis is still
    // the same one.
    c.method<"getUseYAxis as QlpAxisXRV">(
        &DataSet::getUseYAxis,
        cachedWhileSame("yAxis") | noTag |
            doc("Returns the axis on which the values are measured: the data set's own, else its layer's, else "
                "yAxis. The axis is held by this data set's object and lets go of it when that object is "
                "destroyed, so keep the data set in a variable while the axis is used: the axis of "
                "`layer.getDataSet(0).getUseYAxis` raises the not-initialised exception at once, its data set having "
                "gone with the statement."));
}

void declareStyle(Builder& c) {
    // Only the integer form has defaults, so a call with fewer than four arguments fits just that
    // one: setDataColor(&hFF0000) gives red with the layer's border colour for the edges.
    c.method<
        "setDataColor(dataColor as integer, edgeColor as integer = -1, shadowColor as integer = -1, "
        "shadowEdgeColor as integer = -1)",
        "setDataColor(dataColor as color, edgeColor as color, shadowColor as color, shadowEdgeColor as color)">(
        &DataSet::setDataColor,
        doc("Sets the colour of the data set's line, bars, area or symbols, -1 for the next data colour of the "
            "palette, and of their edges, -1 for the layer's border colour; `shadowColor` and `shadowEdgeColor` are "
            "accepted and have no effect."));
    // A program that repeats the colour elsewhere, in a text for instance, has to ask after the
    // layout; before it, -1 is a marker and not a colour.
    c.method<"getDataColor as integer">(
        &DataSet::getDataColor,
        noTag | doc("Returns the data set's colour; -1 for an automatic one until the chart chooses it, when it is "
                    "laid out or drawn."));
    c.method<"getLegendIcon as string">(
        &DataSet::getLegendIcon,
        noTag | doc("Returns mark-up that draws the data set's legend key inside any text of the chart, such as a "
                    "title or a table cell."));
    c.method<"setLineWidth(w as integer)">(
        with<Pixels>(&DataSet::setLineWidth),
        doc("Sets the width in pixels of the data set's line, in place of its layer's line width."));
    c.method<"setDataLabelFormat(formatString as string)">(
        with<TextOrNil>(&DataSet::setDataLabelFormat),
        doc("Gives the data set data labels of its own with this template, as setDataLabelFormat of the layer "
            "describes, in place of the layer's; they show in the palette's text colour unless a style gave "
            "another."));
    // The defaults are settings too. Called without arguments, this fixes the labels to size 8 and
    // to black, whereas setDataLabelFormat alone leaves them in the palette's text colour.
    c.method<
        "setDataLabelStyle(font as string = \"\", fontsize as double = 8, fontcolor as integer = 0, "
        "fontangle as double = 0) as QlpTextBoxXRV",
        "setDataLabelStyle(font as string, fontsize as double, fontcolor as color, fontangle as double = 0) "
        "as QlpTextBoxXRV">(
        with<TextOrNil, FontSize, int, double>(&DataSet::setDataLabelStyle),
        doc("Gives the data set data labels of its own, in place of the layer's, and returns their style. `font`: a "
            "font file or name, \"\" for the default; `fontsize`: points; `fontcolor`: by default 0, black, and "
            "kTransparent (&hFF000000) hides the labels; `fontangle`: degrees, counter-clockwise."));
}

// Each form of setDataSymbol names its parameter types or an adapter function, because the bare
// name of an overloaded member does not say which overload is meant.
void declareSymbols(Builder& c) {
    // `size` can carry a width and a height in one integer, so it has a conversion of its own:
    // multiplying such a number as if it were one length would spoil it. `lineWidth` is a plain
    // length and uses Pixels.
    c.method<
        "setDataSymbol(symbol as integer, size as integer = 5, fillColor as integer = -1, "
        "edgeColor as integer = -1, lineWidth as integer = 1)",
        "setDataSymbol(symbol as integer, size as integer, fillColor as color, edgeColor as color, "
        "lineWidth as integer = 1)">(
        with<int, SymbolSize, int, int, Pixels>(&DataSet::setDataSymbol),
        doc("Draws a symbol at each point. `symbol`: a QlpBaseChartXRV symbol, such as kSquareSymbol (1) or "
            "kCircleSymbol (7), or a code of CrossShape, PolygonShape, StarShape and the like; `size`: pixels, or a "
            "width and a height from QlpBaseChartXRV.xySize; `fillColor`: -1 for the data set's colour; `edgeColor`: "
            "-1 for its edge colour; `lineWidth`: the edge's width in pixels."));
    // The polygon's coordinates are units of its box and not pixels, so they stay an unscaled
    // IntArray while `size` sets how large the box is drawn. The points -500, 0, 500, 0, 0, 1000
    // make a triangle pointing up, and at size 11 its 1000 units of height span 11 pixels.
    c.method<
        "setDataSymbol(polygon() as integer, size as integer = 11, fillcolor as integer = -1, "
        "edgeColor as integer = -1)",
        "setDataSymbol(polygon() as integer, size as integer, fillcolor as color, edgeColor as color)">(
        with<IntArray, SymbolSize, int, int>(&DataSet::setDataSymbol),
        tag("setDataSymbol4") |
            doc("Draws a symbol of its own shape at each point. `polygon`: x, y pairs in a box from -500 to 500 across "
                "and from 0 to 1000 upward; `size`: pixels, or a width and a height from QlpBaseChartXRV.xySize; the "
                "colours as for the form with a symbol code."));
    c.method<"setDataSymbol(ImageFilePath as string)">(
        with<const char*>(&DataSet::setDataSymbol),
        tag("setDataSymbol5") | doc("Draws the image of a file, or of a resource named \"@/\" and its id, at each "
                                    "point, centred on it."));
    c.method<"setDataSymbol(file as folderitem)">(
        with<Path>(&DataSet::setDataSymbol),
        tag("setDataSymbol2") | doc("Draws the image of a file at each point, centred on it; nil raises "
                                    "NilObjectException."));
    // The symbols are drawn after this call has returned, so the area must outlive the statement
    // that passed it. holdsArguments is there for that, as it is for the axis given to
    // setUseYAxis.
    c.method<"setDataSymbol(drawobj as QlpDrawAreaXRV)">(
        setAreaSymbol,
        holdsArguments | tag("setDataSymbol3") | nilLabel("x") |
            doc("Draws what a drawing area holds at each point, centred on it; nil raises NilObjectException."));
    c.method<"setDataSymbol(pic as Picture)">(
        setPictureSymbol<DataSet>, tag("setDataSymbolPic") | doc("Draws a picture at each point, centred on it."));
    // Vertical offsets follow the screen and not the value axis: (5, -10) moves the symbols 5
    // pixels to the right and 10 up.
    c.method<"setSymbolOffset(offsetX as integer, offsetY as integer)">(
        with<Pixels, Pixels>(&DataSet::setSymbolOffset),
        doc("Moves the symbols, and the labels placed beside them, by `offsetX` pixels to the right and `offsetY` down "
            "from their points."));
}

void declare(Builder& c) {
    c.emptyConstructor();
    declareData(c);
    declareStyle(c);
    declareSymbols(c);
}

// The const object has internal linkage, so each class file can call its own one kClass.
const HostClass kClass("QlpDataSetXRV", "ptr", declare);

}  // namespace
}  // namespace qlx::plugin
