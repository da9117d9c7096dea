#include "engine/raster/warps.h"

#include <cmath>
#include <limits>
#include <tuple>
#include <utility>

#include "engine/base/degrees.h"
#include "engine/base/limits.h"
#include "engine/raster/filtered_sampler.h"
#include "engine/raster/grid_sampler.h"
#include "engine/raster/held_lines.h"
#include "engine/raster/segment.h"

namespace qlx::raster {
namespace {

/// Where a pixel comes from, and how many source pixels it stands for along each axis.
struct Source {
    double x;
    double y;
    double scaleX = 1;
    double scaleY = 1;
};

constexpr double kNowhere = -1;

/// Which way the pixels are visited. The sampler shares the work of samples in a row that keep the filter's window
/// along one axis; by columns suits a mapping whose source column depends on the column alone. Where the window
/// moves along both axes from pixel to pixel, nothing is shared, and the window is narrowed to a bounded size.
enum class Walk { kByRows, kByColumns, kByRowsSharingNothing };

/// Narrows the scales of a filter so that its window holds at most `kMaxUnsharedWindowPixels` pixels. Neither scale
/// grows: where one would fall below 1, the other, which was the larger by more than the budget, takes the budget.
void limitWindow(double support, double& scaleX, double& scaleY) {
    const double budget = kMaxUnsharedWindowPixels / (4 * support * support);  // for the product of the scales
    if (!(scaleX * scaleY > budget)) return;
    const double narrowing = std::sqrt(budget / (scaleX * scaleY));
    scaleX *= narrowing;
    scaleY *= narrowing;
    if (scaleX < 1) std::tie(scaleX, scaleY) = std::pair(1.0, budget);
    if (scaleY < 1) std::tie(scaleX, scaleY) = std::pair(budget, 1.0);
}

/// The source positions across the lines of the walk that one line of it reads, from `low` to `high` in either order:
/// at its ends, where the mapping is monotonic along the line. NaN reads nothing.
struct Positions {
    double low;
    double high;
};

/// The lines under a filter's window about the positions, as `FilterWindow` places it, widened by `scale` or less.
/// One line more on each side is held, should a position come out otherwise in its last bit.
HeldLines::Reach reachOf(Positions positions, double support, double scale) {
    auto [low, high] = positions;
    if (low > high) std::swap(low, high);
    if (!(low <= high)) return HeldLines::kReadsNothing;
    const double half = support * scale;
    return {ceilToInt(low - half - 1), floorToInt(high + half + 1)};
}

/// `sourceOf(x, y)` gives a `Source`; one outside the picture, or NaN, is none. `positionsOf(line)` gives the source
/// positions across the lines of the walk that its line `line` reads, and `lineScale` is the scale of the sources
/// across them, before the blur widens it.
template <class SourceOf, class PositionsOf>
void warp(Canvas& canvas, const WarpStyle& style, SourceOf sourceOf, PositionsOf positionsOf, double lineScale,
          Walk walk = Walk::kByRows) {
    const ClipRect clip = canvas.clip();
    if (isEmpty(clip)) return;
    canvas.commitSuperPixels();
    Bitmap& picture = canvas.bitmap();
    const bool byColumns = walk == Walk::kByColumns;
    const int firstLine = byColumns ? clip.left : clip.top;
    const int lastLine = byColumns ? clip.right : clip.bottom;
    // Narrowing a window never widens it across the lines.
    const double reachScale = style.widened(lineScale);
    std::vector<HeldLines::Reach> reaches(static_cast<std::size_t>(lastLine - firstLine + 1));
    for (int line = firstLine; line <= lastLine; ++line) {
        reaches[static_cast<std::size_t>(line - firstLine)] =
            reachOf(positionsOf(line), style.filter.support, reachScale);
    }
    HeldLines held(picture, byColumns ? HeldLines::Axis::kColumns : HeldLines::Axis::kRows, firstLine,
                   std::move(reaches));
    FilteredSampler sampler(held.view(firstLine, picture), style.filter);
    const auto paint = [&](int x, int y) {
        const Source from = sourceOf(x, y);
        const bool exists =
            from.x >= 0 && from.x <= picture.width() - 1 && from.y >= 0 && from.y <= picture.height() - 1;
        if (!exists) {
            picture.at(x, y) = style.back.at(x, y);
            return;
        }
        double scaleX = style.widened(from.scaleX);
        double scaleY = style.widened(from.scaleY);
        if (walk == Walk::kByRowsSharingNothing) limitWindow(style.filter.support, scaleX, scaleY);
        picture.at(x, y) = sampler.sample(from.x, from.y, scaleX, scaleY);
    };
    if (byColumns) {
        for (int x = clip.left; x <= clip.right; ++x) {
            sampler.setSource(held.view(x, picture));
            for (int y = clip.top; y <= clip.bottom; ++y) paint(x, y);
        }
        return;
    }
    for (int y = clip.top; y <= clip.bottom; ++y) {
        sampler.setSource(held.view(y, picture));
        for (int x = clip.left; x <= clip.right; ++x) paint(x, y);
    }
}

/// A warp whose source column depends on the column alone and source row on the row alone: `columnOf(x)` and
/// `rowOf(y)` give an `AxisSource`, whose position outside the picture, or NaN, is none.
template <class ColumnOf, class RowOf>
void warpGrid(Canvas& canvas, const WarpStyle& style, ColumnOf columnOf, RowOf rowOf) {
    const ClipRect clip = canvas.clip();
    if (isEmpty(clip)) return;
    canvas.commitSuperPixels();
    Bitmap& picture = canvas.bitmap();
    const auto widened = [&style](AxisSource source) {
        return AxisSource{source.position, style.widened(source.scale)};
    };
    std::vector<AxisSource> columns;
    for (int x = clip.left; x <= clip.right; ++x) columns.push_back(widened(columnOf(x)));
    std::vector<AxisSource> rows;
    std::vector<HeldLines::Reach> reaches;
    for (int y = clip.top; y <= clip.bottom; ++y) {
        const AxisSource row = rows.emplace_back(widened(rowOf(y)));
        reaches.push_back(reachOf({row.position, row.position}, style.filter.support, row.scale));
    }
    HeldLines held(picture, HeldLines::Axis::kRows, clip.top, std::move(reaches));
    GridSampler sampler(held.view(clip.top, picture), style.filter, columns);
    std::vector<Color> samples(columns.size());
    for (int y = clip.top; y <= clip.bottom; ++y) {
        const AxisSource row = rows[static_cast<std::size_t>(y - clip.top)];
        const bool rowHasSource = row.liesOn(picture.height());
        sampler.setSource(held.view(y, picture));
        if (rowHasSource) sampler.sampleRow(row, samples);
        Color* const pixels = picture.row(y);
        for (int x = clip.left; x <= clip.right; ++x) {
            const std::size_t column = static_cast<std::size_t>(x - clip.left);
            const bool exists = rowHasSource && columns[column].liesOn(picture.width());
            pixels[x] = exists ? samples[column] : style.back.at(x, y);
        }
    }
}

/// Whether the filter's window, widened by the scales and the blur, spans more pixels than `FilteredSampler` weighs one
/// by one. Such a window it sums by lines too, as the grid sampler does, mostly in the grid sampler's order: their
/// samples differ only in the last bits of the sums, where that sampler chooses otherwise (by rows, or pixel by pixel
/// where the picture's edge cuts the window down). A smaller window keeps that sampler, and its order.
bool hasWideWindow(const Canvas& canvas, const WarpStyle& style, double scaleX, double scaleY) {
    const auto span = [&](double scale, int size) {
        return 2 * style.filter.support * FilterWindow::narrowedScale(style.widened(scale), size) + 1;
    };
    return span(scaleX, canvas.width()) * span(scaleY, canvas.height()) > double(kMaxUnsharedWindowPixels);
}

/// One axis of a picture that is wrapped round a curve and seen from the front.
class Curvature {
public:
    Curvature(int size, int diameter)
        : center_(size * 0.5),
          radius_(diameter * 0.5),
          perRadian_(radius_ > center_ ? center_ / std::asin(center_ / radius_) : 2 * center_ / kDrawPi) {}

