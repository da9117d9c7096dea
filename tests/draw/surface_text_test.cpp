#include <string>

#include "tests/draw/surface_fixture.h"

namespace qlx::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

using SurfaceText = SurfaceTest;

struct Place {
    int x;
    int y;
};

// A label of 10 pixels is dropped once it lies more than eight surfaces (800 pixels) and its own width and height
// beyond the surface; nearer, it is kept, though it shows nowhere either.
TEST_F(SurfaceText, TextFarBeyondTheSurfaceRecordsNothing) {
    const std::vector<Place> dropped{{50, -1000}, {50, 1100}, {-1000, 50}, {1100, 50}};
    for (const Place& at : dropped) {
        area->text("Aj", nullptr, 10, at.x, at.y, kRed);
        EXPECT_THAT(newRecords(), IsEmpty()) << at.x << ", " << at.y;
    }
    const std::vector<Place> kept{{50, -700}, {50, 800}, {-700, 50}, {900, 50}};
    for (const Place& at : kept) {
        area->text("Aj", nullptr, 10, at.x, at.y, kRed);
        EXPECT_THAT(newRecords(), ElementsAre(StartsWith("Text(\"Aj\""))) << at.x << ", " << at.y;
    }
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) ASSERT_EQ(area->getPixel(x, y), kWhite) << x << ", " << y;
    }
}

}  // namespace
}  // namespace qlx::test
