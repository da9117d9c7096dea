/*
 * Reads the tags of an image map by scanning text, without building a document tree. A map is
 * first cut into tags, whose coordinates can then be tested against a point; the attributes of a
 * tag are decoded separately, when they are asked for. The tags are views into the map, so its
 * text must outlive them, while coordinates and attributes are copies. The order of the decoding
 * steps and of the resulting attributes matters to callers.
 */
#include "engine/interact/area_tag.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <map>

#include "engine/base/ascii.h"
#include "engine/base/encoding.h"
#include "engine/base/number_text.h"
#include "engine/base/numeric.h"

namespace qlx {
namespace {

constexpr std::size_t npos = std::string_view::npos;

/// Removes a quoted or bare value from the front of `rest`.
std::string_view takeValue(std::string_view& rest) {
    if (rest.starts_with('"') || rest.starts_with('\'')) {
        const char quote = rest.front();
        rest.remove_prefix(1);
        return takeUntil(rest, quote);
    }
    // A bare value stops before the space or ">", which stays in `rest`, so that `findAttribute`
    // still sees the end of the tag.
    const std::string_view value = rest.substr(0, rest.find_first_of(" >"));
    rest.remove_prefix(value.size());
    return value;
}

/// The value of an attribute of the tag at the front of the text; empty when it has none.
std::string_view findAttribute(std::string_view rest, std::string_view name) {
    // Jumps from one "=" to the next and stops at a ">" outside a value. Since `takeValue` removes
    // each value whole, an "=" or ">" within quotes is not mistaken for mark-up.
    for (std::size_t mark; (mark = rest.find_first_of("=>")) != npos && rest[mark] == '=';) {
        const std::string_view before = rest.substr(0, mark);
        rest.remove_prefix(mark + 1);
        const std::string_view value = takeValue(rest);
        // The name is the last word before the "=". Without white space, `npos + 1` wraps to 0 and
        // the whole piece is the name. The first match wins.
        if (equalsIgnoringCase(before.substr(before.find_last_of(" \t\r\n") + 1), name)) return value;
    }
    return {};
}

/// Replaces each "&#" with decimal digits and ";" by its character.
std::string decodeCharacterReferences(std::string_view rest) {
    std::string text;
    for (std::size_t start; (start = rest.find("&#")) != npos;) {
        const std::size_t end = rest.find_first_not_of("0123456789", start + 2);
        // No digits, no ";" or the end of the text: "&#" is copied as it stands and the search
        // goes on behind it, so the loop always advances.
        if (end == npos || end == start + 2 || rest[end] != ';') {
            text += rest.substr(0, start + 2);
            rest.remove_prefix(start + 2);
            continue;
        }
        text += rest.substr(0, start);
        const auto code = static_cast<char32_t>(parseInt(rest.substr(start + 2)));
        // Surrogates are no characters of their own and have no valid UTF-8 form. As an example,
        // "A&#66;C" has `start` 1 and `end` 5, appends "A" and "B", and leaves "C".
        appendUtf8(text, isHighSurrogate(code) || isLowSurrogate(code) ? kReplacementCharacter : code);
        rest.remove_prefix(end + 1);
    }
    return text += rest;
}

/// Replaces each "%" with two hexadecimal digits by that character of Latin-1.
std::string decodePercentEscapes(std::string_view value) {
    std::string text;
    for (std::size_t i = 0; i < value.size(); ++i) {
        unsigned code = 0;
        const char* const digits = value.data() + i + 1;
        // Both digits must lie within the value and both must be read, otherwise the "%" is kept
        // as text. "%E9" becomes U+00E9, which takes two bytes in UTF-8.
        if (value[i] == '%' && i + 2 < value.size() &&
            std::from_chars(digits, digits + 2, code, 16).ptr == digits + 2) {
            appendUtf8(text, code);
            i += 2;
        } else {
            text += value[i];
        }
    }
    return text;
}

/// The path and the query parameters. A key that comes again, "path" included, replaces its value.
std::vector<AreaAttribute> readLink(std::string_view link) {
    std::vector<AreaAttribute> attributes{{"path", std::string(takeUntil(link, '?'))}};
    std::map<std::string, std::size_t> places{{"path", 0}};
    while (!link.empty()) {
        std::string_view parameter = takeUntil(link, '&');
        if (parameter.empty()) continue;
        std::string key(takeUntil(parameter, '='));
        std::transform(key.begin(), key.end(), key.begin(), toLowerAscii);
        // The size before the insertion is the index the new entry will get. For "p?a=1&A=2", "a"
        // gets place 1, and "A", lowered to "a", overwrites its value with "2".
        const auto [place, isNew] = places.try_emplace(key, attributes.size());
        if (isNew) attributes.push_back({key, {}});
        attributes[place->second].value = decodePercentEscapes(parameter);
    }
    return attributes;
}

/// Exactly, for any 32-bit numbers: each square fits in 64 unsigned bits, and their sum is never formed.
bool circleContains(int centreX, int centreY, int radius, int x, int y) {
    const auto square = [](std::int64_t difference) {
        const auto size = static_cast<std::uint64_t>(difference < 0 ? -difference : difference);
        return size * size;
    };
    const std::uint64_t across = square(std::int64_t{x} - centreX);
    const std::uint64_t down = square(std::int64_t{y} - centreY);
    const std::uint64_t reach = square(radius);
    // The first test keeps the unsigned subtraction from wrapping. With radius 5 and a point 3
    // across and 4 down, 16 <= 25 and 9 <= 25 - 16, so the border counts as inside.
    return down <= reach && across <= reach - down;
}

/// By the even-odd rule. An odd last number is ignored.
bool polygonContains(std::span<const int> xy, int x, int y) {
    bool inside = false;
    // `j` trails `i` by one point and starts at the last complete one, which closes the polygon.
    for (std::size_t i = 0, j = xy.size() / 2 * 2 - 2; i + 1 < xy.size(); j = i, i += 2) {
        const double xi = xy[i], yi = xy[i + 1], xj = xy[j], yj = xy[j + 1];
        // An edge counts only if its ends lie on different sides of the row, with `<=` on both. A
        // shared corner is thus not counted twice, and horizontal edges drop out before they could
        // divide by zero.
        if ((yi <= y) != (yj <= y) && x < (xi - xj) * (y - yj) / (yi - yj) + xj) inside = !inside;
    }
    return inside;
}

}  // namespace

std::vector<std::string_view> splitIntoTags(std::string_view map) {
    std::vector<std::string_view> tags;
    // The search starts one past `end`, so `map[end - 1]` is always valid. After "*>" `start`
    // stays put and the tag goes on; text behind the last ">" is dropped.
    for (std::size_t start = 0, end = 0; (end = map.find('>', end + 1)) != npos;) {
        if (map[end - 1] == '*') continue;
        tags.push_back(map.substr(start, end - start));
        start = ++end;
    }
    return tags;
}

std::vector<int> readAreaCoordinates(std::string_view tag) {
    std::string_view fields = findAttribute(tag, "coords");
    // One more than the commas, so "10,20,5" gives 3. A missing attribute gives 1 and hence no
    // coordinates.
    const auto count = std::count(fields.begin(), fields.end(), ',') + 1;
    std::vector<int> coordinates(count < 3 ? 0 : count);
    for (int& coordinate : coordinates) coordinate = parseInt(takeUntil(fields, ','));
    return coordinates;
}

bool areaContains(std::span<const int> coordinates, int x, int y) {
    // The number of coordinates alone picks the shape; the tag's "shape" is not looked at.
    switch (coordinates.size()) {
        case 0: return false;
        case 3: return circleContains(coordinates[0], coordinates[1], coordinates[2], x, y);
        case 4: return liesBetween(x, coordinates[0], coordinates[2]) && liesBetween(y, coordinates[1], coordinates[3]);
        default: return polygonContains(coordinates, x, y);
    }
}

std::vector<AreaAttribute> readAreaAttributes(std::string_view text) {
    // Character references are decoded before the link is split, percent escapes after. So "&#38;"
    // separates parameters, while "%26" puts an "&" into a value.
    std::vector<AreaAttribute> attributes = readLink(decodeCharacterReferences(findAttribute(text, "href")));
    attributes.push_back({"coords", std::string(findAttribute(text, "coords"))});
    attributes.push_back({"title", decodeCharacterReferences(findAttribute(text, "title"))});
    // "dynamic" must stay last and "title" right before it, since the image map handler finds both
    // by their place from the end.
    if (const std::string_view dynamic = findAttribute(text, "dynamic"); !dynamic.empty()) {
        attributes.push_back({"dynamic", std::string(dynamic)});
    }
    return attributes;
}

}  // namespace qlx
