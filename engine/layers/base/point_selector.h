#pragma once

#include <vector>

namespace qlx {

/// Thins a dense series for the layout model. Each pixel column keeps the point nearest to its centre and, on a side
/// that faces an empty column, an outermost one.
class PointSelector {
public:
    /// Covers the columns `firstPixel` to `firstPixel + extent`; `extent` is not negative.
    PointSelector(int firstPixel, int extent);

    /// Offers the points in the order of their indices. One outside the columns is dropped.
    void add(int index, double pixel);
    /// The indices that are kept, ascending.
    std::vector<int> selection() const;

private:
    static constexpr int kEmpty = -1;
    static constexpr int kClosed = -2;

    struct Slot {
        int index = kEmpty;
        double offset = 0;  ///< from the centre of the column
    };
    struct Column {
        Slot left;
        Slot centre;
        Slot right;

        Slot& sideOf(const Slot& point) { return point.offset > 0 ? right : left; }
    };

    int firstPixel_;
    std::vector<Column> columns_;
};

}  // namespace qlx
