/*
 * Weighs the pixels under two windows, one over columns and one over rows, into one colour. A
 * sample places both windows first; then a small area is summed pixel by pixel, and a large one
 * from the sums of whole lines, which are kept between samples. Counts of the windows' moves tell
 * which of those sums still hold.
 */
#include "engine/raster/filtered_sampler.h"

#include <algorithm>
#include <cstdint>

#include "engine/base/limits.h"
#include "engine/raster/pixel.h"

namespace qlx::raster {

Color FilteredSampler::sample(double x, double y, double scaleX, double scaleY) {
    const bool columnsMoved = columns_.place(x, scaleX, filter_.support, source_.width);
    const bool rowsMoved = rows_.place(y, scaleY, filter_.support, source_.height);
    // Row lines run along the columns window, so its move outdates them, and the other way round.
    if (columnsMoved) ++rowLines_.placing;
    if (rowsMoved) ++columnLines_.placing;
    if (columns_.missesPicture() || rows_.missesPicture()) return kTransparent;
    // Widened first, as the product of two counts may not fit an int.
    if (std::int64_t{columns_.insideCount()} * rows_.insideCount() > kMaxUnsharedWindowPixels) {
        columns_.weigh(filter_);
        rows_.weigh(filter_);
        // The columns, unless only the rows moved: then the rows are what the last sample left to share.
        return weighLines(!rowsMoved || columnsMoved);
    }
    if (columns_.liesInPicture() && rows_.liesInPicture() && isWindowUniform()) {
        return source_.at(columns_.first, rows_.first);
    }
    columns_.weigh(filter_);
    rows_.weigh(filter_);
    return weighWindow();
}

// Reads from `first` to `last` without clipping, so both windows must lie in the picture.
bool FilteredSampler::isWindowUniform() const {
    const Color* const first = source_.pixel(columns_.first, rows_.first);
    const Color color = *first;
    const int width = columns_.last - columns_.first + 1;
    const int height = rows_.last - rows_.first + 1;
    for (int y = 0; y < height; ++y) {
        const Color* const row = first + y * source_.stride;
        if (!std::all_of(row, row + width, [=](Color pixel) { return pixel == color; })) return false;
    }
    return true;
}

Color FilteredSampler::weighWindow() const {
    double opacity = 0;
    double red = 0;
    double green = 0;
    double blue = 0;
    const Color* const row = source_.pixel(columns_.firstInside, rows_.firstInside);
    for (std::size_t y = 0; y < rows_.weights.size(); ++y) {
        const double rowWeight = rows_.weights[y];
        const Color* pixel = row + static_cast<std::ptrdiff_t>(y) * source_.stride;
        for (const double columnWeight : columns_.weights) {
            // Colours count by opacity, so a fully transparent pixel adds nothing of its own.
            const double weight = opacityOf(*pixel) * (columnWeight * rowWeight);
            opacity += weight;
            red += redOf(*pixel) * weight;
            green += greenOf(*pixel) * weight;
            blue += blueOf(*pixel) * weight;
            ++pixel;
        }
    }
    // Each weight is a column's times a row's, so the sum over the grid, outside pixels included,
    // is the product of the totals.
    return colorOfSums(opacity, red, green, blue, columns_.total * rows_.total);
}

const FilteredSampler::Line& FilteredSampler::lineAt(int index, bool byColumns) {
    Lines& lines = byColumns ? columnLines_ : rowLines_;
    const FilterWindow& along = byColumns ? rows_ : columns_;
    if (lines.lines.empty()) lines.lines.resize(byColumns ? source_.width : source_.height);
    Line& line = lines.lines[index];
    // A new line has placing 0 and the count starts at 1, so it is summed on first use.
    if (line.placing == lines.placing) return line;
    line = {.placing = lines.placing, .isUniform = true};
    const Color* pixel = byColumns ? source_.pixel(index, along.firstInside) : source_.pixel(along.firstInside, index);
    const std::ptrdiff_t step = byColumns ? source_.stride : 1;
    line.color = *pixel;
    for (const double weight : along.weights) {
        const double opaque = opacityOf(*pixel) * weight;
        line.isUniform = line.isUniform && *pixel == line.color;
        line.opacity += opaque;
        line.red += redOf(*pixel) * opaque;
        line.green += greenOf(*pixel) * opaque;
        line.blue += blueOf(*pixel) * opaque;
        pixel += step;
    }
    return line;
}

// Both windows must be weighed and touch the picture. With 20 columns by 30 rows, a step of one
// column that leaves the rows in place sums one new column of 30 pixels, not 600; `lineAt` still
// has the other 19.
Color FilteredSampler::weighLines(bool byColumns) {
    const FilterWindow& across = byColumns ? columns_ : rows_;
    // A window that reaches beyond the picture takes in transparency, so lines of one colour are
    // not enough there.
    bool isUniform = columns_.liesInPicture() && rows_.liesInPicture();
    const Color first = lineAt(across.firstInside, byColumns).color;
    double opacity = 0;
    double red = 0;
    double green = 0;
    double blue = 0;
    int index = across.firstInside;
    for (const double weight : across.weights) {
        const Line& line = lineAt(index++, byColumns);
        isUniform = isUniform && line.isUniform && line.color == first;
        opacity += line.opacity * weight;
        red += line.red * weight;
        green += line.green * weight;
        blue += line.blue * weight;
    }
    if (isUniform) return first;
    return colorOfSums(opacity, red, green, blue, columns_.total * rows_.total);
}

}  // namespace qlx::raster
