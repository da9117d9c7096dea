// What a contour layer answers once its grid is built: values at points and along lines, its image map and its
// record in the chart model.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/base/draw_area.h"
#include "engine/base/encoding.h"
#include "engine/base/limits.h"
#include "engine/base/number_text.h"
#include "engine/base/numeric.h"
#include "engine/base/object_id.h"
#include "engine/base/ref.h"
#include "engine/base/refusal.h"
#include "engine/base/refused_allocation.h"
#include "engine/chart/xy/plot_area.h"
#include "engine/chart/xy/xy_chart.h"
#include "engine/interact/image_map_handler.h"
#include "engine/text/format/json_writer.h"
#include "engine/text/format/label_template.h"
#include "engine/threed/contour/contour_layer_impl.h"

namespace qlx {
namespace {

/// Points this close outside the grid count as on its border.
constexpr double kBorderTolerance = 0.001;

/// The value at (tx, ty) in a cell whose corners 0 to 3 lie at (0, 0), (1, 0), (0, 1) and (1, 1).
double interpolateCell(const std::array<double, 4>& z, double tx, double ty) {
    // Missing corners decide the method: four give a bilinear surface, three a plane, two a line
    // along an edge. A lone corner has a value only at its own grid point, which `zAtPoint`
    // returns before it calls this.
    const int present = static_cast<int>(std::ranges::count_if(z, [](double v) { return v != NoValue; }));
    // With corners 0, 10, 20 and 50, the centre (0.5, 0.5) gives 0 + 5 + 10 + 20 * 0.25 = 20, the
    // mean of the four.
    if (present == 4) return z[0] + (z[1] - z[0]) * tx + (z[2] - z[0]) * ty + (z[0] - z[1] - z[2] + z[3]) * tx * ty;
    if (present == 3) {
        // Linear on the triangle of the three corners, and only inside it.
        std::array<int, 3> corners{};
        for (int k = 0, n = 0; k < 4; ++k) {
            if (z[static_cast<std::size_t>(k)] != NoValue) corners[static_cast<std::size_t>(n++)] = k;
        }
        // A corner's number encodes its place: the remainder by 2 is x and the quotient is y, so
        // corner 2 lies at (0, 1).
        const auto px = [&](int i) { return static_cast<double>(corners[static_cast<std::size_t>(i)] % 2); };
        const auto py = [&](int i) { return static_cast<double>(corners[static_cast<std::size_t>(i)] / 2); };
        // Three different corners of a square never lie on one line, so `det` is 1 or -1 and the
        // divisions below cannot fail.
        const double det = (py(1) - py(2)) * (px(0) - px(2)) + (px(2) - px(1)) * (py(0) - py(2));
        const double w0 = ((py(1) - py(2)) * (tx - px(2)) + (px(2) - px(1)) * (ty - py(2))) / det;
        const double w1 = ((py(2) - py(0)) * (tx - px(2)) + (px(0) - px(2)) * (ty - py(2))) / det;
        const double w2 = 1 - w0 - w1;
        // A negative weight puts the point beyond the diagonal, on the missing corner's side.
        // Without corner 3, (0.25, 0.25) has weights 0.5, 0.25 and 0.25 and gets a value, while
        // (0.75, 0.75) has w0 = -0.5 and gets none. The diagonal itself still counts as inside.
        if (w0 < 0 || w1 < 0 || w2 < 0) return NoValue;
        return w0 * z[static_cast<std::size_t>(corners[0])] + w1 * z[static_cast<std::size_t>(corners[1])] +
               w2 * z[static_cast<std::size_t>(corners[2])];
    }
    // Only the two edges that meet at corner 0 are handled, as the caller rounds down: a point on
    // the far edge of a cell belongs to the near edge of the next one. This also serves the last
    // row and column of the grid, whose outer neighbours are passed as `NoValue`.
    if (present == 2 && z[0] != NoValue) {
        if (z[1] != NoValue && ty == 0) return (1 - tx) * z[0] + tx * z[1];
        if (z[2] != NoValue && tx == 0) return (1 - ty) * z[0] + ty * z[2];
    }
    return NoValue;
}

/// Moves a coordinate that lies just outside [0, extent] onto the border.
double ontoBorder(double f, int extent) {
    // With an extent of 99, -0.0005 becomes 0 and 99.0005 becomes 99, while 99.01 is kept and
    // later rejected by the caller.
    if (f < 0 && f >= -kBorderTolerance) return 0;
    if (f > extent && f <= extent + kBorderTolerance) return extent;
    return f;
}

}  // namespace

double ContourLayerImpl::zAtPoint(double px, double py) const {
    if (grid_.empty()) return NoValue;
    // The highest valid indices, not the counts, so `fx == w` is still on the grid.
    const int w = grid_.width - 1;
    const int h = grid_.height - 1;
    const double fx = ontoBorder(px - frame().left, w);
    const double fy = ontoBorder(py - frame().top, h);
    // Written as a negated range test so that a NaN coordinate fails it too and never reaches the
    // conversion to an index.
    if (!(fx >= 0 && fx <= w && fy >= 0 && fy <= h)) return NoValue;
    const int i = floorToInt(fx);
    const int j = floorToInt(fy);
    const double tx = fx - i;
    const double ty = fy - j;
    const double z00 = grid_.at(i, j);
    // A point exactly on the grid needs no neighbours, so it keeps its value even when all those
    // around it are missing.
    if (tx == 0 && ty == 0) return z00;
    const std::array<double, 4> corners{z00, i < w ? grid_.at(i + 1, j) : NoValue, j < h ? grid_.at(i, j + 1) : NoValue,
                                        i < w && j < h ? grid_.at(i + 1, j + 1) : NoValue};
    return interpolateCell(corners, tx, ty);
}

// Reads the stored value without interpolation or border tolerance. The offsets are 64-bit so that
// extreme pixel arguments cannot overflow in the subtraction.
double ContourLayerImpl::getZAtPixel(int x, int y) {
    if (grid_.empty()) return NoValue;
    const std::int64_t i = std::int64_t{x} - frame().left;
    const std::int64_t j = std::int64_t{y} - frame().top;
    if (i < 0 || j < 0 || i >= grid_.width || j >= grid_.height) return NoValue;
    return grid_.at(static_cast<int>(i), static_cast<int>(j));
}

double ContourLayerImpl::getZAtValue(double x, double y) {
    return zAtPoint(xCoor(x), yCoor(y, &valueAxis()));
}

// Takes one sample per pixel along the longer side of the line, both ends included, and
// interpolates across the shorter one. From (10, 5) to (6, 7) there are five samples: `sign` is -1
// and `minorStep` 0.5, so they lie at (10, 5), (9, 5.5), (8, 6), (7, 6.5) and (6, 7). Samples off
// the grid are `NoValue`.
DoubleArray ContourLayerImpl::getCrossSection(int x0, int y0, int x1, int y1) {
    const std::int64_t dx = std::int64_t{x1} - x0;
    const std::int64_t dy = std::int64_t{y1} - y0;
    const bool alongX = std::llabs(dx) >= std::llabs(dy);
    const std::int64_t major = alongX ? dx : dy;
    const std::int64_t minor = alongX ? dy : dx;
    const std::int64_t count = std::llabs(major) + 1;
    // Must come before the resize, which would otherwise allocate whatever length the arguments
    // ask for.
    refuseAbove<RefusedAllocation>({"A cross section", count, "points", kMaxCrossSectionPoints});
    const double sign = major > 0 ? 1 : major < 0 ? -1 : 0;
    // `major` is zero only when both ends coincide; the result is then a single sample.
    const double minorStep = major == 0 ? 0 : static_cast<double>(minor) * sign / static_cast<double>(major);
    crossSection_.resize(static_cast<std::size_t>(count));
    double along = alongX ? x0 : y0;
    double across = alongX ? y0 : x0;
    for (double& sample : crossSection_) {
        sample = alongX ? zAtPoint(along, across) : zAtPoint(across, along);
        along += sign;
        across += minorStep;
    }
    return crossSection_;
}

// ---- Image map

void ContourLayerImpl::writeImageMapAreas(ostream& out, const ImageMapRequest& request) {
    if (!hasData() || grid_.empty()) return;
    // Without an image map of its own, the layer adds an area only if the attributes use a z
    // field.
    if (!hasOwnImageMap() && request.attributes.find("{z") == std::string::npos) return;
    const int w = grid_.width - 1;
    const int h = grid_.height - 1;
    const auto [left, top] = frame().toScreen(frame().left, frame().top);
    const auto [width, height] = frame().toScreen(w, h);
    // Each call takes a new id, and `lookupLayerAt` answers to the latest one only.
    dynamicId_ = static_cast<int>(nextObjectId());
    const std::string attributes = "dynamic='" + NumberText::integer(*dynamicId_).str() + "' " + request.attributes;
    const HotSpot rect{left, top, left + width, top + height};
    writeImageMapArea(out, rect, request.offsetX, request.offsetY, request.link, attributes);
}

double ContourLayerImpl::valueAtPixel(const Axis& axis, const PixelMapper& map, double pixel) const {
    const double a = axis.getMinValue();
    const double b = axis.getMaxValue();
    const double pa = map(a);
    const double pb = map(b);
    double t = 0;
    // Both axis ends fall on one pixel, so no slope exists: that pixel stands for the middle of
    // the axis and others have no value.
    if (pa == pb) {
        if (pixel != pb) return NoValue;
        t = 0.5;
    } else {
        t = (pixel - pa) / (pb - pa);
    }
    // `t` is not clamped, so pixels beyond the axis ends extrapolate. Halfway between 1 and 100 is
    // 10 on a log scale and 50.5 on a linear one.
    return axis.isLogScale() ? a * std::pow(b / a, t) : a + (b - a) * t;
}

// Returns -1 when the id is not this layer's current one, 0 when the point has no value, and 1
// once the handler's texts are filled in.
int ContourLayerImpl::lookupLayerAt(int layerId, double x, double y, ImageMapHandler& handler) {
    if (!dynamicId_ || layerId != *dynamicId_) return -1;
    const auto [px, py] = frame().toScreen(x, y);
    const double z = zAtPoint(px, py);
    if (z == NoValue) return 0;
    const double xValue = valueAtPixel(*chart().xAxis(), xMapper(), px);
    const double yValue = valueAtPixel(valueAxis(), yMapper(&valueAxis()), py);
    const auto fill = [&](LabelTemplate& label, std::string_view name) {
        if (name == "x") label.setFieldNumber(formatter(), xValue);
        if (name == "y") label.setFieldNumber(formatter(), yValue);
        if (name == "z") label.setFieldNumber(formatter(), z);
    };
    for (int k = 0; !isEmptyText(handler.getKey(k)); ++k) {
        const std::string_view text = orEmpty(handler.getValue(k));
        // Text without a field is left untouched in the handler.
        if (text.find('{') == std::string_view::npos) continue;
        handler.setValue(k, expandTemplate(text, kEscapeNone, formatter(), fill).c_str());
    }
    return 1;
}

// ---- Chart model

void ContourLayerImpl::writeChartModel(JsonWriter& writer) {
    writer.beginObject();
    writer.memberInt("id", getLayerId());
    if (hasData() && !grid_.empty()) {
        // Lies far above the highest scaled level, 20000, so no real value can be mistaken for a
        // missing one.
        constexpr int kMissing = 0xFFFFF;
        constexpr double kLevels = 20000;
        constexpr Color kLow24Bits = 0xFFFFFF;
        const ValueRange range = ValueRange::of(grid_.values);
        const double lo = range.empty() ? 0 : range.min;
        const double hi = range.empty() ? 0 : range.max;
        // A flat grid has no spread to scale.
        const double scale = hi > lo ? kLevels / (hi - lo) : 1;
        std::vector<Color> pixels(grid_.values.size());
        std::ranges::transform(grid_.values, pixels.begin(), [&](double v) {
            return v == NoValue ? Color{kMissing} : static_cast<Color>(roundToInt((v - lo) * scale));
        });
        // Each row as second differences, so that smooth data compresses well.
        const auto width = static_cast<std::size_t>(grid_.width);
        for (std::size_t row = 0; row < pixels.size(); row += width) {
            for (int pass = 0; pass < 2; ++pass) {
                // Runs from right to left so that each pixel subtracts a neighbour this pass has
                // not changed yet. A row 100, 102, 104, 106 becomes 100, 2, 2, 2 and then 100,
                // -98, 0, 0, with -98 stored modulo 2^24. The first pixel stays as it is, so two
                // running sums per row, masked to 24 bits, restore the values.
                for (std::size_t i = width - 1; i >= 1; --i) {
                    pixels[row + i] = (pixels[row + i] - pixels[row + i - 1]) & kLow24Bits;
                }
            }
        }
        std::string map;
        if (const Ref<DrawArea> image = drawArea().createSubDrawArea(grid_.width, grid_.height)) {
            image->drawBitmap(IntArray(reinterpret_cast<const int*>(pixels.data()), countOf(pixels)), grid_.width, 0,
                              0);
            const MemBlock png = image->outPNG();
            map = base64Encode({png.data, png.size()});
        }
        // The id exists only after `writeImageMapAreas` has written an area; before that, `kUnset`
        // goes out.
        writer.memberInt("zMapId", dynamicId_.value_or(kUnset));
        writer.memberInt("yAxis", chart().getPlotArea()->getAxisIndex(&valueAxis()));
        writer.key("zMap");
        writer.beginObject();
        writer.memberInt("w", grid_.width);
        writer.memberInt("h", grid_.height);
        // A reader recovers a value as level * m + c. For a range of 10 to 50 the scale is 500, so
        // 20 is stored as 5000 and comes back as 5000 * 0.002 + 10.
        writer.memberDouble("m", 1 / scale);
        writer.memberDouble("c", lo);
        writer.memberInt("n", kMissing);
        writer.memberString("map", map);
        writer.endObject();
    }
    writer.endObject();
}

}  // namespace qlx
