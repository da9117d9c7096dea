// A layer's hot spots as an HTML image map.

#include <algorithm>

#include "engine/chart/xy/xy_chart.h"
#include "engine/layers/base/hot_spot_bounds.h"
#include "engine/layers/base/layer_impl.h"

namespace qlx {
namespace {

constexpr std::size_t kRectangleSize = 4;

/// Drops a polygon that lies before the image, and turns one too thin to have a shape into a rectangle.
HotSpot simplifiedPolygon(HotSpot polygon) {
    constexpr int kSliver = 2;
    const ClipRect box = hotSpotBounds(polygon);
    if (box.right <= 0 && box.bottom <= 0) return {};
    const int left = std::max(box.left, 0);
    const int top = std::max(box.top, 0);
    // The extent is measured from the clipped corner: a polygon from x = -10 to x = 1 counts as 1
    // wide, so it becomes a rectangle that starts at 0.
    if (satSub(box.right, left) <= kSliver || satSub(box.bottom, top) <= kSliver)
        return {left, top, box.right, box.bottom};
    return polygon;
}

// Has to run after the defaults are applied: "{none}" keeps a template from being empty at that
// step, and removing it afterwards leaves no text.
std::string withoutNone(TextArg text) {
    return replaceAll(text, "{none}", "");
}

}  // namespace

void LayerImpl::setHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr) {
    imageMap_ = {orEmpty(url), orEmpty(queryFormat), orEmpty(extraAttr)};
}

bool LayerImpl::hasOwnImageMap() const {
    return !imageMap_.url.empty() || !imageMap_.query.empty() || !imageMap_.attributes.empty();
}

const char* LayerImpl::defaultImageMapQuery() const {
    return data_.combineMethod() == kCombinePercentage
               ? "x={x}&xLabel={xLabel}&dataSet={dataSet}&dataSetName={dataSetName}&value={value}&percent={percent}"
               : "x={x}&xLabel={xLabel}&dataSet={dataSet}&dataSetName={dataSetName}&value={value}";
}

const char* LayerImpl::getHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr, int offsetX,
                                       int offsetY) {
    const std::string link = applyDefaultTemplate(imageMap_.url, url);
    // Leaves before the buffer is rewound. Null tells a disabled map from one that merely has no
    // areas.
    if (link == "{disable}") return nullptr;
    const std::string query =
        applyDefaultTemplate(applyDefaultTemplate(imageMap_.query, queryFormat), defaultImageMapQuery());
    // The link and the query are joined while their fields are still unexpanded; `writeItemArea`
    // fills them in for each item.
    const ImageMapRequest request{addQueryParameter(withoutNone(link), withoutNone(query)),
                                  withoutNone(applyDefaultTemplate(imageMap_.attributes, extraAttr)), offsetX, offsetY};
    imageMapBuffer_.rewind();
    writeImageMapAreas(imageMapBuffer_, request);
    return imageMapBuffer_.terminate();
}

// Shares its buffer with `getHTMLImageMap`, so text returned by either one must be used before the
// next call of either.
const char* LayerImpl::getImageCoor(int dataSet, int dataItem, int offsetX, int offsetY) {
    imageMapBuffer_.rewind();
    const bool hasArea = writeAreaCoords(imageMapBuffer_, itemArea(dataSet, dataItem), offsetX, offsetY);
    return hasArea ? imageMapBuffer_.terminate() : nullptr;
}

const char* LayerImpl::getImageCoor(int dataItem, int offsetX, int offsetY) {
    return getImageCoor(kAllDataSets, dataItem, offsetX, offsetY);
}

HotSpot LayerImpl::itemArea(int dataSet, int point) {
    const DataSetImpl* set = data_.find(dataSet);
    // An index that is neither a data set nor `kAllDataSets` gets a count of 0, so its points are
    // all refused and `getItemShape` is asked just for points that exist.
    const int pointCount = set ? set->count() : dataSet == kAllDataSets ? data_.maxPointCount() : 0;
    if (point < 0 || point >= pointCount) return {};
    HotSpot outline = getItemShape(dataSet, point);
    return outline.size() > kRectangleSize ? simplifiedPolygon(std::move(outline)) : std::move(outline);
}

// Equal edges count as inside, so a repeat of the same rectangle is dropped too.
bool LayerImpl::rectInside(const HotSpot& inner, const HotSpot& outer) const {
    const ClipRect a = hotSpotBounds(inner);
    const ClipRect b = hotSpotBounds(outer);
    return a.left >= b.left && a.right <= b.right && a.top >= b.top && a.bottom <= b.bottom;
}

void LayerImpl::writeImageMapAreas(ostream& out, const ImageMapRequest& request) {
    const bool perDataSet = imageMapPerDataSet();
    const bool lastSetFirst = reverseImageMapOrder();
    const bool firstPointFirst = chart_->xAxis()->isReversed();
    const int pointCount = data_.longestSetLength();
    const int itemsPerPoint = perDataSet ? data_.setCount() : 1;
    // One slot for each data set, or a single one when an area stands for a whole point.
    std::vector<HotSpot> lastRectangles(static_cast<std::size_t>(itemsPerPoint));

    for (int step = 0; step < pointCount; ++step) {
        // Browsers give an overlap to the area listed first, so this order decides which item
        // wins. Three points are visited as 2, 1, 0, or as 0, 1, 2 on a reversed x axis.
        const int point = firstPointFirst ? step : pointCount - 1 - step;
        const DataSetRange sets = perDataSet ? dataSetsAt(point) : DataSetRange{0, 1};
        for (int k = 0; k < sets.size(); ++k) {
            // `end` is exclusive: sets 2 to 4 have `end` 5, and in reverse order they start at 5 -
            // 1 - 0 = 4.
            const int index = lastSetFirst ? sets.end - 1 - k : sets.first + k;
            const int dataSet = perDataSet ? index : kAllDataSets;
            const HotSpot outline = itemArea(dataSet, point);
            if (outline.empty()) continue;
            if (outline.size() == kRectangleSize) {
                HotSpot& last = lastRectangles[static_cast<std::size_t>(index)];
                // A skipped rectangle does not replace `last`, so later ones are still compared
                // with one that was written. Polygons are neither tested nor remembered.
                if (!last.empty() && rectInside(outline, last)) continue;
                last = outline;
            }
            writeItemArea(out, request, outline, {dataSet, point, getValue(dataSet, point)});
        }
    }
}

void LayerImpl::writeItemArea(ostream& out, const ImageMapRequest& request, const HotSpot& outline,
                              const LabelItem& item) const {
    // Field values such as data set names are escaped for the place they land in, the link as part
    // of a URL and the attributes as HTML.
    writeImageMapArea(out, outline, request.offsetX, request.offsetY, expandLabel(request.link, item, kEscapeUrl),
                      expandLabel(request.attributes, item, kEscapeHtml));
}

}  // namespace qlx
