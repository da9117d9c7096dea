#include "engine/chart/xy/plot_packing.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "engine/base/numeric.h"

namespace qlx {

PlotSpan packSpan(const PackingRoom& room) {
    const std::int64_t before = clampCoord(room.axisBefore);
    const std::int64_t axes = before + clampCoord(room.axisAfter);
    const std::int64_t depth = room.depth;
    const std::int64_t length = std::int64_t{room.end} - room.start - axes - std::abs(depth);

    const std::int64_t missing = std::max<std::int64_t>(0, std::max(1, room.minLength) - length);
    const std::int64_t growthBefore = axes == 0 ? missing / 2 : missing * before / axes;
    return {clampCoord(room.start - growthBefore + before + std::max<std::int64_t>(0, -depth)),
            clampCoord(length + missing)};
}

}  // namespace qlx
