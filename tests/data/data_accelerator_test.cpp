#include "engine/data/data_accelerator.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <random>

#if defined(__linux__)
#include <sys/mman.h>
#endif

#include "engine/base/numeric.h"
#include "engine/data/reduction_level.h"
#include "tests/support/address_space_limit.h"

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

// Where the line breaks at most points, every level keeps nearly all of them: with every other value missing the 22
// levels of a series of 2^23 points took 740 MB beside its own 128 MB, with every seventh 500 MB. A level refers to the
// long runs of points that it keeps of the one below.
TEST(DataAccelerator, LevelsReferToThePointsThatTheyKeepOfTheLevelBelow) {
    const test::AddressSpaceLimit limit{std::uint64_t{512} << 20};
    // Without the limit the sizes prove nothing, and the sanitizers make them slow.
    const int points = test::addressSpaceCanBeLimited() ? 1 << 23 : 1 << 16;
    {
        Data data(points);
        for (std::size_t i = 1; i < data.y.size(); i += 2) data.y[i] = NoValue;
        data.add();
        EXPECT_EQ(data.reducedX(1000, 1010, 1),
                  (Series{1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010}));
    }
    Data data(points);
    for (std::size_t i = 1; i < data.y.size(); i += 7) data.y[i] = NoValue;  // 1002 and 1009 among them
    data.add();
    EXPECT_THAT(data.reducedX(1000, 1010, 1), IsSupersetOf({1001, 1002, 1003, 1008, 1009, 1010}));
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

/// The ladder and the lookup as their steps are written, on the plain vectors that they describe.
class PlainAccelerator {
public:
    PlainAccelerator(const Series& x, const Series& y) : x_(x), y_(y) {}

    /// Adds the series, or brings it up to `count` points.
    void update(int count) {
        n_ = count;
        for (std::size_t k = 0; k < levels_.size(); ++k) fill(k);
        while (sourceCount(levels_.size()) > 2000) {
            const double span = std::abs(x_[n_ - 1] - x_[0]);
            // Where every point must stay, a bucket wider than all of x would keep them still.
            if (!levels_.empty() && levels_.back().width > span) break;
            levels_.push_back({levels_.empty() ? 4 * (span / (n_ - 1)) : 2 * levels_.back().width});
            fill(levels_.size() - 1);
        }
    }

    Series reduced(const Series& values, int start, int end, double rangeWidth, int pixels) const {
        const double gap = 2 * rangeWidth / pixels;
        std::size_t used = levels_.size();  // 0 for the raw points, k for levels_[k - 1]
        for (std::size_t k = 0; k < levels_.size(); ++k) {
            if (levels_[k].width > gap) {
                used = k;
                break;
            }
        }
        Series out;
        if (used == 0) {
            for (int i = start; i <= std::min(end, n_ - 1); ++i) out.push_back(values[i]);
            return out;
        }
        const std::vector<int>& kept = levels_[used - 1].indexes;
        if (kept.empty()) return out;
        const auto positionOf = [&](int index) {
            const auto found = std::ranges::lower_bound(kept, index);
            return found == kept.end() ? kept.size() - 1 : static_cast<std::size_t>(found - kept.begin());
        };
        for (std::size_t p = positionOf(start); p <= positionOf(end); ++p) out.push_back(values[kept[p]]);
        return out;
    }

private:
    struct Level {
        double width;
        std::vector<int> indexes{};
        int consumed = 0;
        int committed = 0;
    };

    static constexpr std::int64_t kMissingBucket = INT64_MIN;
    static constexpr int kNone = -1;

    int sourceCount(std::size_t level) const {
        return level == 0 ? n_ : static_cast<int>(levels_[level - 1].indexes.size());
    }

    void fill(std::size_t k) {
        Level& level = levels_[k];
        const int m = sourceCount(k);
        if (m < 1) return;
        const auto source = [&](int position) { return k == 0 ? position : levels_[k - 1].indexes[position]; };
        const auto bucket = [&](int p) -> std::int64_t {
            if (x_[p] == NoValue || y_[p] == NoValue) return kMissingBucket;
            // Truncated to an int32, which holds the largest and smallest numbers that do not fit.
            const double number = (x_[p] - x_[0]) * (1 / level.width);
            return number >= INT_MAX ? INT_MAX : number <= INT_MIN ? INT_MIN : static_cast<int>(number);
        };
        level.indexes.resize(level.committed);
        std::int64_t current =
            level.consumed >= 1 && level.consumed <= m ? bucket(source(level.consumed - 1)) : kMissingBucket;
        int first = kNone, lowest = kNone, highest = kNone, last = kNone;
        const auto emit = [&](bool real, bool withLast) {
            if (first != kNone) level.indexes.push_back(first);
            if (!real || last == kNone) return;
            const int earlier = std::min(lowest, highest);
            const int later = std::max(lowest, highest);
            if (earlier != first) level.indexes.push_back(earlier);
            if (later != earlier) level.indexes.push_back(later);
            if (withLast && last != later) level.indexes.push_back(last);
        };
        for (int position = level.consumed; position < m; ++position) {
            const int p = source(position);
            const std::int64_t b = bucket(p);
            if (b == current) {
                if (b == kMissingBucket) continue;
                if (last == kNone || y_[p] > y_[highest]) highest = p;
                if (last == kNone || y_[p] < y_[lowest]) lowest = p;
                last = p;
                continue;
            }
            const bool adjacent = b != kMissingBucket && current != kMissingBucket && std::abs(b - current) <= 1;
            emit(current != kMissingBucket, !adjacent);
            level.consumed = position;
            current = b;
            lowest = highest = last = p;
            first = adjacent ? kNone : p;
        }
        level.committed = static_cast<int>(level.indexes.size());
        if (current != kMissingBucket) emit(true, true);
    }

    const Series& x_;
    const Series& y_;
    int n_ = 0;
    std::vector<Level> levels_;
};

// Random series of ordinary kinds: even and uneven steps, clusters, jumps, gaps, values missing at every other point
// or at random, grown in steps of many points and of one or two, each read for several ranges and widths, and x out
// of order. Each must give what the steps give.
TEST(DataAccelerator, LaddersFollowThePlainStepsOnOrdinarySeries) {
    std::mt19937 random(121);
    const auto below = [&](int bound) { return static_cast<int>(random() % static_cast<unsigned>(bound)); };
    int failures = 0;
    for (int round = 0; round < 120 && failures < 5; ++round) {
        const int count = 1 + below(round % 4 == 0 ? 60'000 : 12'000);
        Series x(count);
        Series y(count);
        const int kind = round % 7;
        double at = below(100) - 50.0;
        for (int i = 0; i < count; ++i) {
            x[i] = at;
            at += kind == 0 ? 1.0 : kind == 1 ? 0.1 + below(100) / 10.0 : kind == 2 ? (i % 4 == 3 ? 500 : 1) : 1.0;
            if (kind == 3 && below(1000) == 0) at += 10'000;
            y[i] = below(2000) / 7.0;
            if (kind == 4 && (round % 14 == 4 ? i % 2 == 1 : below(3) == 0)) y[i] = NoValue;
            if (kind == 6) {  // x out of order, which a program may give though it should not
                x[i] = below(count);
                if (below(2) == 0) y[i] = NoValue;
            }
            if (kind == 5 && below(300) == 0) {
                for (int run = below(20); run >= 0 && i < count; --run, ++i) {
                    x[i] = at;
                    at += 1;
                    y[i] = NoValue;
                }
                --i;
            }
        }
        const auto accelerator = createDataAccelerator(x.data(), count);
        PlainAccelerator plain(x, y);
        int length = std::max(1, count - below(count) * (round % 3));
        for (int step = 0; step < 4; ++step) {
            if (step == 0) {
                accelerator->addDataSeries("y", y.data(), length);
            } else {
                length = std::min(count, length + (step == 2 ? 1 + below(3) : below(count / 3 + 2)));
                accelerator->extendLength(length);
            }
            plain.update(length);
            for (int view = 0; view < 6; ++view) {
                const double xStart = x[below(length)];
                const double xEnd = x[below(length)];
                const int pixels = 1 + below(3000);
                accelerator->setSubsetRange(xStart, xEnd, 0);
                // Where x is out of order, the search finds some other index: it is the ladder that is held here.
                const double a = accelerator->getSubsetIndex(xStart);
                const double b = accelerator->getSubsetIndex(xEnd);
                const auto from = static_cast<int>(std::floor(std::min(a, b)));
                const auto to = static_cast<int>(std::ceil(std::max(a, b)));
                Series reducedX;
                Series reducedY;
                accelerator->getReducedXData(reducedX, "y", pixels);
                accelerator->getReducedYData(reducedY, "y", pixels);
                const double width = std::abs(xEnd - xStart);
                const bool same = reducedX == plain.reduced(x, from, to, width, pixels) &&
                                  reducedY == plain.reduced(y, from, to, width, pixels);
                if (!same) ++failures;
                EXPECT_TRUE(same) << "round " << round << ", length " << length << ", x " << xStart << " to " << xEnd
                                  << ", " << pixels << " pixels";
            }
        }
    }
}

// Series whose line breaks at most points, so that each level refers to long runs of the one below, grown a few points
// at a time with a gap at many of the step edges: each step scans the open bucket of each level again, whose runs the
// level above refers to across its start.
TEST(DataAccelerator, LaddersFollowThePlainStepsWhileSeriesGrowInSmallSteps) {
    std::mt19937 random(36);
    const auto below = [&](int bound) { return static_cast<int>(random() % static_cast<unsigned>(bound)); };
    for (int round = 0; round < 8; ++round) {
        // Far beyond a jump, so many buckets of the first level lie between two x values that their number stops at
        // the largest int, while the next level still tells them apart.
        const bool far = round % 4 == 3;
        const int count = (far ? 4200 : 2500) + below(far ? 1500 : 3000);
        Series x(count);
        Series y(count);
        const int jump = far ? count / 2 : count;
        for (int i = 0; i < count; ++i) {
            x[i] = i >= jump ? 1e10 + 100.0 * (i - jump) : round % 3 == 2 ? i + below(2) * 0.5 : i;
            const bool missing = i >= jump               ? false
                                 : round % 2 == 0 || far ? i % 2 == 1
                                                         : (i / 37) % 3 == 0 || below(5) == 0;
            y[i] = missing ? NoValue : below(1000);
        }
        const auto accelerator = createDataAccelerator(x.data(), count);
        PlainAccelerator plain(x, y);
        int length = far ? 2001 + below(jump - 2001) : 1 + below(2500);
        accelerator->addDataSeries("y", y.data(), length);
        plain.update(length);
        while (length < count) {
            length = std::min(count, length + 1 + below(round % 4 == 1 ? 4 : 60));
            if (below(2) == 0) y[length - 1] = NoValue;
            if (below(3) == 0 && length < count) y[length] = NoValue;
            accelerator->extendLength(length);
            plain.update(length);
            const int pixels = 1 + below(1500);
            accelerator->setSubsetRange(x[0], x[length - 1], 0);
            Series reducedX;
            Series reducedY;
            accelerator->getReducedXData(reducedX, "y", pixels);
            accelerator->getReducedYData(reducedY, "y", pixels);
            const double width = x[length - 1] - x[0];
            ASSERT_EQ(reducedX, plain.reduced(x, 0, length - 1, width, pixels)) << "round " << round << ", " << length;
            ASSERT_EQ(reducedY, plain.reduced(y, 0, length - 1, width, pixels)) << "round " << round << ", " << length;
        }
    }
}

#if defined(__linux__)
/// `count` zeros that take no memory: every page reads the one page of zeros that the system keeps.
class Zeros {
public:
    explicit Zeros(std::size_t count) : bytes_(count * sizeof(double)) {
        void* data = mmap(nullptr, bytes_, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        data_ = data == MAP_FAILED ? nullptr : static_cast<const double*>(data);
        if (data_) madvise(data, bytes_, MADV_HUGEPAGE);  // fewer faults where the system offers it
    }
    ~Zeros() {
        if (data_) munmap(const_cast<double*>(data_), bytes_);
    }
    Zeros(const Zeros&) = delete;
    Zeros& operator=(const Zeros&) = delete;

    const double* data() const { return data_; }

private:
    std::size_t bytes_;
    const double* data_ = nullptr;
};

// The largest count that a level takes: all its points in one bucket, whose first and last point it keeps. The scan
// goes through the source a block at a time, and the last block ends at INT_MAX.
TEST(DataAccelerator, ALevelScansAllOfTheLargestCount) {
#if defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "two billion points take too long under the thread sanitizer, and one thread scans them";
#endif
    const Zeros x(INT_MAX);
    const Zeros y(INT_MAX);
    if (!x.data() || !y.data()) GTEST_SKIP() << "no room for the address space of two large arrays";
    ReductionLevel level(1, nullptr);
    level.update({x.data(), INT_MAX}, {y.data(), INT_MAX});
    ASSERT_EQ(level.count(), 2);
    EXPECT_EQ(level.at(0), 0);
    EXPECT_EQ(level.at(1), INT_MAX - 1);
    EXPECT_EQ(level.lowerBound(1), 1);
}
#endif

}  // namespace
}  // namespace qlx
