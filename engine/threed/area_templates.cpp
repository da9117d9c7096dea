/*
 * Builds the link and attribute templates of an image-map area, and fills the fields in a
 * handler's current attributes with numbers picked by the first letter of each field name.
 */
#include "engine/threed/area_templates.h"

#include "engine/interact/image_map_handler.h"
#include "engine/text/format/label_template.h"

namespace qlx {

std::optional<AreaTemplates> areaTemplates(const char* url, const char* queryFormat, const char* extraAttr,
                                           const char* defaultQuery) {
    if (std::string_view(orEmpty(url)) == "{disable}") return std::nullopt;
    const auto withoutNone = [](TextArg text) { return replaceAll(text, "{none}", ""); };
    // The default is merged in before "{none}" is removed, so applyDefaultTemplate still sees that
    // marker.
    const std::string query = applyDefaultTemplate(queryFormat, defaultQuery);
    return AreaTemplates{addQueryParameter(withoutNone(url), withoutNone(query)), withoutNone(extraAttr)};
}

void fillDynamicArea(ImageMapHandler& handler, const ValueFormatter& formatter, std::string_view initials,
                     DoubleArray values) {
    const auto fillField = [&](LabelTemplate& label, std::string_view name) {
        // An empty name or an unlisted letter gives npos, which fails the bound below and leaves
        // the field unset. With the initials "xy", a field "y2" takes values[1].
        const std::size_t which = name.empty() ? initials.npos : initials.find(name.front());
        if (which < values.size()) label.setFieldNumber(formatter, values.data[which]);
    };
    for (int k = 0; !isEmptyText(handler.getKey(k)); ++k) {
        const std::string_view text = orEmpty(handler.getValue(k));
        if (text.find('{') == text.npos) continue;
        handler.setValue(k, expandTemplate(text, kEscapeNone, formatter, fillField).c_str());
    }
}

}  // namespace qlx
