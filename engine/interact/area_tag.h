#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

// Reading the tags of an HTML image map.

namespace qlx {

struct AreaAttribute {
    std::string key;
    std::string value;
};

/// The tags of a map, without their ">". The end of a mark-up tag, "*>", ends none; a ">" in a quoted value does.
std::vector<std::string_view> splitIntoTags(std::string_view map);

/// The numbers of the tag's "coords"; none when it has fewer than 3.
std::vector<int> readAreaCoordinates(std::string_view tag);

/// Whether the circle (3 numbers), rectangle (4) or polygon contains the point. The first two include their border.
bool areaContains(std::span<const int> coordinates, int x, int y);

/// The decoded attributes of the tag at the front of the text.
std::vector<AreaAttribute> readAreaAttributes(std::string_view text);

}  // namespace qlx
