// Any bytes as an image map and as chart metrics.

#include <cstdint>
#include <cstring>
#include <string>

#include "engine/interact/image_map_handler.h"
#include "engine/interact/view_port_manager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto handler = qlx::createImageMapHandler(text.c_str());
    const auto probe = [&](double x, double y) {
        handler->getHotSpot(x, y);
        for (int i = 0; i < 8 && handler->getKey(i); ++i) handler->setValue(i, handler->getValue(handler->getKey(i)));
        handler->getValue(-1);
        handler->getValue("TITLE");
    };
    for (const double position : {0.0, 5.0, 50.0, -1e300, 1e300}) probe(position, position);
    // Points that the input picks, signed, so that its own areas are hit too.
    for (std::size_t i = 0; i + 1 < size && i < 16; i += 2) probe(static_cast<std::int8_t>(data[i]), data[i + 1]);

    qlx::ViewPortManager manager;
    manager.setChartMetrics(text.c_str());
    manager.zoomAt(2, 10, 10, 2);
    manager.inExtendedPlotArea(10, 10);
    return 0;
}
