#pragma once

#include <climits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/base/arrays.h"
#include "engine/base/color.h"
#include "engine/base/watch.h"
#include "engine/chart/scale/scale_types.h"

namespace qlx {

class BaseChart;
class DrawArea;
class JsonWriter;
class LabelTemplate;
class Mark;
class QlpMLTable;
class TextBox;
class ValueFormatter;
struct AxisPainter;
struct LabelEntry;
class LabelMap;

/// The sides on which an axis can stand. They are alignment codes; 3D charts give the side other meanings.
enum AxisSide : int { kSideBottom = 2, kSideLeft = 4, kSideRadial = 5, kSideRight = 6, kSideTop = 8 };

/// For `Axis::setCrossPositions`: no axis crosses.
inline constexpr int kNoCrossing = INT_MAX;
/// From `Axis::getIndent`: `setIndent` was never called.
inline constexpr int kIndentNotSet = -1;
/// Tick and label offsets that are multiples of this are counted in major tick steps.
inline constexpr double kTickInc = 1e200;

struct TickValue {
    double value = 0;
    bool minor = false;
};

/// A visible entry of an axis and its position.
struct VisibleLabel {
    double position = 0;
    const LabelEntry* entry = nullptr;
};

struct TickPosition {
    int pixel = 0;  ///< from the origin of the axis
    bool minor = false;
};

/// The plot area across which an axis paints its marks and zones. Its back plane lies `depthX` to the right and
/// `depthY` up.
struct PlotBox {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int depthX = 0;
    int depthY = 0;
};

/// The shape that the rings of a polar chart follow: circles with fewer than three angles, else the polygon through
/// them. The angles are degrees, clockwise from the top.
struct PolarGrid {
    int centerX = 0;
    int centerY = 0;
    std::span<const double> angles;
};

/// A scale with its line, ticks, labels, title, marks and zones.
///
/// Pixel positions count from the origin of the axis: its left end, or its bottom end. Objects that an axis returns
/// live as long as it does; a returned text or array is valid until the next call of the same operation.
class Axis : public Watchable {
public:
    virtual ~Axis() = default;

    // Appearance

    /// Returns the prototype of the labels.
    virtual TextBox* setLabelStyle(const char* font = nullptr, double fontSize = 8, Color fontColor = kTextColor,
                                   double fontAngle = 0) = 0;
    /// The distance from the ticks to the labels. A negative one puts them on the other side of the line.
    virtual void setLabelGap(int gap) = 0;
    /// Puts each label `alignment` pixels after (negative: before) its tick, and leaves out one that would have less
    /// than `minLabelSpace` pixels to the end of the axis.
    virtual void setLabelAlignment(int alignment, int minLabelSpace = 3) = 0;
    /// Without a font the title is bold.
    virtual TextBox* setTitle(const char* text, const char* font = nullptr, double fontSize = 8,
                              Color fontColor = kTextColor) = 0;
    /// An alignment of -1 is automatic.
    virtual void setTitlePos(int alignment, int titleGap = 3) = 0;
    /// A title colour of -1 is the label colour, a tick colour of -1 the axis colour.
    virtual void setColors(Color axisColor, Color labelColor = kTextColor, Color titleColor = kDefaultColor,
                           Color tickColor = kDefaultColor) = 0;
    /// Negative lengths point into the plot area.
    virtual void setTickLength(int majorTickLen, int minorTickLen) = 0;
    /// Minor ticks get half the length.
    virtual void setTickLength(int majorTickLen) = 0;
    /// A minor width or colour of -1 follows the major one.
    virtual void setTickWidth(int majorTickWidth, int minorTickWidth = -1) = 0;
    virtual void setTickColor(Color majorTickColor, Color minorTickColor = kDefaultColor) = 0;
    virtual void setWidth(int width) = 0;
    /// Shift the ticks or the labels along the axis, in axis units or in multiples of `kTickInc`.
    virtual void setTickOffset(double offset) = 0;
    virtual void setLabelOffset(double offset) = 0;

    // Geometry

