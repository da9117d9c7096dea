#include "engine/raster/line_samples.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace qlx::test {
namespace {

using namespace raster;

TEST(LineSamples, UprightLineSplitsTheColumns) {
    EXPECT_EQ(samplesRightOfLine(0, 0), 0x3333U);  // through the centre: the two columns on the right
    EXPECT_EQ(samplesRightOfLine(-0.375, 0), 0x1111U);
    EXPECT_EQ(samplesRightOfLine(0.5, 0), kAllSamples);
    EXPECT_EQ(samplesRightOfLine(-0.5, 0), 0U);
}

// The vector form must give the mask of the row-by-row form for every line: near the sample columns, where a
// comparison turns, at slopes from flat to steep, and for values that compare with nothing.
TEST(LineSamples, VectorFormGivesTheMaskOfTheRowByRowForm) {
    std::mt19937 random(50);
    std::uniform_real_distribution<double> anywhere(-3.0, 3.0);
    std::uniform_real_distribution<double> steepness(-8.0, 8.0);
    const double columns[] = {-0.375, -0.125, 0.125, 0.375};
    const auto expectSame = [](double distance, double slope) {
        ASSERT_EQ(samplesRightOfLine(distance, slope), samplesRightOfLineByRows(distance, slope))
            << "distance " << distance << ", slope " << slope;
    };
    for (int i = 0; i < 200'000; ++i) {
        const double slope = i % 3 == 0 ? std::round(steepness(random) * 4) / 4 : std::pow(2.0, steepness(random));
        expectSame(anywhere(random), i % 2 ? slope : -slope);
        // A row's offset on a column, and the doubles beside it.
        const double onColumn = columns[i % 4] - 1.5 * (slope / 4) + (i / 4 % 4) * (slope / 4);
        for (const double toward : {-1e9, 1e9}) expectSame(std::nextafter(onColumn, toward), slope);
        expectSame(onColumn, slope);
    }
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    for (const double odd : {nan, infinity, -infinity, 0.0, -0.0, 1e300, -1e300}) {
        expectSame(odd, 1);
        expectSame(0.1, odd);
        expectSame(odd, odd);
    }
}

}  // namespace
}  // namespace qlx::test
