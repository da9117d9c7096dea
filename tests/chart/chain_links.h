#pragma once

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

namespace qlx::test {

/// Orders in which a program may make the links 1 to `count` of a chain, link i joining element i - 1 and element i:
/// from the first end, from the other end, and with the middle link last, joining two halves.
inline std::vector<std::vector<int>> linkOrders(int count) {
    std::vector<int> forward(count);
    std::iota(forward.begin(), forward.end(), 1);
    std::vector<int> middleLast = forward;
    std::rotate(middleLast.begin() + count / 2, middleLast.begin() + count / 2 + 1, middleLast.end());
    return {forward, {forward.rbegin(), forward.rend()}, middleLast};
}

/// What `link` throws as `std::length_error`, the refusal of a chain grown too long; empty when it throws nothing.
template <class Link>
std::string refusalOf(Link link) {
    try {
        link();
    } catch (const std::length_error& refusal) {
        return refusal.what();
    }
    return "";
}

}  // namespace qlx::test
