// QlpSplineLayerXRV: a layer of smooth curves.
#include "abc/spline_layer.h"

#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::SplineLayer;

// LineLayer is named as the base, so the class adds just these two members to those of a line
// layer.
void declare(ClassBuilder<SplineLayer, abc::LineLayer>& c) {
    c.method<"setTension(tension as double)">(
        &SplineLayer::setTension,
        doc("Sets how tightly the curve follows its points: 0, the default, gives a Catmull-Rom spline, 1 straight "
            "segments, and a negative tension a looser curve."));
    // Code 3 combines 1 and 2. With 4, x values 1, 2, 3 and y values 5, 3, 4 give the x direction
    // alone, because y turns back.
    c.method<"setMonotonicity(m as integer)">(
        &SplineLayer::setMonotonicity,
        doc("Keeps the curve from overshooting its points in some directions. `m`: QlpBaseChartXRV.kMonotonicNone (0), "
            "kMonotonicX (1), kMonotonicY (2), kMonotonicXY (3), or kMonotonicAuto (4) for the directions in which the "
            "first data set of three or more points runs one way only; any other value counts as 0."));
}

const HostClass kClass("QlpSplineLayerXRV", "splinelayer", declare);

}  // namespace
}  // namespace qlx::plugin