    double radius() const { return radius_; }
    /// NaN beyond the curve, whose radius may be narrowed.
    double angleAt(int position, double radius) const { return std::asin((center_ - position) / radius); }
    double sourceOf(double angle) const { return center_ - angle * perRadian_; }

    /// The source of each position.
    std::vector<double> table(int size) const {
        std::vector<double> sources(size);
        for (int i = 0; i < size; ++i) sources[i] = sourceOf(angleAt(i, radius_));
        return sources;
    }

private:
    double center_;
    double radius_;
    double perRadian_;
};

/// A position in a line of `size` pixels that is narrowed about its middle to the part `narrowing`.
struct Taper {
    Taper(int position, int size, double narrowing) {
        if (narrowing > 0) {
            source = (position - (1 - narrowing) * size * 0.5) / narrowing;
            scale = 1 / narrowing;
        } else if (narrowing == 0) {
            source = size / 2;
            scale = size;
        }
    }

    double source = kNowhere;
    double scale = 1;
};

double displacementAt(const Wave& wave, int phase) {
    const double period = wave.period;
    if (!wave.longitudinal) return std::sin(toRadians(phase * 360.0 / period + wave.startAngle)) * wave.amplitude;
    const double quarters = 4.0 * phase / period;
    if (phase < wave.period / 4) return 4.0 * phase * wave.amplitude / period;
    return (phase < 3 * std::int64_t{wave.period} / 4 ? 2 - quarters : quarters - 4) * wave.amplitude;
}

}  // namespace

void warpAffine(Canvas& canvas, const Affine& toSource, const WarpStyle& style) {
    const double scaleX = std::sqrt(toSource.a * toSource.a + toSource.b * toSource.b);
    const double scaleY = std::sqrt(toSource.d * toSource.d + toSource.e * toSource.e);
    const bool turns = toSource.b != 0 || toSource.d != 0;
    if (!turns && hasWideWindow(canvas, style, scaleX, scaleY)) {
        warpGrid(
            canvas, style,
            [&](int x) {
                return AxisSource{toSource.mapX(x, 0), scaleX};
            },
            [&](int y) {
                return AxisSource{toSource.mapY(0, y), scaleY};
            });
        return;
    }
    // Unless it turns, a row of pixels keeps the window of the rows; a turn moves both windows from pixel to pixel.
    // Along a row the source row only rises or only falls, so that its ends bound it.
    const Walk walk = turns ? Walk::kByRowsSharingNothing : Walk::kByRows;
    const ClipRect clip = canvas.clip();
    warp(
        canvas, style,
        [&](int x, int y) {
            return Source{toSource.mapX(x, y), toSource.mapY(x, y), scaleX, scaleY};
        },
        [&](int y) {
            return Positions{toSource.mapY(clip.left, y), toSource.mapY(clip.right, y)};
        },
        scaleY, walk);
}

void warpSphere(Canvas& canvas, int xDiameter, int yDiameter, const WarpStyle& style) {
    const Curvature across(canvas.width(), xDiameter);
    const Curvature down(canvas.height(), yDiameter);
    const std::vector<double> sourceRows = down.table(canvas.height());
    std::vector<double> halfWidths(sourceRows.size());
    for (int y = 0; y < canvas.height(); ++y)
        halfWidths[y] = std::cos(down.angleAt(y, down.radius())) * across.radius();
    warp(
        canvas, style,
        [&](int x, int y) {
            return Source{across.sourceOf(across.angleAt(x, halfWidths[y])), sourceRows[y]};
        },
        [&](int y) {
            return Positions{sourceRows[y], sourceRows[y]};
        },
        1);
}

void warpLyingCylinder(Canvas& canvas, int diameter, const WarpStyle& style) {
    const std::vector<double> sourceRows = Curvature(canvas.height(), diameter).table(canvas.height());
    warp(
        canvas, style,
        [&](double x, int y) {
            return Source{x, sourceRows[y]};
        },
        [&](int y) {
            return Positions{sourceRows[y], sourceRows[y]};
        },
        1);
}

void warpStandingCylinder(Canvas& canvas, int diameter, const WarpStyle& style) {
    const std::vector<double> sourceColumns = Curvature(canvas.width(), diameter).table(canvas.width());
    warp(
        canvas, style,
        [&](int x, double y) {
            return Source{sourceColumns[x], y};
        },
        [](double y) {
            return Positions{y, y};
        },
        1);
}

void warpVerticalTriangle(Canvas& canvas, int distance, const WarpStyle& style) {
    const double apex = distance;
    const double top = distance > 0 ? apex - canvas.height() : apex;
    warp(
        canvas, style,
        [&](int x, double y) {
            const Taper taper(x, canvas.width(), (top + y) / apex);
            return Source{taper.source, y, taper.scale, 1};
        },
        [](double y) {
            return Positions{y, y};
        },
        1);
}

void warpHorizontalTriangle(Canvas& canvas, int distance, const WarpStyle& style) {
    const double apex = distance;
    const double left = distance > 0 ? apex : apex + canvas.width();
    warp(
        canvas, style,
        [&](double x, int y) {
            const Taper taper(y, canvas.height(), (left - x) / apex);
            return Source{x, taper.source, 1, taper.scale};
        },
        [](double x) {
            return Positions{x, x};
        },
        1, Walk::kByColumns);
}

void warpWave(Canvas& canvas, const Wave& wave, const WarpStyle& style) {
    if (wave.period <= 0) return;
    const double sine = std::sin(toRadians(wave.direction));
    const double cosine = std::cos(toRadians(wave.direction));
    // One offset for each row or column, however long the period.
    std::vector<Point> offsets(std::max(canvas.width(), canvas.height()));
    for (int i = 0; i < countOf(offsets); ++i) {
        const double displacement = displacementAt(wave, i % wave.period);
        offsets[i] = wave.longitudinal ? Point{displacement * cosine, displacement * sine}
                                       : Point{displacement * sine, displacement * cosine};
    }
    // Across the wave, a row's sources lie as far up and down as the offsets of its columns.
    const ClipRect clip = canvas.clip();
    double leastDown = std::numeric_limits<double>::infinity();
    double mostDown = -leastDown;
    for (int x = clip.left; x <= clip.right; ++x) {
        leastDown = std::fmin(leastDown, offsets[x].y);
        mostDown = std::fmax(mostDown, offsets[x].y);
    }
    if (!(leastDown <= mostDown)) leastDown = mostDown = std::numeric_limits<double>::quiet_NaN();
    warp(
        canvas, style,
        [&](int x, int y) {
            return wave.longitudinal ? Source{x - offsets[x].x, y - offsets[y].y}
                                     : Source{x - offsets[y].x, y - offsets[x].y};
        },
        [&](int y) {
            return wave.longitudinal ? Positions{y - offsets[y].y, y - offsets[y].y}
                                     : Positions{y - mostDown, y - leastDown};
        },
        1, wave.longitudinal ? Walk::kByRows : Walk::kByRowsSharingNothing);
}

}  // namespace qlx::raster
