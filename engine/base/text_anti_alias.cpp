/*
 * Turns a comma-separated anti-alias setting into one packed word and derives from such a word the
 * one that text is created with. Choice tries each item as a mode, a hinting, the automatic
 * hinting switch and a gamma; a later item overrides an earlier one of its kind.
 */
#include "engine/base/text_anti_alias.h"

#include <algorithm>
#include <optional>
#include <span>

#include "engine/base/ascii.h"
#include "engine/base/number_text.h"
#include "engine/base/numeric.h"
#include "engine/base/settings.h"

namespace qlx {
namespace {

struct Keyword {
    std::string_view name;
    int value;
};

constexpr Keyword kModes[] = {
    {"noantialias", kNoAntiAlias},       {"antialias", kAntiAlias}, {"autoantialias", kAutoAntiAlias},
    {"compatantialias", kAutoAntiAlias}, {"cleartype", kClearType}, {"cleartypemono", kClearTypeMono},
    {"cleartypecolor", kClearTypeColor},
};

constexpr Keyword kHintings[] = {
    {"defaulthint", kDefaultHinting},
    {"nativehint", kNativeHinting},
    {"precisehint", kPreciseHinting},
    {"nohint", kNoHinting},
};

std::optional<int> lookUp(std::span<const Keyword> keywords, std::string_view name) {
    const auto found = std::ranges::find_if(
        keywords, [name](const Keyword& keyword) { return equalsIgnoringCase(keyword.name, name); });
    return found == keywords.end() ? std::nullopt : std::optional(found->value);
}

/// What the items of the setting have said so far.
struct Choice {
    void read(std::string_view item) {
        if (const auto named = lookUp(kModes, item)) mode = named;
        hinting = lookUp(kHintings, item).value_or(hinting);
        autoHinting |= equalsIgnoringCase(item, "autohint");
        // Only an item that starts with a digit or a point is a gamma, so names and signed numbers
        // leave it alone.
        if (item.find_first_of("0123456789.") == 0) gamma = parseDouble(item);
    }

    int word() const {
        // With no mode named, colour ClearType applies: "1.8" alone gives 180 << 6 | 5 = 11525.
        // Other modes than the two tested next drop the gamma.
        int bits = mode.value_or(kClearTypeColor);
        if (mode == kClearTypeMono || mode == kClearTypeColor) bits |= gammaCode(gamma);
        return bits | hinting << kTextHintingShift | (autoHinting ? kAutoHintingBit : 0);
    }

    // Empty until a mode is named, which tells an explicit "noantialias", whose value is 0, from
    // no mode at all.
    std::optional<int> mode;
    int hinting = kDefaultHinting;
    bool autoHinting = false;
    double gamma = 0;
};

}  // namespace

int gammaCode(double gamma) {
    // The limits keep the gamma inside its ten bits, so that it cannot run into the hinting: 10.5
    // becomes 1023, not 1050.
    return std::clamp(roundToInt(gamma * 100), 0, kMaxTextGamma) << kTextGammaShift;
}

int ClearTypeColor(double gamma) {
    return gammaCode(gamma) | kClearTypeColor;
}

int ClearTypeMono(double gamma) {
    return gammaCode(gamma) | kClearTypeMono;
}

int parseTextAntiAlias(std::string_view text) {
    Choice choice;
    while (!text.empty()) choice.read(trimBlanks(takeUntil(text, ',')));
    return choice.word();
}

int textCreationMode(int surfaceSetting) {
    constexpr int kHintingBits = 0xF << kTextHintingShift | kAutoHintingBit;
    // This and the next test compare the whole word, so a setting that also carries hinting bits
    // passes both by.
    if (surfaceSetting == kCompatAntiAlias) return kAutoAntiAlias;
    const int word = surfaceSetting == kAutoAntiAlias ? textAntiAliasConfig() : surfaceSetting;
    const int mode = textModeOf(word);
    // Rebuilding the word from hinting and mode is what drops the gamma: 11525 becomes 5.
    return (word & kHintingBits) | (mode == kClearType ? kClearTypeMono : mode);
}

}  // namespace qlx
