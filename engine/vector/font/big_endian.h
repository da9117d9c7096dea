#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/byte_reader.h"

// Single values of font tables. Reading gives nothing where the value does not lie wholly inside the bytes.

namespace qlx {

template <typename Value>
std::optional<Value> bigEndianAt(Bytes bytes, uint64_t offset) {
    ByteReader reader(bytes);
    const auto value = static_cast<Value>(reader.seek(offset).bigEndian(sizeof(Value)));
    return reader.ok() ? std::optional(value) : std::nullopt;
}

/// Appends the low `byteCount` bytes of a value.
inline void appendBigEndian(std::vector<uint8_t>& out, uint64_t value, int byteCount) {
    while (byteCount-- > 0) out.push_back(static_cast<uint8_t>(value >> 8 * byteCount));
}

inline void appendBytes(std::vector<uint8_t>& out, Bytes bytes) {
    out.insert(out.end(), bytes.begin(), bytes.end());
}

}  // namespace qlx
