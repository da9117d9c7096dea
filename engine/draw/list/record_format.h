#pragma once

#include <array>
#include <cstdint>
#include <string_view>

/// The vocabulary of the display list, shared by the recorder, the listing and the replays.
///
/// A list is a packed run of records of 32-bit words: the record's length, its opcode, then its arguments.

namespace qlx {

constexpr int kRecordHeaderWords = 2;
constexpr uint32_t kFirstColorOpcode = 0x80000000;

enum class Opcode : uint32_t {
    kSetSize,
    kResize,
    kAffineTransform,
    kSetClipRect,
    kSetBgColor,
    kSetBgRoundedClip,
    kSetBgDropShadow,
    kLine,
    kPolyLine,
    kMultiLine,
    kRoundedRect,
    kMultiRoundedRect,
    kPolygon,
    kExactPolygon,
    kShape,
    kGouraudShadedTriangle,
    kBeginSuperPixelMode,
    kCommitSuperPixels,
    kText,
    kDefineSymbol,
    kMergeWithScaling,
    kMergeWithRotation,
    kMergeBitMap,
    kLoadStream,
    kInitDynamicLayer,
    kShadedMesh,

    kSetSubDrawMode = kFirstColorOpcode,
    kAdjustBrightness,
    kTransformedColor,
    kPreciseTransformColor,
    kBrushedTextureColor,
    kMultiLayerColor,
    kDashLineColor,
    kLinearGradientColor,
    kRadialGradientColor,
    kAngleGradientColor,
    kRelativeLinearGradientColor,
    kLightingColor,
    kLinearLightingColor,
    kRadialLightingColor,
    kRelativeLinearLightingColor,
    kPatternColor,
    kPatternColor2,
    kZoneColor,
    kRectColor,
};

/// The tag word before each item of a MultiLine record.
enum class PathItem : uint32_t { kStyle, kPoint };
/// The tag word before each element of a Shape record.
enum class ShapeElement : uint32_t { kLine, kArc, kArc2 };

/// The arguments of a record, or of a tagged item inside one.
struct Layout {
    std::string_view name;
    /// A letter for each argument: `i` integer, `x` colour, `b` flag, `d` double (two words, the high one first);
    /// and, each behind its count, `s` bytes (four to a word), `D` doubles, `I` integers, `X` colours.
    std::string_view format;
    /// An `s` under each argument that is a position or a length in pixels, which a scaled replay scales. Empty when
    /// there is none, or when the replay has a rule of its own for them.
    std::string_view scaling = {};

