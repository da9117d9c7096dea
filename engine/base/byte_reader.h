#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/base/arrays.h"

namespace qlx {

using Bytes = std::span<const std::uint8_t>;

inline Bytes asBytes(MemBlock block) {
    return {reinterpret_cast<const std::uint8_t*>(block.data), block.size()};
}

inline MemBlock asMemBlock(Bytes bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), static_cast<int>(bytes.size())};
}

/// Reads outside bytes and never leaves them.
///
/// A read or a move past the end gives zero or nothing and marks the reader as failed for good, so a parser may read a
/// whole record and ask `ok` once.
class ByteReader {
public:
    ByteReader() = default;
    explicit ByteReader(Bytes bytes) : bytes_(bytes) {}
    explicit ByteReader(MemBlock block) : bytes_(asBytes(block)) {}

    bool ok() const { return ok_; }
    std::size_t size() const { return bytes_.size(); }
    std::size_t position() const { return position_; }
    std::size_t remaining() const { return bytes_.size() - position_; }
    bool atEnd() const { return remaining() == 0; }

    /// Marks the input as bad and moves to its end.
    void fail() {
        ok_ = false;
        position_ = bytes_.size();
    }

    ByteReader& seek(std::uint64_t position) {
        if (ok_ && position <= bytes_.size()) {
            position_ = position;
        } else {
            fail();
        }
        return *this;
    }

    ByteReader& skip(std::uint64_t count) {
        take(count);
        return *this;
    }

    /// The next `count` bytes, or none when fewer are left.
    Bytes take(std::uint64_t count) {
        if (count > remaining()) {
            fail();
            return {};
        }
        position_ += count;
        return bytes_.subspan(position_ - count, count);
    }

    /// A reader of `count` bytes at an offset from the start; a failed one when they are not all there.
    ByteReader slice(std::uint64_t offset, std::uint64_t count) const {
        ByteReader whole(bytes_);
        ByteReader part(whole.seek(offset).take(count));
        part.ok_ = whole.ok_;
        return part;
    }

    /// An unsigned number of 1 to 4 bytes, high byte first.
    std::uint32_t bigEndian(std::size_t byteCount) {
        std::uint32_t value = 0;
        for (const std::uint8_t byte : take(byteCount)) value = value << 8 | byte;
        return value;
    }

    /// An unsigned number of 1 to 4 bytes, low byte first.
    std::uint32_t littleEndian(std::size_t byteCount) {
        const Bytes bytes = take(byteCount);
        std::uint32_t value = 0;
        for (std::size_t i = bytes.size(); i > 0; --i) value = value << 8 | bytes[i - 1];
        return value;
    }

    std::uint8_t u8() { return static_cast<std::uint8_t>(bigEndian(1)); }
    std::uint16_t u16be() { return static_cast<std::uint16_t>(bigEndian(2)); }
    std::int16_t i16be() { return static_cast<std::int16_t>(bigEndian(2)); }
    std::uint32_t u32be() { return bigEndian(4); }
    std::int32_t i32be() { return static_cast<std::int32_t>(bigEndian(4)); }
    std::uint16_t u16le() { return static_cast<std::uint16_t>(littleEndian(2)); }
    std::uint32_t u32le() { return littleEndian(4); }
    std::int32_t i32le() { return static_cast<std::int32_t>(littleEndian(4)); }

private:
    Bytes bytes_;
    std::size_t position_ = 0;
    bool ok_ = true;
};

}  // namespace qlx
