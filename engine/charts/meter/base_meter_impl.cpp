#include "engine/charts/meter/base_meter_impl.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "engine/base/data_sum.h"
#include "engine/charts/meter/meter_pointer_impl.h"
#include "engine/text/format/label_template.h"
#include "engine/text/objects/kept_labels.h"

namespace qlx {
namespace {

constexpr const char* kDefaultLabelFormat = "{value}";
constexpr const char* kMajorMarker = "^";
constexpr const char* kMinorMarker = "-";
constexpr const char* kMicroMarker = ":";
/// In numeric labels: a minor tick, a micro tick without label.
constexpr double kMinorTickLabel = -1.7e308;
constexpr double kMicroTickLabel = -1.6e308;
/// Increments are raised to these shares of the range, which bounds the number of ticks: the micro ticks after a
/// minor tick run at most a major step, so the micro ticks of a major interval cover at most twice its length, and a
/// table has at most some 2,000 major, 12,000 minor and 100,000 micro ticks.
constexpr double kMajorShare = 2000;
constexpr double kMinorShare = 10000;
constexpr double kMicroShare = 50000;
constexpr double kTickEpsilon = 0.0001;
constexpr int kStopScale = 10000;
constexpr int kColorScaleZOrder = 4095;
/// The bands of free objects that a meter paints under its scale and over it.
constexpr int kUnderScaleZ = 8191;
constexpr int kOverScaleZ = 65534;

bool isMarkerChar(char c) {
    return c == '-' || c == '~' || c == ':';
}

/// `hi - lo` divided by `parts`, also where the difference passes the largest double.
double spanShare(double lo, double hi, double parts) {
    const double span = hi - lo;
    return std::isfinite(span) ? span / parts : hi / parts - lo / parts;
}

/// The `i`-th of evenly spaced positions from `lower`, also where `i` steps pass the largest double on the way.
double evenPosition(double lower, int i, double step) {
    const double position = lower + i * step;
    if (std::isfinite(position) || !std::isfinite(step)) return position;
    return (lower * DataSum::kScale + i * (step * DataSum::kScale)) / DataSum::kScale;
}

/// A step of 0 or `NoValue` is none; others are at least `least`.
double resolveStep(double step, double least) {
    if (step == 0 || !isValidValue(step)) return 0;
    return std::max(std::abs(step), least);
}

}  // namespace

Color colorFromDouble(double color) {
    return static_cast<Color>(static_cast<std::uint64_t>(truncToInt64(std::floor(color + 0.5))));
}

// ---- Colour scales

std::vector<int> BaseMeterImpl::ColorScale::surfaceStops() const {
    // Scaled where the span passes the largest double, which leaves the shares as they are.
    const double scale = std::isfinite(lastValue() - firstValue()) ? 1 : DataSum::kScale;
    const double first = firstValue() * scale;
    const double span = lastValue() * scale - first;
    std::vector<int> stops;
    int previous = 0;
    for (std::size_t i = 0; i + 1 < stops_.size(); i += 2) {
        int pos = roundToInt((stops_[i] * scale - first) / span * kStopScale);
        if (i > 0) pos = std::max(pos, previous);
        pos = std::min(pos, kStopScale);
        previous = pos;
        stops.push_back(pos);
        stops.push_back(static_cast<int>(colorFromDouble(stops_[i + 1])));
    }
    return stops;
}

Color BaseMeterImpl::ColorScale::edgeFor(Color fill) const {
    return edgeColor_ == kTransparent || edgeColor_ == kDefaultColor ? fill : edgeColor_;
}

// ---- The meter

BaseMeterImpl::BaseMeterImpl(const MeterDefaults& defaults)
    : axisColor_(defaults.axisColor),
      axisWidth_(defaults.axisWidth),
      labelInside_(defaults.labelInside),
      majorTickLength_(defaults.majorTickLength),
      minorTickLength_(defaults.minorTickLength),
      microTickLength_(defaults.microTickLength),
      majorTickWidth_(defaults.majorTickWidth) {
    labelStyle_.setFontStyle("bold");
    labelStyle_.setFontSize(defaults.labelFontHeight);
    labelStyle_.setFontColor(kTextColor);
    labelStyle_.setAlignment(defaults.labelAlignment);
    if (defaults.labelMarginZero) labelStyle_.setMargin(0, 0, 0, 0);
}

BaseMeterImpl::~BaseMeterImpl() = default;

MeterPointer* BaseMeterImpl::addPointer(double value, Color fillColor, Color edgeColor) {
    if (std::isnan(value)) value = 0;
    if (edgeColor == kDefaultColor) edgeColor = fillColor;
    return addDrawObj(newPointer(value, fillColor, edgeColor));
}

double BaseMeterImpl::startEvenLabels(double lowerLimit, double upperLimit, int count) {
    if (lowerLimit == upperLimit || std::isnan(lowerLimit) || std::isnan(upperLimit)) return 0;
    lowerLimit_ = lowerLimit;
    upperLimit_ = upperLimit;
    ticks_.clear();
    const int steps = std::max(isFullCircle() ? count : count - 1, 1);
    return spanShare(lowerLimit, upperLimit, steps);
}

BaseMeterImpl::ScaleFrame BaseMeterImpl::frameOf(double value) const {
    if (std::isfinite(value - lowerLimit_) && std::isfinite(upperLimit_ - lowerLimit_)) {
        return {value, lowerLimit_, upperLimit_};
    }
    constexpr double scale = DataSum::kScale;
    return {value * scale, lowerLimit_ * scale, upperLimit_ * scale};
}

void BaseMeterImpl::setScale(double lowerLimit, double upperLimit, StringArray labels) {
    const double step = startEvenLabels(lowerLimit, upperLimit, labels.len);
    if (step == 0) return;
    for (int i = 0; i < labels.len; ++i) addLabel(evenPosition(lowerLimit, i, step), labels[i]);
}

void BaseMeterImpl::setScale(double lowerLimit, double upperLimit, DoubleArray labels, const char* formatString) {
    const double step = startEvenLabels(lowerLimit, upperLimit, labels.len);
    if (step == 0) return;
    const std::string format = isEmptyText(formatString) ? kDefaultLabelFormat : formatString;
    for (int i = 0; i < labels.len; ++i) {
        const double position = evenPosition(lowerLimit, i, step);
        const double label = labels[i];
        if (label == kMinorTickLabel) {
            addLabel(position, kMinorMarker);
        } else if (label == kMicroTickLabel) {
            addLabel(position, kMicroMarker);
        } else if (label != NoValue) {
            std::string text = formatLabel(format, label);
            // A leading minus would read as the marker of a minor tick.
            if (!text.empty() && text[0] == '-' && format[0] != '-') text.insert(0, 1, '\\');
            addLabel(position, text.c_str());
        }
    }
}

void BaseMeterImpl::setScale(double lowerLimit, double upperLimit, double majorTickInc, double minorTickInc,
                             double microTickInc) {
    if (lowerLimit == upperLimit) return;
    lowerLimit_ = lowerLimit;
    upperLimit_ = upperLimit;
    if (majorTickInc == 0 || !isValidValue(majorTickInc)) return;
    ticks_.clear();
    const double lo = std::min(lowerLimit, upperLimit);
    const double hi = std::max(lowerLimit, upperLimit);
    // An infinite or NaN end has no ticks that one could count.
    if (!std::isfinite(lo) || !std::isfinite(hi)) return;
    addIncrementTicks(lo, hi, resolveStep(majorTickInc, spanShare(lo, hi, kMajorShare)),
                      resolveStep(minorTickInc, spanShare(lo, hi, kMinorShare)),
                      resolveStep(microTickInc, spanShare(lo, hi, kMicroShare)));
}

void BaseMeterImpl::addIncrementTicks(double lo, double hi, double major, double minor, double micro) {
    if (!std::isfinite(major)) return;
    const double eps = major * kTickEpsilon;
    const double limit = isFullCircle() ? hi - eps : hi + eps;
    // Every loop stops when the value no longer grows, as it does where the step is lost in rounding.
    for (double v = lo; v <= limit;) {
        addLabel(v, kMajorMarker);
        if (minor > 0) {
            const double end = v + major >= hi ? hi : v + major;
            for (double m = v; m < end - eps;) {
                if (m != v) addLabel(m, kMinorMarker);
                if (micro > 0) {
                    // At the next minor step, as the scale asks, which may lie past the next major tick; but no
                    // farther than a major step, which a minor step longer than the major one would pass.
                    const double end2 = std::min({m + minor, m + major, hi});
                    for (double u = m + micro; u < end2 - eps;) {
                        addLabel(u, kMicroMarker);
                        const double next = u + micro;
                        if (!(next > u)) break;
                        u = next;
                    }
                }
                const double next = m + minor;
                if (!(next > m)) break;
                m = next;
            }
        }
        const double next = v + major;
        if (!(next > v)) break;
        v = next;
    }
}

void BaseMeterImpl::addColorScale(DoubleArray colorStops, int startPos, int startWidth, int endPos, int endWidth,
                                  Color edgeColor) {
    if (colorStops.len < 3) return;
    std::vector<double> stops;
    if (colorStops.len % 2 == 0) {
        stops = colorStops.toVector();
    } else {
        // Bands: each colour is held from its position to the next.
        for (int i = 0; i + 2 < colorStops.len; i += 2) {
            stops.insert(stops.end(), {colorStops[i], colorStops[i + 1], colorStops[i + 2], colorStops[i + 1]});
        }
    }
    const ColorScale::Band band{static_cast<double>(startPos), static_cast<double>(startWidth),
                                static_cast<double>(endPos), static_cast<double>(endWidth)};
    ColorScale* const scale = addDrawObj(newColorScale(std::move(stops), band, edgeColor));
    scale->setZOrder(kColorScaleZOrder);
}

void BaseMeterImpl::addLabel(double value, const char* label) {
    if (std::isnan(value)) return;
    if (isEmptyText(label)) {
        ticks_.erase(value);
    } else {
        ticks_[value] = label;
    }
}

const char* BaseMeterImpl::getLabel(double value) {
    if (std::isnan(value)) return nullptr;
    const auto found = ticks_.find(value);
    return found == ticks_.end() ? nullptr : found->second.c_str();
}

DoubleArray BaseMeterImpl::getTicks() {
    tickBuffer_.clear();
    for (const auto& tick : ticks_) tickBuffer_.push_back(tick.first);
    return tickBuffer_;
}

TextBox* BaseMeterImpl::setLabelStyle(const char* font, double fontSize, Color fontColor, double fontAngle) {
    labelStyle_.setFontStyle(orEmpty(font));
    if (fontSize >= 0) labelStyle_.setFontSize(fontSize);
    labelStyle_.setFontColor(fontColor);
    labelStyle_.setFontAngle(fontAngle);
    return &labelStyle_;
}

void BaseMeterImpl::setLabelPos(bool labelInside, int labelOffset) {
    labelInside_ = labelInside;
    labelOffset_ = labelOffset;
}

void BaseMeterImpl::setLabelFormat(const char* mainLabelFormat) {
    labelStyle_.setText(orEmpty(mainLabelFormat));
}

void BaseMeterImpl::setTickLength(int majorLen, int minorLen, int microLen) {
    majorTickLength_ = majorLen;
    minorTickLength_ = minorLen == kUnset ? roundToInt(majorLen * 0.6) : minorLen;
    microTickLength_ = microLen == kUnset ? roundToInt(minorTickLength_ * 0.5) : microLen;
}

void BaseMeterImpl::setLineWidth(int axisWidth, int majorTickWidth, int minorTickWidth, int microTickWidth) {
    axisWidth_ = axisWidth;
    majorTickWidth_ = majorTickWidth;
    minorTickWidth_ = minorTickWidth;
    microTickWidth_ = microTickWidth;
}

void BaseMeterImpl::setMeterColors(Color axisColor, Color labelColor, Color tickColor) {
    axisColor_ = axisColor;
    if (labelColor != kDefaultColor) labelStyle_.setFontColor(labelColor);
    if (tickColor != kDefaultColor) majorTickColor_ = minorTickColor_ = microTickColor_ = tickColor;
}

std::string BaseMeterImpl::formatLabel(const std::string& text, double value) {
    std::string format = text;
    if (text == kMajorMarker) {
        format = labelStyle_.getText();
        if (format.empty()) format = kDefaultLabelFormat;
    }
    const ValueFormatter& formatter = *getFormatter();
    LabelTemplate label(format);
    while (const std::optional<std::string_view> name = label.nextField()) {
        if (*name == "value") label.setFieldNumber(formatter, value);
    }
    return label.evalExpressions(formatter);
}

void BaseMeterImpl::drawScale(DrawArea& area) {
    // The labels live until the scale is drawn, so that the glyphs that they share are rendered once, even those too
    // large for the font's cache, which live only while a text uses them.
    KeptLabels<TextBoxImpl> labels;
    for (const auto& [value, stored] : ticks_) {
        if (stored.empty()) continue;
        std::string text = stored;
        switch (text[0]) {
            case '-':
                drawTick(area, value, minorTickLength_, minorTickWidth_, minorTickColor_);
                text.erase(0, 1);
                break;
            case ':':
                drawTick(area, value, microTickLength_, microTickWidth_, microTickColor_);
                text.erase(0, 1);
                break;
            case '~': text.erase(0, 1); break;
            default:
                drawTick(area, value, majorTickLength_, majorTickWidth_, majorTickColor_);
                if (text.size() >= 2 && text[0] == '\\' && isMarkerChar(text[1])) text.erase(0, 1);
                break;
        }
        if (text.empty()) continue;
        bool placed = false;
        std::unique_ptr<TextBoxImpl> label = labels.make([&] {
            auto made = std::make_unique<TextBoxImpl>(labelStyle_);
            made->setText(formatLabel(text, value).c_str());
            placed = layoutLabel(area, *made, value);
            return made;
        });
        if (!placed) continue;
        paintLabel(area, *label, value);
        labels.keep(std::move(label));
    }
}

void BaseMeterImpl::paintChart() {
    DrawArea* const area = peekDrawArea();
    paintObjectsUpTo(kUnderScaleZ);
    if (area) {
        drawAxis(*area, axisColor_, axisWidth_);
        drawScale(*area);
    }
    paintObjectsUpTo(kOverScaleZ);
}

}  // namespace qlx
