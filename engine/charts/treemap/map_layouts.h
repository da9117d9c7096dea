#pragma once

#include <memory>
#include <span>
#include <vector>

namespace qlx {

class TreeMapNodeImpl;

/// A strategy that places items inside a rectangle in proportion to their values, in list order. (x0, y0) is the
/// corner where placing starts; the far corner may lie on either side. The last item of every row, strip or range
/// ends on the far edge, so the cells tile the rectangle.
class AbstractMapLayout {
public:
    using Items = std::span<TreeMapNodeImpl* const>;

    virtual ~AbstractMapLayout() = default;
    void layout(Items items, double x0, double y0, double x1, double y1);

protected:
    /// The values of the items and their running sums, which every strategy reads many times.
    struct Values {
        std::vector<double> value;
        std::vector<double> prefix;  ///< prefix[i] is the sum of the values before item i
        double sum(std::size_t begin, std::size_t end) const { return prefix[end] - prefix[begin]; }
        /// Sets the running sums of the values.
        void sumUp();
    };
    virtual void place(Items items, const Values& values, double x0, double y0, double x1, double y1) = 0;
};

/// Rows of near-square cells along the shorter side.
class SquarifyLayout final : public AbstractMapLayout {
    void place(Items items, const Values& values, double x0, double y0, double x1, double y1) override;
};

/// Strips across the whole width, stacked from top to bottom.
class StripLayout final : public AbstractMapLayout {
    void place(Items items, const Values& values, double x0, double y0, double x1, double y1) override;
};

/// Halves the items, by their values or by their count, and cuts across the longer side.
class BinaryTreeLayout final : public AbstractMapLayout {
public:
    explicit BinaryTreeLayout(bool bySize) : bySize_(bySize) {}

private:
    void place(Items items, const Values& values, double x0, double y0, double x1, double y1) override;
    std::size_t splitPoint(const Values& values, std::size_t begin, std::size_t end) const;
    bool bySize_;
};

/// Slices side by side along x (columns), or stacked along y (rows).
class SliceLayout final : public AbstractMapLayout {
public:
    explicit SliceLayout(bool columns) : columns_(columns) {}

private:
    void place(Items items, const Values& values, double x0, double y0, double x1, double y1) override;
    bool columns_;
};

/// The end of the next strip that starts at `begin`: the first item that would make the strip's worst aspect worse.
/// Zero values stay in the strip; the first non-zero item always joins.
std::size_t findRowEnd(std::span<const double> values, std::size_t begin, std::size_t end, double k);

/// A layout strategy for an effective layout method at a depth; null for "no layout".
std::unique_ptr<AbstractMapLayout> makeMapLayout(int method, int depth);

}  // namespace qlx
