// QlpImageMapHandlerXRV: finds what is under the mouse in a chart's image map.
#include "abc/image_map_handler.h"
#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::ImageMapHandler;

void declare(ClassBuilder<ImageMapHandler>& c) {
    c.constructor<"Constructor(ImageMap as string)">(
        [](const char* map) { return std::make_unique<ImageMapHandler>(map); }, noTag);
    c.method<"getHotSpot(xCoordinate as double, yCoordinate as double) as integer">(
        [](ImageMapHandler& handler, RealPixels x, RealPixels y) { return handler.getHotSpot(x, y, nullptr); });
    c.method<"getKey(i as integer) as string">(&ImageMapHandler::getKey);
    c.method<"getValue(i as integer) as string">(with<int>(&ImageMapHandler::getValue), tag("getValue2"));
    c.method<"getValue(key as string) as string">(with<TextOrNil>(&ImageMapHandler::getValue));
}

const HostClass kClass("QlpImageMapHandlerXRV", "ptr", declare);

}  // namespace
}  // namespace qlx::plugin
