// QlpImageMapHandlerXRV: finds what is under the mouse in a chart's image map.
#include "abc/image_map_handler.h"
#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::ImageMapHandler;

// The handler keeps state between calls: getHotSpot selects an area, and getKey and getValue read
// that selection, so a lookup has to come first.
void declare(ClassBuilder<ImageMapHandler>& c) {
    c.constructor<"Constructor(ImageMap as string)">(
        [](const char* map) { return std::make_unique<ImageMapHandler>(map); },
        noTag | doc("Creates an image-map handler for `ImageMap`, the HTML image map that a chart wrote for the "
                    "picture shown."));
    // The lambda drops the library's third argument by passing nullptr, and takes the point as
    // RealPixels. The third tag of the map, at place 2, gives 3, which keeps 0 free to mean no
    // area.
    c.method<"getHotSpot(xCoordinate as double, yCoordinate as double) as integer">(
        [](ImageMapHandler& handler, RealPixels x, RealPixels y) { return handler.getHotSpot(x, y, nullptr); },
        doc("Finds the area under the point (`xCoordinate`, `yCoordinate`) of the picture, the first written "
            "where areas overlap, and returns a number above 0 that names it (its place among the map's tags, "
            "plus 1), or 0 when there is none; getKey and getValue then read its attributes."));
    // An area with a title and one query parameter, Set, has the keys path, set, coords and title
    // at 0 to 3; getKey(4) is empty, which ends a loop over the attributes.
    c.method<"getKey(i as integer) as string">(
        &ImageMapHandler::getKey,
        doc("Returns the name of attribute `i` (from 0) of the area that getHotSpot found: \"path\", then "
            "the link's query parameters in lower case, \"coords\", \"title\"; an empty text past the last."));
    // getValue is overloaded, so `with` has to name the parameter type here and in the next row.
    c.method<"getValue(i as integer) as string">(
        with<int>(&ImageMapHandler::getValue),
        tag("getValue2") |
            doc("Returns the value of attribute `i` (from 0) of the area that getHotSpot found, as getKey "
                "numbers them; an empty text past the last."));
    c.method<"getValue(key as string) as string">(
        with<TextOrNil>(&ImageMapHandler::getValue),
        doc("Returns the value of the attribute named `key`, in any case, of the area that getHotSpot "
            "found: \"path\" the link without its query, \"coords\", \"title\" the tooltip, or a query "
            "parameter; an empty text when there is none."));
}

const HostClass kClass("QlpImageMapHandlerXRV", "ptr", declare);

}  // namespace
}  // namespace qlx::plugin
