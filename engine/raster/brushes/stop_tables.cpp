/*
 * Spreads a list of stops over tables that are then read by index alone. Each table is filled from
 * left to right, one pair of neighbouring stops at a time, and never goes back to an earlier pair,
 * so positions are expected in rising order. Short tables place the last stop at 256 and long ones
 * at their last entry, while light tables use positions as they are.
 */
#include "engine/raster/brushes/stop_tables.h"

#include "engine/base/numeric.h"
#include "engine/base/shading.h"
#include "engine/raster/pixel.h"

namespace qlx::raster {
namespace {

/// The stretch of a table between two neighbouring stops.
struct ColorRun {
    std::int64_t start = 0;
    // Ends before index 0, so that the first entry of a table already moves on to the first pair
    // of stops.
    std::int64_t end = -1;
    Color from = 0;
    Color to = 0;

    Color at(int index) const {
        const std::int64_t length = std::max<std::int64_t>(end - start, 1);
        // Rounded to the nearest of 256 parts: 16 into a run of 64 gives 4128 / 64 = 64, a
        // quarter. An index past the end would exceed 256, hence the clamp.
        const std::int64_t weight = ((index - start) * 256 + length / 2) / length;
        return storable(mixColors(from, to, static_cast<int>(std::clamp<std::int64_t>(weight, 0, 256))));
    }
};

/// The run from stop `index` to the next, in a table where the last stop would have the index `scale`.
ColorRun runAfter(const Stops& stops, int index, int scale) {
    // The factor 1.0 makes the product a double, as large positions times the scale could overflow
    // an int.
    const auto place = [&](int stop) { return roundToInt(stops.position(stop) * 1.0 * scale / stops.span()); };
    ColorRun run{place(index), place(index + 1), stops.color(index), stops.color(index + 1)};
    // A transparent stop has no hue of its own to fade to.
    if (isClear(run.from)) run.from = withTransparency(run.to, 255);
    if (isClear(run.to)) run.to = withTransparency(run.from, 255);
    return run;
}

ColorRun longRunAfter(const Stops& stops, int index, int scale) {
    constexpr int kHardStepEnd = 1'000'000;
    ColorRun run = runAfter(stops, index, scale);
    if (stops.position(index) == kHardStepEnd - 1 && stops.position(index + 1) == kHardStepEnd) {
        // The earlier colour is held to the end of the table, without a fade into the last stop.
        run.from = run.to = stops.color(index);
    } else if (run.end <= run.start) {
        // A run without width would show its first colour at its own index; this makes it show the
        // later stop.
        run.from = run.to;
    }
    return run;
}

Light lightOf(int brightness) {
    if (brightness <= kFullBrightness) return {brightness, 0};
    // Above full brightness channels move towards white. Twice the full value halves the
    // multiplier and adds 255 - 127 = 128, so black becomes a middle grey.
    return {kFullBrightness * kFullBrightness / brightness, 255 - 255 * kFullBrightness / brightness};
}

Light lightBetween(const Stops& stops, int stop, int index) {
    const std::int64_t start = clampCoord(stops.position(stop));
    const std::int64_t length = std::max<std::int64_t>(clampCoord(stops.position(stop + 1)) - start, 1);
    const std::int64_t offset = std::max<std::int64_t>(index - start, 0);
    const auto mix = [&](int a, int b) {
        return clampCoord((offset * b + (length - offset) * a + length / 2) / length);
    };
    const Light from = lightOf(stops.value(stop));
    const Light to = lightOf(stops.value(stop + 1));
    return {mix(from.multiplier, to.multiplier), mix(from.addend, to.addend)};
}

}  // namespace

std::vector<Color> shortColorTable(const Stops& stops) {
    std::vector<Color> table(kShortTableLength);
    ColorRun run;
    int next = 0;
    for (int i = 0; i < kShortTableLength; ++i) {
        // Moves on by at most one run an entry, so a run without width still takes up an entry.
        // The long table passes over such runs, unless they come last.
        if (i > run.end && next + 1 < stops.count()) run = runAfter(stops, next++, kShortTableLength);
        table[i] = run.at(i);
    }
    return table;
}

std::vector<Color> longColorTable(const Stops& stops, int length) {
    std::vector<Color> table(length);
    ColorRun run;
    int next = 0;
    for (int i = 0; i < length; ++i) {
        while (i >= run.end && next + 1 < stops.count()) run = longRunAfter(stops, next++, length - 1);
        table[i] = run.at(i);
    }
    return table;
}

std::array<Light, kShortTableLength> lightTable(const Stops& stops) {
    std::array<Light, kShortTableLength> table;
    table.fill({kFullBrightness, 0});
    if (stops.count() < 2) return table;
    int stop = 0;
    for (int i = 0; i < kShortTableLength; ++i) {
        // Stays on the last pair once it is reached, as `lightBetween` reads the stop after
        // `stop`.
        if (i > 0 && i > stops.position(stop + 1) && stop + 2 < stops.count()) ++stop;
        table[i] = lightBetween(stops, stop, i);
    }
    return table;
}

}  // namespace qlx::raster
