/*
 * Maps a style name or a numbered name to an entry of the font table, and any other name to
 * itself. Until set() first stores something, resolve() answers from the built-in defaults.
 */
#include "engine/draw/surface/font_table.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/base/arrays.h"
#include "engine/base/number_text.h"

namespace qlx {
namespace {

constexpr int kCapacity = 256;
constexpr std::array<std::string_view, 4> kStyleNames{"normal", "bold", "italic", "boldItalic"};
constexpr std::array<std::string_view, 4> kDefaultFonts{"arial.ttf", "arialbd.ttf", "ariali.ttf", "arialbi.ttf"};

/// The entry that a name selects. It may lie outside the table.
std::optional<size_t> entryOf(std::string_view name) {
    constexpr std::string_view kPrefix = "font";
    if (name.empty()) return 0;
    const auto style = std::ranges::find(kStyleNames, name);
    if (style != kStyleNames.end()) return static_cast<size_t>(style - kStyleNames.begin());
    // A dot marks a file name, so "font1.ttf" is not taken for entry 1.
    if (!name.starts_with(kPrefix) || name.find('.') != std::string_view::npos) return std::nullopt;

    const std::string_view digits = name.substr(kPrefix.size());
    const int number = parseInt(digits);
    // A result of 0 counts only if the text starts with the digit 0: "font0" is entry 0, but plain
    // "font" is a name of its own.
    if (number == 0 && !digits.starts_with('0')) return std::nullopt;
    return static_cast<size_t>(std::max(number, 0));
}

}  // namespace

void FontTable::set(int index, const char* font) {
    if (index < 0 || index >= kCapacity) return;
    // The defaults go in before the first change, or setting entry 1 would leave entry 0, the
    // fallback of resolve(), empty.
    if (fonts_.empty()) fonts_.assign(kDefaultFonts.begin(), kDefaultFonts.end());
    const auto entry = static_cast<size_t>(index);
    fonts_.resize(std::max(fonts_.size(), entry + 1));
    fonts_[entry] = orEmpty(font);
}

std::string FontTable::resolve(std::string_view name) const {
    const std::optional<size_t> entry = entryOf(name);
    if (!entry) return std::string(name);
    if (fonts_.empty()) return std::string(kDefaultFonts[*entry < kDefaultFonts.size() ? *entry : 0]);
    return fonts_[*entry < fonts_.size() ? *entry : 0];
}

}  // namespace qlx
