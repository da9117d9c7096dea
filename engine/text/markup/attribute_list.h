#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "engine/base/ascii.h"
#include "engine/base/color.h"
#include "engine/base/number_text.h"

// What the two kinds of tags have in common: a list of attributes separated by commas.

namespace qlx {

/// "key=value", or a key alone.
struct Attribute {
    std::string_view key;    ///< Trimmed.
    std::string_view value;  ///< As written.
    bool hasValue = false;

    explicit Attribute(std::string_view item) : value(item), hasValue(item.find('=') != item.npos) {
        key = trimBlanks(takeUntil(value, '='));
    }

    /// The value as a hexadecimal word. Too many digits saturate, and a minus sign negates.
    Color color() const {
        const int64_t number = scanInteger(value, 16).value;
        return number > UINT32_MAX || number < -int64_t{UINT32_MAX} ? UINT32_MAX : static_cast<Color>(number);
    }
};

/// What one key does to a `Target`.
template <typename Target>
struct AttributeRule {
    std::string_view key;
    void (*apply)(Target& target, const Attribute& attribute);
};

/// Applies the attributes from left to right, and ignores the keys that have no rule.
template <typename Target, size_t kCount>
void applyAttributes(std::string_view list, const AttributeRule<Target> (&rules)[kCount], Target& target) {
    while (!list.empty()) {
        const Attribute attribute(takeUntil(list, ','));
        const auto* rule = std::ranges::find_if(
            rules, [&](const AttributeRule<Target>& each) { return equalsIgnoringCase(each.key, attribute.key); });
        if (rule != std::end(rules)) rule->apply(target, attribute);
    }
}

}  // namespace qlx
