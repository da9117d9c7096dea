#pragma once

#include <span>

namespace qlx {

/// Replaces the Arabic letters of a text in logical order by their contextual forms. A letter that joins on neither
/// side stays as it is. A lam before an alef becomes `kSpacerCharacter`, and the alef their ligature.
void shapeArabic(std::span<char16_t> characters);

}  // namespace qlx
