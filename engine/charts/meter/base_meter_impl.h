#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/chart/base/base_chart_impl.h"
#include "engine/charts/meter/meter.h"
#include "engine/text/objects/text_box_impl.h"

namespace qlx {

class MeterPointerImpl;

/// A colour given as a double: rounded, then cut to its low 32 bits, so that palette and transparent colours pass.
Color colorFromDouble(double color);

/// The defaults in which the two meters differ.
struct MeterDefaults {
    Color axisColor;
    int axisWidth;
    bool labelInside;
    double labelFontHeight;
    int labelAlignment;
    /// Whether the label margins are 0; otherwise they are the text boxes' automatic ones.
    bool labelMarginZero;
    int majorTickLength, minorTickLength, microTickLength;
    int majorTickWidth;
};

/// The scale, its tick table and its labels, shared by both meters. A meter type supplies the geometry through the
/// protected operations.
class BaseMeterImpl : public virtual BaseMeter, public BaseChartImpl {
public:
    /// A band along the scale whose colour follows the value. The stops are (value, colour) pairs.
    class ColorScale : public DrawObj {
    public:
        /// The geometry of the band; `kUnset` follows the meter.
        struct Band {
            double startPos, startWidth, endPos, endWidth;
        };
        ColorScale(std::vector<double> stops, const Band& band, Color edgeColor)
            : stops_(std::move(stops)), band_(band), edgeColor_(edgeColor) {}

    protected:
        /// The stops for a gradient of the drawing surface: positions from 0 to 10000, never falling.
        std::vector<int> surfaceStops() const;
        double firstValue() const { return stops_.front(); }
        double lastValue() const { return stops_[stops_.size() - 2]; }
        /// The edge, which is the fill itself when the edge colour is transparent or -1.
        Color edgeFor(Color fill) const;

        std::vector<double> stops_;
        Band band_;
        Color edgeColor_;
    };

    explicit BaseMeterImpl(const MeterDefaults& defaults);
    ~BaseMeterImpl() override;

    MeterPointer* addPointer(double value, Color fillColor, Color edgeColor) override;
    void setScale(double lowerLimit, double upperLimit, DoubleArray labels, const char* formatString) override;
    void setScale(double lowerLimit, double upperLimit, StringArray labels) override;
    void setScale(double lowerLimit, double upperLimit, double majorTickInc, double minorTickInc,
                  double microTickInc) override;
    void addColorScale(DoubleArray colorStops, int startPos, int startWidth, int endPos, int endWidth,
                       Color edgeColor) override;
    void addLabel(double value, const char* label) override;
    const char* getLabel(double value) override;
    DoubleArray getTicks() override;
    TextBox* setLabelStyle(const char* font, double fontSize, Color fontColor, double fontAngle) override;
    void setLabelPos(bool labelInside, int labelOffset) override;
    void setLabelFormat(const char* mainLabelFormat) override;
    void setTickLength(int majorLen, int minorLen, int microLen) override;
    void setLineWidth(int axisWidth, int majorTickWidth, int minorTickWidth, int microTickWidth) override;
    void setMeterColors(Color axisColor, Color labelColor, Color tickColor) override;
    int getCoor(double value) override { return coorOf(value); }
    /// `valueToCoor`, rounded half up and saturated.
    int coorOf(double value) const { return roundToInt(valueToCoor(value)); }

    /// The angle in degrees or the pixel coordinate of a value, unrounded and not clamped.
    virtual double valueToCoor(double value) const = 0;
    double lowerLimit() const { return lowerLimit_; }
    double upperLimit() const { return upperLimit_; }

    /// A value and the limits, all times one power of two where the value's distance from the lower limit or the
    /// scale's span passes the largest double, and else as they are: their differences and ratios hold either way.
    struct ScaleFrame {
        double value;
        double lower;
        double upper;
    };
    ScaleFrame frameOf(double value) const;
    int majorTickLength() const { return majorTickLength_; }
    /// The label text of a tick: "^" becomes the label format, and "value" fields are filled.
    std::string formatLabel(const std::string& text, double value);

protected:
    /// The tick table's text marks one kind of tick.
    enum class TickKind { kMajor, kMinor, kMicro, kNone };

    virtual bool isFullCircle() const { return false; }
    virtual std::unique_ptr<MeterPointerImpl> newPointer(double value, Color fillColor, Color edgeColor) = 0;
    virtual std::unique_ptr<ColorScale> newColorScale(std::vector<double> stops, const ColorScale::Band& band,
                                                      Color edgeColor) = 0;
    virtual void drawAxis(DrawArea& area, Color color, int width) = 0;
    virtual void drawTick(DrawArea& area, double value, int length, int width, Color color) = 0;
    /// Lays out the label of `value`; false where the label has no place, and is not drawn.
    virtual bool layoutLabel(DrawArea& area, TextBoxImpl& label, double value) = 0;
    /// Draws a label that `layoutLabel` laid out.
    virtual void paintLabel(DrawArea& area, TextBoxImpl& label, double value) = 0;
    /// Every tick and label of the table.
    virtual void drawScale(DrawArea& area);

    void paintChart() override;
    void addLegendEntries() override {}
    void layoutChart() override {}
    const char* writeImageMap(const char*, const char*, const char*, int, int) override { return nullptr; }

    const TextBoxImpl& labelStyle() const { return labelStyle_; }
    int labelOffset() const { return labelOffset_; }
    bool labelInside() const { return labelInside_; }
    int minorTickLength() const { return minorTickLength_; }
    int microTickLength() const { return microTickLength_; }

private:
    /// Clears the table and sets the limits for evenly spaced labels; the spacing, or 0 when nothing is to be done.
    double startEvenLabels(double lowerLimit, double upperLimit, int count);
    void addIncrementTicks(double lo, double hi, double major, double minor, double micro);

    Color axisColor_;
    int axisWidth_;
    double lowerLimit_ = 0;
    double upperLimit_ = 100;
    std::map<double, std::string> ticks_;
    int labelOffset_ = 0;
    bool labelInside_;
    TextBoxImpl labelStyle_;
    int majorTickLength_, minorTickLength_, microTickLength_;
    int majorTickWidth_, minorTickWidth_ = 1, microTickWidth_ = 1;
    Color majorTickColor_ = kLineColor, minorTickColor_ = kLineColor, microTickColor_ = kLineColor;
    std::vector<double> tickBuffer_;
};

}  // namespace qlx
