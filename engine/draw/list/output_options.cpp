/*
 * Parses option text into a map and looks values up by name. One leading sign governs the whole
 * text, so "-dpi;bmpscale" removes both options, and without a sign the map is emptied first.
 */
#include "engine/draw/list/output_options.h"
#include "engine/base/ascii.h"

#include <algorithm>

namespace qlx {
namespace {

std::string trimmedLowerCase(std::string_view text) {
    std::string result(trimBlanks(text));
    std::ranges::transform(result, result.begin(), toLowerAscii);
    return result;
}

}  // namespace

void OutputOptions::parse(std::string_view text) {
    const bool removing = text.starts_with('-');
    if (removing || text.starts_with('+')) {
        text.remove_prefix(1);
    } else {
        values_.clear();
    }
    while (!text.empty()) {
        std::string_view item = takeUntil(text, ';');
        const std::string name = trimmedLowerCase(takeUntil(item, '='));
        if (removing) {
            values_.erase(name);
        } else if (!name.empty()) {
            values_[name] = trimmedLowerCase(item);
        }
    }
}

const char* OutputOptions::find(std::string_view name) const {
    const auto entry = values_.find(name);
    // Points into the map, so it is valid only until the option is changed or removed.
    return entry == values_.end() ? nullptr : entry->second.c_str();
}

}  // namespace qlx
