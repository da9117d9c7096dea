// QlpBaseChartXRV: what every chart has. Its constants and shared members are in the two files beside this one.
#include "abc/base_chart.h"

#include "abc/legend_box.h"
#include "abc/line.h"
#include "abc/markup_table.h"
#include "engine/base/image_format.h"
#include "engine/base/palettes.h"
#include "plugin/classes/draw_area_arguments.h"
#include "plugin/classes/gradient_colors.h"
#include "plugin/runtime/class_builder.h"
#include "plugin/runtime/picture_pixels.h"

namespace qlx::plugin {
namespace {

using abc::BaseChart;
using Builder = ClassBuilder<BaseChart>;

// Used by `declareResources` alone. It is a literal and not computed from a type, so the compiler
// cannot tell when it stops matching what `resourcesProperty` expects.
constexpr std::size_t kResourcesOffset = 216;
// Must equal the &h7fffffff written as the default of `OffsetY` in the signatures of
// setDropShadow. It is the largest 32-bit int, so it has to bypass scaling: doubled, it would no
// longer fit.
constexpr int kSameAsOffsetX = 0x7FFFFFFF;

// The palette is a template argument, so each instantiation is an ordinary function of a chart and
// an int, which can be bound like the other callables without a lambda for each palette. The
// reference needs a palette object with static storage.
template <const BuiltInPalette& Palette>
void setPalette(BaseChart& chart, int firstEntry) {
    // The whole palette is written, not its part from `firstEntry` on: with 8, the palette's own
    // first colour, its background, lands in entry 8, the first data colour.
    chart.setColors(firstEntry, Palette);
}

// Serves makeChartPicture: it returns BMP bytes, and the binding turns them into the Picture that
// the signature promises. An empty block stands for failure and reaches the host as nil.
MemBlock makeBitmap(BaseChart& chart) {
    // The first output fixes what the chart shows, so a size that is refused at this point leaves
    // the chart undrawn, and a smaller setSize can still take effect.
    refuseUnlessPictureFits(chart.getWidth(), chart.getHeight());  // before it is drawn; a drop shadow is met later
    // The same overload as the host's makeChart(format), so the rule of the first output holds
    // here too: a second picture of the chart shows no data changed in between.
    const MemBlock bytes = chart.makeChart(kBMP);
    // Traces 1 for a bitmap and 0 for none; the empty block is passed on and not treated as an
    // error here.
    DebugTrace("b", bytes.empty() ? 0 : 1);
    return bytes;
}

// Lengths are converted in both directions: `Pixels` on the way in and `scaledResult` on the way
// out, so host code reads back the units it wrote. With ScaleFactor 2, setSize(300, 200) gives a
// chart of 600 by 400 image pixels, and getWidth still returns 300. A new length getter needs
// `scaledResult` to keep this up.
void declareLayout(Builder& c) {
    c.method<"setSize(width as integer, height as integer)">(
        with<Pixels, Pixels>(&BaseChart::setSize),
        doc("Sets the size of the chart, in pixels; a drop shadow adds to the image beyond it."));
    c.method<"getWidth as integer">(
        &BaseChart::getWidth, scaledResult | doc("Returns the chart's width in pixels, its drop shadow not counted."));
    c.method<"getHeight as integer">(
        &BaseChart::getHeight,
        scaledResult | doc("Returns the chart's height in pixels, its drop shadow not counted."));
    c.method<"getAbsOffsetX as integer">(
        &BaseChart::getAbsOffsetX,
        scaledResult | noTag |
            doc("Returns how far right the chart lies in the outermost multi-chart that holds it, in pixels; "
                "0 when no multi-chart holds it."));
    c.method<"getAbsOffsetY as integer">(
        &BaseChart::getAbsOffsetY,
        scaledResult | noTag |
            doc("Returns how far down the chart lies in the outermost multi-chart that holds it, in pixels; "
                "0 when no multi-chart holds it."));
    // The order is settings first, then this, then the questions about scales or positions; a
    // second call does not lay out again.
    c.method<"layout">(&BaseChart::layout,
                       doc("Lays out the legend and the chart, once, as the first output would; settings made later "
                           "move nothing. Call it to ask for scales or positions before drawing."));
    // Unlike getLegend, this does not make a legend where there is none, so the caller has to be
    // ready for nil.
    c.method<"layoutLegend as QlpLegendBoxXRV">(
        &BaseChart::layoutLegend,
        doc("Fills the legend with its entries and lays it out, once, and returns it; nil when the chart "
            "has no legend."));
}

// Three overloads of makeChart share one host name and differ in argument and result: a file gives
// a boolean, a format code gives bytes, and no argument gives the drawing area. They all count as
// an output, and the first one draws the chart for good, so data, layers and options have to be
// set before any of them.
void declareOutput(Builder& c) {
    // The page size in the doc follows from 72 points to the inch: 595 pixels at 96 to the inch
    // are 595 * 72 / 96 = 446.25 points, and 842 are 631.5. With "dpi=72" a pixel is a point,
    // which gives 595 by 842, an A4 page.
    c.method<"makeChart(path as folderitem) as boolean">(
        with<Path>(&BaseChart::makeChart),
        tag("makeChart1") | nilLabel("filename") |
            doc("Draws the chart into the file, in the format that its extension names (.png, .gif, .jpg or "
                ".jpeg, .bmp, .wbmp or .wmp, .svg, .svgz, .pdf, or .agf for a text listing of the drawing; "
                "PNG for any other), and returns whether it was written: False for a GIF with a side longer than "
                "65535 pixels, or a JPEG longer than 65500, which their formats cannot hold. A PDF page is 96 pixels "
                "an inch unless setOutputOptions(\"dpi=...\") says otherwise: a chart of 595 by 842 pixels gives a "
                "page of 446.25 by 631.5 points, and an A4 page with \"dpi=72\". The chart is drawn at the first "
                "output alone: later outputs add only the free texts, lines and tables added since (addText and "
                "its kin), on top, and setSize or setBackground clears the picture to the background; data, "
                "texts, layers, scales and palette colours changed after the first output are not drawn."));
    // A wrong format code is no error, since it falls back to PNG; failure shows in the empty
    // string alone, so callers should test for that.
    c.method<"makeChart(format as integer) as string">(
        with<int>(&BaseChart::makeChart),
        tag("makeChart2") |
            doc("Draws the chart and returns it encoded, as bytes; empty on failure. As for makeChart(path), the "
                "first output draws the chart and later ones add only the free objects added since. `format`: "
                "QlpBaseChartXRV.kPNG, kGIF, kJPG, kWMP, kBMP, kSVG, kSVGZ (compressed SVG), kPDF or kQTIMG "
                "(BMP when the image is opaque, else PNG); 8 gives a text listing of the drawing, and any "
                "other code PNG. A GIF with a side longer than 65535 pixels, or a JPEG longer than 65500, which their "
                "formats cannot hold, comes back empty."));
    // For a Picture, `scaledResult` concerns the resolution and not a number: with ScaleFactor 2 a
    // chart 300 wide has 600 pixels at a resolution of 144, and so keeps its size on the page.
    c.method<"makeChartPicture as picture">(
        makeBitmap,
        scaledResult | doc("Draws the chart and returns it as a Picture whose resolution is 72 times ScaleFactor; nil "
                           "on failure."));
    // The empty type list is needed all the same: it selects the overload without arguments, which
    // a bare `&BaseChart::makeChart` would leave ambiguous.
    c.method<"makeChart as QlpDrawAreaXRV">(
        with<>(&BaseChart::makeChart),
        doc("Draws the chart and returns its drawing area, on which more can be drawn before it is "
            "output."));
    // The counterpart of makeChart without arguments: drawing on this area before the output goes
    // beneath the chart, drawing on that one goes on top. Set the size and background first,
    // because changing them clears the picture.
    c.method<"getDrawArea as QlpDrawAreaXRV">(
        &BaseChart::getDrawArea,
        doc("Returns the chart's drawing area, sized and filled with the background; what is drawn on it "
            "before the chart is drawn lies under the chart."));
    // Dynamic layers do not stack. Calling this again drops the earlier layer first, so a mark
    // that moves can be redrawn by repeated calls, with no removeDynamicLayer between them.
    c.method<"initDynamicLayer as QlpDrawAreaXRV">(
        &BaseChart::initDynamicLayer,
        noTag | doc("Draws the chart, starts a layer on its drawing area that removeDynamicLayer takes away "
                    "again (taking away an earlier one first), and returns the drawing area."));
    c.method<"removeDynamicLayer">(
        &BaseChart::removeDynamicLayer,
        noTag | doc("Takes away what was drawn on the drawing area since initDynamicLayer."));
    // Call it before the output it is meant for. After "dpi=192", the string "+width=500" adds a
    // width and keeps the resolution. Since SVG, PDF and listing output clear the options, a
    // second PDF needs them set again.
    c.method<"setOutputOptions(options as string)">(
        &BaseChart::setOutputOptions,
        doc("Sets options of the next output, as name=value pairs separated by \";\": \"dpi\" (the "
            "resolution of bitmaps and PDF pages, 96 by default), \"bmpscale\", \"alpha\" (a BMP with an "
            "alpha channel), \"bitmap\" (SVG and PDF as one bitmap), \"precisetext\"; for SVG \"width\", "
            "\"height\", \"noxmldecl\" and \"nodoctype\"; for PDF \"width\", \"height\", \"pagewidth\", "
            "\"pageheight\", \"leftx\" and \"topy\". A leading \"+\" adds to the options and \"-\" removes from "
            "them; SVG, PDF and listing output clear them."));
    // The empty body keeps the name callable, so host code that still calls it goes on working;
    // the chart parameter is there to fit the form of the other callables.
    c.method<"enableVectorOutput">([](BaseChart&) {},
                                   deprecated | doc("Does nothing: every chart can be output as SVG and PDF."));
    // The offsets are plain ints and not `Pixels`, because the coordinates they are added to are
    // those of the finished image: with ScaleFactor 2, an `offsetX` of 10 moves the areas by what
    // addText would call 5 pixels. The chart has to be drawn before this is called, or it has no
    // hot spots to report.
    c.method<
        "getHTMLImageMap(url as string, queryFormat as string = \"\", extraAttr as string = \"\", "
        "offsetX as integer = 0, offsetY as integer = 0) as string">(
        with<const char*, TextOrNil, TextOrNil, int, int>(&BaseChart::getHTMLImageMap),
        doc("Returns the hot spots of the drawn chart as HTML `<area>` elements, each linking to `url` "
            "with its query. `queryFormat`: a label template of the item's fields that becomes the "
            "query; \"\" for the chart's own (for an XY chart "
            "\"x={x}&xLabel={xLabel}&dataSet={dataSet}&dataSetName={dataSetName}&value={value}\"), in "
            "which \"{default}\" also stands, and \"{none}\" for no query; `extraAttr`: more attributes of "
            "each area, a template too, such as \"title='{value}'\"; `offsetX`, `offsetY`: added to every "
            "coordinate, in pixels of the image, not scaled. An empty `url` gives areas without a link: their "
            "`coords` and the `extraAttr` are written, but no href, so a QlpImageMapHandlerXRV finds no query "
            "parameter in them and its getValue(\"xLabel\") gives \"\"."));
    // The numbers sit inside a text, so they are not converted back as getWidth's result is: with
    // ScaleFactor 2 and no shadow, a chart 300 wide reports w=600.
    c.method<"getChartMetrics as string">(
        &BaseChart::getChartMetrics,
        doc("Returns the size of the image and the rectangle of the plot area, as "
            "\"w=..&h=..&vl=..&vt=..&vw=..&vh=..\" in pixels of the image, for the viewport manager."));
}

// Where a method has two signatures, the integer form carries the default colours as codes and the
// color form requires its colours; both end in the same C++ member. The notation `integer|color`
// writes such a pair as one.
void declareFrame(Builder& c) {
    // `raisedEffect` is either a bevel width or an effect code in the same int, so it is passed on
    // unscaled; scaling would turn one code into another. The colour goes into palette entry 0, so
    // a later setColors or setDefaultColors that starts at entry 0 replaces it.
    c.method<"setBackground(colorvalue as integer, edgeColor as integer = &hff000000, raisedEffect as integer = 0)",
             "setBackground(colorvalue as color, edgeColor as color, raisedEffect as integer = 0)">(
        &BaseChart::setBackground,
        doc("Sets the chart's background colour (palette entry 0), the colour of its edge and its "
            "effect. `edgeColor`: default kTransparent, no edge; `raisedEffect`: a bevel of that many "
            "pixels of the image, raised when positive and sunken when negative, or a code of "
            "flatBorder, glassEffect or softLighting."));
    c.method<"setBorder(colorvalue as integer|color)">(&BaseChart::setBorder,
                                                       doc("Sets the colour of the chart's edge."));
    // `PixelsOrNegative` scales a real radius but leaves the marker -1 alone, which ScaleFactor 2
    // would otherwise turn into -2. With `r1` 10 and `r2` 0 the top-right corner is square and the
    // other three get 10.
    c.method<
        "setRoundedFrame(extColor as integer = &hFFFFFF, r1 as integer = 10, r2 as integer = -1, "
        "r3 as integer = -1, r4 as integer = -1)",
        "setRoundedFrame(extColor as color, r1 as integer = 10, r2 as integer = -1, r3 as integer = -1, "
        "r4 as integer = -1)">(
        with<int, PixelsOrNegative, PixelsOrNegative, PixelsOrNegative, PixelsOrNegative>(&BaseChart::setRoundedFrame),
        doc("Rounds the chart's corners. `extColor`: what fills the image outside the corners; `r1` to "
            "`r4`: the radii in pixels, clockwise from the top-left corner, -1 for that of `r1`."));
    // Only the thickness is a length. The -1 defaults lead from one colour to the next: the inner
    // edge takes the frame's colour, the frame takes the outer edge's, and the outer edge keeps
    // the chart's own. With all three left out the frame has one colour, that of the edge.
    c.method<
        "setThickFrame(thickness as integer, frameColor as integer = -1, outerEdgeColor as integer = -1, "
        "innerEdgeColor as integer = -1)">(
        with<Pixels, int, int, int>(&BaseChart::setThickFrame),
        doc("Draws a frame `thickness` pixels wide inside the chart's edge. `frameColor`: -1 for the "
            "colour of the outer edge; `outerEdgeColor`: -1 keeps the edge colour that setBackground or "
            "setBorder set; `innerEdgeColor`: -1 for `frameColor`."));
    // `PixelsOr` scales `OffsetY` unless it is the marker. An `OffsetX` of 8 alone puts the shadow
    // 8 right and 8 down; adding an `OffsetY` of 0 keeps it to the right, since 0 is a distance
    // here and not a request for the default.
    c.method<
        "setDropShadow(ColorValue as integer = &hAAAAAA, OffsetX as integer = 5, OffsetY as integer = &h7fffffff, "
        "blurRadius as integer = 5)",
        "setDropShadow(ColorValue as color, OffsetX as integer = 5, OffsetY as integer = &h7fffffff, "
        "blurRadius as integer = 5)">(
        with<int, Pixels, PixelsOr<kSameAsOffsetX>, Pixels>(&BaseChart::setDropShadow),
        doc("Puts a shadow under the chart, which enlarges the image; a transparent colour takes it "
            "away. `OffsetX`, `OffsetY`: how far the shadow lies right of and below the chart, in "
            "pixels; &h7FFFFFFF, the default, for `OffsetY` equal to `OffsetX`; `blurRadius`: pixels."));
    c.method<"setWallpaper(img as folderitem)">(
        with<Path>(&BaseChart::setWallpaper),
        doc("Tiles the image of the file over the chart's background; an image that cannot be loaded is "
            "left out."));
    // Takes a string where setWallpaper takes a folder item, because a registered resource has no
    // file. An `align` of 0 is outside 1 to 9 and so tiles the image.
    c.method<"setBgImage(img as string, align as integer = 5)">(
        &BaseChart::setBgImage,
        doc("Puts an image on the chart's background. `img`: a file name, or \"@/\" and the id of a "
            "resource; `align`: where it lies, 1 to 9 as on a numeric keypad (5 the centre); any other "
            "code tiles it."));
    c.method<"setTransparentColor(c as integer|color)">(
        &BaseChart::setTransparentColor,
        doc("Sets the colour that PNG and GIF images mark as transparent. `c`: a colour; -1 for an alpha "
            "channel in PNG and BMP images, -2 for one where the background is not opaque."));
    c.method<"setAntiAlias(shapeAntiAlias as Boolean, textAntiAlias as integer)">(
        &BaseChart::setAntiAlias,
        doc("Switches the smoothing of shapes and sets that of text. `textAntiAlias`: "
            "QlpBaseChartXRV.kNoAntiAlias, kAntiAlias, kAutoAntiAlias (the chart's default), kClearType "
            "or kCompatAntiAlias, or a code of ClearTypeMono or ClearTypeColor."));
    c.method<"setSearchPath(path as string)">(
        &BaseChart::setSearchPath,
        doc("Sets the folders, separated by \";\", in which the chart looks first for an image file given "
            "by a relative name."));
}

// Positions and widths are `Pixels` and follow ScaleFactor, while font sizes are points and have
// their own type, `FontSize`. The objects differ in when they may be added: texts, lines and
// tables still show in a later output, but titles and legends have to be there before the first.
void declareDrawables(Builder& c) {
    // The host tells the two addTitle forms apart by the first argument, text here and an integer
    // below. The color signature has no defaults, so it needs all six arguments.
    c.method<
        "addTitle(text as string, font as string = \"\", fontsize as double = 12, "
        "fontColor as integer = &hffff0002, bgColor as integer = &hff000000, edgeColor as integer = &hff000000) "
        "as QlpTextBoxXRV",
        "addTitle(text as string, font as string, fontsize as double, fontColor as color, bgColor as color, "
        "edgeColor as color) as QlpTextBoxXRV">(
        with<const char*, TextOrNil, FontSize, int, int, int>(&BaseChart::addTitle),
        tag("addTitle1") |
            doc("Adds a title across the top of the chart and returns its text box. `font`: \"\" for the bold "
                "default font; `fontsize`: points; `fontColor`: default kTextColor; `bgColor`, `edgeColor`: "
                "default kTransparent."));
    c.method<
        "addTitle(alignment as integer, text as string, font as string = \"\", fontsize as double = 12, "
        "fontColor as integer = &hffff0002, bgColor as integer = &hff000000, edgeColor as integer = &hff000000) "
        "as QlpTextBoxXRV",
        "addTitle(alignment as integer, text as string, font as string, fontsize as double, fontColor as color, "
        "bgColor as color, edgeColor as color) as QlpTextBoxXRV">(
        with<int, const char*, TextOrNil, FontSize, int, int, int>(&BaseChart::addTitle),
        tag("addTitle2") |
            doc("Adds a title along the edge that `alignment` names and returns its text box. `alignment`: "
                "QlpBaseChartXRV.kTop or kBottom across the chart, kTopLeft, kTopRight, kBottomLeft or "
                "kBottomRight at an end of that edge, kLeft or kRight reading upward along the side, kCenter "
                "in the middle; `font`: \"\" for the bold default font; `fontsize`: points; `fontColor`: "
                "default kTextColor; `bgColor`, `edgeColor`: default kTransparent."));
    // The third argument decides the form: a boolean comes here, an integer goes to the column
    // form below. C++ converts freely between the two types, so `bool` is spelled out to get the
    // right overload. The chart has one legend, and a second call places it anew instead of adding
    // another.
    c.method<
        "addLegend(x as integer, y as integer, vertical as boolean=true, font as string = \"\", "
        "fontsize as double = 10) as QlpLegendBoxXRV">(
        with<Pixels, Pixels, bool, const char*, FontSize>(&BaseChart::addLegend),
        doc("Places the chart's legend at (`x`, `y`) and returns it: one column when `vertical`, else the entries "
            "flow in rows. The point is the legend's top-left corner unless its setAlignment names another: "
            "after setAlignment(QlpBaseChartXRV.kTopRight) it is the top-right corner. `x`, `y`: pixels; "
            "`fontsize`: points."));
    // `noOfCols` is a count and is not scaled. 0 flows in rows, as `vertical` False does in the
    // form above; 1001 gives one column, not 1001.
    c.method<
        "addLegend(x as integer, y as integer, noOfCols as integer, font as string = \"\", "
        "fontsize as double = 10) as QlpLegendBoxXRV">(
        with<Pixels, Pixels, int, const char*, FontSize>(&BaseChart::addLegend),
        tag("addLegend2") |
            doc("Places the chart's legend at (`x`, `y`) and returns it; the point is its top-left corner unless "
                "its setAlignment names another corner or side. `x`, `y`: pixels; `noOfCols`: the columns of its grid, QlpBaseChartXRV.kAutoGrid for as many as fit, "
                "0 for entries that flow in rows; any other negative number, or one above 1000, gives one "
                "column; `fontsize`: points."));
    // Lets host code style the legend before it is placed. Calling this alone does not make the
    // legend visible.
    c.method<"getLegend as QlpLegendBoxXRV">(
        &BaseChart::getLegend, doc("Returns the chart's legend, made on first use; it is shown once it has a position "
                                   "(addLegend or its setPos)."));
    // `alignment` and `angle` lie between scaled arguments but are a code and degrees, so they
    // stay plain. With alignment 7 the text extends right of and below the point; an angle of 90
    // makes it read upward.
    c.method<
        "addText(x as integer, y as integer, text as string, font as string = \"\", fontsize as double = 8, "
        "fontcolor as integer = &hffff0002, alignment as integer = 7, angle as double = 0, "
        "vertical as boolean=false) as QlpTextBoxXRV",
        "addText(x as integer, y as integer, text as string, font as string, fontsize as double, "
        "fontcolor as color, alignment as integer = 7, angle as double = 0, vertical as boolean=false) "
        "as QlpTextBoxXRV">(
        with<Pixels, Pixels, const char*, TextOrNil, FontSize, int, int, double, bool>(&BaseChart::addText),
        doc("Adds a box of mark-up text and returns it. `x`, `y`: pixels; `font`: \"\" for the default "
            "font; `fontsize`: points; `fontcolor`: default kTextColor; `alignment`: the point of the "
            "box that lies at (`x`, `y`), 1 to 9 as on a numeric keypad (7 the top-left corner); "
            "`angle`: degrees counter-clockwise; `vertical`: the characters stacked from top to bottom."));
    // The width is scaled along with the coordinates, so with ScaleFactor 2 the default line is
    // two image pixels thick and keeps its proportion to the chart.
    c.method<
        "addLine(x1 as integer, y1 as integer, x2 as integer, y2 as integer, colorvalue as integer = &hffff0001, "
        "lineWidth as integer = 1) as QlpLineXRV",
        "addLine(x1 as integer, y1 as integer, x2 as integer, y2 as integer, colorvalue as color, "
        "lineWidth as integer = 1) as QlpLineXRV">(
        with<Pixels, Pixels, Pixels, Pixels, int, Pixels>(&BaseChart::addLine),
        doc("Adds a line from (`x1`, `y1`) to (`x2`, `y2`) and returns it. The coordinates and "
            "`lineWidth`: pixels; `colorvalue`: default kLineColor."));
    // Columns come before rows, and both are ints, so the compiler would not notice a swap: 3, 2
    // makes a table three cells wide and two high.
    c.method<
        "addTable(x as integer, y as integer, alignment as integer, col as integer, row as integer) as QlpMLTableXRV">(
        with<Pixels, Pixels, int, int, int>(&BaseChart::addTable),
        doc("Adds a table of mark-up text cells, `col` columns by `row` rows, and returns it. `x`, `y`: "
            "pixels; `alignment`: the point of the table that lies at (`x`, `y`), 1 to 9 as on a numeric "
            "keypad."));
}

// The setters here all end in `BaseChart::setColors` and write to the same palette, so for an
// entry that several of them touch the last call wins. Choose a built-in palette first and change
// single entries after it.
void declarePalette(Builder& c) {
    // `integer|color` stands for two host signatures, and the tag lists a name for each of the
    // two.
    c.method<"setColors(paletteEntry as integer, numbers() as integer|color)">(
        &BaseChart::setColors,
        tag("setColorsi, setColorsc") |
            doc("Writes the colours into the chart's palette from entry `paletteEntry` on. `paletteEntry`: 0 "
                "the background, 1 lines, 2 text, 3 to 7 reserved, 8 onward the data colours; a palette "
                "colour &hFFFF0000 + n counts as n."));
    // Starts at the background, not at the data colours: three colours given here become those of
    // the background, lines and text. To change data colours alone, use the form above with 8.
    c.method<"setColors(numbers() as integer|color)">(
        [](BaseChart& chart, IntArray colors) { chart.setColors(0, colors); },
        tag("setColorsi, setColorsc") |
            doc("Writes the colours into the chart's palette from entry 0: the background, lines, text, five "
                "reserved entries, then the data colours."));
    // Wraps the colour in an array of one, built from the address of the lambda's own parameter.
    // That parameter ends with the call, so `setColors` has to take the value before it returns.
    c.method<"setColor(paletteEntry as integer, colorvalue as integer|color)">(
        [](BaseChart& chart, int entry, int color) { chart.setColors(entry, IntArray(&color, 1)); },
        doc("Sets one entry of the chart's palette. `paletteEntry`: 0 the background, 1 lines, 2 text, 3 "
            "to 7 reserved, 8 onward the data colours; a palette colour &hFFFF0000 + n counts as n."));
    c.method<"setDefaultColors(paletteEntry as integer = 0)">(
        setPalette<kDefaultPalette>,
        doc("Writes the default palette (defaultPalette: white background, black lines and text) into "
            "the chart's palette from entry `paletteEntry` on."));
    c.method<"setWhiteOnBlackColors(paletteEntry as integer = 0)">(
        setPalette<kWhiteOnBlackPalette>,
        doc("Writes the white-on-black palette (whiteOnBlackPalette: black background, white lines and "
            "text) into the chart's palette from entry `paletteEntry` on."));
    c.method<"setTransparentColors(paletteEntry as integer = 0)">(
        setPalette<kTransparentPalette>,
        doc("Writes the palette of half-transparent data colours (transparentPalette) into the chart's "
            "palette from entry `paletteEntry` on."));
    // A palette entry must be asked for by its palette colour: after setColor(8, &hFF0000),
    // getColor(&hFFFF0008) gives &hFF0000, while getColor(8) gives 8 back, since 8 by itself is an
    // ordinary, very dark blue.
    c.method<"getColor(index as integer) as integer">(
        &BaseChart::getColor,
        doc("Returns the colour that a palette colour or a metal colour stands for in this chart; any "
            "other colour comes back as it is. `index`: a colour; &hFFFF0000 + n names palette entry n."));
}

// These return a colour as an integer to pass on to other methods, and draw nothing themselves.
// Dynamic colours can be fed back in, so halfColor of a dashed line colour is a darker dashed line
// colour.
void declareColors(Builder& c) {
    c.method<"halfColor(c as integer) as integer">(
        &BaseChart::halfColor,
        doc("Returns the colour at half its brightness; a dynamic colour gives another dynamic colour."));
    c.method<"adjustBrightness(ColorValue as integer|color, brightness as double) as integer">(
        &BaseChart::adjustBrightness,
        doc("Returns the colour darker (`brightness` below 1) or lighter (above 1); a dynamic colour "
            "gives another dynamic colour."));
    // The default &h0505 has the bytes 0, 0, 5, 5, which makes a dash of 5 and a gap of 5;
    // &h05050205 alternates a dash of 5 with one of 2, with gaps of 5. The lengths are packed into
    // one int, so they cannot be scaled as `Pixels` are.
    c.method<"dashLineColor(colorvalue as integer|color, patternCode as integer = &h0505) as integer">(
        &BaseChart::dashLineColor,
        doc("Returns a dynamic colour that draws lines in `colorvalue`, dashed. `patternCode`: the "
            "lengths of dash, gap, dash and gap in pixels of the image, a byte each from the highest, "
            "such as QlpBaseChartXRV.kDashLine (&h0505), kDotLine, kDotDashLine or kAltDashLine; 0 gives "
            "the plain colour."));
    // Adds the gradient methods to this same class through the builder it is given.
    declareGradientColors(c);
    // Both signatures reach C++ as a `Path`, but a resource can be named through the string form
    // alone.
    c.method<"patternColor(file as folderitem, startX as integer = 0, startY as integer = 0) as integer",
             "patternColor(path as string, startX as integer = 0, startY as integer = 0) as integer">(
        with<Path, int, int>(&BaseChart::patternColor),
        tag("patternColor2, patternColorS") | nilLabel("file") |
            doc("Returns a dynamic colour that fills with the image of the file, repeated; nil raises "
                "NilObjectException. `path`: a file name, or \"@/\" and the id of a resource; `startX`, "
                "`startY`: where a copy's top-left corner lies, in pixels of the image, not scaled."));
    // The number of colours should be a multiple of `height`: 12 colours with a height of 3 make
    // rows of 4, the first four being the top row.
    c.method<
        "patternColor(colorvalues() as integer|color, height as integer, startX as integer = 0, "
        "startY as integer = 0) as integer">(
        with<IntArray, int, int, int>(&BaseChart::patternColor),
        tag("patternColori, patternColorc") |
            doc("Returns a dynamic colour that fills with a pattern of the colours, row by row, repeated; "
                "kTransparent for no colours. `height`: the rows of the pattern, whose width is the number "
                "of colours divided by it; `startX`, `startY`: where a copy's top-left corner lies, in "
                "pixels of the image, not scaled."));
    c.method<"patternColor(pic as picture, startX as integer = 0, startY as integer = 0) as integer">(
        [](BaseChart& chart, PicturePixels pixels, int startX, int startY) {
            // Ends in the array overload above. The width is not passed, because that overload
            // derives it from the number of colours and the height.
            return chart.patternColor(pixels.colors, pixels.height, startX, startY);
        },
        tag("patternColorPic") |
            doc("Returns a dynamic colour that fills with the picture, repeated. `startX`, `startY`: where a "
                "copy's top-left corner lies, in pixels of the image, not scaled."));
}

// The settings belong to the chart, and formatValue uses them too, so set separators, names and
// AM/PM texts before asking it for a text.
void declareFormats(Builder& c) {
    // With the default settings, 1234.5 in the format "2" gives 1234.50, with no thousand
    // separator.
    c.method<"formatValue(value as double, formatstring as string) as string">(
        &BaseChart::formatValue,
        doc("Returns the value as text, with the chart's number and date settings. `formatstring`: a "
            "number format such as \"2\" (two decimals) or \"2,.\" (with separators), a date format such as "
            "\"yyyy-mm-dd\" for a chart time, or a template in which \"{value}\" stands for the value."));
    c.method<"setAMPM(am as string, pm as string)">(
        &BaseChart::setAMPM, doc("Sets the texts that the \"a\" of a date format writes before and after noon."));
    // Counted from Sunday at index 0. Pass all seven: a shorter array blanks the remaining days
    // and does not leave them as they were.
    c.method<"setWeekDayNames(names() as string)">(
        &BaseChart::setWeekDayNames,
        doc("Sets the names of the weekdays, from Sunday, that date formats write; missing ones are "
            "empty."));
    // As with the weekdays, a short array blanks the rest, so pass all twelve even to change one.
    c.method<"setMonthNames(names() as string)">(
        &BaseChart::setMonthNames,
        doc("Sets the names of the months, from January, that date formats write; missing ones are empty."));
    // Since one byte is kept, a character that takes several bytes in UTF-8, such as a
    // non-breaking space, cannot serve as a separator.
    c.method<
        "setNumberFormat(thousandSeparator as string = \"~\", decimalPointChar as string = \".\", "
        "signChar as string = \"-\")">(
        &BaseChart::setNumberFormat,
        doc("Sets the characters with which the chart writes numbers; only the first byte of each "
            "counts, and \"~\" stands for none. `thousandSeparator`: default \"~\", none."));
    c.method<"setDefaultFonts(normal as string, bold as string, italic as string, boldItalic as string)">(
        &BaseChart::setDefaultFonts,
        doc("Sets the fonts that the font names \"normal\" (and \"\"), \"bold\", \"italic\" and \"boldItalic\" "
            "stand for in the chart; an empty name keeps its font."));
    c.method<"setFontTable(index as integer, font as string)">(
        &BaseChart::setFontTable,
        doc("Sets the font that the font name \"font\" & `index` stands for in the chart. `index`: 0 to "
            "255."));
    // Text and number columns share one numbering in the order of the calls: texts added first are
    // {field0}, and numbers added next are {field1}. For the item at index 4 of the data set at
    // index 2, {dsdiField0} reads row 4 + 2 = 6.
    c.method<"addExtraField(texts() as string)", "addExtraField(paths() as folderitem)">(
        with<StringArray>(&BaseChart::addExtraField),
        tag(",addExtraField3") |
            doc("Adds a column of texts that the chart's label templates show: {fieldN} for the data item's "
                "row, {dsFieldN} for the data set's and {dsdiFieldN} for the row of the item plus the data "
                "set's index, N counting the extra fields from 0. A folder item gives its path."));
    // A separate overload for numbers keeps the values as numbers, which is what lets a format in
    // the template apply to them.
    c.method<"addExtraField(numbers() as double)">(
        with<DoubleArray>(&BaseChart::addExtraField),
        tag("addExtraField2") |
            doc("Adds a column of numbers that the chart's label templates show: {fieldN} for the data "
                "item's row, {dsFieldN} for the data set's and {dsdiFieldN} for the row of the item plus the "
                "data set's index, N counting the extra fields from 0; a format may follow, as in {field0|2}."));
}

// An image name "@/" and an id is looked up among what is registered here, so register a resource
// before the call or output that names it. `keepsResource` marks the setters whose value also goes
// into the Resources property, which keeps the host's object alive as long as the chart may read
// it.
void declareResources(Builder& c) {
    c.resourcesProperty(kResourcesOffset);
    c.method<"setResource(id as string, data as MemoryBlock)", "setResource(id as string, data as string)">(
        setDataResource<BaseChart>,
        keepsResource | tag("setResourceM, setResourceS") |
            doc("Registers the bytes under `id` for this chart, so that a file name \"@/\" & `id` reads them; "
                "empty data removes the registration. The value is kept in Resources."));
    // The area is read at output time and not when it is registered, so drawing added to it in
    // between still shows; this is why it has to stay alive. Nil is an error here, whereas empty
    // data in the form above removes the registration.
    c.method<"setResource(id as string, DataArea as QlpDrawAreaXRV)">(
        setAreaResource<BaseChart>,
        keepsResource | tag("setResourceD") |
            doc("Registers the drawing area under `id` for this chart, so that an image name \"@/\" & `id` "
                "shows it as it is when the chart is output; nil raises NilObjectException. The value is "
                "kept in Resources."));
}

// The helpers all add to the one builder and exist to group the members, so a new method belongs
// in the group that fits it, and a new helper has no effect until it is called from here.
void declare(Builder& c) {
    c.emptyConstructor();
    c.destructorMethod("BaseChartDestructor");
    c.handleProperty();
    declareLayout(c);
    declareOutput(c);
    declareFrame(c);
    declareDrawables(c);
    declarePalette(c);
    declareColors(c);
    declareFormats(c);
    declareResources(c);
}

// The builder names no second class, unlike those of the layer classes, so this class is declared
// with a constructor, destructor and handle of its own.
const HostClass kClass("QlpBaseChartXRV", "basechart", declare);

}  // namespace
}  // namespace qlx::plugin
