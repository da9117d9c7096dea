#include "finance/indicators/mean_deviation.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "finance/indicators/series_math.h"

namespace qlx::finance {
namespace {

/// Windows up to this long are scanned value by value: as quick as the tree below for them, and to the bit the sum of
/// the differences in the order of the plain steps.
constexpr int kScannedWindow = 64;

/// The sum of |`average` - value| over the last `period` values up to and including `end`, newest first.
double scannedSum(const Series& data, int end, double average, int period) {
    double sum = 0;
    for (int j = end, seen = 0; j >= 0 && seen < period; --j) {
        if (!present(data[j])) continue;
        sum += std::abs(average - data[j]);
        ++seen;
    }
    return sum;
}

/// The finite values of a series in order, each once, and the rank of each element among them (-1 for `NoValue` and
/// for a value that is not finite).
struct Ranks {
    explicit Ranks(const Series& data) : of(data.size(), -1) {
        for (const double value : data) {
            if (present(value) && std::isfinite(value)) levels.push_back(value);
        }
        std::ranges::sort(levels);
        levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
        for (std::size_t i = 0; i < data.size(); ++i) {
            if (present(data[i]) && std::isfinite(data[i])) of[i] = rankOf(data[i]);
        }
    }

    /// The count of levels below `value`.
    int rankOf(double value) const {
        return static_cast<int>(std::ranges::lower_bound(levels, value) - levels.begin());
    }

    std::vector<double> levels;
    std::vector<int> of;
};

/// The values of a window counted and summed by rank in a tree over the ranks, so that the count and the sum of those
/// below or above any value take the logarithm of the count of ranks.
///
/// Each sum is a function of the values that the window holds now: a rank holds its count times its value, and a node
/// the sum of its two children, taken afresh as a value comes or goes, so that nothing of a value that has left
/// remains. The values are kept shifted by a centre near them, and scaled by a power of two where the series holds
/// values too large for the sums, so that the sums stay finite and lose no more than the spread of the window allows:
/// the absolute deviation is taken from the sums of the values below and above the average.
class RankedWindow {
public:
    RankedWindow(const std::vector<double>& levels, double largest)
        : levels_(levels),
          leaves_(std::bit_ceil(std::max<std::size_t>(levels.size(), 1))),
          counts_(2 * leaves_),
          sums_(2 * leaves_),
          scale_(largest > kLargest ? kScale : 1) {}

    void add(int rank) { change(rank, 1); }
    void remove(int rank) { change(rank, -1); }

    /// The sum of |`average` - value| over the values, which are at least one; `rank` is the count of levels below
    /// `average`.
    double absoluteDeviation(double average, int rank) {
        centreOnValues();
        const double centred = shift(average);
        const Tally below = tallyBelow(static_cast<std::size_t>(rank));
        const Tally above = tallyFrom(static_cast<std::size_t>(rank));
        const double lower = static_cast<double>(below.count) * centred - below.sum;
        const double upper = above.sum - static_cast<double>(above.count) * centred;
        return std::max(lower + upper, 0.0) / scale_;
    }

private:
    /// Values up to this size keep the shifted sums of any window finite, about any centre between them: twice it,
    /// 2^31 times, is below the largest double.
    static constexpr double kLargest = 0x1p960;
    static constexpr double kScale = 0x1p-64;
    /// How far, in spreads of the window, its values may lie from the centre before it moves to their middle.
    static constexpr double kFarthestCentre = 16;

    struct Tally {
        std::int64_t count = 0;
        double sum = 0;

        void add(std::int64_t moreCount, double moreSum) {
            count += moreCount;
            sum += moreSum;
        }
    };

    double shift(double value) const { return value * scale_ - centre_; }

    void change(int rank, int step) {
        std::size_t k = leaves_ + static_cast<std::size_t>(rank);
        counts_[k] += step;
        sums_[k] = static_cast<double>(counts_[k]) * shift(levels_[rank]);
        for (k /= 2; k > 0; k /= 2) join(k);
    }

    void join(std::size_t k) {
        counts_[k] = counts_[2 * k] + counts_[2 * k + 1];
        sums_[k] = sums_[2 * k] + sums_[2 * k + 1];
    }

    /// The leaf of the lowest or highest rank that the window holds.
    std::size_t edgeLeaf(bool highest) const {
        std::size_t k = 1;
        while (k < leaves_) {
            const std::size_t toward = highest ? 2 * k + 1 : 2 * k;
            k = counts_[toward] > 0 ? toward : (highest ? 2 * k : 2 * k + 1);
        }
        return k;
    }

