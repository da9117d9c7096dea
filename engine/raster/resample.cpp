#include "engine/raster/resample.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <vector>

#include "engine/base/numeric.h"
#include "engine/raster/filters.h"
#include "engine/raster/pixel.h"

namespace qlx {
namespace {

using namespace raster;

constexpr int kFullWeight = 256;

/// The source pixels that make one target pixel along an axis. The weights add up to `kFullWeight`.
struct Taps {
    int first;
    std::vector<int> weights;
};

/// Gives or takes what rounding has left over, a unit at a time, from both ends inward.
void spreadRoundingError(std::vector<int>& weights) {
    const int count = countOf(weights);
    const int error = std::clamp(std::accumulate(weights.begin(), weights.end(), -kFullWeight), -count, count);
    for (int k = 0; k < std::abs(error); ++k) weights[k % 2 == 0 ? k / 2 : count - 1 - k / 2] += error < 0 ? 1 : -1;
}

Taps tapsAt(int position, double scale, int sourceSize) {
    const double center = position * scale;
    const int first = std::max(ceilToInt(center - scale), 0);
    const int last = std::min(floorToInt(center + scale), sourceSize - 1);
    Taps taps{first, {}};
    std::int64_t sum = 0;
    for (int i = first; i <= last; ++i) {
        taps.weights.push_back(roundToInt(filterOf(kLinearFilter).kernel((center - i) / scale) * 1'000'000));
        sum += taps.weights.back();
    }
    if (last <= first || sum == 0) return {std::clamp(roundToInt(center), 0, sourceSize - 1), {kFullWeight}};
    for (int& weight : taps.weights) weight = static_cast<int>((std::int64_t{weight} * kFullWeight + sum / 2) / sum);
    spreadRoundingError(taps.weights);
    return taps;
}

/// The weighted sum of each byte of some pixels. A weight may be -1, so the sums are kept apart and signed.
class ChannelSums {
public:
    void add(Color color, int weight) {
        for (size_t i = 0; i < sums_.size(); ++i) sums_[i] += static_cast<int>(color >> 8 * i & 0xFF) * weight;
    }

    Color color() const {
        Color color = 0;
        for (size_t i = 0; i < sums_.size(); ++i)
            color |= static_cast<Color>(clampByte((sums_[i] + 127) >> 8)) << 8 * i;
        return color;
    }

private:
    std::array<int, 4> sums_{};
};

Color applyTaps(const Taps& taps, const Color* first, ptrdiff_t stride) {
    ChannelSums sums;
    for (size_t i = 0; i < taps.weights.size(); ++i)
        sums.add(first[static_cast<ptrdiff_t>(i) * stride], taps.weights[i]);
    return sums.color();
}

void shrink(BitmapView source, double scaleX, double scaleY, const ClipRect& window, Bitmap& target) {
    std::vector<Taps> columns;
    int firstColumn = source.width;
    int endColumn = 0;
    for (int x = window.left; x <= window.right; ++x) {
        const Taps& taps = columns.emplace_back(tapsAt(x, scaleX, source.width));
        firstColumn = std::min(firstColumn, taps.first);
        endColumn = std::max(endColumn, taps.first + countOf(taps.weights));
    }
    std::vector<Color> line(source.width);
    Taps lineRows{-1, {}};
    for (int y = 0; y < target.height(); ++y) {
        // Where the rows are enlarged, many target rows mix the same source rows alike: such a row is made once.
        Taps rows = tapsAt(window.top + y, scaleY, source.height);
        if (y > 0 && rows.first == lineRows.first && rows.weights == lineRows.weights) {
            std::copy_n(target.row(y - 1), target.width(), target.row(y));
            continue;
        }
        for (int x = firstColumn; x < endColumn; ++x)
            line[x] = applyTaps(rows, source.row(rows.first) + x, source.width);
        std::ranges::transform(columns, target.row(y),
                               [&](const Taps& taps) { return storable(applyTaps(taps, &line[taps.first], 1)); });
        lineRows = std::move(rows);
    }
}

/// The colour scaled by its opacity, which takes the place of the transparency.
Color premultiplied(Color color) {
    return mixColors(0, withTransparency(color, 255), weightOf(opacityOf(color)));
}

Color unpremultiplied(Color color) {
    const int opacity = transparencyOf(color);
    if (opacity == 0) return kTransparent;
    const auto restore = [=](int channel) { return std::min((channel * 255 + opacity / 2) / opacity, 255); };
    return packColor(255 - opacity, restore(redOf(color)), restore(greenOf(color)), restore(blueOf(color)));
}

/// Where a place between pixels lies along one side: the pixel at or before it, the next one (the same at the last),
/// and how far on toward that one, in sixteenths.
struct Between {
    int near;
    int far;
    int sixteenths;
    bool operator==(const Between&) const = default;
};

Between betweenAt(double position, int size) {
    const int near = std::min(floorToInt(position), size - 1);
    return {near, std::min(near + 1, size - 1), roundToInt((position - near) * 16)};
}

Color mixBetween(BitmapView source, const Between& across, const Between& down) {
    std::array corners{source.at(across.near, down.near), source.at(across.far, down.near),
                       source.at(across.near, down.far), source.at(across.far, down.far)};
    const Color differences = (corners[0] ^ corners[1]) | (corners[0] ^ corners[2]) | (corners[0] ^ corners[3]);
    if (differences == 0) return storable(corners[0]);

    const auto weights = bilinearWeights(across.sixteenths, down.sixteenths);
    if (transparencyOf(differences) == 0) return storable(weighColors(corners, weights));
    for (Color& corner : corners) corner = premultiplied(corner);
    return unpremultiplied(weighColors(corners, weights));
}

}  // namespace

Color sampleBilinear(BitmapView source, double x, double y) {
    return mixBetween(source, betweenAt(x, source.width), betweenAt(y, source.height));
}

Bitmap resample(BitmapView source, int width, int height, const ClipRect& window) {
    const double scaleX = static_cast<double>(source.width) / width;
    const double scaleY = static_cast<double>(source.height) / height;
    Bitmap target(window.right - window.left + 1, window.bottom - window.top + 1);
    if (scaleX > 1 || scaleY > 1) {
        shrink(source, scaleX, scaleY, window, target);
        return target;
    }
    // Each pixel is `sampleBilinear` at its place. The places of the columns are found once, and where the rows are
    // enlarged, many target rows fall alike between the same source rows: such a row is made once.
    std::vector<Between> columns(static_cast<size_t>(target.width()));
    for (int x = 0; x < target.width(); ++x) columns[x] = betweenAt((window.left + x) * scaleX, source.width);
    for (int y = 0; y < target.height(); ++y) {
        const Between down = betweenAt((window.top + y) * scaleY, source.height);
        if (y > 0 && down == betweenAt((window.top + y - 1) * scaleY, source.height)) {
            std::copy_n(target.row(y - 1), target.width(), target.row(y));
            continue;
        }
        Color* row = target.row(y);
        for (int x = 0; x < target.width(); ++x) row[x] = mixBetween(source, columns[x], down);
    }
    return target;
}

Bitmap resizePixels(BitmapView source, int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    return resample(source, width, height, {0, 0, width - 1, height - 1});
}

}  // namespace qlx
