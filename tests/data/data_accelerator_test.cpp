#include "engine/data/data_accelerator.h"

#include <gmock/gmock.h>

#include <numeric>

#include "engine/base/numeric.h"

namespace qlx {
namespace {

using Series = std::vector<double>;
using testing::Contains;
using testing::IsEmpty;
using testing::IsSupersetOf;

/// A wavy series over x = 0, 1, 2 and so on.
struct Data {
    explicit Data(int count) : x(count), y(count), accelerator(createDataAccelerator(x.data(), count)) {
        std::iota(x.begin(), x.end(), 0.0);
        for (int i = 0; i < count; ++i) y[i] = i * 37LL % 101;
    }

    void add(int count = INT_MAX) const { accelerator->addDataSeries("y", y.data(), count); }

    Series reducedX(double from, double to, int pixels) const {
        Series out;
        accelerator->setSubsetRange(from, to, 0);
        accelerator->getReducedXData(out, "y", pixels);
        return out;
    }

    Series x;
    Series y;
    std::unique_ptr<DataAccelerator> accelerator;
};

TEST(DataAccelerator, KeepsASpikeAndTheEdgesOfAGapInTenMillionPoints) {
    Data data(10'000'000);
    data.y[7'654'321] = 1e6;
    std::fill_n(data.y.begin() + 3'000'000, 5, NoValue);
    data.add();

    const Series x = data.reducedX(0, 1e7, 600);
    EXPECT_THAT(x, IsSupersetOf({0, 2'999'999, 3'000'000, 3'000'005, 7'654'321, 9'999'999}));
    EXPECT_LE(x.size(), 2000u);
    EXPECT_EQ(data.reducedX(20.5, 17.5, 600), (Series{17, 18, 19, 20, 21}));
    EXPECT_EQ(data.accelerator->getSubsetIndex(18.25), 18.25);
    EXPECT_EQ(data.accelerator->getSubsetIndex(-5), 17);
}

TEST(DataAccelerator, GrowingAndShrinkingGiveWhatAddingAtOnceGives) {
    Data whole(50'000);
    Data grown(50'000);
    for (int i = 100; i < 50'000; i += 997) whole.y[i] = grown.y[i] = NoValue;
    whole.add();
    grown.add(3000);
    for (const int length : {3001, 9000, 4000, 17'049, 17'050, 50'000}) grown.accelerator->extendLength(length);
    for (const int pixels : {100, 3000, 20'000})
        EXPECT_EQ(grown.reducedX(0, 5e4, pixels), whole.reducedX(0, 5e4, pixels));

    grown.accelerator->addDataSeries(nullptr, grown.x.data(), 10);
    EXPECT_EQ(grown.reducedX(0, 5e4, 100).size(), 10u);
    EXPECT_EQ(grown.accelerator->getYValue("y", 10), NoValue);
}

TEST(DataAccelerator, SeriesThatCannotBeReducedStillEnd) {
    Data data(10'000);
    for (int i = 0; i < 10'000; i += 10) data.y[i] = NoValue;
    data.add();
    EXPECT_THAT(data.reducedX(0, 1e4, 100), Contains(5000));

    Data missing(10'000);
    missing.y.assign(10'000, NoValue);
    missing.add();
    EXPECT_THAT(missing.reducedX(0, 1e4, 100), IsEmpty());
}

TEST(DataAccelerator, ReducesOnlyBeyondTwoThousandPoints) {
    Data few(2000);
    few.add();
    EXPECT_EQ(few.reducedX(0, 2000, 100).size(), 2000u);

    // Buckets of four points keep at most two of them each.
    Data more(2001);
    more.add();
    const Series reduced = more.reducedX(0, 2000, 100);
    EXPECT_LE(reduced.size(), 1002u);
    EXPECT_EQ(reduced.front(), 0);
    EXPECT_EQ(reduced.back(), 2000);
}

TEST(DataAccelerator, ShorterSeriesUnderTheSameIdStartsAnew) {
    Data shrunk(50'000);
    Data fresh(50'000);
    shrunk.add();
    shrunk.add(3000);
    fresh.add(3000);
    for (const int pixels : {100, 1000}) EXPECT_EQ(shrunk.reducedX(0, 5e4, pixels), fresh.reducedX(0, 5e4, pixels));
    EXPECT_EQ(shrunk.accelerator->getYValue("y", 3000), NoValue);
}

}  // namespace
}  // namespace qlx
