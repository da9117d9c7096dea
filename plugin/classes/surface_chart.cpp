// QlpSurfaceChartXRV: z as a function of x and y, shown as a surface.
#include "abc/surface_chart.h"

#include "plugin/classes/restyling.h"
#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::SurfaceChart;
using Builder = ClassBuilder<SurfaceChart, abc::ThreeDChart>;

// The axes are restyled before the chart is handed out, so a script's own label styles and tick
// widths come later and win. Without this step, a ScaleFactor above 1 would enlarge the chart but
// leave its axis labels at the engine's default size. The colour axis is not in the list:
// setRestyledColorAxis in restyling.h deals with that one.
std::unique_ptr<SurfaceChart> create(Pixels width, Pixels height, int bgColor, int edgeColor, int raisedEffect) {
    auto chart = std::make_unique<SurfaceChart>(width, height, bgColor, edgeColor, raisedEffect);
    restyleAxes({chart->xAxis(), chart->yAxis(), chart->zAxis()});
    return chart;
}

constexpr int kDefaultLineWidth = -1;  // the declared default of addSurfaceLine
constexpr int kThinnestLine = 1;

/// The engine adds no line below 1 pixel, so the declared default stands for the thinnest line.
int surfaceLineWidth(int lineWidth) {
    // Exactly -1 is replaced. -1 gives 1 and 3 stays 3, while 0 and -2 pass through unchanged and
    // so still add no line.
    return lineWidth == kDefaultLineWidth ? kThinnestLine : lineWidth;
}

// Adds the members that set and read the surface's points. This and the three helpers after it
// work on the one builder that `declare` passes them.
void declareData(Builder& c) {
    // The number of z values decides how the arrays are read. Five x, five y and 25 z values are a
    // grid, as 25 reaches 5 x 5; with 5 z values they are five scattered points. In a grid three x
    // values wide, z(4) belongs to x(1) and y(1), since 1 x 3 + 1 = 4. The parameter types in
    // `with` choose between the engine's two setData.
    c.method<"setData(xData() as double, yData() as double, zData() as double)">(
        with<DoubleArray, DoubleArray, DoubleArray>(&SurfaceChart::setData),
        doc("Sets the points of the surface. With at least as many z values as there are pairs of an x "
            "and a y value, they are a grid of x count by y count values whose z values run row by row, x "
            "changing fastest: z(j * x count + i) is the value at x(i) and y(j). An empty x or y array stands for 0, "
            "1, 2 and so on; else point i is (x(i), y(i), z(i)) and the "
            "surface is interpolated between scattered points."));
    // The w values change the colours and not the shape: heights still come from z. They need the
    // same order as `zData`, one for one.
    c.method<"setData(xData() as double, yData() as double, zData() as double, wData() as double)">(
        with<DoubleArray, DoubleArray, DoubleArray, DoubleArray>(&SurfaceChart::setData),
        tag("setData2") |
            doc("Sets the points of the surface, as the other setData does, and `wData()`: a value for each "
                "point that colours the surface on the colour axis in place of z."));
    // An argument of 50 alone gives 50 by 50, as the default -1 is below 2. The limit on points is
    // 2^21: 1448 x 1448 = 2096704 fits, 1449 x 1449 = 2099601 does not. Such a call still returns
    // normally, and the exception comes at drawing.
    c.method<"setInterpolation(xSamples as Integer, ySamples as Integer = -1, isSmooth as Boolean = true)">(
        with<int, int, bool>(&SurfaceChart::setInterpolation),
        doc("Resamples the surface onto an even grid of `xSamples` by `ySamples` points, with cubic "
            "curves when `isSmooth`, else with straight lines. `ySamples`: below 2 takes `xSamples`. A grid "
            "of more than 2,097,152 points (1448 by 1448) is refused as the chart is drawn, with "
            "OutOfMemoryException."));
    // Has no defaults, so calls with one to three arguments match the form above and four are
    // needed to reach this one.
    c.method<
        "setInterpolation(xSamples as Integer, ySamples as Integer, isSmooth as Boolean, isColorSmooth as Boolean)">(
        with<int, int, bool, bool>(&SurfaceChart::setInterpolation),
        tag("setInterpolation2") |
            doc("Resamples the surface onto an even grid of `xSamples` by `ySamples` points, with cubic "
                "curves when `isSmooth`, else with straight lines; `isColorSmooth` does the same for the w "
                "values. `ySamples`: below 2 takes `xSamples`. A grid of more than 2,097,152 points is refused "
                "as the chart is drawn, with OutOfMemoryException."));
    // Needs a chart that has been drawn. The result holds three numbers, or four with w, so test
    // for nil and then for the length before reading the fourth.
    c.method<"getValuesAtPixel(x as Integer, y as Integer) as Double()">(
        with<Pixels, Pixels>(&SurfaceChart::getValuesAtPixel),
        doc("Returns the x, y and z values (and w, if the data has it) that the drawn chart shows at the "
            "pixel (`x`, `y`); nil beside the surface."));
}

