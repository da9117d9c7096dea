#include "engine/raster/filtered_sampler.h"

#include <algorithm>
#include <cstdint>

#include "engine/raster/pixel.h"

namespace qlx::raster {

Color FilteredSampler::sample(double x, double y, double scaleX, double scaleY) {
    const bool columnsMoved = columns_.place(x, scaleX, filter_.support, source_.width);
    const bool rowsMoved = rows_.place(y, scaleY, filter_.support, source_.height);
    if (columnsMoved) ++rowLines_.placing;
    if (rowsMoved) ++columnLines_.placing;
    if (columns_.missesPicture() || rows_.missesPicture()) return kTransparent;
    if (std::int64_t{columns_.insideCount()} * rows_.insideCount() > kMostPixelsWeighedAtOnce) {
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

bool FilteredSampler::isWindowUniform() const {
    const Color color = source_.at(columns_.first, rows_.first);
    for (int y = rows_.first; y <= rows_.last; ++y) {
        const Color* const row = source_.row(y);
        if (!std::all_of(row + columns_.first, row + columns_.last + 1, [=](Color pixel) { return pixel == color; })) {
            return false;
        }
    }
    return true;
}

Color FilteredSampler::weighWindow() const {
    double opacity = 0;
    double red = 0;
    double green = 0;
    double blue = 0;
    int y = rows_.firstInside;
    for (const double rowWeight : rows_.weights) {
        const Color* pixel = source_.row(y++) + columns_.firstInside;
        for (const double columnWeight : columns_.weights) {
            const double weight = opacityOf(*pixel) * (columnWeight * rowWeight);
            opacity += weight;
            red += redOf(*pixel) * weight;
            green += greenOf(*pixel) * weight;
            blue += blueOf(*pixel) * weight;
            ++pixel;
        }
    }
    return colorOfSums(opacity, red, green, blue, columns_.total * rows_.total);
}

const FilteredSampler::Line& FilteredSampler::lineAt(int index, bool byColumns) {
    Lines& lines = byColumns ? columnLines_ : rowLines_;
    const FilterWindow& along = byColumns ? rows_ : columns_;
    if (lines.lines.empty()) lines.lines.resize(byColumns ? source_.width : source_.height);
    Line& line = lines.lines[index];
    if (line.placing == lines.placing) return line;
    line = {.placing = lines.placing, .isUniform = true};
    const Color* pixel = byColumns ? source_.row(along.firstInside) + index : source_.row(index) + along.firstInside;
    const std::ptrdiff_t step = byColumns ? source_.width : 1;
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

Color FilteredSampler::weighLines(bool byColumns) {
    const FilterWindow& across = byColumns ? columns_ : rows_;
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
