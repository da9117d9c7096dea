#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/arrays.h"

namespace qlx {

class ImageMapHandler;
class ValueFormatter;

/// The texts of an image-map area, with their fields still to be filled.
struct AreaTemplates {
    std::string link;
    std::string attributes;
};

/// Puts the query into the link and removes every "{none}". Nothing for the url "{disable}".
std::optional<AreaTemplates> areaTemplates(const char* url, const char* queryFormat, const char* extraAttr,
                                           const char* defaultQuery);

/// Fills the fields in the attributes of the handler's current area. A field whose name begins with the k-th of
/// `initials` gets the k-th value.
void fillDynamicArea(ImageMapHandler& handler, const ValueFormatter& formatter, std::string_view initials,
                     DoubleArray values);

}  // namespace qlx
