// The engine's default label size and tick width know nothing of `ScaleFactor`, so new axes get them enlarged.
// Nothing here has an effect at a factor of 1, or on a null axis.
#pragma once

#include <initializer_list>

#include "abc/axis.h"
#include "abc/color_axis.h"
#include "engine/base/color.h"
#include "plugin/runtime/parameters.h"
#include "plugin/runtime/scaling.h"

namespace qlx::plugin {

inline constexpr double kDefaultLabelSize = 8;

/// For an axis of any kind.
template <class AnyAxis>
void restyleLabels(AnyAxis* axis) {
    if (axis && scaleFactor() > 1) axis->setLabelStyle(nullptr, scaled(kDefaultLabelSize), kTextColor, 0);
}

/// The labels and the tick widths.
inline void restyleAxes(std::initializer_list<abc::Axis*> axes) {
    for (abc::Axis* axis : axes) {
        restyleLabels(axis);
        if (axis && scaleFactor() > 1) axis->setTickWidth(scaled(1), -1);
    }
}

/// `setColorAxis` of a 3D chart, a contour layer or a heat-map layer, which hands out a colour axis of its own.
template <class Owner>
abc::ColorAxis* setRestyledColorAxis(Owner& owner, Pixels x, Pixels y, int alignment, Pixels length, int orientation) {
    abc::ColorAxis* const axis = owner.setColorAxis(x, y, alignment, length, orientation);
    restyleLabels(axis);
    return axis;
}

}  // namespace qlx::plugin
