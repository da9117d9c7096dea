#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qlx {

/// A label template with the rules for using it, or a condition on the templates that follow.
struct LabelFormat {
    std::string text;  ///< the template, or the keyword or operator of a condition
    int filter = 0;
    int labelSpan = 1;
    bool promoteFirst = false;
    std::optional<double> operand;  ///< makes this a condition
};

/// The formats of an axis, in the order of their precedence.
class LabelFormats {
public:
    /// From `choose`: no format applies to the value.
    static constexpr int kNoFormat = -1;
    /// From `choose`: the value lies too close to one that has a format.
    static constexpr int kCrowded = -2;

    /// Replaces all formats, unless a condition or a multi-format was ever given.
    void setFormat(std::string_view text);
    void addMultiFormat(int filter, std::string_view text, int labelSpan, bool promoteFirst);
    void addCondition(std::string_view condition, double operand);

    bool empty() const { return formats_.empty(); }
    const std::string& text(int index) const { return formats_[static_cast<std::size_t>(index)].text; }
    /// Earlier formats have higher levels; the last has 0.
    int level(int index) const;

    /// The index of the format for each of the values, which are in the order of their labels.
    std::vector<int> choose(std::span<const double> values) const;

private:
    void promoteFirst(std::span<int> chosen, const std::vector<bool>& active) const;

    std::vector<LabelFormat> formats_;
    bool conditionMode_ = false;
};

}  // namespace qlx