    virtual void setLength(int length) = 0;
    /// The direction of a radial axis, in degrees clockwise from the top.
    virtual void setAngle(double angle) = 0;
    /// Keeps pixels free at the far end and at the origin.
    virtual void setMargin(int topMargin, int bottomMargin) = 0;
    virtual void setMargin(int topMargin) = 0;
    /// Keeps half a unit free at both ends.
    virtual void setIndent(bool indent) = 0;
    /// Moves the axis away from where its chart puts it.
    virtual void setOffset(int x, int y) = 0;
    /// The origin, offset included.
    virtual int getX() const = 0;
    virtual int getY() const = 0;
    /// The side.
    virtual int getAlignment() const = 0;
    /// How far the ticks, labels and title reach outwards. 0 for a radial axis.
    virtual int getThickness() = 0;

    // Scale

    /// The fractions of the axis to leave beyond the data, and how readily to start at zero (0 to 1). `NoValue` keeps
    /// a setting, and extensions that would fill the whole axis are refused.
    virtual void setAutoScale(double topExtension = 0.1, double bottomExtension = 0.1, double zeroAffinity = 0.8) = 0;
    /// Whether each end of an automatic scale moves out to a tick.
    virtual void setRounding(bool roundMin, bool roundMax) = 0;
    /// The least pixel distances between ticks. 0 or less: automatic major ticks, no minor ticks.
    virtual void setTickDensity(int majorTickSpacing, int minorTickSpacing = -1) = 0;
    virtual void setReverse(bool reverse = true) = 0;
    virtual void setMinTickInc(double minTickInc) = 0;

    /// With both limits and a major step these fix the scale at once (`NoValue` as the step: without ticks). With a
    /// limit of `NoValue` or a step of 0 the automatic scale decides the rest. Logarithmic steps are factors, or
    /// `kLinearTick` or `kLogTick`; date steps of 30 and 360 days are calendar months and years.
    virtual void setLinearScale(double lowerLimit, double upperLimit, double majorTickInc = 0,
                                double minorTickInc = 0) = 0;
    virtual void setLogScale(double lowerLimit, double upperLimit, double majorTickInc = 0,
                             double minorTickInc = 0) = 0;
    virtual void setDateScale(double lowerLimit, double upperLimit, double majorTickInc = 0,
                              double minorTickInc = 0) = 0;
    /// These fix the scale and spread the labels evenly over it.
    virtual void setLinearScale(double lowerLimit, double upperLimit, StringArray labels) = 0;
    virtual void setLogScale(double lowerLimit, double upperLimit, StringArray labels) = 0;
    virtual void setDateScale(double lowerLimit, double upperLimit, StringArray labels) = 0;
    /// These choose the kind of the automatic scale and, unless it is empty, the label format.
    virtual void setLinearScale(const char* formatString = nullptr) = 0;
    virtual void setLogScale(const char* formatString = nullptr) = 0;
    virtual void setDateScale(const char* formatString = nullptr) = 0;
    /// Chooses between the logarithmic and the linear kind.
    virtual void setLogScale(bool logScale) = 0;

    /// Shows the values of `axis` times `slope` plus `intercept`, with ticks where it has them. The partner may belong
    /// to another chart; with none, or once it has died, this axis scales itself.
    virtual void syncAxis(Axis* axis, double slope = 1, double intercept = 0) = 0;
    /// The same, but with this axis's own length, direction and ticks.
    virtual void syncScale(Axis* axis = nullptr, double slope = 1, double intercept = 0) = 0;
    /// Takes the scale and the label texts of `axis`.
    virtual void copyAxis(Axis* axis) = 0;

    /// The pixel position of a value; a half pixel goes right or down.
    virtual int getCoor(double value) const = 0;
    /// The values at the origin and at the far end. On a reversed axis the "minimum" is the larger.
    virtual double getMinValue() const = 0;
    virtual double getMaxValue() const = 0;

    // Labels. A text that begins with "-" has a minor tick, with "~" no tick; a backslash escapes either.

