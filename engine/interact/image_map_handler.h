#pragma once

#include <memory>

namespace qlx {

class BaseChart;

/// Finds the area of an HTML image map under a point, and hands out its attributes as keys and values: "path", the
/// query parameters of its link, "coords", "title" and, for an area that the chart resolves, "dynamic".
class ImageMapHandler {
public:
    virtual ~ImageMapHandler() = default;

    /// Makes the first area that contains the point the current one. Returns the number of its tag, counting all tags
    /// from 1, or 0. A dynamic area counts only if `chart` accepts it and fills in its values.
    virtual int getHotSpot(double x, double y, BaseChart* chart) = 0;
    int getHotSpot(double x, double y) { return getHotSpot(x, y, nullptr); }

    // Of the current area; null where there is none. A text is valid until the next `getHotSpot` or `setValue`.
    virtual const char* getKey(int i) = 0;
    virtual const char* getValue(int i) = 0;
    /// Keys are compared without regard to case.
    virtual const char* getValue(const char* key) = 0;

    /// For the chart that resolves a dynamic area.
    virtual void setValue(int i, const char* value) = 0;
};

/// Any text may be passed.
std::unique_ptr<ImageMapHandler> createImageMapHandler(const char* imageMap);

}  // namespace qlx