    /// Moves the centre to the middle of the values where they lie far from it for their spread, as a trend or a value
    /// that left may leave them, and takes every sum that they reach afresh.
    void centreOnValues() {
        const double lowest = levels_[edgeLeaf(false) - leaves_] * scale_;
        const double highest = levels_[edgeLeaf(true) - leaves_] * scale_;
        const double farthest = std::max(std::abs(lowest - centre_), std::abs(highest - centre_));
        if (farthest <= kFarthestCentre * (highest - lowest)) return;  // a window of one value needs it as centre
        centre_ = 0.5 * lowest + 0.5 * highest;
        // The nodes that hold values, parents before children; then taken afresh children first.
        std::vector<std::size_t> held{1};
        for (std::size_t next = 0; next < held.size(); ++next) {
            const std::size_t k = held[next];
            if (k >= leaves_) continue;
            for (const std::size_t child : {2 * k, 2 * k + 1}) {
                if (counts_[child] > 0) held.push_back(child);
            }
        }
        for (auto k = held.rbegin(); k != held.rend(); ++k) {
            if (*k >= leaves_) {
                sums_[*k] = static_cast<double>(counts_[*k]) * shift(levels_[*k - leaves_]);
            } else {
                join(*k);
            }
        }
    }

    /// Of the ranks below `rank`: the left siblings on the way up from its leaf.
    Tally tallyBelow(std::size_t rank) const {
        Tally tally;
        if (rank >= leaves_) {
            tally.add(counts_[1], sums_[1]);
            return tally;
        }
        for (std::size_t k = leaves_ + rank; k > 1; k /= 2) {
            if (k % 2 == 1) tally.add(counts_[k - 1], sums_[k - 1]);
        }
        return tally;
    }

    /// Of `rank` and those above it: its leaf and the right siblings on the way up.
    Tally tallyFrom(std::size_t rank) const {
        Tally tally;
        if (rank >= leaves_) return tally;
        std::size_t k = leaves_ + rank;
        tally.add(counts_[k], sums_[k]);
        for (; k > 1; k /= 2) {
            if (k % 2 == 0) tally.add(counts_[k + 1], sums_[k + 1]);
        }
        return tally;
    }

    const std::vector<double>& levels_;
    std::size_t leaves_;
    std::vector<std::int64_t> counts_;
    std::vector<double> sums_;
    double scale_;
    double centre_ = 0;
};

double largestMagnitude(const Series& data) {
    double largest = 0;
    for (const double value : data) {
        if (present(value) && std::isfinite(value)) largest = std::max(largest, std::abs(value));
    }
    return largest;
}

}  // namespace

Series meanDeviation(const Series& data, const Series& average, int period) {
    const int count = countOf(data);
    Series deviation = missingSeries(count);
    const auto hasAverage = [&](int i) { return present(at(average, i)) && std::isfinite(average[i]); };
    if (period <= kScannedWindow) {
        for (int i = 0; i < count; ++i) {
            if (hasAverage(i)) deviation[i] = scannedSum(data, i, average[i], period) / period;
        }
        return deviation;
    }

    const Ranks ranks(data);
    RankedWindow window(ranks.levels, largestMagnitude(data));
    std::vector<int> ring(static_cast<std::size_t>(period));  // the indexes of the window's values, by slot
    std::size_t next = 0;
    std::int64_t taken = 0;
    int notFinite = 0;  // values of the window outside the tree
    const auto enter = [&](int i, int step) {
        if (ranks.of[i] < 0) {
            notFinite += step;
        } else if (step > 0) {
            window.add(ranks.of[i]);
        } else {
            window.remove(ranks.of[i]);
        }
    };
    for (int i = 0; i < count; ++i) {
        if (!present(data[i])) continue;
        if (taken >= period) enter(ring[next], -1);
        ring[next] = i;
        enter(i, 1);
        ++taken;
        if (++next == ring.size()) next = 0;
        if (!hasAverage(i) || taken < period) continue;
        // A finite average has only finite values in its window; should one not, the plain sum serves.
        const double sum = notFinite > 0 ? scannedSum(data, i, average[i], period)
                                         : window.absoluteDeviation(average[i], ranks.rankOf(average[i]));
        deviation[i] = sum / period;
    }
    return deviation;
}

}  // namespace qlx::finance
