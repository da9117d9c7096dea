#include "engine/text/markup/arabic_shaping.h"

#include <algorithm>
#include <vector>

#include "engine/base/glyph_container.h"
#include "engine/text/markup/unicode_tables.h"

namespace qlx {
namespace {

enum JoiningType : char {
    kNonJoining = 'U',
    kTransparentMark = 'T',
    kRightJoining = 'R',
    kDualJoining = 'D',
    kJoinCausing = 'C',
};

constexpr char16_t kInitialLam = 0xFEDF;
constexpr char16_t kMedialLam = 0xFEE0;

/// The final form of an alef, and its isolated ligature with lam. The final ligature follows the isolated one.
struct LamAlef {
    char16_t alef;
    char16_t ligature;
};

constexpr LamAlef kLamAlefs[] = {{0xFE82, 0xFEF5}, {0xFE84, 0xFEF7}, {0xFE88, 0xFEF9}, {0xFE8E, 0xFEFB}};

/// A character that takes part in joining.
struct Letter {
    char16_t* character;
    JoiningType type;

    bool joinsNext() const { return type == kDualJoining || type == kJoinCausing; }
    bool joinsPrevious() const { return joinsNext() || type == kRightJoining; }
};

JoiningType joiningType(char16_t character) {
    const auto index = static_cast<size_t>(character - kArabicBlockStart);
    return index < kJoiningTypes.size() ? static_cast<JoiningType>(kJoiningTypes[index]) : kNonJoining;
}

char16_t contextualForm(char16_t character, bool joinedBefore, bool joinedAfter) {
    if (character < kFirstShapedLetter || character > kLastShapedLetter) return character;
    if (!joinedBefore && !joinedAfter) return character;
    const PresentationForms& forms = kPresentationForms[character - kFirstShapedLetter];
    const char16_t form = !joinedAfter ? forms.finalForm : joinedBefore ? forms.medialForm : forms.initialForm;
    return form != 0 ? form : character;
}

void formLigature(char16_t& first, char16_t& second) {
    if (first != kInitialLam && first != kMedialLam) return;
    const auto* pair = std::ranges::find(kLamAlefs, second, &LamAlef::alef);
    if (pair == std::end(kLamAlefs)) return;
    second = static_cast<char16_t>(pair->ligature + (first == kMedialLam ? 1 : 0));
    first = kSpacerCharacter;
}

}  // namespace

void shapeArabic(std::span<char16_t> characters) {
    std::vector<Letter> letters;
    for (char16_t& character : characters) {
        const JoiningType type = joiningType(character);
        if (type != kTransparentMark) letters.push_back({&character, type});
    }

    const auto joinedToNext = [&letters](size_t i) {
        return i + 1 < letters.size() && letters[i].joinsNext() && letters[i + 1].joinsPrevious();
    };
    for (size_t i = 0; i < letters.size(); ++i) {
        char16_t& character = *letters[i].character;
        character = contextualForm(character, i > 0 && joinedToNext(i - 1), joinedToNext(i));
        if (i > 0) formLigature(*letters[i - 1].character, character);
    }
}

}  // namespace qlx
