#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace qlx {

/// The `CharClass` of the code points below `kClassTableEnd`, four bits each, the lowest bits first.
inline constexpr int kClassTableEnd = 9600;
inline constexpr int kClassesPerWord = 8;
extern const std::array<uint32_t, kClassTableEnd / kClassesPerWord> kCharClassWords;

/// One letter for each code point of the Arabic block: U non-joining, T transparent, R right-joining, D dual-joining,
/// C join-causing.
inline constexpr char16_t kArabicBlockStart = 0x0600;
extern const std::string_view kJoiningTypes;

/// The contextual forms of an Arabic letter; 0 for a form that it does not have.
struct PresentationForms {
    char16_t finalForm;
    char16_t initialForm;
    char16_t medialForm;
};

inline constexpr char16_t kFirstShapedLetter = 0x0622;
inline constexpr char16_t kLastShapedLetter = 0x064A;
extern const std::array<PresentationForms, kLastShapedLetter - kFirstShapedLetter + 1> kPresentationForms;

}  // namespace qlx
