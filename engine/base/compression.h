#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace qlx {

/// The most bytes that `zlibCompress` gives for an input of that size.
constexpr std::size_t zlibBound(std::size_t size) {
    return (101 * size + 99 + 1249) / 100;
}

/// The most bytes that `gzipCompress` gives for an input of that size.
constexpr std::size_t gzipBound(std::size_t size) {
    return zlibBound(size) + 18;
}

/// A zlib stream at a level of 0 to 9, or -1 for the default. Nothing when zlib fails.
std::optional<std::string> zlibCompress(std::string_view data, int level);

/// A gzip member stamped with the current time. Nothing when zlib fails.
std::optional<std::string> gzipCompress(std::string_view data, int level);

}  // namespace qlx