    /// These put the labels at 0, 1, 2, ... and return the prototype of the labels.
    virtual TextBox* setLabels(DoubleArray labels, const char* formatString = nullptr) = 0;
    virtual TextBox* setLabels(StringArray labels) = 0;
    /// An empty label removes the one at `pos`.
    virtual void addLabel(double pos, const char* label) = 0;
    /// Thins the labels that exist so far. By default minor ticks start where the major ones do.
    virtual void setLabelStep(int majorTickStep, int minorTickStep = 0, int majorTickOffset = 0,
                              int minorTickOffset = -INT_MAX) = 0;
    /// Replaces the format, or adds one once there are conditions or multi-formats.
    virtual void setLabelFormat(const char* formatString) = 0;
    /// Adds a format for the labels that pass a filter (see `encodeFilter`) and have none yet. Each of them claims
    /// `labelSpan` positions; with `promoteFirst` the first takes the format of the level above.
    virtual void setMultiFormat(int filter, const char* format, int labelSpan = 1, bool promoteFirst = true) = 0;
    virtual void setMultiFormat(int filter1, const char* format1, int filter2, const char* format2, int labelSpan = 1,
                                bool promoteFirst = true) = 0;
    /// Makes the formats that follow depend on "align", "else", "true", "false" or a comparison of the largest value.
    virtual void setFormatCondition(const char* condition, double operand = 0) = 0;
    /// Turns the labels into a table that is painted in their place.
    virtual QlpMLTable* makeLabelTable() = 0;
    /// Null before `makeLabelTable`.
    virtual QlpMLTable* getLabelTable() = 0;
    /// The positions of the visible ticks and labels, ascending.
    virtual DoubleArray getTicks() = 0;
    /// The text at exactly this position, or null. Valid until that label changes.
    virtual const char* getLabel(double position) const = 0;
    /// The fixed text at `value`, else the value in the format `options`.
    virtual const char* getFormattedLabel(double value, const char* options = nullptr) = 0;

    // Marks, zones and image maps

    virtual Mark* addMark(double value, Color lineColor, const char* text = nullptr, const char* font = nullptr,
                          double fontSize = 8) = 0;
    virtual void addZone(double startValue, double endValue, Color color) = 0;
    /// One area for each of `noOfSegments` equal pieces of the axis line. Valid until the next map of either kind.
    virtual const char* getAxisImageMap(int noOfSegments, int mapWidth, const char* url,
                                        const char* queryFormat = nullptr, const char* extraAttr = nullptr,
                                        int offsetX = 0, int offsetY = 0) = 0;
    /// One area for each label that was painted.
    virtual const char* getHTMLImageMap(const char* url, const char* queryFormat = nullptr,
                                        const char* extraAttr = nullptr, int offsetX = 0, int offsetY = 0) = 0;

    // For charts and layers: placement

    virtual BaseChart* getChart() const = 0;
    virtual void setPos(int x, int y, int z = 0) = 0;
    virtual void setSide(int side) = 0;
    virtual int getSide() const = 0;
    /// True on the left and right sides.
    virtual bool isVertical() const = 0;
    virtual int getLength() const = 0;
    /// The width of the line.
    virtual int getWidth() const = 0;
    /// 0, 1 or `kIndentNotSet`.
    virtual int getIndent() const = 0;
    /// The screen positions along this axis at which other axes cross it, or `kNoCrossing`. Labels keep clear of them.
    virtual void setCrossPositions(int pos1, int pos2) = 0;
    /// An axis with labels, marks or a title is active whatever is set here. Only an active axis is painted.
    virtual void setActive(bool active) = 0;
    virtual bool isActive() const = 0;

    // For charts and layers: scaling

    /// What holds where the user has not called `setAutoScale` or `setRounding`.
    virtual void setDefaultAutoScale(double topExtension, double bottomExtension, double zeroAffinity) = 0;
    virtual void setDefaultRounding(bool roundMin, bool roundMax) = 0;
    /// Fixes a linear scale without making ticks.
    virtual void setFixedRange(double min, double max) = 0;
    /// Decides the scale, if it is still open and the range is not empty (`dataMin` above `dataMax`), and gives the
    /// labels their texts. Set the side and the length first.
    virtual void scaleFromData(double dataMin, double dataMax) = 0;
    /// Takes ticks and labels from the partner, if any. Works once, after every axis had its `scaleFromData`.
    virtual void scaleFromPartner() = 0;
    virtual ScaleMode getScaleMode() const = 0;
    virtual ScaleKind getScaleKind() const = 0;
    /// What the scale is or will be, through any partner: fixed range, linear, logarithmic or date.
    virtual ScaleMode getScaleType() const = 0;
    bool isLogScale() const { return getScaleType() == ScaleMode::kLog; }
    bool isReversed() const { return getMaxValue() < getMinValue(); }

