// The chart's fonts, colours and formats, which are those of its surface and its formatter.

#include <string_view>

#include "engine/chart/base/base_chart_impl.h"
#include "engine/text/format/label_template.h"

namespace qlx {
namespace {

constexpr int kColorListEnd = -1;
// Bounds the search for the end marker, so that an array without one is not read on endlessly.
constexpr int kMaxColorListLength = 0xFFFF;

/// The colours before the end marker; none when there is no marker.
IntArray terminatedColors(const int* colors) {
    // A null pointer ends the loop before the first read and gives an empty list.
    for (int count = 0; colors && count < kMaxColorListLength; ++count) {
        // The marker itself is not counted: red, green, -1 gives two colours, and a list that
        // starts with -1 gives none.
        if (colors[count] == kColorListEnd) return {colors, count};
    }
    // No marker within the first 65535 elements means no list at all, rather than one cut off at
    // the limit.
    return {};
}

Color paletteReference(int entry) {
    // The entry number is combined by OR, not added, so it must be non-negative and fit into the
    // bits that kPalette leaves clear. Entry 0 is kPalette itself, where the constructor starts
    // the default palette.
    return kPalette | static_cast<Color>(entry);
}

}  // namespace

// ---- Settings of the surface

void BaseChartImpl::setTransparentColor(Color color) {
    // The surface exists from the constructor on, so this and the settings below go straight to
    // it, without preparing it first.
    drawArea_->setTransparentColor(color);
}

void BaseChartImpl::setAntiAlias(bool shapeAntiAlias, int textAntiAlias) {
    drawArea_->setAntiAlias(shapeAntiAlias, textAntiAlias);
}

void BaseChartImpl::setSearchPath(const char* path) {
    drawArea_->setSearchPath(path);
}

void BaseChartImpl::setResource(const char* id, DrawArea* area) {
    drawArea_->setResource(id, area);
}

void BaseChartImpl::setResource(const char* id, MemBlock data) {
    drawArea_->setResource(id, data);
}

void BaseChartImpl::setDefaultFonts(const char* normal, const char* bold, const char* italic, const char* boldItalic) {
    drawArea_->setDefaultFonts(normal, bold, italic, boldItalic);
}

void BaseChartImpl::setFontTable(int index, const char* font) {
    drawArea_->setFontTable(index, font);
}

// ---- Colours

Color BaseChartImpl::getColor(Color color) {
    return drawArea_->getARGBColor(color);
}

Color BaseChartImpl::halfColor(Color color) {
    return drawArea_->halfColor(color);
}

Color BaseChartImpl::adjustBrightness(Color color, double brightness) {
    return drawArea_->adjustBrightness(color, brightness);
}

Color BaseChartImpl::dashLineColor(Color color, int patternCode) {
    return drawArea_->dashLineColor(color, patternCode);
}

Color BaseChartImpl::patternColor(const char* file, int startX, int startY) {
    return drawArea_->patternColor(file, startX, startY);
}

Color BaseChartImpl::patternColor(IntArray colors, int height, int startX, int startY) {
    return drawArea_->patternColor(colors, height, startX, startY);
}

Color BaseChartImpl::patternColor(const int* colors, int width, int height, int startX, int startY) {
    // A bare pointer carries no length, so the width has to be given as well; the IntArray form
    // above does with the height.
    return drawArea_->patternColorPtr(colors, width, height, startX, startY);
}

Color BaseChartImpl::gradientColor(int startX, int startY, int endX, int endY, Color startColor, Color endColor) {
    return drawArea_->gradientColor(startX, startY, endX, endY, startColor, endColor);
}

Color BaseChartImpl::gradientColor(IntArray colors, double angle, double scale, int startX, int startY) {
    return drawArea_->gradientColor(colors, angle, scale, startX, startY);
}

Color BaseChartImpl::gradientColor(const int* colors, double angle, double scale, int startX, int startY) {
    // The pointer goes on as it is, without the search for an end marker that setColors makes.
    return drawArea_->gradientColorPtr(colors, angle, scale, startX, startY);
}

Color BaseChartImpl::linearGradientColor(int startX, int startY, int endX, int endY, IntArray colors, bool periodic) {
    return drawArea_->linearGradientColor(startX, startY, endX, endY, colors, periodic);
}

Color BaseChartImpl::linearGradientColor(int startX, int startY, int endX, int endY, Color startColor, Color endColor,
                                         bool periodic) {
    return drawArea_->linearGradientColor(startX, startY, endX, endY, startColor, endColor, periodic);
}

Color BaseChartImpl::radialGradientColor(int cx, int cy, int rx, int ry, IntArray colors, bool periodic) {
    return drawArea_->radialGradientColor(cx, cy, rx, ry, colors, periodic);
}

Color BaseChartImpl::radialGradientColor(int cx, int cy, int rx, int ry, Color startColor, Color endColor,
                                         bool periodic) {
    return drawArea_->radialGradientColor(cx, cy, rx, ry, startColor, endColor, periodic);
}

// ---- Palette

void BaseChartImpl::setColor(int paletteEntry, Color color) {
    // The surface takes the colour first and the entry second, the reverse of this method's order.
    drawArea_->setColor(color, paletteReference(paletteEntry));
}

void BaseChartImpl::setColors(IntArray colors) {
    setColors(0, colors);
}

void BaseChartImpl::setColors(int paletteEntry, IntArray colors) {
    // The reference marks where the list starts: setColors(8, colors) passes kPalette | 8, so
    // entries below 8 are not addressed.
    drawArea_->setColors(colors, paletteReference(paletteEntry));
}

void BaseChartImpl::setColors(const int* colors) {
    setColors(0, colors);
}

void BaseChartImpl::setColors(int paletteEntry, const int* colors) {
    const IntArray list = terminatedColors(colors);
    // A null pointer, a missing marker or a list that starts with the marker leaves the palette as
    // it was. Otherwise the IntArray overload does the work.
    if (!list.empty()) setColors(paletteEntry, list);
}

// ---- Number and date formats

void BaseChartImpl::setNumberFormat(char thousandSeparator, char decimalPoint, char signChar) {
    // This is the formatter that getFormatter hands out, so the change reaches whatever formats
    // through it afterwards. The names and AM/PM texts below work the same way.
    formatter_.setNumberFormat(thousandSeparator, decimalPoint, signChar);
}

void BaseChartImpl::setMonthNames(StringArray names) {
    formatter_.setMonthNames(names);
}

void BaseChartImpl::setWeekDayNames(StringArray names) {
    formatter_.setWeekDayNames(names);
}

void BaseChartImpl::setAMPM(const char* am, const char* pm) {
    formatter_.setAMPM(am, pm);
}

const char* BaseChartImpl::formatValue(double value, const char* format) {
    // Supplies the one field that a single value has. Other field names are left unset here. The
    // captures by reference are sound because the lambda is used only within this call.
    const auto fillValue = [&](LabelTemplate& label, std::string_view field) {
        if (field == "value") label.setFieldNumber(formatter_, value);
    };
    // An opening brace decides: "Total {value}" is expanded as a template, while a format without
    // a brace goes to the formatter directly as the format of the number.
    const bool isTemplate = TextArg(format).find('{') != std::string_view::npos;
    textResult_ = isTemplate ? expandTemplate(format, kAmpersandFields, formatter_, fillValue)
                             : formatter_.formatValue(format, value);
    // The pointer lasts until the next call of formatValue or getChartMetrics, since both store
    // their text in textResult_.
    return textResult_.c_str();
}

}  // namespace qlx