void declareShading(Builder& c) {
    // `wireWidth` matters to the two frame modes; the shaded modes paint cells and have no wires.
    c.method<"setShadingMode(shadingMode as integer, wireWidth as integer = 1)">(
        &SurfaceChart::setShadingMode,
        doc("Sets how the cells of the surface are painted: QlpBaseChartXRV.kSmoothShading (the "
            "default), kTriangularShading or kRectangularShading, or as a wire frame with "
            "kTriangularFrame or kRectangularFrame, `wireWidth` pixels of the image wide; any other code "
            "is smooth."));
    // Since a negative value keeps a setting, one can be changed alone: (-1, -1, 0, -1) on a new
    // chart takes away the specular light and leaves 0.5, 0.5 and a shininess of 8.
    c.method<
        "setLighting(ambientIntensity as double, diffuseIntensity as double, specularIntensity as double, shininess as double)">(
        &SurfaceChart::setLighting,
        doc("Sets the light on the front of the surface: the intensities of the ambient, diffuse and "
            "specular light (0.5, 0.5 and 1 at first) and the shininess of the highlight (8 at first); a "
            "negative value keeps a setting."));
    c.method<
        "setBackSideLighting(ambientLight as double, diffuseLight as double, specularLight as double, shininess as double)">(
        &SurfaceChart::setBackSideLighting,
        doc("Gives the back of the surface a light of its own: the intensities of the ambient, diffuse "
            "and specular light and the shininess of the highlight; a negative value keeps a setting."));
    // A factor and not an intensity: 0.5 lights the back half as strongly as the front, and 1
    // lights both alike.
    c.method<"setBackSideBrightness(brightness as double)">(
        &SurfaceChart::setBackSideBrightness, doc("Lights the back of the surface as its front, times `brightness`."));
    c.method<"setBackSideColor(ColorValue as integer|color)">(
        &SurfaceChart::setBackSideColor, doc("Paints the back of the surface in one flat colour."));
    c.method<"setSurfaceTexture(patternColor as integer|color)">(
        &SurfaceChart::setSurfaceTexture,
        doc("Lays a colour, such as one of patternColor, over the surface, as it would lie on the floor."));
}

void declareGrids(Builder& c) {
    // The fallbacks follow the axis: with red and blue given, the minor x lines take red and the
    // minor y lines blue. A first argument of -1 with nothing after it leaves all four colours as
    // they were.
    c.method<
        "setSurfaceAxisGrid(majorXGridColor as integer, majorYGridColor as integer = -1, minorXGridColor as integer = -1, minorYGridColor as integer = -1)",
        "setSurfaceAxisGrid(majorXGridColor as color, majorYGridColor as color, minorXGridColor as color, minorYGridColor as color)">(
        &SurfaceChart::setSurfaceAxisGrid,
        doc("Draws lines on the surface at the major and minor ticks of the x and y axes. "
            "`majorYGridColor`: -1 for `majorXGridColor`; a minor colour of -1 takes its major one; a "
            "colour that is then still -1 keeps what it was."));
    // These lines follow the cells of the surface and not the ticks of the axes, so changing the
    // scale's ticks does not move them.
    c.method<"setSurfaceDataGrid(xGridColor as integer, yGridColor as integer = -1)",
             "setSurfaceDataGrid(xGridColor as color, yGridColor as color)">(
        &SurfaceChart::setSurfaceDataGrid,
        doc("Draws lines on the surface along the edges of its cells. `yGridColor`: -1 for `xGridColor`; "
            "a colour that is then still -1 keeps what it was."));
    // One argument colours both major and minor contours; giving them different colours takes the
    // second.
    c.method<"setContourColor(contourColor as integer, minorContourColor as integer = -1)",
             "setContourColor(contourColor as color, minorContourColor as color)">(
        &SurfaceChart::setContourColor,
        doc("Draws contours on the surface at the major and minor ticks of the z axis; kSameAsMainColor "
            "is the colour of the level. `minorContourColor`: -1 for `contourColor`."));
    // Draws by the colour axis, so it is meant for a surface whose setData was given `wData`;
    // contours by height are set with setContourColor.
    c.method<"setWContourColor(wContourColor as integer, wMinorContourColor as Integer = -1)",
             "setWContourColor(wContourColor as color, wMinorContourColor as color)">(
        &SurfaceChart::setWContourColor,
        doc("Draws contours on the surface at the major and minor ticks of the colour axis, for w "
            "values; kSameAsMainColor is the colour of the level. `wMinorContourColor`: -1 for "
            "`wContourColor`."));
}

