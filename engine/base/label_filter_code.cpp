/*
 * Packs a label filter into one int, with the tag in the top 4 bits, the margin in 12 and the step
 * in 16: tag 6, margin 1 and step 2 give 0x6FFF0002.
 */
#include "engine/base/label_filter_code.h"

#include <algorithm>

#include "engine/base/numeric.h"

namespace qlx {
namespace {

constexpr int kTagShift = 28;
constexpr int kMarginShift = 16;
constexpr int kFullMargin = 0xFFF;
constexpr int kStepMask = 0xFFFF;

}  // namespace

int encodeFilter(int tag, int labelStep, double initialMargin) {
    const int margin = initialMargin > 0 ? roundToInt(std::min(initialMargin, 1.0) * kFullMargin) : 0;
    return tag << kTagShift | margin << kMarginShift | (labelStep & kStepMask);
}

// Tags from 8 up make the code negative; the masks drop the sign bits that the shifts bring in.
LabelFilterCode::LabelFilterCode(int code)
    : tag(code >> kTagShift & 0xF), labelStep(code & kStepMask), marginUnits(code >> kMarginShift & kFullMargin) {}

double LabelFilterCode::initialMargin() const {
    return static_cast<double>(marginUnits) / kFullMargin;
}

}  // namespace qlx