    constexpr bool scales(size_t argument) const { return argument < scaling.size() && scaling[argument] == 's'; }
};

// clang-format off
inline constexpr std::array kDrawingLayouts{
    Layout{"SetSize",                     "iix",           "ss-"},            // width, height, background
    Layout{"Resize",                      "ii",            "ss"},             // width, height
    Layout{"AffineTransform",             "ddddddxid"},                       // a to f, background, filter, blur
    Layout{"SetClipRect",                 "iiii",          "ssss"},           // left, top, right, bottom
    Layout{"SetBgColor",                  "x"},
    Layout{"SetBgRoundedClip",            "iiiix",         "ssss-"},          // radii, colour
    Layout{"SetBgDropShadow",             "iiiix",         "-sss-"},          // shadow, dx, dy, blur, background
    Layout{"Line",                        "ddddxi",        "ssss-s"},         // ends, colour, width
    Layout{"PolyLine",                    "xiD",           "-ss"},            // colour, width, lead-in and points
    Layout{"MultiLine",                   ""},                                // path items follow
    Layout{"RoundedRect",                 "ddddixx",       "sssss--"},        // corners, radius, edge, fill
    Layout{"MultiRoundedRect",            "ddddiiiixxxxx", "ssssssss-----"},  // corners, radii, edges, fill
    Layout{"Polygon",                     "xxDD",          "--ss"},           // edge, fill, xs, ys
    Layout{"ExactPolygon",                "xDD",           "-ss"},            // colour, xs, ys
    Layout{"Shape",                       "xbb"},                             // fill, two flags; elements follow
    Layout{"GouraudShadedTriangle",       "dddddddddx",    "ss-ss-ss--"},     // 3 x (x, y, brightness), colour
    Layout{"BeginSuperPixelMode",         ""},
    Layout{"CommitSuperPixels",           ""},
    Layout{"Text",                        "iiiiix",        "---ss-"},         // object, first, end, x, y, colour
    Layout{"DefineSymbol",                "i"},                               // object
    Layout{"MergeWithScaling",            "iiiiii"},                          // object, box, transparency
    Layout{"MergeWithRotation",           "iddd",          "-ss-"},           // object, x, y, angle
    Layout{"MergeBitMap",                 "iiii",          "--ss"},           // object, width, x, y
    Layout{"LoadStream",                  "iiii",          "--ss"},           // object, format, width, height
    Layout{"InitDynamicLayer",            ""},
    // object, first and end triangle, the colour and what it maps: strip, scale, offset
    Layout{"ShadedMesh",                  "iiixxdd"},
};

/// The first argument of a colour definition is the dynamic colour that it defines for all later records.
inline constexpr std::array kColorLayouts{
    Layout{"SetSubDrawMode",              ""},
    Layout{"AdjustBrightness",            "xxd"},                             // base, factor
    Layout{"TransformedColor",            "xxdddddd",      "----s--s"},       // base, a to f
    Layout{"PreciseTransformColor",       "xxdddddd",      "----s--s"},
    Layout{"BrushedTextureColor",         "xxi"},                             // base, strength
    Layout{"MultiLayerColor",             "xX"},                              // layers
    Layout{"DashLineColor",               "xxi"},                             // colour, pattern
    Layout{"LinearGradientColor",         "xddddbX",       "-ssss--"},        // ends, periodic, stops
    Layout{"RadialGradientColor",         "xiiiibX",       "-ssss--"},        // centre, radii, periodic, stops
    Layout{"AngleGradientColor",          "xddddddX",      "-ss--ss-"},       // centre, angles, radii, stops
    Layout{"RelativeLinearGradientColor", "xddddbX"},                         // ends as fractions of the size
    Layout{"LightingColor",               "xxddddbI",      "---sss--"},       // base, angle, scale, x, y, ...
    Layout{"LinearLightingColor",         "xxddddbI",      "--ssss--"},       // base, ends, periodic, stops
    Layout{"RadialLightingColor",         "xxiiiiI",       "--ssss-"},        // base, centre, radii, stops
    Layout{"RelativeLinearLightingColor", "xxddddbI"},                        // ends as fractions of the size
    Layout{"PatternColor",                "xiiiiX",        "-ss---"},         // x, y, width, height, pixels
    Layout{"PatternColor2",               "xiis",          "-ss-"},           // x, y, file name
    Layout{"ZoneColor",                   "xbixx",         "--s--"},          // vertical, boundary, past, before
    Layout{"RectColor",                   "xddddx",        "-ssss-"},         // corners, colour
};

inline constexpr std::array kPathItemLayouts{
    Layout{"style",                       "xi",            "-s"},             // colour, width
    Layout{"coor",                        "dd",            "ss"},
};

inline constexpr std::array kShapeElementLayouts{
    Layout{"Line",                        "ddddxb",        "ssss--"},         // ends, colour, exact
    Layout{"Arc",                         "ddddddddx",     "ssssssss-"},      // centre, radii, ends, colour
    Layout{"Arc2",                        "ddddddddddxb",  "ssss--ssss--"},   // centre, radii, angles, ends, ...
};
// clang-format on

static_assert(kDrawingLayouts.size() == uint32_t(Opcode::kShadedMesh) + 1);
static_assert(kColorLayouts.size() == uint32_t(Opcode::kRectColor) - kFirstColorOpcode + 1);

constexpr bool definesColor(Opcode opcode) {
    return uint32_t(opcode) >= kFirstColorOpcode;
}

/// Null for a value that is not in the tables.
constexpr const Layout* layoutOf(Opcode opcode) {
    const uint32_t index = uint32_t(opcode) & ~kFirstColorOpcode;
    if (definesColor(opcode)) return index < kColorLayouts.size() ? &kColorLayouts[index] : nullptr;
    return index < kDrawingLayouts.size() ? &kDrawingLayouts[index] : nullptr;
}

constexpr const Layout* layoutOf(PathItem item) {
    return &kPathItemLayouts[item == PathItem::kStyle ? 0 : 1];
}

constexpr const Layout* layoutOf(ShapeElement element) {
    return uint32_t(element) < kShapeElementLayouts.size() ? &kShapeElementLayouts[uint32_t(element)] : nullptr;
}

}  // namespace qlx