void declareAdditions(Builder& c) {
    // `offset` is measured into the box from the side that is used: 20 puts the copy 20 pixels
    // above the floor, or 20 below the top when the view is from below.
    c.method<"addXYProjection(offset as Integer = 0)">(
        &SurfaceChart::addXYProjection,
        doc("Adds a flat, unlit copy of the surface, in its colours and with its contour and grid lines, on the "
            "floor of the box, or on its top when the box is seen from below. `offset`: how far above the floor "
            "(below the top) it lies, in pixels of the image."));
    // A lambda stands between host and engine to translate the width. Bound directly, the declared
    // default of -1 would reach the engine, which adds no line below 1 pixel, and a call without a
    // width would draw nothing.
    c.method<
        "addSurfaceLine(x() as double, y() as double, colorValue as Integer, lineWidth as Integer = -1, side as Integer = 0)">(
        [](SurfaceChart& chart, DoubleArray x, DoubleArray y, int color, int lineWidth, int side) {
            chart.addSurfaceLine(x, y, color, surfaceLineWidth(lineWidth), side);
        },
        doc("Adds a line through the (x, y) points that follows the surface. `lineWidth`: pixels of the "
            "image, the default -1 for 1, and one below 1 adds no line; `side`: positive for the front of "
            "the surface only, negative for its back only, 0 for both."));
    // The same translation of the width as for a line of many points; the two forms must treat -1
    // alike.
    c.method<
        "addSurfaceLine(x1 as double, y1 as double, x2 as double, y2 as double, colorValue as Integer, lineWidth as Integer = -1, side as Integer = 0)">(
        [](SurfaceChart& chart, double x1, double y1, double x2, double y2, int color, int lineWidth, int side) {
            chart.addSurfaceLine(x1, y1, x2, y2, color, surfaceLineWidth(lineWidth), side);
        },
        tag("addSurfaceLine2") |
            doc("Adds a line from (`x1`, `y1`) to (`x2`, `y2`) that follows the surface. `lineWidth`: pixels "
                "of the image, the default -1 for 1, and one below 1 adds no line; `side`: positive for the "
                "front of the surface only, negative for its back only, 0 for both."));
    // The width needs no translation here, because its default is already 1. An edge shows once
    // `edgeColor` is given, since the default colour is transparent whatever the width.
    c.method<
        "addSurfaceZone(x1 as double, y1 as double, x2 as double, y2 as double, fillColor as Integer, edgeColor as Integer = &hff000000, edgeWidth as Integer = 1)">(
        &SurfaceChart::addSurfaceZone,
        doc("Colours the surface over the rectangle of x values from `x1` to `x2` and y values from `y1` "
            "to `y2`. `edgeColor`: default kTransparent, no edge; `edgeWidth`: pixels of the image."));
}

// The constructor's defaults are numbers in the integer form; the colour form makes the size and
// both colours required and leaves `raisedEffect` optional. `create` serves both, so each new
// chart has its axes restyled.
void declare(Builder& c) {
    c.constructor<
        "Constructor(width as integer = 640, height as integer = 480, bgColor as integer = &hffff0000, edgeColor as integer = &hff000000, raisedEffect as integer = 0)",
        "Constructor(width as integer, height as integer, bgColor as color, edgeColor as color, raisedEffect as integer = 0)">(
        create, tag("SurfaceChartConstructor") |
                    doc("Makes a surface chart of `width` by `height` pixels. `bgColor`: default kBackgroundColor, "
                        "the palette's background; `edgeColor`: default kTransparent, no edge; `raisedEffect`: as in "
                        "setBackground."));
    declareData(c);
    declareShading(c);
    declareGrids(c);
    declareAdditions(c);
}

// Hands `declare`, and through it the four helpers, to the host class.
const HostClass kClass("QlpSurfaceChartXRV", "surfacechart", declare);

}  // namespace
}  // namespace qlx::plugin
