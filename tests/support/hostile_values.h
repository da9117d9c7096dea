#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <string>

// What a hostile host program passes where a plain one passes an ordinary number or text. Each value has found a fault
// or stands for a kind of them.

namespace qlx::test {

/// The limits of 32 and 64 bits, the bounds of a 16-bit count and of a colour's alpha byte, and the smallest counts.
inline constexpr std::array<std::int64_t, 10> kHostileIntegers = {0,
                                                                  -1,
                                                                  1,
                                                                  std::numeric_limits<std::int32_t>::max(),
                                                                  std::numeric_limits<std::int32_t>::min(),
                                                                  std::numeric_limits<std::int64_t>::max(),
                                                                  std::numeric_limits<std::int64_t>::min(),
                                                                  0x7FFF,
                                                                  -0x10000,
                                                                  0xFF000000};

/// NaN, the infinities and the limits of a double, the value that stands for no value (1.7e308), 2^63, which no
/// 64-bit integer holds, and the smallest magnitudes.
inline constexpr std::array<double, 12> kHostileDoubles = {0.0,
                                                           -1.0,
                                                           std::numeric_limits<double>::quiet_NaN(),
                                                           std::numeric_limits<double>::infinity(),
                                                           -std::numeric_limits<double>::infinity(),
                                                           std::numeric_limits<double>::max(),
                                                           std::numeric_limits<double>::lowest(),
                                                           std::numeric_limits<double>::denorm_min(),
                                                           -0.0,
                                                           1.7e308,
                                                           9.2233720368547758e18,
                                                           1e-300};

/// In this order: no text, stray bytes, mark-up that names a missing font and picture at a huge size, a long text,
/// texts that are no UTF-8 (a cut sequence, a byte order mark of UTF-16, a surrogate), one with a NUL, mark-up, a
/// template, a right-to-left override before Arabic, and formats of printf and of dates. A test that gives each
/// parameter only some of them takes the first ones.
inline const std::array<std::string, 13>& hostileTexts() {
    static const std::array<std::string, 13> texts = {
        "",
        "\xFF\xC3(\xE2\x82",
        "<*font=nofont.ttf,size=1e308*>{value|2147483647}<*img=@/none*>%s%n",
        std::string(3000, 'w'),
        "\xC3",
        "\xFF\xFE",
        "\xED\xA0\x80",
        std::string("a\0b", 3),
        "<*br*><*img=x.png*>",
        "{value}|{x|2}",
        "\xE2\x80\xAE\xD8\xB9",
        "%s%n%%",
        "yyyy-mm-dd hh:nn:ss"};
    return texts;
}

}  // namespace qlx::test
