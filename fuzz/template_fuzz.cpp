// Any bytes as a label template, as the texts that fill it and as a number or date format.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "engine/text/format/extra_field.h"
#include "engine/text/format/label_template.h"

/// The input is one byte of flags, the eight bytes of a number, and the text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace qlx;
    constexpr std::size_t kHeaderSize = 1 + sizeof(double);
    constexpr std::size_t kLongestValue = 64;
    if (size < kHeaderSize) return 0;
    double number = 0;
    std::memcpy(&number, data + 1, sizeof number);
    const std::string_view text(reinterpret_cast<const char*>(data) + kHeaderSize, size - kHeaderSize);

    const ValueFormatter formatter;
    if (formatValue(formatter, text, number).size() > kMaxFormattedLength) std::abort();

    const ExtraFields columns = {std::vector<double>{number}, std::vector<std::string>{"<*br*>'&"}};
    expandTemplate(addQueryParameter(text, "a={v}&b={field1}"), data[0], formatter,
                   [&](LabelTemplate& label, std::string_view name) {
                       if (name.starts_with('v')) {
                           label.setFieldNumber(formatter, number);
                       } else if (name.starts_with('t')) {
                           label.setFieldValue(text.substr(0, kLongestValue));
                       } else {
                           formatExtraField(columns, label, formatter, -1, 0, name);
                       }
                   });
    return 0;
}
