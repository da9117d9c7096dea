#include "engine/text/markup/block_attributes.h"

#include <array>
#include <cmath>

#include "engine/base/degrees.h"
#include "engine/base/numeric.h"
#include "engine/text/markup/attribute_list.h"

namespace qlx {
namespace {

BlockAlignment parseAlignment(std::string_view word) {
    using enum BlockAlignment;
    static constexpr std::pair<std::string_view, BlockAlignment> kWords[] = {
        {"top", kTop},   {"bottom", kBottom}, {"center", kCenter},       {"middle", kCenter},
        {"left", kLeft}, {"right", kRight},   {"abscenter", kAbsCenter}, {"absmiddle", kAbsCenter},
    };
    for (const auto& [prefix, alignment] : kWords) {
        if (startsWithIgnoringCase(word, prefix)) return alignment;
    }
    return kBaseline;
}

int parseLength(std::string_view text) {
    return clampCoord(parseInt(text));
}

/// Up to four numbers separated by blanks; those not given are 0.
struct LengthList {
    std::array<int, 4> values{};
    size_t count = 0;

    explicit LengthList(std::string_view text) {
        for (; count < values.size(); ++count) {
            const ScannedNumber<double> number = scanDouble(text);
            if (number.length == 0) break;
            values[count] = clampCoord(roundToInt(number.value));
            text.remove_prefix(number.length);
        }
    }
};

BlockMargins parseMargins(std::string_view text) {
    LengthList list(text);
    if (list.count == 1) list.values.fill(list.values[0]);
    return {list.values[0], list.values[1], list.values[2], list.values[3]};
}

CornerRadii parseCornerRadii(std::string_view text) {
    LengthList list(text);
    if (list.count < list.values.size()) list.values.fill(list.values[0]);
    return {list.values[0], list.values[1], list.values[2], list.values[3]};
}

TextDirection parseDirection(std::string_view text) {
    const int number = parseInt(text);
    if (number < 0) return TextDirection::kAutomatic;
    return number > 0 ? TextDirection::kRightToLeft : TextDirection::kLeftToRight;
}

constexpr AttributeRule<BlockAttributes> kRules[] = {
    {"halign", [](auto& block, auto& item) { block.halign = parseAlignment(item.value); }},
    {"valign", [](auto& block, auto& item) { block.valign = parseAlignment(item.value); }},
    {"angle", [](auto& block, auto& item) { block.setAngle(parseDouble(item.value)); }},
    {"linespacing", [](auto& block, auto& item) { block.lineSpacing = parseDouble(item.value); }},
    {"width", [](auto& block, auto& item) { block.width = parseLength(item.value); }},
    {"height", [](auto& block, auto& item) { block.height = parseLength(item.value); }},
    {"size", [](auto& block, auto& item) { block.width = block.height = parseLength(item.value); }},
    {"maxwidth", [](auto& block, auto& item) { block.maxWidth = parseLength(item.value); }},
    {"truncate", [](auto& block, auto& item) { block.truncate = parseInt(item.value); }},
    {"bgcolor", [](auto& block, auto& item) { block.bgColor = item.color(); }},
    {"color", [](auto& block, auto& item) { block.bgColor = item.color(); }},
    {"edgecolor", [](auto& block, auto& item) { block.edgeColor = item.color(); }},
    {"margin", [](auto& block, auto& item) { block.margins = parseMargins(item.value); }},
    {"roundedcorners", [](auto& block, auto& item) { block.cornerRadii = parseCornerRadii(item.value); }},
    {"raisedeffect", [](auto& block, auto& item) { block.raisedEffect = parseInt(item.value); }},
    {"rtl", [](auto& block, auto& item) { block.direction = parseDirection(item.value); }},
    {"img", [](auto& block, auto& item) { block.imageSpec = item.value; }},
};

/// Removes a leading "img=@name(a,b)" from the list, since the commas of its parameters separate no attributes.
std::string_view takeSymbolWithParameters(std::string_view& list) {
    const Attribute first(list.substr(0, list.find(',')));
    const std::string_view picture = first.value;
    const bool isSymbol = picture.starts_with('@') && !picture.starts_with("@@") && !picture.starts_with("@/");
    if (!equalsIgnoringCase(first.key, "img") || !isSymbol || picture.find('(') == picture.npos) return {};

    const size_t end = std::min(list.find(',', list.find(')', list.find('('))), list.size());
    const Attribute whole(list.substr(0, end));
    list.remove_prefix(end);
    return whole.value;
}

}  // namespace

void BlockAttributes::setAngle(double degrees) {
    angle = std::isfinite(degrees) ? normalizeDegrees(degrees) : 0;
}

BlockAttributes parseBlockAttributes(std::string_view tag) {
    BlockAttributes attributes;
    attributes.imageSpec = takeSymbolWithParameters(tag);
    applyAttributes(tag, kRules, attributes);
    if (attributes.maxWidth == BlockAttributes::kNotGiven) attributes.maxWidth = attributes.width;
    return attributes;
}

}  // namespace qlx
