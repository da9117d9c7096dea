#pragma once

#include "engine/base/watch.h"

namespace qlx {

/// A curve of an XY chart, given as a y for every column of the plot area. Bands are filled between two of them.
class LineObj : public Watchable {
public:
    virtual ~LineObj() = default;

    /// The curve's y at x, both measured from the plot area's top-left corner; `NoValue` where there is none.
    virtual double getY(double x) = 0;

    /// Whether the point of the last `getY` lies on a segment that bridges missing values.
    bool lastGap() const { return lastGap_; }

protected:
    void setLastGap(bool gap) { lastGap_ = gap; }

private:
    bool lastGap_ = false;
};

}  // namespace qlx
