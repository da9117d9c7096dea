#pragma once

#include <functional>
#include <span>
#include <string>

namespace qlx {

class BaseChart;
class LabelTemplate;
class ValueFormatter;
class ostrstream;

/// Writes the image map of an axis: areas that each stand for a value.
class AxisMapWriter {
public:
    /// Fills the fields of a template for a value and returns the finished text.
    using Expand = std::function<std::string(LabelTemplate&, double value)>;

    /// Empties `out`. With the url "{disable}" it stays empty.
    AxisMapWriter(ostrstream& out, const char* url, const char* queryFormat, const char* extraAttr, Expand expand);

    void writeArea(std::span<const int> outline, int offsetX, int offsetY, double value);
    /// The text of the stream.
    const char* finish();

private:
    ostrstream& out_;
    bool enabled_;
    std::string link_;
    std::string attributes_;
    Expand expand_;
};

/// Fills the field "value", the field "label" with `labelText(format)`, and the extra fields of `chart` (which may be
/// null) with the item that `value` rounds to. Returns the finished text.
std::string expandAxisFields(LabelTemplate& label, double value, const ValueFormatter& formatter,
                             const BaseChart* chart, const std::function<std::string(const char* format)>& labelText);

/// The whole number that lies within `tolerance` of `value`, else `value` itself.
double snapToWhole(double value, double tolerance);

}  // namespace qlx
