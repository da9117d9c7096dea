#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Numbers as text and back, the same under every locale.

namespace qlx {

/// A number written into a buffer of its own, without allocating.
class NumberText {
public:
    /// The most decimals, or significant digits for `general`, that a number is written with; precisions are limited
    /// to 0..`kMaxWrittenPrecision`. The buffer is sized for it.
    static constexpr int kMaxWrittenPrecision = 340;

    static NumberText integer(std::int64_t value);
    /// As "%0*x" or "%0*X".
    static NumberText hex(std::uint64_t value, int minDigits = 1, bool upperCase = false);
    /// As "%.*f".
    static NumberText fixed(double value, int decimals);
    /// As "%.*f" without trailing zeros or a trailing point; never "-0".
    static NumberText trimmed(double value, int maxDecimals);
    /// As "%.*e".
    static NumberText scientific(double value, int decimals);
    /// As "%.*g".
    static NumberText general(double value, int digits = 6);

    std::string_view view() const { return {buffer_, size_}; }
    std::string str() const { return std::string(view()); }
    operator std::string_view() const { return view(); }

private:
    /// Room for a sign, the 309 digits of the largest double and a point, besides the decimals.
    static constexpr std::size_t kCapacity = 312 + kMaxWrittenPrecision;

    template <class... Args>
    static NumberText write(Args... args);

    NumberText() {}  // leaves the buffer unfilled

    std::size_t size_ = 0;
    char buffer_[kCapacity];
};

/// A number read from the front of a text, and how many bytes it took: 0 when there was none.
template <class T>
struct ScannedNumber {
    T value{};
    std::size_t length = 0;
};

/// Reads as `strtod` does in the "C" locale: leading white space, a sign, decimal or "0x" digits, "inf" or "nan".
ScannedNumber<double> scanDouble(std::string_view text);

/// Reads as `strtoll` does: leading white space, a sign, digits (base 16 allows "0x"). Too many digits saturate.
ScannedNumber<std::int64_t> scanInteger(std::string_view text, int base = 10);

/// The number at the front of the text, or 0.
double parseDouble(std::string_view text);
double parseDouble(const char* text);

/// The decimal integer at the front of the text, saturated, or 0.
int parseInt(std::string_view text);
/// Likewise, but hexadecimal after "0x" and octal after "0".
int parseIntWithBasePrefix(std::string_view text);

}  // namespace qlx
