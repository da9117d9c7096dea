/*
 * Checks and stores the user's settings for automatic scaling, and turns pixel lengths into
 * interval counts.
 */
#include "engine/chart/scale/tick_scale.h"

#include <algorithm>

#include "engine/base/numeric.h"

namespace qlx {

void TickScale::setExtensions(double top, double bottom, double affinity) {
    const std::optional<double> newTop = isValidValue(top) ? std::max(0.0, top) : topExtension.own;
    const std::optional<double> newBottom = isValidValue(bottom) ? std::max(0.0, bottom) : bottomExtension.own;
    // Values kept from earlier calls count in the sum, defaults do not. A refusal drops both
    // extensions, but the affinity is still stored.
    if (newTop.value_or(0) + newBottom.value_or(0) < 1) {
        topExtension.own = newTop;
        bottomExtension.own = newBottom;
    }
    if (isValidValue(affinity)) zeroAffinity.own = std::clamp(affinity, 0.0, 1.0);
}

TickCounts tickCountsFor(int length, int majorSpacing, int minorSpacing) {
    // For 300 pixels with spacings 40 and 10, this gives 7 major intervals of 42 pixels and 4
    // minor ones in each.
    const int major = std::max(1, length / majorSpacing);
    return {major, minorSpacing > 0 ? std::max(1, length / major / minorSpacing) : 1};
}

}  // namespace qlx
