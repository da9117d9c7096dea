/*
 * Picks a format for each label of an axis. The list holds templates and conditions in order;
 * choose walks it once, a condition switching the templates after it on or off until the next
 * condition. An active template takes the labels that pass its filter and are still free, so
 * earlier ones win. At the end one label may move up to a format of higher precedence.
 */
#include "engine/chart/axis/label_formats.h"

#include <algorithm>

#include "engine/base/ascii.h"
#include "engine/base/numeric.h"
#include "engine/chart/axis/label_filter.h"

namespace qlx {
namespace {

// Comparisons look at the largest absolute value: for -2000 and 500, "> 1000" holds. The operand
// has to be set, and an unknown word counts as true.
bool holds(const LabelFormat& condition, std::span<const double> values, bool previous) {
    const std::string& word = condition.text;
    const double operand = *condition.operand;
    if (word == "align") return alignCondition(values, operand);
    // Negates the condition just before, not a whole chain.
    if (word == "else") return !previous;
    if (word == "false") return false;

    double largest = 0;
    for (const double value : values) largest = std::max(largest, std::abs(value));
    if (word == ">") return largest > operand;
    if (word == "<") return largest < operand;
    if (word == ">=") return largest >= operand;
    if (word == "<=") return largest <= operand;
    if (word == "=" || word == "==") return largest == operand;
    if (word == "<>" || word == "!=") return largest != operand;
    return true;
}

/// Hands out formats to labels, keeping each label's span clear of other labels.
class FormatAssignment {
public:
    explicit FormatAssignment(std::size_t count) : chosen_(count, LabelFormats::kNoFormat), claimed_(count) {}

    /// Gives `format` to each label that is selected, still free and not crowded.
    void assign(int format, std::span<const double> selected, std::size_t span) {
        // The labels of this round keep each other away by their claims; those of earlier rounds may have claimed less.
        const std::vector<std::size_t> taken = countTakenBefore();
        for (std::size_t i = 0; i < chosen_.size(); ++i) {
            // A label that was crowded is below 0 as well, so a later format may still take it.
            if (selected[i] == NoValue || chosen_[i] >= 0) continue;
            // A span of 3 at label 5 covers labels 3 to 7: low is 3 and high, which is not
            // included, is 8.
            const std::size_t low = i + 1 > span ? i + 1 - span : 0;
            const std::size_t high = std::min(chosen_.size(), i + span);
            // Different counts at the two ends mean that some label between them already had a
            // format before this round.
            if (claimed_[i] || taken[high] != taken[low]) {
                chosen_[i] = LabelFormats::kCrowded;
                continue;
            }
            chosen_[i] = format;
            for (std::size_t j = low; j < high; ++j) claimed_[j] = true;
        }
    }

    std::vector<int> result() && { return std::move(chosen_); }

private:
    std::vector<std::size_t> countTakenBefore() const {
        std::vector<std::size_t> counts(chosen_.size() + 1);
        for (std::size_t i = 0; i < chosen_.size(); ++i) counts[i + 1] = counts[i] + (chosen_[i] >= 0 ? 1 : 0);
        return counts;
    }

    std::vector<int> chosen_;
    std::vector<bool> claimed_;
};

}  // namespace

void LabelFormats::setFormat(std::string_view text) {
    // Copied before the clear, since the text may be a view of one in formats_.
    LabelFormat format{std::string(text), 0, 1, false, std::nullopt};
    if (!conditionMode_) formats_.clear();
    formats_.push_back(std::move(format));
}

void LabelFormats::addMultiFormat(int filter, std::string_view text, int labelSpan, bool promoteFirst) {
    conditionMode_ = true;
    formats_.push_back({std::string(text), filter, std::max(1, labelSpan), promoteFirst, std::nullopt});
}

void LabelFormats::addCondition(std::string_view condition, double operand) {
    conditionMode_ = true;
    if (condition.empty() || operand == NoValue) return;
    formats_.push_back({std::string(trimBlanks(condition)), 0, 1, true, operand});
}

int LabelFormats::level(int index) const {
    return countOf(formats_) - index - 1;
}

std::vector<int> LabelFormats::choose(std::span<const double> values) const {
    FormatAssignment assignment(values.size());
    std::vector<bool> active(formats_.size());
    bool condition = true;
    for (std::size_t i = 0; i < formats_.size(); ++i) {
        const LabelFormat& format = formats_[i];
        if (format.operand) {
            condition = holds(format, values, condition);
            continue;
        }
        active[i] = condition;
        // An empty template labels nothing, but stays active, so that promoteFirst can land on it.
        if (!condition || format.text.empty()) continue;
        const std::optional<std::vector<double>> selected = applyLabelFilter(format.filter, values);
        assignment.assign(static_cast<int>(i), selected ? *selected : values,
                          static_cast<std::size_t>(format.labelSpan));
        // A code that is no filter stands for all values, and the formats after it are not tried.
        if (!selected) break;
    }
    std::vector<int> chosen = std::move(assignment).result();
    promoteFirst(chosen, active);
    return chosen;
}

void LabelFormats::promoteFirst(std::span<int> chosen, const std::vector<bool>& active) const {
    const auto first = std::ranges::find_if(
        chosen, [this](int index) { return index >= 0 && formats_[static_cast<std::size_t>(index)].promoteFirst; });
    if (first == chosen.end()) return;
    // Climb the active formats up to the first that does not promote.
    for (auto index = static_cast<std::size_t>(*first); index-- > 0;) {
        // Conditions are never active, so the climb skips them. With formats 0, 1 and 2 active and
        // 1 and 2 promoting, a label at 2 ends at 0.
        if (!active[index]) continue;
        *first = static_cast<int>(index);
        if (!formats_[index].promoteFirst) break;
    }
}

}  // namespace qlx
