#include "engine/layers/line/line_builder.h"

#include "engine/layers/base/layer_data.h"
#include "engine/layers/line/multi_line.h"

namespace qlx {
namespace {

/// A source's points by their step along the line. What is missing, or has no place on its axis, is NaN.
class LineWalk {
public:
    explicit LineWalk(const LineSource& source) : source_(source), count_(countOf(source.values)) {}

    int count() const { return count_; }
    int dataIndex(int step) const { return source_.backwards ? count_ - 1 - step : step; }
    double value(int step) const { return source_.values[static_cast<std::size_t>(dataIndex(step))]; }

    double x(int step) const {
        return pixel(source_.xMapper, source_.data.xValueAt(dataIndex(step))) + source_.shift.x;
    }
    double y(int step) const { return pixel(source_.yMapper, value(step)) + source_.shift.y; }
    double column(int step) const { return std::floor(x(step) + 0.5); }

    void addTo(MultiLine& line, int step) const {
        const LinePos at{x(step), y(step)};
        if (std::isnan(at.x) || std::isnan(at.y)) {
            line.addGap();
        } else {
            line.addPoint(at, dataIndex(step));
        }
    }

    /// The first step after `first` that is not in its column, which is `column`.
    int endOfColumn(int first, double column) const {
        return source_.data.xData().empty() ? searchEndOfColumn(first, column) : scanEndOfColumn(first, column);
    }

private:
    static double pixel(const PixelMapper& mapper, double value) { return value == NoValue ? NAN : mapper(value); }

    int scanEndOfColumn(int first, double wanted) const {
        int end = first + 1;
        while (end < count_ && column(end) == wanted) ++end;
        return end;
    }

    /// Evenly spaced x values never return to a column, so a few of them tell where it ends.
    int searchEndOfColumn(int first, double wanted) const {
        int inside = first;
        int outside = first + 1;
        for (int stride = 2; outside < count_ && column(outside) == wanted; stride = satMul(stride, 2)) {
            inside = outside;
            outside = std::min(satAdd(outside, stride), count_);
        }
        while (outside - inside > 1) {
            const int middle = inside + (outside - inside) / 2;
            (column(middle) == wanted ? inside : outside) = middle;
        }
        return outside;
    }

    const LineSource& source_;
    int count_;
};

/// Consecutive points in one pixel column, by their steps.
struct ColumnRun {
    int entry;
    int firstExtreme;
    int secondExtreme;
    int exit;
};

/// The run that starts at `first`, which has a value, and stops before `end` or a missing value. An axis keeps the
/// order of values or reverses it, so the extremes are found without mapping any.
ColumnRun scanRun(const LineWalk& walk, int first, int end) {
    double low = walk.value(first);
    double high = low;
    int lowStep = first;
    int highStep = first;
    int step = first + 1;
    for (; step < end; ++step) {
        const double value = walk.value(step);
        if (value == NoValue) break;
        if (value < low) {
            low = value;
            lowStep = step;
        } else if (value > high) {
            high = value;
            highStep = step;
        }
    }
    return {first, std::min(lowStep, highStep), std::max(lowStep, highStep), step - 1};
}

/// Adds the points that stand for each run. A run's exit waits until it is known where the line goes on.
class RunWriter {
public:
    RunWriter(const LineWalk& walk, MultiLine& line) : walk_(walk), line_(line) {}

    void add(const ColumnRun& run, double column) {
        const bool adjacent = std::abs(column - lastColumn_) <= 1;
        if (!adjacent) {
            leaveColumn();
            if (run.entry != run.firstExtreme) walk_.addTo(line_, run.entry);
        }
        walk_.addTo(line_, run.firstExtreme);
        if (run.secondExtreme != run.firstExtreme) walk_.addTo(line_, run.secondExtreme);
        lastRun_ = run;
        lastColumn_ = column;
    }

    void leaveColumn() {
        if (lastRun_.exit != lastRun_.secondExtreme) walk_.addTo(line_, lastRun_.exit);
        lastRun_ = {};
        lastColumn_ = NAN;
    }

private:
    const LineWalk& walk_;
    MultiLine& line_;
    ColumnRun lastRun_{};
    double lastColumn_ = NAN;
};

}  // namespace

void addEveryPoint(const LineSource& source, MultiLine& line) {
    const LineWalk walk(source);
    for (int step = 0; step < walk.count(); ++step) walk.addTo(line, step);
}

void addColumnExtremes(const LineSource& source, MultiLine& line) {
    const LineWalk walk(source);
    RunWriter writer(walk, line);
    for (int step = 0; step < walk.count();) {
        const double column = walk.column(step);
        const int end = walk.endOfColumn(step, column);
        while (step < end) {
            if (std::isnan(column) || walk.value(step) == NoValue) {
                writer.leaveColumn();
                line.addGap();
                ++step;
            } else {
                const ColumnRun run = scanRun(walk, step, end);
                writer.add(run, column);
                step = run.exit + 1;
            }
        }
    }
    writer.leaveColumn();
}

}  // namespace qlx
