#pragma once

#include <vector>

namespace qlx {

/// How values are spaced and stepped along an axis.
enum class ScaleKind { kUndecided = 0, kLinear = 1, kDate = 2, kLog = 3 };

/// What the scale of an axis is, or must become. The numbers appear in the chart's layout model.
enum class ScaleMode {
    kNotSet = 0,      ///< the axis scales itself from the data
    kAutomatic = 1,   ///< the same, but asked for, and possibly with fixed ends
    kFixedRange = 2,  ///< fixed by the positions of the labels
    kLinear = 3,
    kLog = 4,
    kDate = 5,
    kSynchronised = 6,  ///< follows a partner axis
    kCopied = 7,        ///< follows a partner axis and shows its labels
};

/// Whether the data may still decide the scale.
constexpr bool isScaleOpen(ScaleMode mode) {
    return mode == ScaleMode::kNotSet || mode == ScaleMode::kAutomatic;
}

/// The mode of a scale of this kind, once it is fixed.
constexpr ScaleMode scaleModeOf(ScaleKind kind) {
    return kind == ScaleKind::kLog ? ScaleMode::kLog : kind == ScaleKind::kDate ? ScaleMode::kDate : ScaleMode::kLinear;
}

/// As a step of a logarithmic scale: a tick at every whole mantissa (1, 2, 3, ..., 10, 20, ...).
inline constexpr double kLinearTick = 1.5e308;
/// As a step of a logarithmic scale: ticks at the mantissas 1, 2 and 5.
inline constexpr double kLogTick = 1.6e308;

/// In a series of labels: a minor tick that has no value to show.
inline constexpr double kMinorTickOnly = -1.7e308;

/// The two ends of a scale. Unless a function says otherwise, `min` may lie above `max`.
struct ScaleRange {
    double min = 0;
    double max = 0;
};

/// The distances between major ticks and between minor ticks.
struct TickSteps {
    double major = 0;
    double minor = 0;
};

/// The tick values of a scale.
struct Ticks {
    std::vector<double> major;
    std::vector<double> minor;
};

}  // namespace qlx
