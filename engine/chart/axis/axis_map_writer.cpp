/*
 * Writes image map areas for an axis and expands the templates for their links and attributes. The
 * constructor prepares the stream and templates, `writeArea` adds one area per call, and `finish`
 * ends the text and returns it. `expandAxisFields` can serve as the core of the expansion
 * callback.
 */
#include "engine/chart/axis/axis_map_writer.h"

#include "engine/base/numeric.h"
#include "engine/base/stream.h"
#include "engine/chart/base/base_chart.h"
#include "engine/text/format/image_map_area.h"
#include "engine/text/format/label_template.h"

namespace qlx {

AxisMapWriter::AxisMapWriter(ostrstream& out, const char* url, const char* queryFormat, const char* extraAttr,
                             Expand expand)
    : out_(out),
      enabled_(std::string_view(orEmpty(url)) != "{disable}"),
      link_(addQueryParameter(url, applyDefaultTemplate(queryFormat, "value={value}&label={label}"))),
      attributes_(orEmpty(extraAttr)),
      expand_(std::move(expand)) {
    out_.rewind();
}

void AxisMapWriter::writeArea(std::span<const int> outline, int offsetX, int offsetY, double value) {
    if (!enabled_) return;
    // Expansion fills in a template, so each area starts from fresh ones. Links and attributes
    // need different escaping.
    LabelTemplate link(link_, kEscapeUrl);
    LabelTemplate attributes(attributes_, kEscapeHtml);
    writeImageMapArea(out_, outline, offsetX, offsetY, expand_(link, value), expand_(attributes, value));
}

const char* AxisMapWriter::finish() {
    return out_.terminate();
}

std::string expandAxisFields(LabelTemplate& label, double value, const ValueFormatter& formatter,
                             const BaseChart* chart, const std::function<std::string(const char* format)>& labelText) {
    while (const std::optional<std::string_view> name = label.nextField()) {
        if (*name == "value") {
            label.setFieldNumber(formatter, value);
        } else if (*name == "label") {
            label.setFieldValue(labelText(label.fieldFormat().c_str()));
        } else if (chart) {
            // Other fields belong to the chart, which is asked for the item at the rounded value;
            // without a chart they are not filled here.
            chart->formatExtraField(label, formatter, 0, roundToInt(value), *name);
        }
    }
    return label.evalExpressions(formatter);
}

double snapToWhole(double value, double tolerance) {
    // With a tolerance of 0.01, 2.995 becomes 3 and 3.005 does too, while 2.5 stays. The lower
    // whole number is tried first.
    if (value - std::floor(value) <= tolerance) return std::floor(value);
    // Adding 0 turns the -0 of a small negative value into 0.
    return std::ceil(value) - value <= tolerance ? std::ceil(value) + 0.0 : value;
}

}  // namespace qlx
