#pragma once

#include <cstdint>
#include <new>
#include <stdexcept>
#include <string>

namespace qlx {

/// A request for memory that a work limit refuses before any is taken. It is a `std::bad_alloc`, so that the host sees
/// it as running out of memory, and its text says what was asked and the limit.
class RefusedAllocation final : public std::bad_alloc {
public:
    explicit RefusedAllocation(const std::string& message) : message_(message) {}
    const char* what() const noexcept override { return message_.what(); }

private:
    std::runtime_error message_;  // an exception's copy must not throw, and a string's might
};

/// Whether a bitmap of this size has no side above `kMaxCoord` and no more than `kMaxBitmapPixels` pixels.
bool bitmapFits(std::int64_t width, std::int64_t height);

/// Throws `RefusedAllocation`, naming the size and the limits, unless `bitmapFits`.
void refuseUnlessBitmapFits(std::int64_t width, std::int64_t height);

}  // namespace qlx
