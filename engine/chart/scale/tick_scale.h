#pragma once

#include <optional>

#include "engine/chart/scale/scale_types.h"

namespace qlx {

/// A setting of the user's, over a default that the chart supplies.
template <class T>
struct ScaleSetting {
    std::optional<T> own;
    std::optional<T> fallback;

    /// Nothing when neither was set.
    std::optional<T> get() const { return own ? own : fallback; }
};

/// The settings that steer an automatic scale.
struct TickScale {
    ScaleKind kind = ScaleKind::kUndecided;
    /// The fractions of the axis to keep free beyond the data.
    ScaleSetting<double> topExtension{std::nullopt, 0.1};
    ScaleSetting<double> bottomExtension{std::nullopt, 0.1};
    /// The scale starts at zero when the near end of the data is at most this fraction of the far end.
    ScaleSetting<double> zeroAffinity{std::nullopt, 0.0};
    ScaleSetting<bool> roundMin;
    ScaleSetting<bool> roundMax;
    /// The smallest step that may be chosen.
    double minTickInc = 0;

    /// Stores the user's values; `NoValue` keeps one. Extensions that would add up to 1 or more are refused.
    void setExtensions(double top, double bottom, double affinity);

    /// Whether an end moves out to a tick, on the scales that do so unless told otherwise.
    bool roundsMin() const { return roundMin.get().value_or(true); }
    bool roundsMax() const { return roundMax.get().value_or(true); }
};

/// How many major intervals fit along an axis, and how many minor intervals into each. Both are at least 1.
struct TickCounts {
    int major = 1;
    int minor = 1;
};

/// The counts for `length` pixels. `majorSpacing` must be positive; a `minorSpacing` below 1 means no minor ticks.
TickCounts tickCountsFor(int length, int majorSpacing, int minorSpacing);

}  // namespace qlx
