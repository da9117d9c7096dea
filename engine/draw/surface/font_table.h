#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qlx {

/// The fonts that the style names and "font0" to "font255" stand for on one surface.
class FontTable {
public:
    /// Other indexes than 0 to 255 are ignored.
    void set(int index, const char* font);

    /// The entry that a name selects, or the name itself when it selects none.
    std::string resolve(std::string_view name) const;

private:
    /// Empty until the first change: most surfaces are symbols that never show text.
    std::vector<std::string> fonts_;
};

}  // namespace qlx
