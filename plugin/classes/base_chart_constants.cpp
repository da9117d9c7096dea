// QlpBaseChartXRV: the constants of the whole host interface.
#include "abc/base_chart.h"
#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

// Gives the host class its integer constants, one call to constants per group, each a list of
// "name = value" declarations with a text that documents the group. The declarations are host
// source inside string literals (&h marks a hexadecimal number), so the C++ compiler checks the
// numbers against nothing, and one that the engine also uses has to be kept equal by hand. The
// function only adds to the builder that it is handed; kClass passes it on under the class's name.
void declare(ClassBuilder<abc::BaseChart>& c) {
    // Up to 9 the row is (code - 1) / 3 from the bottom and the column (code - 1) % 3 from the
    // left: kTopRight = 9 gives row 2, column 2, and kLeft = 4 row 1, column 0. The codes from 10
    // on do not follow this rule. kTop and kBottom are second names of 8 and 2.
    c.constants({"kTopLeft = 7", "kTopCenter = 8", "kTopRight = 9", "kLeft = 4", "kCenter = 5", "kRight = 6",
                 "kBottomLeft = 1", "kBottomCenter = 2", "kBottomRight = 3", "kTop = 8", "kBottom = 2",
                 "kTopLeft2 = 10", "kTopRight2 = 11", "kBottomLeft2 = 12", "kBottomRight2 = 13"},
                doc("Alignment codes, as on a numeric keypad: kTopLeft, kTopCenter (kTop) and kTopRight along the "
                    "top, kLeft, kCenter and kRight across the middle, kBottomLeft, kBottomCenter (kBottom) and "
                    "kBottomRight along the bottom. kTopLeft2 to kBottomRight2 put an axis's title beyond an end "
                    "of the axis, at that corner."));
    c.constants(
        {"kPNG = 0", "kGIF = 1", "kJPG = 2", "kWMP = 3", "kBMP = 4", "kSVG = 5", "kSVGZ = 6", "kPDF = 7", "kQTIMG = 9"},
        doc("The formats of makeChart and of a drawing area's output; kQTIMG is BMP for an opaque image, "
            "else PNG."));
    // A palette reference is built by addition: kPalette + 8 = &hffff0008, which is kDataColor.
    // Its top byte is ff, as in kTransparent, so the second byte, ff against 00, separates the
    // two. kBackgroundColor equals kPalette because the background is entry 0.
    c.constants({"kTransparent = &hff000000", "kPalette = &hffff0000", "kBackgroundColor = &hffff0000",
                 "kLineColor = &hffff0001", "kTextColor = &hffff0002", "kDataColor = &hffff0008",
                 "kSameAsMainColor = &hffff0007"},
                doc("Colours that stand for others. kTransparent is fully transparent; kPalette + n is entry n of "
                    "the chart's palette: kBackgroundColor (0), kLineColor (1), kTextColor (2), kSameAsMainColor "
                    "(7, the colour of the data set or item that is being drawn) and kDataColor (8, the first "
                    "data colour)."));
    // kDotDashLine = &h05050205 reads as dash 5, gap 5, dash 2, gap 5. kDashLine and kDotLine fill
    // only the two low bytes, the second dash and gap, and leave the first pair 0. A byte limits
    // each length to 255.
    c.constants({"kDashLine = &h0505", "kDotLine = &h0202", "kDotDashLine = &h05050205", "kAltDashLine = &h0A050505"},
                doc("Dash patterns for dashLineColor: the lengths of dash, gap, dash and gap, a byte each from "
                    "the highest."));
    c.constants({"kSideLayout = 0", "kCircleLayout = 1"},
                doc("How a pie chart places its labels (QlpPieChartXRV.setLabelLayout): in columns at the sides, "
                    "or around the circle."));
    // shapeWithSides puts a count of sides from bit 12 up, so a number that is combined with one
    // has to stay below 4096. The 10 that is left out here is kCircleShapeNoShading in the next
    // group.
    c.constants(
        {"kNoSymbol = 0", "kSquareSymbol = 1", "kDiamondSymbol = 2", "kTriangleSymbol = 3", "kRightTriangleSymbol = 4",
         "kLeftTriangleSymbol = 5", "kInvertedTriangleSymbol = 6", "kCircleSymbol = 7", "kCrossSymbol = 8",
         "kCross2Symbol = 9", "kQuelp_PolygonSymbol = 11", "kQuelp_Polygon2Symbol = 12", "kQuelp_StarSymbol = 13",
         "kQuelp_CustomSymbol = 14", "kQuelp_ArrowSymbol = 18"},
        doc("The shapes of data symbols. kQuelp_PolygonSymbol, kQuelp_Polygon2Symbol and "
            "kQuelp_StarSymbol are drawn with a number of sides that PolygonShape, Polygon2Shape and "
            "StarShape put into the code, and kQuelp_ArrowSymbol as ArrowShape gives it."));
    // 0 to 7 mean the same shapes as in the symbol group, and 10 and 15 to 17 are numbers that it
    // leaves free, so a new shape needs a number unused in both. kNewShape is a negative decimal
    // whose low 32 bits are &hB0000001.
    c.constants(
        {"kNoShape = 0", "kSquareShape = 1", "kDiamondShape = 2", "kTriangleShape = 3", "kRightTriangleShape = 4",
         "kLeftTriangleShape = 5", "kInvertedTriangleShape = 6", "kCircleShape = 7", "kCircleShapeNoShading = 10",
         "kGlassSphereShape = 15", "kGlassSphere2Shape = 16", "kSolidSphereShape = 17", "kNewShape = -1342177279"},
        doc("The shapes of data symbols and bars, with a circle without shading and three spheres; "
            "kNewShape separates the outlines of a custom shape."));
    c.constants({"kOverlay = 0", "kStack = 1", "kDepth = 2", "kSide = 3", "kPercentage = 4"},
                doc("How a layer combines its data sets (QlpLayerXRV.setDataCombineMethod): drawn over each "
                    "other, stacked, one behind the other in depth, side by side, or stacked as percentages of "
                    "the total."));
    c.constants({"kNormalLegend = 0", "kReverseLegend = 1", "kNoLegend = 2"},
                doc("How a layer lists its data sets in the legend (QlpLayerXRV.setLegend): in order, in reverse "
                    "order, or not at all."));
    // The polar names repeat the 1 and 2 of the x and y axis names, so a receiving method cannot
    // see which name was written; the kind of layer decides the meaning.
    c.constants({"kPixelScale = 0", "kXAxisScale = 1", "kYAxisScale = 2", "kEndPoints = 3", "kAngularAxisScale = 1",
                 "kRadialAxisScale = 2"},
                doc("How a vector layer reads its lengths (QlpVectorLayerXRV.setVector): as pixels, in units of "
                    "the x or the y axis, or (kEndPoints) as the x and y values of the arrows' ends. On a polar "
                    "chart (QlpPolarVectorLayerXRV.setVector) kAngularAxisScale and kRadialAxisScale alike mean "
                    "units of the radial axis; neither counts in units of the angular axis."));
    c.constants({"kHLOCDefault = 0", "kHLOCOpenClose = 1", "kHLOCUpDown = 2"},
                doc("How a high-low-open-close layer colours its items (QlpHLOCLayerXRV.setColorMethod): by its "
                    "data sets' colours, in the fall colour where the close lies below the open, or where it lies "
                    "below the previous close."));
    c.constants({"kDiamondPointer = 0", "kTriangularPointer = 1", "kArrowPointer = 2", "kArrowPointer2 = 3",
                 "kLinePointer = 4", "kPencilPointer = 5", "kTriangularPointer2 = 6", "kLinePointer2 = 7"},
                doc("The shapes of a meter's pointers (QlpMeterPointerXRV.setShape)."));
    // The values are bounds and have to keep rising: 256, 4096, 8192, 65535. An object at
    // kPlotAreaZ - 1 = 4095 is painted under the plot area's background, one at 4096 over it. The
    // gaps leave room to order several objects between two bounds.
    c.constants({"kChartBackZ = &h100", "kChartFrontZ = &hffff", "kPlotAreaZ = &h1000", "kGridLinesZ = &h2000"},
                doc("Z orders of a chart's objects, which are painted in order of it: below kPlotAreaZ under all "
                    "that the chart draws, below kGridLinesZ over the plot area's background, below kChartFrontZ "
                    "under the layers in front of the grid, and from kChartFrontZ (every object's default) over "
                    "all, the legend included."));
    // Each value is a single bit, so choices for the two axes can be added: kXAxisSymmetric +
    // kYAxisSymmetricIfNeeded = 1 + 8 = 9. kXYAxisSymmetric is a bit of its own, 16, and not the
    // sum 1 + 4.
    c.constants({"kXAxisSymmetric = 1", "kXAxisSymmetricIfNeeded = 2", "kYAxisSymmetric = 4",
                 "kYAxisSymmetricIfNeeded = 8", "kXYAxisSymmetric = 16", "kXYAxisSymmetricIfNeeded = 32"},
                doc("Bits for the symmetry of QlpXYChartXRV.setAxisAtOrigin: the x axis, the y axis or both "
                    "symmetric about 0, always or only where the data has both signs (IfNeeded)."));
    // Here, unlike in the symmetry bits, the value for both axes is the sum of the single ones, 1
    // + 2 = 3.
    c.constants({"kXAxisAtOrigin = 1", "kYAxisAtOrigin = 2", "kXYAxisAtOrigin = 3"},
                doc("For QlpXYChartXRV.setAxisAtOrigin: the x axis, the y axis or both drawn through the origin."));
    // The numbers do not follow the length of the period: hour to year are 1 to 5, but minute and
    // second are 10 and 11, so comparing two tags does not tell which period is longer.
    c.constants(
        {"kQuelp_StartOfHourFilterTag = 1", "kQuelp_StartOfDayFilterTag = 2", "kQuelp_StartOfWeekFilterTag = 3",
         "kQuelp_StartOfMonthFilterTag = 4", "kQuelp_StartOfYearFilterTag = 5", "kQuelp_RegularSpacingFilterTag = 6",
         "kQuelp_AllPassFilterTag = 7", "kQuelp_NonePassFilterTag = 8", "kQuelp_SelectItemFilterTag = 9",
         "kQuelp_StartOfMinuteFilterTag = 10", "kQuelp_StartOfSecondFilterTag = 11"},
        doc("The tags of the label filter codes that AllPassFilter, StartOfDayFilter and the other filter "
            "methods make."));
    c.constants({"kNormalGlare = 3", "kReducedGlare = 2", "kNoGlare = 1"},
                doc("The glare sizes of glassEffect: a large glare, a small one, or none (a lit fill alone)."));
    // These are plain choices and not bits: horizontal is 0, so combining it with vertical by Or
    // gives 1, vertical alone. Both directions need the value 2.
    c.constants({"kDirectionHorizontal = 0", "kDirectionVertical = 1", "kDirectionHorizontalVertical = 2",
                 "kKeepAspectRatio = 3"},
                doc("The directions in which the viewport manager and control zoom and scroll: horizontally, "
                    "vertically or both; kKeepAspectRatio counts as both."));
    c.constants({"kAggregateSum = 0", "kAggregateAvg = 1", "kAggregateStdDev = 2", "kAggregateMin = 3",
                 "kAggregateMed = 4", "kAggregateMax = 5", "kAggregatePercentile = 6", "kAggregateFirst = 7",
                 "kAggregateLast = 8", "kAggregateCount = 9"},
                doc("How QlpArrayXRV.aggregate reduces each group of values: sum, average, standard deviation, "
                    "minimum, median, maximum, a percentile, first, last or count."));
    c.constants({"kNoAntiAlias = 0", "kAntiAlias = 1", "kAutoAntiAlias = 2", "kClearType = 3", "kCompatAntiAlias = 6"},
                doc("Text anti-aliasing for setAntiAlias: none, always, kAutoAntiAlias (as the engine's text "
                    "setting says; the default), kClearType (sub-pixel, without colour fringes) and "
                    "kCompatAntiAlias (automatic, whatever that setting says); ClearTypeMono and ClearTypeColor "
                    "make sub-pixel codes with a gamma."));
    c.constants({"kTryPalette = 0", "kForcePalette = 1", "kNoPalette = 2"},
                doc("Whether PNG output uses a palette (QlpDrawAreaXRV.setPaletteMode): when the image has few "
                    "enough colours, always (reducing the colours), or never."));
    c.constants({"kQuantize = 0", "kOrderedDither = 1", "kErrorDiffusion = 2"},
                doc("How a reduction to a palette makes up for lost colours (QlpDrawAreaXRV.setDitherMethod): by "
                    "the nearest colour alone, by an ordered dither, or by error diffusion."));
    c.constants(
        {"kBoxFilter = 0", "kLinearFilter = 1", "kQuadraticFilter = 2", "kBSplineFilter = 3", "kHermiteFilter = 4",
         "kCatromFilter = 5", "kMitchellFilter = 6", "kSincFilter = 7", "kLanczosFilter = 8", "kGaussianFilter = 9",
         "kHanningFilter = 10", "kHammingFilter = 11", "kBlackmanFilter = 12", "kBesselFilter = 13"},
        doc("The filters with which a drawing area is resized, turned and transformed."));
    // A real column count is positive, so a negative number can share the parameter without hiding
    // any count.
    c.constants({"kAutoGrid = -2"}, doc("For a legend's columns: as many as fit."));
    // The first four values work like bits, x = 1 and y = 2 with both = 3, but kMonotonicAuto = 4
    // is a mode of its own.
    c.constants({"kMonotonicNone = 0", "kMonotonicX = 1", "kMonotonicY = 2", "kMonotonicXY = 3", "kMonotonicAuto = 4"},
                doc("Where a spline layer keeps its curve from overshooting (QlpSplineLayerXRV.setMonotonicity): "
                    "nowhere, in x, in y, in both, or automatically in the direction in which its first data set "
                    "of three or more points runs one way only."));
    // A positive number is a polynomial's degree, as PolynomialRegression returns it unchanged, so
    // kLinearRegression is the same as degree 1. The exponential and logarithmic models have
    // negative numbers and so cannot clash with a degree.
    c.constants({"kConstrainedLinearRegression = 0", "kLinearRegression = 1", "kExponentialRegression = -1",
                 "kLogarithmicRegression = -2"},
                doc("The models of a trend layer (QlpTrendLayerXRV.setRegressionType): a straight line through a "
                    "given origin, a straight line, an exponential or a logarithmic curve; PolynomialRegression "
                    "gives a polynomial."));
    c.constants({"kSmoothShading = 0", "kTriangularShading = 1", "kRectangularShading = 2", "kTriangularFrame = 3",
                 "kRectangularFrame = 4"},
                doc("How a surface chart paints its cells (QlpSurfaceChartXRV.setShadingMode): smooth, as flat "
                    "triangles or rectangles, or as a wire frame of triangles or rectangles."));
    c.constants({"kDefaultShading = 0", "kFlatShading = 1", "kLocalGradientShading = 2", "kGlobalGradientShading = 3",
                 "kConcaveShading = 4", "kRoundedEdgeNoGlareShading = 5", "kRoundedEdgeShading = 6",
                 "kRadialShading = 7", "kRingShading = 8"},
                doc("How a pie chart shades its sectors (QlpPieChartXRV.setSectorStyle and "
                    "QlpSectorXRV.setStyle): the default, flat, a gradient of each sector or of the whole pie, "
                    "concave, rounded edges without or with glare, radial, or ring shading."));
    c.constants({"kTreeMapSliceAndDice = 1", "kTreeMapSquarify = 2", "kTreeMapStrip = 3", "kTreeMapBinaryBySize = 4",
                 "kTreeMapBinaryByMid = 5", "kTreeMapNoLayout = 6"},
                doc("How a tree-map node lays out its children (QlpTreeMapNodeXRV.setLayoutMethod): slice and "
                    "dice, squarify, strips, binary splits by size or by the middle, or none."));
}

// A second HostClass with the same two names carries the shared members. Both objects can be
// called kClass because each is in an unnamed namespace. C++ does not fix which source is
// initialised first, so neither declare may count on the other's entries.
const HostClass kClass("QlpBaseChartXRV", "basechart", declare);

}  // namespace
}  // namespace qlx::plugin
