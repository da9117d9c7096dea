#include "engine/draw/list/output_options.h"

#include <algorithm>

namespace qlx {
namespace {

std::string trimmedLowerCase(std::string_view text) {
    constexpr std::string_view kBlanks = " \t";
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    std::string result(text.substr(0, text.find_last_not_of(kBlanks) + 1));
    for (char& c : result) {
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    }
    return result;
}

/// Takes the text up to the first `separator` off the front of `text`, together with the separator.
std::string_view takeUntil(std::string_view& text, char separator) {
    const std::string_view head = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(head.size() + 1, text.size()));
    return head;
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
    return entry == values_.end() ? nullptr : entry->second.c_str();
}

}  // namespace qlx
