#pragma once

#include <cstddef>
#include <string_view>

namespace qlx {

/// A count of thousandths as a decimal number without trailing zeros: -1500 is "-1.5".
class ThousandthsText {
public:
    explicit ThousandthsText(int thousandths) {
        unsigned rest = thousandths < 0 ? 0u - unsigned(thousandths) : unsigned(thousandths);
        for (int place = 0; place < 3; ++place, rest /= 10) {
            if (first_ != kCapacity || rest % 10 != 0) prepend(char('0' + rest % 10));
        }
        if (first_ != kCapacity) prepend('.');
        do {
            prepend(char('0' + rest % 10));
            rest /= 10;
        } while (rest > 0);
        if (thousandths < 0) prepend('-');
    }

    std::string_view view() const { return {buffer_ + first_, kCapacity - first_}; }

private:
    /// Ten digits, a point and a sign.
    static constexpr size_t kCapacity = 12;

    void prepend(char letter) { buffer_[--first_] = letter; }

    char buffer_[kCapacity];
    size_t first_ = kCapacity;
};

}  // namespace qlx
