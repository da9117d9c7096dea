// QlpBaseChartXRV: the constants of the whole host interface.
#include "abc/base_chart.h"
#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

void declare(ClassBuilder<abc::BaseChart>& c) {
    // Alignment
    c.constants({"kTopLeft = 7", "kTopCenter = 8", "kTopRight = 9", "kLeft = 4", "kCenter = 5", "kRight = 6",
                 "kBottomLeft = 1", "kBottomCenter = 2", "kBottomRight = 3", "kTop = 8", "kBottom = 2",
                 "kTopLeft2 = 10", "kTopRight2 = 11", "kBottomLeft2 = 12", "kBottomRight2 = 13"});
    // Output formats
    c.constants({"kPNG = 0", "kGIF = 1", "kJPG = 2", "kWMP = 3", "kBMP = 4", "kSVG = 5", "kSVGZ = 6", "kPDF = 7",
                 "kQTIMG = 9"});
    // Colours
    c.constants({"kTransparent = &hff000000", "kPalette = &hffff0000", "kBackgroundColor = &hffff0000",
                 "kLineColor = &hffff0001", "kTextColor = &hffff0002", "kDataColor = &hffff0008",
                 "kSameAsMainColor = &hffff0007"});
    // Line patterns
    c.constants({"kDashLine = &h0505", "kDotLine = &h0202", "kDotDashLine = &h05050205", "kAltDashLine = &h0A050505"});
    // Label layouts
    c.constants({"kSideLayout = 0", "kCircleLayout = 1"});
    // Symbols
    c.constants({"kNoSymbol = 0", "kSquareSymbol = 1", "kDiamondSymbol = 2", "kTriangleSymbol = 3",
                 "kRightTriangleSymbol = 4", "kLeftTriangleSymbol = 5", "kInvertedTriangleSymbol = 6",
                 "kCircleSymbol = 7", "kCrossSymbol = 8", "kCross2Symbol = 9", "kQuelp_PolygonSymbol = 11",
                 "kQuelp_Polygon2Symbol = 12", "kQuelp_StarSymbol = 13", "kQuelp_CustomSymbol = 14",
                 "kQuelp_ArrowSymbol = 18"});
    // Shapes
    c.constants({"kNoShape = 0", "kSquareShape = 1", "kDiamondShape = 2", "kTriangleShape = 3",
                 "kRightTriangleShape = 4", "kLeftTriangleShape = 5", "kInvertedTriangleShape = 6", "kCircleShape = 7",
                 "kCircleShapeNoShading = 10", "kGlassSphereShape = 15", "kGlassSphere2Shape = 16",
                 "kSolidSphereShape = 17", "kNewShape = -1342177279"});
    // Data-combine methods
    c.constants({"kOverlay = 0", "kStack = 1", "kDepth = 2", "kSide = 3", "kPercentage = 4"});
    // Legend modes
    c.constants({"kNormalLegend = 0", "kReverseLegend = 1", "kNoLegend = 2"});
    // Scale codes
    c.constants({"kPixelScale = 0", "kXAxisScale = 1", "kYAxisScale = 2", "kEndPoints = 3", "kAngularAxisScale = 1",
                 "kRadialAxisScale = 2"});
    // High-low-open-close styles
    c.constants({"kHLOCDefault = 0", "kHLOCOpenClose = 1", "kHLOCUpDown = 2"});
    // Meter pointers
    c.constants({"kDiamondPointer = 0", "kTriangularPointer = 1", "kArrowPointer = 2", "kArrowPointer2 = 3",
                 "kLinePointer = 4", "kPencilPointer = 5", "kTriangularPointer2 = 6", "kLinePointer2 = 7"});
    // Z orders
    c.constants({"kChartBackZ = &h100", "kChartFrontZ = &hffff", "kPlotAreaZ = &h1000", "kGridLinesZ = &h2000"});
    // Axis symmetry
    c.constants({"kXAxisSymmetric = 1", "kXAxisSymmetricIfNeeded = 2", "kYAxisSymmetric = 4",
                 "kYAxisSymmetricIfNeeded = 8", "kXYAxisSymmetric = 16", "kXYAxisSymmetricIfNeeded = 32"});
    // Axis at origin
    c.constants({"kXAxisAtOrigin = 1", "kYAxisAtOrigin = 2", "kXYAxisAtOrigin = 3"});
    // Label filter tags
    c.constants({"kQuelp_StartOfHourFilterTag = 1", "kQuelp_StartOfDayFilterTag = 2", "kQuelp_StartOfWeekFilterTag = 3",
                 "kQuelp_StartOfMonthFilterTag = 4", "kQuelp_StartOfYearFilterTag = 5",
                 "kQuelp_RegularSpacingFilterTag = 6", "kQuelp_AllPassFilterTag = 7", "kQuelp_NonePassFilterTag = 8",
                 "kQuelp_SelectItemFilterTag = 9", "kQuelp_StartOfMinuteFilterTag = 10",
                 "kQuelp_StartOfSecondFilterTag = 11"});
    // Glass glare
    c.constants({"kNormalGlare = 3", "kReducedGlare = 2", "kNoGlare = 1"});
    // Directions
    c.constants({"kDirectionHorizontal = 0", "kDirectionVertical = 1", "kDirectionHorizontalVertical = 2",
                 "kKeepAspectRatio = 3"});
    // Aggregation methods
    c.constants({"kAggregateSum = 0", "kAggregateAvg = 1", "kAggregateStdDev = 2", "kAggregateMin = 3",
                 "kAggregateMed = 4", "kAggregateMax = 5", "kAggregatePercentile = 6", "kAggregateFirst = 7",
                 "kAggregateLast = 8", "kAggregateCount = 9"});
    // Anti-alias modes
    c.constants({"kNoAntiAlias = 0", "kAntiAlias = 1", "kAutoAntiAlias = 2", "kClearType = 3", "kCompatAntiAlias = 6"});
    // Palette modes
    c.constants({"kTryPalette = 0", "kForcePalette = 1", "kNoPalette = 2"});
    // Dithering
    c.constants({"kQuantize = 0", "kOrderedDither = 1", "kErrorDiffusion = 2"});
    // Resampling filters
    c.constants({"kBoxFilter = 0", "kLinearFilter = 1", "kQuadraticFilter = 2", "kBSplineFilter = 3",
                 "kHermiteFilter = 4", "kCatromFilter = 5", "kMitchellFilter = 6", "kSincFilter = 7",
                 "kLanczosFilter = 8", "kGaussianFilter = 9", "kHanningFilter = 10", "kHammingFilter = 11",
                 "kBlackmanFilter = 12", "kBesselFilter = 13"});
    // Grid
    c.constants({"kAutoGrid = -2"});
    // Monotonic modes
    c.constants({"kMonotonicNone = 0", "kMonotonicX = 1", "kMonotonicY = 2", "kMonotonicXY = 3", "kMonotonicAuto = 4"});
    // Regression types
    c.constants({"kConstrainedLinearRegression = 0", "kLinearRegression = 1", "kExponentialRegression = -1",
                 "kLogarithmicRegression = -2"});
    // Shading and frame modes
    c.constants({"kSmoothShading = 0", "kTriangularShading = 1", "kRectangularShading = 2", "kTriangularFrame = 3",
                 "kRectangularFrame = 4"});
    // Shading styles
    c.constants({"kDefaultShading = 0", "kFlatShading = 1", "kLocalGradientShading = 2", "kGlobalGradientShading = 3",
                 "kConcaveShading = 4", "kRoundedEdgeNoGlareShading = 5", "kRoundedEdgeShading = 6",
                 "kRadialShading = 7", "kRingShading = 8"});
    // Tree-map layouts
    c.constants({"kTreeMapSliceAndDice = 1", "kTreeMapSquarify = 2", "kTreeMapStrip = 3", "kTreeMapBinaryBySize = 4",
                 "kTreeMapBinaryByMid = 5", "kTreeMapNoLayout = 6"});
}

const HostClass kClass("QlpBaseChartXRV", "basechart", declare);

}  // namespace
}  // namespace qlx::plugin
