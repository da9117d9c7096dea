/*
 * Gives drawing tests a white surface of 100 by 100 pixels and the lines that drawing calls add to
 * its text listing. The set-up reads the listing once, so a test sees the lines of its own calls
 * and not those of making the surface.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/draw_area.h"

namespace qlx::test {

inline constexpr Color kWhite = 0xFFFFFF;
inline constexpr Color kRed = 0xFF0000;
inline constexpr Color kGreen = 0x00FF00;
inline constexpr Color kBlue = 0x0000FF;

using Ints = std::vector<int>;
using Doubles = std::vector<double>;

inline Ref<DrawArea> makeSurface(int width, int height, Color background = kWhite) {
    Ref<DrawArea> area = DrawArea::create();
    area->setSize(width, height, background);
    return area;
}

inline std::string textOf(MemBlock block) {
    return {block.begin(), block.end()};
}

/// A white surface of 100 x 100 pixels.
class SurfaceTest : public testing::Test {
protected:
    void SetUp() override { newRecords(); }

    /// The lines that the listing has gained since the last call.
    std::vector<std::string> newRecords() {
        const std::string listing = textOf(area->outAGF());
        std::vector<std::string> lines;
        while (listed_ < listing.size()) {
            const size_t end = listing.find('\n', listed_);
            lines.push_back(listing.substr(listed_, end - listed_));
            listed_ = end + 1;
        }
        return lines;
    }

    Ref<DrawArea> area = makeSurface(100, 100);

private:
    // Offset of the first character not yet handed out; it holds as long as the listing grows at
    // its end.
    size_t listed_ = 0;
};

}  // namespace qlx::test
