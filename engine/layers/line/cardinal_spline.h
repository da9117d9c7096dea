#pragma once

#include <vector>

#include "engine/layers/line/multi_line.h"

namespace qlx {

/// A line that `finish` turns into a cardinal spline through its points, flattened to within a fraction of a pixel.
/// Fewer than three points stay as they are.
class CardinalSpline final : public MultiLine {
public:
    struct Settings {
        double tension = 0;
        bool monotonicX = false;
        bool monotonicY = false;
        /// The curve is refined only in and around the rectangle from (0, 0) to this corner.
        LinePos visibleCorner;
    };

    void setSettings(const Settings& settings) { settings_ = settings; }

    void addPoint(LinePos at, int dataIndex) override;
    void finish(LinePos origin) override;

    bool isCurved() const { return !curveIndexOf_.empty(); }
    /// The part of the curve that belongs to a value: from halfway, by length, to the value before to halfway to the
    /// one after. Those are looked for beyond missing values if `acrossGaps`. Empty for a value that is not on the
    /// curve.
    std::vector<LinePos> pieceAround(int dataIndex, bool acrossGaps) const;

private:
    /// A cubic, by its ends and their tangents.
    struct Hermite {
        LinePos start;
        LinePos end;
        LinePos startTangent;
        LinePos endTangent;
    };

    void addSegment(std::span<const LinePoint> data, std::size_t first);
    LinePos tangentAt(LinePos before, LinePos at, LinePos after) const;
    void subdivide(Hermite curve, bool gap, int depth);
    bool needsSplitting(const Hermite& curve) const;

    int curveIndexAt(int dataIndex) const;
    int neighborCurveIndex(int dataIndex, int step, bool acrossGaps) const;
    double arcMidIndex(int a, int b) const;
    LinePos positionAt(double curveIndex) const;

    Settings settings_;
    std::vector<int> dataIndices_;   ///< of the points, until `finish`
    std::vector<int> curveIndexOf_;  ///< for each data index, its place among the curve's points
};

}  // namespace qlx
