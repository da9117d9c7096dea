#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/byte_reader.h"

namespace qlx {

/// The glyph of each UTF-16 code by the "cmap" subtable that `reader` stands at. It knows the formats 0, 4, 6 and 12;
/// what is unknown or damaged maps to glyph 0. No code is visited twice, whatever the subtable says.
std::vector<uint16_t> readCmapSubtable(ByteReader reader);

}  // namespace qlx
