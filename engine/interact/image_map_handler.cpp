#include "engine/interact/image_map_handler.h"

#include <optional>
#include <utility>

#include "engine/base/ascii.h"
#include "engine/base/number_text.h"
#include "engine/base/numeric.h"
#include "engine/chart/base/base_chart.h"
#include "engine/interact/area_tag.h"

namespace qlx {
namespace {

constexpr int kNoArea = -1;

/// In a map of more tags, the pointer stays in the current area for as long as that contains it.
constexpr int kMostTagsToRescan = 200;

class ImageMapHandlerImpl final : public ImageMapHandler {
public:
    explicit ImageMapHandlerImpl(const char* imageMap) : text_(orEmpty(imageMap)) {
        for (const std::string_view tag : splitIntoTags(text_)) tags_.push_back({tag, readAreaCoordinates(tag)});
    }

    int getHotSpot(double x, double y, BaseChart* chart) override {
        const std::pair point(roundToInt(x), roundToInt(y));
        if (point != lastPoint_) {
            lastPoint_ = point;
            if (!staysInCurrentArea()) selectAreaFrom(0);
        }
        while (isDynamic() && !resolveDynamicArea(x, y, chart)) selectAreaFrom(current_ + 1);
        return current_ + 1;
    }

    const char* getKey(int i) override { return hasAttribute(i) ? attributes()[i].key.c_str() : nullptr; }
    const char* getValue(int i) override { return hasAttribute(i) ? attributes()[i].value.c_str() : nullptr; }

    const char* getValue(const char* key) override {
        for (const AreaAttribute& attribute : attributes()) {
            if (key && equalsIgnoringCase(attribute.key, key)) return attribute.value.c_str();
        }
        return nullptr;
    }

    void setValue(int i, const char* value) override {
        if (hasAttribute(i)) attributes()[i].value = orEmpty(value);
    }

private:
    struct Tag {
        std::string_view text;
        std::vector<int> coordinates;
    };

    bool contains(int tag) const { return areaContains(tags_[tag].coordinates, lastPoint_->first, lastPoint_->second); }

    void selectAreaFrom(int tag) {
        while (tag < countOf(tags_) && !contains(tag)) ++tag;
        current_ = tag < countOf(tags_) ? tag : kNoArea;
    }

    bool staysInCurrentArea() {
        if (current_ == kNoArea || countOf(tags_) <= kMostTagsToRescan || !contains(current_) || isDynamic())
            return false;
        const std::string_view path = getValue("path");
        return !path.starts_with('!') && !path.starts_with("~!");
    }

    bool hasAttribute(int i) { return i >= 0 && i < countOf(attributes()); }

    /// Only a real attribute counts, which comes last: a query parameter may have the same name.
    bool isDynamic() { return current_ != kNoArea && attributes().back().key == "dynamic"; }

    /// Those of the current area, read when they are first asked for.
    std::vector<AreaAttribute>& attributes() {
        if (attributesOf_ != current_) readAttributes();
        return attributes_;
    }

    void readAttributes() {
        // The tag may have been cut at a ">" inside a value, so it is read on from its start.
        attributes_ = current_ == kNoArea ? std::vector<AreaAttribute>() : readAreaAttributes(textFrom(current_));
        attributesOf_ = current_;
    }

    /// The tag together with those after it that have no coordinates.
    std::string_view textFrom(int tag) const {
        int last = tag;
        while (last + 1 < countOf(tags_) && tags_[last + 1].coordinates.empty()) ++last;
        return {tags_[tag].text.begin(), tags_[last].text.end()};
    }

    bool resolveDynamicArea(double x, double y, BaseChart* chart) {
        if (!chart) return false;
        readAttributes();  // the chart has filled them in for an earlier point
        std::string& title = attributes_.end()[-2].value;
        if (!title.starts_with("<*")) title.insert(0, "<*qlpml*>");
        return chart->lookupLayerAt(parseInt(attributes_.back().value), x, y, *this) > 0;
    }

    const std::string text_;
    std::vector<Tag> tags_;
    std::optional<std::pair<int, int>> lastPoint_;
    int current_ = kNoArea;
    int attributesOf_ = kNoArea;
    std::vector<AreaAttribute> attributes_;
};

}  // namespace

std::unique_ptr<ImageMapHandler> createImageMapHandler(const char* imageMap) {
    return std::make_unique<ImageMapHandlerImpl>(imageMap);
}

}  // namespace qlx
