/*
 * Converts between host and engine pixels by one process-wide factor, which the outermost call on
 * a thread copies into a thread-local; conversions use that copy and fall back to the atomic.
 */
#include "plugin/runtime/scaling.h"

#include <algorithm>
#include <atomic>

#include "engine/base/numeric.h"

namespace qlx::plugin {
namespace {

constexpr double kMinScaleFactor = 1.0;
constexpr double kMaxScaleFactor = 100.0;

/// Host threads may convert while another thread sets it.
std::atomic<double> ScaleFactor{kMinScaleFactor};

/// The factor of the call under way on this thread; 0 outside any call.
thread_local double factorOfCall = 0;

}  // namespace

// A stored factor is at least 1, so 0 can mark "no call"; a nested object finds the copy set and
// neither reloads nor clears it.
OneScaleFactor::OneScaleFactor() : outermost_(factorOfCall == 0) {
    if (outermost_) factorOfCall = ScaleFactor.load(std::memory_order_relaxed);
}

OneScaleFactor::~OneScaleFactor() {
    if (outermost_) factorOfCall = 0;
}

double scaleFactor() {
    return factorOfCall != 0 ? factorOfCall : ScaleFactor.load(std::memory_order_relaxed);
}

void setScaleFactor(double factor) {
    // The comparison is false for NaN, which so takes the minimum.
    ScaleFactor.store(factor >= kMinScaleFactor ? std::min(factor, kMaxScaleFactor) : kMinScaleFactor,
                      std::memory_order_relaxed);
}

int scaled(int pixels) {
    return truncToInt(pixels * scaleFactor());
}

double scaled(double pixels) {
    return pixels * scaleFactor();
}

int scaledSymbolSize(int size) {
    constexpr int kPackedMark = static_cast<int>(0xC0000000);
    constexpr int kFieldBits = 15;
    constexpr int kFieldMask = 0x7FFF;
    if ((size & kPackedMark) != kPackedMark) return scaled(size);
    // At factor 2 a field of 10 becomes 20; the cap of 32767 keeps it out of the neighbouring
    // bits.
    const auto field = [&](int shift) {
        return std::min(scaled((size >> shift) & kFieldMask), int{kFieldMask}) << shift;
    };
    return kPackedMark | field(kFieldBits) | field(0);
}

int unscaled(int pixels) {
    return truncToInt(pixels / scaleFactor());
}

}  // namespace qlx::plugin
