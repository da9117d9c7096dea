/*
 * Settles which labels of an axis stay where they overlap. The levels are taken from the highest
 * down, and the labels of each level in the order of their positions; a label either clears its
 * neighbours on both sides or is removed itself. A removal is written into `level` at once, so
 * later steps pass over it.
 */
#include "engine/chart/axis/label_overlap.h"

#include <functional>
#include <set>

namespace qlx {
namespace {

bool isRemoved(const LabelClaim& label) {
    return label.level == LabelClaim::kRemoved;
}

void removeAll(std::span<LabelClaim> labels) {
    for (LabelClaim& label : labels) label.level = LabelClaim::kRemoved;
}

/// Removes the later labels that `label` overlaps. False, with nothing removed, when one of them has a higher level.
bool clearLater(const LabelClaim& label, std::span<LabelClaim> later) {
    std::size_t count = 0;
    for (; count < later.size(); ++count) {
        const LabelClaim& other = later[count];
        if (isRemoved(other)) continue;
        const bool bothUnlevelled = label.level == LabelClaim::kUnlevelled && other.level == LabelClaim::kUnlevelled;
        if (bothUnlevelled || !label.span.overlaps(other.span)) break;
        if (other.level > label.level) return false;
    }
    removeAll(later.first(count));
    return true;
}

void clearEarlier(const LabelClaim& label, std::span<LabelClaim> earlier) {
    const auto givesWay = [&label](const LabelClaim& other) {
        return isRemoved(other) || (other.level < label.level && label.span.overlaps(other.span));
    };
    // The reverse search stops at the nearest earlier label that stays; its `base()` is the
    // element after that one, or the beginning when all give way.
    removeAll({std::find_if_not(earlier.rbegin(), earlier.rend(), givesWay).base(), earlier.end()});
}

}  // namespace

void resolveLabelLevels(std::span<LabelClaim> labels) {
    std::set<int, std::greater<>> levels;
    for (const LabelClaim& label : labels) levels.insert(label.level);
    levels.erase(LabelClaim::kRemoved);

    // With spans 0 to 20, 10 to 30 and 25 to 45 at levels 1, 2 and 1, the middle label comes first
    // and removes both others.
    for (const int level : levels) {
        for (std::size_t i = 0; i < labels.size(); ++i) {
            if (labels[i].level != level) continue;
            if (clearLater(labels[i], labels.subspan(i + 1))) {
                clearEarlier(labels[i], labels.first(i));
            } else {
                labels[i].level = LabelClaim::kRemoved;
            }
        }
    }
}

}  // namespace qlx
