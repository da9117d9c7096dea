/*
 * Supplies the vector and the row-by-row matrix that 3D geometry is computed with, as plain values
 * without shared state. Matrices multiply a column vector on their right, so in a chained product
 * the rightmost matrix acts on the point first.
 */
#pragma once

#include <array>
#include <cmath>

namespace qlx {

/// A point, direction or normal.
struct Vector3 {
    double x = 0;
    double y = 0;
    double z = 0;

    /// The coordinate of dimension 0, 1 or 2.
    constexpr double& operator[](int dimension) { return dimension == 0 ? x : dimension == 1 ? y : z; }
    // There is no range check: anything other than 0 or 1 reads z.
    constexpr double operator[](int dimension) const { return dimension == 0 ? x : dimension == 1 ? y : z; }
    bool operator==(const Vector3&) const = default;
};

constexpr Vector3 operator+(const Vector3& a, const Vector3& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

constexpr Vector3 operator-(const Vector3& a, const Vector3& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

constexpr Vector3 operator-(const Vector3& v) {
    return {-v.x, -v.y, -v.z};
}

constexpr Vector3 operator*(const Vector3& v, double factor) {
    return {v.x * factor, v.y * factor, v.z * factor};
}

constexpr Vector3 operator*(double factor, const Vector3& v) {
    return v * factor;
}

constexpr double dot(const Vector3& a, const Vector3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// Swapping the operands flips the sign, and parallel vectors give zero. For example (1, 0, 0) x
// (0, 1, 0) is (0, 0, 1).
constexpr Vector3 cross(const Vector3& a, const Vector3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

/// The vector of length 1 in the same direction. A zero vector stays zero.
[[nodiscard]] inline Vector3 normalizeVector3(const Vector3& v) {
    const double length = std::sqrt(dot(v, v));
    // Without the test a zero vector would become 0 times infinity, which is NaN in every
    // coordinate.
    return length == 0 ? v : v * (1 / length);
}

/// A 3 x 3 matrix, row by row.
using Matrix3 = std::array<double, 9>;

inline constexpr Matrix3 kIdentityMatrix3 = {1, 0, 0, 0, 1, 0, 0, 0, 1};

/// The product m x r.
[[nodiscard]] constexpr Matrix3 multiplyMatrix3(const Matrix3& m, const Matrix3& r) {
    Matrix3 product{};
    // The row variable is the offset of a row's first element (0, 3, 6), hence the step of 3 and
    // the sum row + column.
    for (unsigned row = 0; row < 9; row += 3) {
        for (unsigned column = 0; column < 3; ++column) {
            product[row + column] = m[row] * r[column] + m[row + 1] * r[3 + column] + m[row + 2] * r[6 + column];
        }
    }
    return product;
}

constexpr Vector3 operator*(const Matrix3& m, const Vector3& v) {
    return {m[0] * v.x + m[1] * v.y + m[2] * v.z, m[3] * v.x + m[4] * v.y + m[5] * v.z,
            m[6] * v.x + m[7] * v.y + m[8] * v.z};
}

}  // namespace qlx
