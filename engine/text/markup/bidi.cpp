#include "engine/text/markup/bidi.h"

#include <string_view>

#include "engine/text/markup/unicode_tables.h"

namespace qlx {
namespace {

using enum CharClass;
using Classes = std::vector<CharClass>;

bool isStrong(CharClass type) {
    return type == kLeftToRight || type == kRightToLeft || type == kArabicLetter;
}

CharClass baseClass(const Classes& classes, TextDirection direction) {
    if (direction == TextDirection::kAutomatic) {
        const auto first = std::ranges::find_if(classes, isStrong);
        return first == classes.end() || *first == kLeftToRight ? kLeftToRight : kRightToLeft;
    }
    return direction == TextDirection::kLeftToRight ? kLeftToRight : kRightToLeft;
}

/// Replaces each longest sequence of one class by what `choose` makes of the classes before and after it. `outside`
/// stands beyond both ends of the paragraph.
template <typename Choice>
void resolveSequences(Classes& classes, CharClass type, CharClass outside, Choice choose) {
    for (auto start = std::ranges::find(classes, type); start != classes.end();) {
        const auto end = std::find_if(start, classes.end(), [type](CharClass each) { return each != type; });
        const CharClass before = start == classes.begin() ? outside : start[-1];
        const CharClass after = end == classes.end() ? outside : *end;
        std::fill(start, end, choose(before, after));
        start = std::find(end, classes.end(), type);
    }
}

void resolveMarks(Classes& classes, CharClass base) {
    resolveSequences(classes, kNonSpacingMark, base, [](CharClass before, CharClass) { return before; });
}

/// Gives the class `result` to the European numbers whose nearest strong character before them is a `context`.
void resolveNumbersAfter(Classes& classes, CharClass base, CharClass context, CharClass result) {
    CharClass lastStrong = base;
    for (CharClass& type : classes) {
        if (isStrong(type)) {
            lastStrong = type;
        } else if (type == kEuropeanNumber && lastStrong == context) {
            type = result;
        }
    }
}

void joinSeparatedNumbers(Classes& classes) {
    for (size_t i = 1; i + 1 < classes.size(); ++i) {
        const CharClass number = classes[i - 1];
        if (number != classes[i + 1]) continue;
        const bool joinsEuropean = classes[i] == kEuropeanSeparator || classes[i] == kCommonSeparator;
        if ((number == kEuropeanNumber && joinsEuropean) ||
            (number == kArabicNumber && classes[i] == kCommonSeparator)) {
            classes[i] = number;
        }
    }
}

void resolveTerminatorsAndSeparators(Classes& classes) {
    resolveSequences(classes, kEuropeanTerminator, kNeutral, [](CharClass before, CharClass after) {
        return before == kEuropeanNumber || after == kEuropeanNumber ? kEuropeanNumber : kNeutral;
    });
    std::ranges::replace(classes, kEuropeanSeparator, kNeutral);
    std::ranges::replace(classes, kCommonSeparator, kNeutral);
}

void resolveNeutrals(Classes& classes, CharClass base) {
    resolveSequences(classes, kNeutral, base, [base](CharClass before, CharClass after) {
        // Numbers count as right-to-left here.
        if ((before == kLeftToRight) != (after == kLeftToRight)) return base;
        return before == kLeftToRight ? kLeftToRight : kRightToLeft;
    });
}

BidiLevel levelOf(CharClass type, CharClass base) {
    if (type == kRightToLeft) return 1;
    return type == kLeftToRight && base == kLeftToRight ? 0 : 2;
}

}  // namespace

CharClass charClass(char16_t character) {
    if (character >= kClassTableEnd) return kLeftToRight;
    const uint32_t word = kCharClassWords[character / kClassesPerWord];
    return static_cast<CharClass>(word >> 4 * (character % kClassesPerWord) & 0xF);
}

std::vector<BidiLevel> resolveLevels(std::vector<CharClass> classes, TextDirection direction) {
    const CharClass base = baseClass(classes, direction);
    resolveMarks(classes, base);
    resolveNumbersAfter(classes, base, kArabicLetter, kArabicNumber);
    std::ranges::replace(classes, kArabicLetter, kRightToLeft);
    joinSeparatedNumbers(classes);
    resolveTerminatorsAndSeparators(classes);
    resolveNumbersAfter(classes, base, kLeftToRight, kLeftToRight);
    resolveNeutrals(classes, base);

    std::vector<BidiLevel> levels(classes.size());
    std::ranges::transform(classes, levels.begin(), [base](CharClass type) { return levelOf(type, base); });
    return levels;
}

char16_t mirroredCharacter(char16_t character) {
    constexpr std::u16string_view kPairs = u"()<>[]{}\u00AB\u00BB\u2039\u203A\u2264\u2265";
    const size_t position = kPairs.find(character);
    return position == kPairs.npos ? character : kPairs[position ^ 1];
}

}  // namespace qlx
