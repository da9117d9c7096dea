#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

// The Unicode Bidirectional Algorithm for one paragraph without explicit embeddings.

namespace qlx {

enum class CharClass : uint8_t {
    kNeutral,
    kLeftToRight,
    kRightToLeft,
    kArabicLetter,
    kNonSpacingMark,
    kEuropeanNumber,
    kArabicNumber,
    kEuropeanSeparator,
    kEuropeanTerminator,
    kCommonSeparator,
};

enum class TextDirection { kAutomatic, kLeftToRight, kRightToLeft };

/// An embedding level: 0, 1 or 2. Odd levels run from right to left.
using BidiLevel = uint8_t;

CharClass charClass(char16_t character);

/// Whether a character belongs to Hebrew, Arabic or their neighbours. Text without any is never reordered.
constexpr bool isRightToLeftScript(char16_t character) {
    return character >= 0x0590 && character <= 0x08FF;
}

/// The level of each character of a paragraph, in time linear in its length.
std::vector<BidiLevel> resolveLevels(std::vector<CharClass> classes, TextDirection direction);

/// The other half of a pair of brackets; any other character itself.
char16_t mirroredCharacter(char16_t character);

/// Calls `action(start, end)` for each longest range whose levels all satisfy `inRange`.
template <typename Test, typename Action>
void forEachLevelRange(std::span<const BidiLevel> levels, Test inRange, Action action) {
    for (auto start = std::ranges::find_if(levels, inRange); start != levels.end();) {
        const auto end = std::find_if_not(start, levels.end(), inRange);
        action(static_cast<size_t>(start - levels.begin()), static_cast<size_t>(end - levels.begin()));
        start = std::find_if(end, levels.end(), inRange);
    }
}

/// Puts the items of one line, one for each level, from logical into visual order.
template <typename Item>
void reorderByLevels(std::span<Item> items, std::span<const BidiLevel> levels) {
    if (levels.empty()) return;
    const auto [lowest, highest] = std::ranges::minmax(levels);
    // Numbers alone on a line, all on level 2, are reversed not at all.
    for (int level = highest; level >= (lowest | 1); --level) {
        forEachLevelRange(
            levels, [level](BidiLevel each) { return each >= level; },
            [items](size_t start, size_t end) { std::ranges::reverse(items.subspan(start, end - start)); });
    }
}

}  // namespace qlx
