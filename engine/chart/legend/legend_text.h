#pragma once

#include <string>
#include <string_view>

namespace qlx {

/// The source of one legend entry's texts. Each chart type supplies its own, which knows the entry's template fields.
class LegendText {
public:
    virtual ~LegendText() = default;

    /// Expands a label template for this entry. The legend passes its own text and no escape flags for the visible
    /// label, and a link or attribute template with URL or HTML escaping for its image map.
    virtual std::string text(std::string_view labelTemplate, int escapeFlags) const = 0;
};

}  // namespace qlx
