// What a surface takes to place pictures that land beside its bitmap.

#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "engine/base/draw_area.h"
#include "tests/memory/counted_new.h"

namespace qlx::test {
namespace {

constexpr Color kWhite = 0xFFFFFF;
constexpr Color kRed = 0xFF0000;

TEST(Pictures, ThatLandBesideTheBitmapAreNotRendered) {
    // A picture of 2000 by 2000 pixels is 16 MB; the surface of 100 by 100 that shows none of it is 40 KB.
    constexpr std::size_t kPictureBytes = std::size_t{2000} * 2000 * sizeof(Color);
    constexpr int kLeft = 4;
    constexpr int kCenter = 5;
    const std::pair<const char*, std::function<void(DrawArea&, DrawArea*)>> placements[] = {
        {"turned far above", [](DrawArea& a, DrawArea* p) { a.mergeWithRotation(p, -1e5, -1e5, 30); }},
        {"turned to the right", [](DrawArea& a, DrawArea* p) { a.mergeWithRotation(p, 4200, 50, 200); }},
        {"upright to the left", [](DrawArea& a, DrawArea* p) { a.merge(p, -2000, 10, kLeft, 0); }},
        {"upright below", [](DrawArea& a, DrawArea* p) { a.merge(p, 50, 1100, kCenter, 0); }},
    };
    for (const auto& [name, place] : placements) {
        const Ref<DrawArea> area = DrawArea::create();
        area->setSize(100, 100, kWhite);
        const Ref<DrawArea> picture = DrawArea::create();
        picture->setSize(2000, 2000, kRed);
        picture->renderOnDemand();
        place(*area, picture.get());
        EXPECT_LT(bytesTakenBy([&] { area->getPixels(); }), kPictureBytes / 16) << name;
        EXPECT_EQ(area->getPixel(50, 50), kWhite) << name;
    }
}

}  // namespace
}  // namespace qlx::test
