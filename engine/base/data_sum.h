#pragma once

#include <cmath>
#include <limits>

namespace qlx {

/// A sum of data values whose shares stay right where the sum itself passes the largest double. Beside the plain sum
/// it keeps one of the values times 2^-128, which is exact for all but values too small to count beside such a sum.
/// While the plain sum is finite, shares are taken of it, and are what they would be without this type.
class DataSum {
public:
    /// A power of two that brings any sum of finite doubles within range, exactly for all but values too small to count
    /// beside such a sum.
    static constexpr double kScale = 0x1p-128;

    void add(double value) {
        plain_ += value;
        scaled_ += value * kScale;
    }
    /// Adds the values of another sum.
    void add(const DataSum& other) {
        plain_ += other.plain_;
        scaled_ += other.scaled_;
    }

    /// The sum, also where the plain sum of finite values passed the largest double on the way; the largest double of
    /// its sign where the sum itself passes it. Infinite only where a value is.
    double value() const {
        if (std::isfinite(plain_) || !std::isfinite(scaled_)) return plain_;
        const double sum = scaled_ / kScale;
        return std::isfinite(sum) ? sum : std::copysign(std::numeric_limits<double>::max(), sum);
    }

    /// `part` times `unit`, divided by the sum.
    double share(double part, double unit = 1) const {
        return std::isfinite(plain_) ? part * unit / plain_ : part * kScale * unit / scaled_;
    }
    /// The same for a sum of some of the values.
    double share(const DataSum& part, double unit = 1) const {
        return std::isfinite(plain_) ? part.plain_ * unit / plain_ : part.scaled_ * unit / scaled_;
    }

private:
    double plain_ = 0;
    double scaled_ = 0;
};

}  // namespace qlx
