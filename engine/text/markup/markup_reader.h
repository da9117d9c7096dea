#pragma once

#include <memory>
#include <string_view>

#include "engine/text/markup/create_text.h"
#include "engine/text/markup/ttf_blocks.h"

namespace qlx {

/// Builds the tree of a mark-up text, not yet laid out. Needs the font lock.
std::unique_ptr<TTFBlocks> readMarkup(DrawArea& owner, std::u16string_view text, const TextRequest& request);

}  // namespace qlx
