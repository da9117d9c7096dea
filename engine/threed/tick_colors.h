#pragma once

#include "engine/base/color.h"

namespace qlx {

/// The colours of the lines that belong to the ticks of an axis: grid lines or contours.
struct TickColors {
    Color major = kTransparent;
    Color minor = kTransparent;

    Color of(bool isMinor) const { return isMinor ? minor : major; }
    bool isVisible() const { return major != kTransparent || minor != kTransparent; }

    /// A minor colour of -1 follows the major one; what is then still -1 is kept.
    void set(Color newMajor, Color newMinor) {
        major = givenOr(newMajor, major);
        minor = givenOr(givenOr(newMinor, newMajor), minor);
    }
};

}  // namespace qlx
