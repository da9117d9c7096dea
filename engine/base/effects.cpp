/*
 * Effects are packed into single integers and unpacked again for drawing. A bevel code keeps a
 * width and flags in its magnitude and uses its sign for sunken, while a lighting code keeps
 * brightness bytes under class bits at the top. Both families reuse the same low bits, so
 * `isCylinderLighting` has to be asked before a code is read as a `BevelCode`. The stop functions
 * turn a lighting code into pairs of position, from 0 to 256, and brightness in units of
 * `kFullBrightness`.
 */
#include "engine/base/effects.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/base/numeric.h"
#include "engine/base/shading.h"

namespace qlx {
namespace {

// The magnitude of a bevel code.
constexpr int kBorderMask = 0xFFF;
constexpr int kRelativeBorder = 1 << 12;
constexpr int kSoftRamp = 1 << 13;
constexpr int kGlareModeShift = 16;
constexpr int kGlareSideShift = 18;
constexpr int kNoTopBevel = 1 << 20;
constexpr int kLightRight = 1 << 21;
constexpr int kLightBottom = 1 << 22;
constexpr int kDarkLeft = 1 << 23;
constexpr int kKindMask = kSoftRamp | kNoTopBevel | kLightRight | kLightBottom | kDarkLeft;
constexpr int kFlatKind = kLightRight | kLightBottom;
constexpr int kGlassKind = kDarkLeft | kNoTopBevel | kSoftRamp | kRelativeBorder;
constexpr int kMaxPercentBorder = 50;

// Lighting codes.
constexpr int kBarLightingClass = 0x10000000;
// The longer-side class has both orientation bits set, so it also serves as the mask for them.
constexpr int kLightingClassMask = kLightAcrossLongerSide;
constexpr int kShininessShift = 24;
constexpr int kMaxShininess = 32;

uint32_t magnitudeOf(int code) {
    // Negating as unsigned keeps INT_MIN defined; its magnitude is 0x80000000.
    const auto bits = static_cast<uint32_t>(code);
    return code < 0 ? 0 - bits : bits;
}

int relativeBorderCode(int raisedEffect) {
    // Pixels are stored above the percentage range, so 5 becomes 55 while -20 becomes 20 percent.
    // The limits keep the result inside the 12-bit border field.
    if (raisedEffect > 0) return std::min(raisedEffect, kBorderMask - kMaxPercentBorder) + kMaxPercentBorder;
    return -std::max(raisedEffect, -kMaxPercentBorder);
}

int glareSideOf(int direction) {
    using Side = BevelCode::GlareSide;
    switch (direction) {
        case 4: return static_cast<int>(Side::Left);
        case 2: return static_cast<int>(Side::Bottom);
        case 6: return static_cast<int>(Side::Right);
        default: return static_cast<int>(Side::Top);
    }
}

int lightingClassOf(int direction) {
    if (direction == 2 || direction == 8) return kLightAcrossWidth;
    if (direction == 4 || direction == 6) return kLightAcrossHeight;
    return kLightAcrossLongerSide;
}

// `facing` is the cosine between the surface normal and the light. The highlight uses the cosine
// of twice that angle, which is about 0 at 45 degrees, so it sets in without a visible jump.
double brightnessAt(const PhongLighting& light, double facing) {
    constexpr double kHighlightStart = 0.707;  // 45 degrees, where the reflection turns toward the eye
    double brightness = light.ambient;
    if (facing > 0) brightness += facing * light.diffuse;
    if (facing > kHighlightStart) {
        const double reflection = 2 * facing * facing - 1;
        brightness +=
            light.specular * (light.shininess == 2 ? reflection * reflection : std::pow(reflection, light.shininess));
    }
    return brightness;
}

}  // namespace

int encodeBrightness(double brightness) {
    // Above 1 the code approaches 228 and so always fits in a byte: 2 gives 100 + 64 = 164, which
    // decodes as 128 / (228 - 164) = 2.
    if (brightness > 1) return 100 + roundToInt(128 - 128 / brightness);
    return brightness > 0 ? roundToInt(brightness * 100) : 0;
}

double decodeBrightness(int code) {
    return code <= 100 ? code / 100.0 : 128 / std::max(228.0 - code, 0.1);
}

int flatBorder(int thickness) {
    // INT32_MIN has no positive counterpart for `std::abs`, so it counts as width 0.
    const int width = thickness == INT32_MIN ? 0 : std::min(std::abs(thickness), kBorderMask);
    return thickness < 0 ? -(kFlatKind | width) : kFlatKind | width;
}

int glassEffect(int glareSize, int glareDirection, int raisedEffect) {
    return kGlassKind | std::clamp(glareSize, 0, 3) << kGlareModeShift |
           glareSideOf(glareDirection) << kGlareSideShift | relativeBorderCode(raisedEffect);
}

int softLighting(int direction, int raisedEffect) {
    // The fill's lighting starts opposite the glare side.
    const int oppositeSide = (glareSideOf(direction) + 2) % 4;
    return kGlassKind | 1 << kGlareModeShift | oppositeSide << kGlareSideShift | relativeBorderCode(raisedEffect);
}

int cylinderEffect(int orientation, double ambientIntensity, double diffuseIntensity, double specularIntensity,
                   int shininess) {
    // Shininess 1 to 32 is stored less one in bits 24 to 28. From 17 up it sets the bar lighting
    // bit, but the orientation bits above keep `isBarLighting` false.
    return encodeBrightness(ambientIntensity) | encodeBrightness(diffuseIntensity) << 8 |
           encodeBrightness(specularIntensity) << 16 |
           (std::clamp(shininess, 1, kMaxShininess) - 1) << kShininessShift | lightingClassOf(orientation);
}

int phongLighting(double ambientIntensity, double diffuseIntensity, double specularIntensity, int shininess) {
    // Direction 5 selects the longer-side class, which `orientEffect` can still replace.
    return cylinderEffect(5, ambientIntensity, diffuseIntensity, specularIntensity, shininess);
}

int barLighting(double startBrightness, double endBrightness) {
    return kBarLightingClass | encodeBrightness(endBrightness) << 8 | encodeBrightness(startBrightness);
}

bool isBarLighting(int code) {
    return code >> 28 == kBarLightingClass >> 28;
}

bool isCylinderLighting(int code) {
    // Sunken bevels must be excluded by sign, because small negative numbers have the class bits
    // set in two's complement.
    return code > 0 && lightingClass(code) != 0;
}

bool isFlatBorder(int code) {
    return BevelCode(code).flat;
}

bool isShadedEffect(int code) {
    return isCylinderLighting(code) || BevelCode(code).glareMode != 0;
}

int orientEffect(int code, int direction) {
    if (code <= 0 || lightingClass(code) != kLightAcrossLongerSide) return code;
    return (code & ~kLightingClassMask) | lightingClassOf(direction);
}

PhongLighting unpackPhongLighting(int code) {
    return {decodeBrightness(code & 0xFF), decodeBrightness(code >> 8 & 0xFF), decodeBrightness(code >> 16 & 0xFF),
            (code >> kShininessShift & (kMaxShininess - 1)) + 1.0};
}

std::vector<int> cylinderLightingStops(int code, double dx, double dy) {
    const double length = std::sqrt(dx * dx + dy * dy);
    // The negated test also rejects NaN, before the divisions by `length`.
    if (!(length > 0)) return {};
    const int64_t pixels = std::max<int64_t>(2 * int64_t{ceilToInt(length)}, 16);
    // Two steps per pixel are thinned to stay under 128: a length of 100 gives 200 / 2 = 100
    // steps, and very short lengths still get 16.
    const auto steps = static_cast<int>(pixels / ((pixels >> 7) + 1));
    const PhongLighting light = unpackPhongLighting(code);

    std::vector<int> stops;
    stops.reserve(2 * static_cast<size_t>(steps + 1));
    for (int i = 0; i <= steps; ++i) {
        // `across` runs from 1 to -1 over a half circle and `outward` is the matching height, so
        // together they form the unit normal. Rounding can push `across` slightly past -1, hence
        // the floor of 0 under the root.
        const double across = 1 - i * (2.0 / steps);
        const double outward = std::sqrt(std::max(1 - across * across, 0.0));
        const double facing = outward * (dx / length) + across * (dy / length);
        stops.push_back(256 * i / steps);
        stops.push_back(roundToInt(brightnessAt(light, facing) * kFullBrightness));
    }
    return stops;
}

std::array<int, 4> barLightingStops(int code, double scale) {
    double start = decodeBrightness(code & 0xFF);
    double end = decodeBrightness(code >> 8 & 0xFF);
    if (scale < 0) {
        // The new `end` is computed from the already changed `start`, so the order matters: 0.75
        // and 1.5 become 1 and 1.25.
        start = (2 * start + end) / 3;
        end = (end + start) / 2;
    }
    const double unit = std::abs(scale) * kFullBrightness;
    // The end brightness sits at position 0 and the start brightness at 256.
    return {0, roundToInt(end * unit), 256, roundToInt(start * unit)};
}

BevelCode::BevelCode(int code) {
    const uint32_t bits = magnitudeOf(code);
    none = code == 0;
    sunken = code < 0;
    // All kind bits must match, since a glass code or a bevel with only one of the two light flags
    // is not a flat border.
    flat = (bits & kKindMask) == kFlatKind;
    border = static_cast<int>(bits & kBorderMask);
    relative = (bits & kRelativeBorder) != 0;
    softRamp = (bits & kSoftRamp) != 0;
    glareMode = static_cast<int>(bits >> kGlareModeShift & 3);
    // The two-bit field relies on the enumerators' order, the same one that `glareSideOf` packs.
    glareSide = static_cast<GlareSide>(bits >> kGlareSideShift & 3);
    noTop = (bits & kNoTopBevel) != 0;
    lightRight = (bits & kLightRight) != 0;
    lightBottom = (bits & kLightBottom) != 0;
    darkLeft = (bits & kDarkLeft) != 0;
}

int BevelCode::widthOn(int smallerSide) const {
    if (!relative) return border;
    if (border > kMaxPercentBorder) return border - kMaxPercentBorder;
    // Percentages round to the nearest pixel: 4 percent of 200 is 850 / 100 = 8. The 64-bit
    // product cannot overflow, and a negative side gives 0.
    return static_cast<int>(std::max<int64_t>((int64_t{smallerSide} * border + 50) / 100, 0));
}

}  // namespace qlx
