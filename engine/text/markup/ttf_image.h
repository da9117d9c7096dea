#pragma once

#include <memory>

#include "engine/text/markup/block_attributes.h"
#include "engine/text/markup/text_node.h"

namespace qlx {

/// The picture of an "img" tag: a shape of the owner ("@@3"), a built-in symbol ("@star"), a resource ("@/logo") or a
/// file. One that cannot be had is blank.
std::unique_ptr<TextNode> makeTTFImage(DrawArea& owner, const BlockAttributes& tag);

}  // namespace qlx
