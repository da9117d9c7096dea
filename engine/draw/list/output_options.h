#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace qlx {

/// Named output options. Names and values are kept trimmed and in lower case.
class OutputOptions {
public:
    /// Reads "name=value;name=value". A leading '+' adds to the options and a leading '-' removes the names; any other
    /// text replaces them all.
    void parse(std::string_view text);
    /// Null when the option is not set.
    const char* find(std::string_view name) const;

private:
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace qlx
