#pragma once

#include <memory>
#include <vector>

#include "engine/base/watch.h"

namespace qlx {

/// Lets line layers draw series of millions of points: it hands out only those that decide the drawn shape.
///
/// It holds one ascending x array and named y series over it. All arrays are borrowed: the caller keeps them alive and,
/// but for values appended before `extendLength`, unchanged. Safe from several threads.
class DataAccelerator : public Watchable {
public:
    virtual ~DataAccelerator() = default;

    /// Adds a series, or continues the one of that id with a new array. A null or empty id replaces the x data.
    virtual void addDataSeries(const char* id, const double* data, int len) = 0;

    /// Says that the x data and every series now hold `len` values. Growth costs only the new points.
    virtual void extendLength(int len) = 0;

    /// Chooses the x range to be drawn, and its width in pixels (0: the plot's). Nothing is reduced before this call.
    virtual void setSubsetRange(double xStart, double xEnd, int resolution) = 0;

    /// The points of a series in the subset range, with about one bucket for two pixels. The two results pair up.
    virtual void getReducedXData(std::vector<double>& out, const char* seriesId, int pixels) const = 0;
    virtual void getReducedYData(std::vector<double>& out, const char* seriesId, int pixels) const = 0;

    /// The fractional raw index of an x value, limited to the subset.
    virtual double getSubsetIndex(double x) const = 0;

    /// A raw value; `NoValue` where there is none.
    virtual double getXValue(int i) const = 0;
    virtual double getYValue(const char* seriesId, int i) const = 0;
};

std::unique_ptr<DataAccelerator> createDataAccelerator(const double* xData, int len);

}  // namespace qlx
