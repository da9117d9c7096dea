#include "plugin/runtime/scaling.h"

#include <algorithm>

#include "engine/base/numeric.h"

namespace qlx::plugin {
namespace {

constexpr double kMinScaleFactor = 1.0;
constexpr double kMaxScaleFactor = 100.0;

double ScaleFactor = kMinScaleFactor;

}  // namespace

double scaleFactor() {
    return ScaleFactor;
}

void setScaleFactor(double factor) {
    ScaleFactor = factor >= kMinScaleFactor ? std::min(factor, kMaxScaleFactor) : kMinScaleFactor;
}

int scaled(int pixels) {
    return truncToInt(pixels * ScaleFactor);
}

double scaled(double pixels) {
    return pixels * ScaleFactor;
}

int scaledSymbolSize(int size) {
    constexpr int kPackedMark = static_cast<int>(0xC0000000);
    constexpr int kFieldBits = 15;
    constexpr int kFieldMask = 0x7FFF;
    if ((size & kPackedMark) != kPackedMark) return scaled(size);
    const auto field = [&](int shift) {
        return std::min(scaled((size >> shift) & kFieldMask), int{kFieldMask}) << shift;
    };
    return kPackedMark | field(kFieldBits) | field(0);
}

int unscaled(int pixels) {
    return truncToInt(pixels / ScaleFactor);
}

}  // namespace qlx::plugin
