#pragma once

#include <optional>
#include <string>

#include "engine/raster/bitmap.h"

namespace qlx::test {

/// The pixels of a PNG file's bytes; nothing when they do not decode.
std::optional<Bitmap> decodedPng(const std::string& bytes);

/// Nothing when the two have the same size and the same pixels, else where and how much they differ.
std::optional<std::string> differenceBetween(const Bitmap& expected, const Bitmap& actual);

/// A PNG of expected, actual and their difference side by side. The difference shows each pixel that is not the same
/// in red, over a pale copy of the expected picture, and a frame around them all.
std::string sideBySide(const Bitmap& expected, const Bitmap& actual);

}  // namespace qlx::test
