#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/data/isaac_random.h"

// What the random series and the random table fill their arrays with. The order of the draws is part of the result.

namespace qlx {

/// A step of this many seconds stands for a calendar month, and twelve of them for a year.
inline constexpr int kSecondsPerNominalMonth = 30 * 86400;

bool isWeekend(std::int64_t time);

/// Throws `RefusedAllocation` where `what` ("A random table") would hold more than `kMaxRandomValues` values.
void refuseMoreRandomValues(std::string_view what, std::int64_t count);

/// Zeros. A negative count throws `std::length_error`, and one above `kMaxRandomValues` `RefusedAllocation`.
std::vector<double> allocateSeries(std::int64_t count);

struct WalkLimits {
    double lower;
    double upper;

    /// The first of up to ten draws that lies within the limits; else the last, cut to them.
    template <class Draw>
    double drawWithin(Draw draw) const {
        double candidate = 0;
        for (int tries = 0; tries < 10; ++tries) {
            candidate = draw();
            if (candidate >= lower && candidate <= upper) break;
        }
        return candidate < lower ? lower : candidate > upper ? upper : candidate;
    }
};

void fillUniform(std::span<double> values, IsaacRandom& random, double minValue, double maxValue);

void fillWalk(std::span<double> values, IsaacRandom& random, double startValue, double minDelta, double maxDelta,
              WalkLimits limits);

/// Chart times `tickInc` seconds apart; see `RanSeries::fillDateSeries`.
void fillDates(std::span<double> values, double startTime, double tickInc, bool weekDayOnly);

}  // namespace qlx
