#pragma once

namespace qlx {

/// The z-orders at which a chart paints its own parts. A free object lies over a part from that z-order on.
enum ChartZOrder : int {
    kChartBackZ = 0x100,
    kPlotAreaZ = 0x1000,
    kGridLinesZ = 0x2000,
    kChartFrontZ = 0xFFFF,
};

}  // namespace qlx
