#include "engine/charts/treemap/map_layouts.h"

#include <algorithm>
#include <cmath>

#include "engine/base/data_sum.h"
#include "engine/charts/treemap/tree_map_chart.h"
#include "engine/charts/treemap/tree_map_node_impl.h"

namespace qlx {
namespace {

constexpr double kHuge = 1e308;

/// The aspect of a and b, at least 1.
double ratioOf(double a, double b) {
    return a >= b ? a / b : b / a;
}

/// Grows a row item by item and tells when its worst aspect gets worse.
class RowMeter {
public:
    explicit RowMeter(double k) : k_(k) {}
    /// Takes a non-zero value in, and says whether it keeps the row at least as good as before.
    bool accepts(double v) {
        const double s = sum_ + v;
        const double worst = worstWith(s, std::max(max_, v), std::min(min_, v));
        if (worst > best_ && seen_) return false;
        sum_ = s;
        max_ = std::max(max_, v);
        min_ = std::min(min_, v);
        best_ = worst;
        seen_ = true;
        return true;
    }

private:
    double worstWith(double s, double max, double min) const {
        const double area = std::abs(s * k_ * s);
        return std::max(ratioOf(area, std::abs(max)), ratioOf(area, std::abs(min)));
    }

    double k_;
    double sum_ = 0;
    double max_ = -kHuge;
    double min_ = kHuge;
    double best_ = kHuge;
    bool seen_ = false;
};

/// The worst aspect of the strip from `begin` to `end`.
double stripRatio(std::span<const double> values, std::size_t begin, std::size_t end, double k) {
    double sum = 0;
    double max = -kHuge;
    double min = kHuge;
    bool any = false;
    for (std::size_t i = begin; i < end; ++i) {
        if (values[i] == 0) continue;
        sum += values[i];
        max = std::max(max, values[i]);
        min = std::min(min, values[i]);
        any = true;
    }
    if (!any || sum == 0) return 1.0;
    const double area = std::abs(sum * k * sum);
    return std::max(ratioOf(area, std::abs(max)), ratioOf(area, std::abs(min)));
}

/// Places items side by side along x within [left, right], the last one ending on `right`.
void placeAlongX(AbstractMapLayout::Items items, std::span<const double> values, std::size_t begin, std::size_t end,
                 double left, double right, double top, double bottom, double sum) {
    const double width = right - left;
    double x = left;
    for (std::size_t i = begin; i < end; ++i) {
        const double next = i + 1 == end ? right : x + values[i] * width / sum;
        items[i]->setRect(x, top, next, bottom);
        x = next;
    }
}

/// The same along y.
void placeAlongY(AbstractMapLayout::Items items, std::span<const double> values, std::size_t begin, std::size_t end,
                 double top, double bottom, double left, double right, double sum) {
    const double height = bottom - top;
    double y = top;
    for (std::size_t i = begin; i < end; ++i) {
        const double next = i + 1 == end ? bottom : y + values[i] * height / sum;
        items[i]->setRect(left, y, right, next);
        y = next;
    }
}

}  // namespace

void AbstractMapLayout::Values::sumUp() {
    prefix.assign(1, 0);
    prefix.reserve(value.size() + 1);
    for (const double each : value) prefix.push_back(prefix.back() + each);
}

std::size_t findRowEnd(std::span<const double> values, std::size_t begin, std::size_t end, double k) {
    RowMeter meter(k);
    for (std::size_t i = begin; i < end; ++i) {
        if (values[i] == 0) continue;
        if (!meter.accepts(values[i])) return i;
    }
    return end;
}

void AbstractMapLayout::layout(Items items, double x0, double y0, double x1, double y1) {
    if (items.empty()) return;
    Values values;
    values.value.reserve(items.size());
    for (TreeMapNodeImpl* const item : items) values.value.push_back(item->getValue());
    values.sumUp();
    // Finite values whose sum passes the largest double take the cells that they take at a power of two of their size.
    if (std::isinf(values.prefix.back()) &&
        std::ranges::all_of(values.value, [](double v) { return std::isfinite(v); })) {
        for (double& value : values.value) value *= DataSum::kScale;
        values.sumUp();
    }
    place(items, values, x0, y0, x1, y1);
}

void SquarifyLayout::place(Items items, const Values& values, double x0, double y0, double x1, double y1) {
    const std::span<const double> v = values.value;
    const std::size_t count = items.size();
    double total = values.sum(0, count);
    double cx = x0;
    double cy = y0;
    std::size_t begin = 0;
    while (begin < count && total > 0) {
        const double w = x1 - cx;
        const double h = y1 - cy;
        const bool wide = std::abs(w) >= std::abs(h);
        const double aspect = wide ? std::abs(w) / std::abs(h) : std::abs(h) / std::abs(w);
        const std::size_t end = findRowEnd(v, begin, count, aspect / total);
        const double s = values.sum(begin, end);
        if (wide) {
            const double xr = cx + s * w / total;
            if (s > 0) placeAlongY(items, v, begin, end, cy, y1, cx, xr, s);
            cx = xr;
        } else {
            const double yb = cy + s * h / total;
            if (s > 0) placeAlongX(items, v, begin, end, cx, x1, cy, yb, s);
            cy = yb;
        }
        total -= s;
        begin = end;
    }
}

void StripLayout::place(Items items, const Values& values, double x0, double y0, double x1, double y1) {
    const std::span<const double> v = values.value;
    const std::size_t count = items.size();
    const double total = values.sum(0, count);
    const double w = x1 - x0;
    const double unit = (y1 - y0) / total;
    const double k = unit / w;
    double cy = y0;
    std::size_t begin = 0;
    std::size_t pending = 0;
    bool hasPending = false;
    while (begin < count) {
        std::size_t end = hasPending ? pending : findRowEnd(v, begin, count, k);
        hasPending = false;
        double s = values.sum(begin, end);
        if (end < count) {
            const std::size_t next = findRowEnd(v, end, count, k);
            pending = next;
            hasPending = true;
            // The last strip joins this one when that gives better shapes.
            if (next == count &&
                stripRatio(v, begin, end, k) + stripRatio(v, end, next, k) > 2 * stripRatio(v, begin, next, k)) {
                s += values.sum(end, next);
                end = next;
                hasPending = false;
            }
        }
        const double yb = cy + s * unit;
        if (s > 0) placeAlongX(items, v, begin, end, x0, x1, cy, yb, s);
        cy = yb;
        begin = end;
    }
}

std::size_t BinaryTreeLayout::splitPoint(const Values& values, std::size_t begin, std::size_t end) const {
    std::size_t m = (begin + end + 1) / 2;
    const double total = values.sum(begin, end);
    if (bySize_ && total > 0) {
        const double half = 0.5 * total;
        // The running sums rise, so the first item that brings the sum to half is found by bisection. The items
        // scanned are those from begin to end - 2: the sums after them stand at prefix[begin + 1] to prefix[end - 1].
        const auto first = values.prefix.begin() + static_cast<std::ptrdiff_t>(begin) + 1;
        const auto last = values.prefix.begin() + static_cast<std::ptrdiff_t>(end);
        const auto reach = std::lower_bound(first, last, values.prefix[begin] + half);
        if (reach == last) {
            m = end - 1;
        } else {
            const std::size_t i = static_cast<std::size_t>(reach - values.prefix.begin()) - 1;
            const double acc = values.sum(begin, i + 1);
            const double before = acc - values.value[i];
            m = half - before > acc - half ? i + 1 : i;
        }
        if (m == begin) m = begin + 1;
    }
    return m;
}

void BinaryTreeLayout::place(Items items, const Values& values, double x0, double y0, double x1, double y1) {
    struct Range {
        std::size_t begin, end;
        double x0, y0, x1, y1;
    };
    // The larger half is taken next and the smaller one kept for later, so the pending list stays short.
    std::vector<Range> pending{{0, items.size(), x0, y0, x1, y1}};
    while (!pending.empty()) {
        Range r = pending.back();
        pending.pop_back();
        while (r.begin < r.end) {
            if (r.end - r.begin == 1) {
                items[r.begin]->setRect(r.x0, r.y0, r.x1, r.y1);
                break;
            }
            const double total = values.sum(r.begin, r.end);
            const std::size_t m = splitPoint(values, r.begin, r.end);
            // A range of nothing is shared by count, which leaves each item a cell of its own.
            const double f = total > 0 ? values.sum(r.begin, m) / total
                                       : static_cast<double>(m - r.begin) / static_cast<double>(r.end - r.begin);
            Range first = r;
            Range second = r;
            first.end = m;
            second.begin = m;
            if (std::abs(r.x1 - r.x0) >= std::abs(r.y1 - r.y0)) {
                const double xm = r.x0 + (r.x1 - r.x0) * f;
                first.x1 = xm;
                second.x0 = xm;
            } else {
                const double ym = r.y0 + (r.y1 - r.y0) * f;
                first.y1 = ym;
                second.y0 = ym;
            }
            const bool firstLarger = m - r.begin >= r.end - m;
            pending.push_back(firstLarger ? second : first);
            r = firstLarger ? first : second;
        }
    }
}

void SliceLayout::place(Items items, const Values& values, double x0, double y0, double x1, double y1) {
    const std::size_t count = items.size();
    const double total = values.sum(0, count);
    if (!(total > 0)) return;
    // Each slice spans its value times the extent of one unit, the last one ending on the far edge.
    const double unit = columns_ ? (x1 - x0) / total : (y1 - y0) / total;
    double at = columns_ ? x0 : y0;
    for (std::size_t i = 0; i < count; ++i) {
        const double next = i + 1 == count ? (columns_ ? x1 : y1) : values.value[i] * unit + at;
        if (columns_) {
            items[i]->setRect(at, y0, next, y1);
        } else {
            items[i]->setRect(x0, at, x1, next);
        }
        at = next;
    }
}

std::unique_ptr<AbstractMapLayout> makeMapLayout(int method, int depth) {
    switch (method) {
        case kNoLayout: return nullptr;
        case kStripLayout: return std::make_unique<StripLayout>();
        case kBinaryBySizeLayout: return std::make_unique<BinaryTreeLayout>(true);
        case kBinaryByMiddleLayout: return std::make_unique<BinaryTreeLayout>(false);
        case kSliceAndDiceLayout: return std::make_unique<SliceLayout>(depth % 2 == 0);
        default: return std::make_unique<SquarifyLayout>();
    }
}

}  // namespace qlx