    // For charts and layers: coordinates

    /// Not rounded and not limited to the axis; not finite for values or scales that are not.
    virtual double valueToPixel(double value) const = 0;
    virtual double toValue(double pixel) const = 0;
    /// Between a value and its fraction of the scale, before reversal, indent and margins.
    virtual double toRelative(double value) const = 0;
    virtual double fromRelative(double fraction) const = 0;
    /// Whether the value lies on the axis, with a tolerance of 1/10000 of its span.
    virtual bool isInRange(double value) const = 0;

    // For charts and layers: ticks and labels

    /// The offsets in axis units.
    virtual double getTickOffset() const = 0;
    virtual double getLabelOffset() const = 0;
    /// When ticks stand between the labels of an indented axis, the end that needs one more; else `NoValue`.
    virtual double offsetEdgeValue() const = 0;
    /// The positions of all entries, or of the visible ones, ascending.
    virtual std::vector<double> labelValues(bool all) const = 0;
    /// The visible entries, ascending, each found once for a walk that reads it many times.
    virtual std::vector<VisibleLabel> visibleLabels() const = 0;
    /// Records the outline of the label painted at `position`, for the image map; or forgets those of the last paint.
    virtual void keepLabelOutline(double position, std::vector<int> outline) = 0;
    virtual void dropLabelOutlines() = 0;
    /// The outline of the label at `position` as it was painted last; null where none was.
    virtual const std::vector<int>* labelOutline(double position) const = 0;
    /// Where ticks are drawn, the tick offset included.
    virtual std::vector<TickValue> tickValues() const = 0;
    virtual std::vector<TickPosition> tickPositions(bool withMinor) const = 0;
    /// The entry at exactly this position, or null.
    virtual const LabelEntry* findLabel(double position) const = 0;
    /// All the entries, ascending.
    virtual const LabelMap& labelMap() const = 0;
    /// The first label format or condition, or null.
    virtual const char* firstFormat() const = 0;
    /// The label at exactly `position`, its value in `format` unless that is empty. Nothing where there is no label.
    virtual std::optional<std::string> formatLabel(const char* format, double position) const = 0;
    /// Fills "value", "label" and the chart's extra fields, and returns the finished text.
    virtual std::string expandLabelField(LabelTemplate& label, double value) const = 0;
    /// In the order of adding; null outside the list.
    virtual Mark* getMark(int index) const = 0;

    // For charts and layers: painting

    /// Paints the line, the ticks, the labels (those of the marks too) and the title.
    virtual void paintAxis() = 0;
    /// Paint the lines of the marks that lie in front of the layers, or of those behind them.
    virtual void paintMarks(const PlotBox& plot, bool front) = 0;
    virtual void paintMarks(const PolarGrid& grid, bool front) = 0;
    virtual void paintZones(const PlotBox& plot) = 0;
    virtual void paintZones(const PolarGrid& grid) = 0;
    /// All that decides how the axis looks, for charts that paint it in a geometry of their own.
    virtual AxisPainter& painter() = 0;
    /// Writes one whole JSON object.
    virtual void writeAxisModel(JsonWriter& writer) = 0;
};

/// The three arguments must outlive the axis. `chart` may be null, which leaves out trimming and extra fields.
std::unique_ptr<Axis> createAxis(BaseChart* chart, DrawArea* drawArea, const ValueFormatter* formatter);
/// The axis along the radius of a polar chart: it starts at zero, and its labels sit on the line in small boxes.
std::unique_ptr<Axis> createRadialAxis(BaseChart* chart, DrawArea* drawArea, const ValueFormatter* formatter);

}  // namespace qlx
