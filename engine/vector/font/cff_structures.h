#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "engine/base/byte_reader.h"

// The two building blocks of the Compact Font Format. What is read points into the bytes it was read from.

namespace qlx {

/// The items of the INDEX that `reader` stands at. It moves past the INDEX, or fails when that is damaged.
std::vector<Bytes> readCffIndex(ByteReader& reader);
/// The same, for an INDEX that is only copied: all its bytes.
Bytes takeCffIndex(ByteReader& reader);
std::vector<uint8_t> writeCffIndex(std::span<const Bytes> items);

/// The operators of a DICT that subsetting touches. An operator of two bytes is 0xC00 plus the second.
enum class CffOperator {
    kCharset = 15,
    kEncoding = 16,
    kCharStrings = 17,
    kPrivate = 18,
    kSubrs = 19,
    kSyntheticBase = 0xC14,
    kRos = 0xC1E,
    kFdArray = 0xC24,
    kFdSelect = 0xC25,
};

class CffDict {
public:
    /// Nothing when the bytes end inside an operand or an operator.
    static std::optional<CffDict> read(Bytes bytes);

    /// Every integer takes five bytes, so the size does not depend on the values.
    std::vector<uint8_t> write() const;

    bool has(CffOperator key) const { return entries_.contains(key); }
    /// An operand as an offset or a size. One that is missing or negative is beyond any data.
    uint64_t offset(CffOperator key, size_t position = 0) const;
    void set(CffOperator key, std::initializer_list<size_t> integers);
    void erase(CffOperator key) { entries_.erase(key); }

private:
    /// An integer, or the nibbles of a real number.
    using Operand = std::variant<int32_t, Bytes>;

    std::map<CffOperator, std::vector<Operand>> entries_;
};

}  // namespace qlx
