// Gradients and lighting in PDF: a shading for the colour and, where the opacity varies, a grey one for that.

#include <algorithm>
#include <vector>

#include "engine/base/numeric.h"
#include "engine/vector/pdf/pdf_buffer.h"
#include "engine/vector/pdf/pdf_document.h"
#include "engine/vector/pdf/pdf_paint_source.h"

namespace qlx {
namespace {

constexpr Color kWhite = 0xFFFFFF;
constexpr Color kBlack = 0;
constexpr int kNeutralBrightness = 1024;

// A position counts in the gradient's own units and is scaled to 0 to 1 only when the functions
// are written. The colour's top byte is its transparency.
struct Stop {
    double position;
    Color color;
};

/// The bit at which a channel stands in a colour.
enum class Channel { kOpacity = 24, kRed = 16, kGreen = 8, kBlue = 0 };

// Opacity is the complement of the stored byte: 0x40FF0000 gives 191 for kOpacity and 255 for
// kRed.
uint8_t channelOf(Color color, Channel channel) {
    const auto byte = uint8_t(color >> int(channel));
    return channel == Channel::kOpacity ? 255 - byte : byte;
}

// The array alternates between a position and the bits of a colour.
std::vector<Stop> colorStops(IntArray pairs) {
    std::vector<Stop> stops;
    for (int i = 0; i < pairs.len; i += 2) stops.push_back({double(pairs[i]), Color(pairs[i + 1])});
    return stops;
}

Color veilOf(int brightness) {
    return brightness > kNeutralBrightness ? kWhite : kBlack;
}

// The inverse of reading kOpacity: an opacity of 0.25 rounds to 64 and is stored as a transparency
// of 191. The top byte of `rgb` must be 0, because the two are joined by an or.
Color withOpacity(Color rgb, double opacity) {
    return Color(255 - std::min(roundToInt(opacity * 255), 255)) << 24 | rgb;
}

/// The stops of the black and white veil. At a neutral stop it fades out, and fades in again one step further on in
/// the colour that comes next.
std::vector<Stop> lightingStops(IntArray pairs) {
    // Coarse positions are spread, so that the step cannot be seen.
    constexpr int kCoarseBelow = 800;
    // Stretching all positions alike changes nothing visible, since they are divided by the last
    // one later. With a last position of 100, the single step between two fades becomes 1 part in
    // 102400 instead of 1 in 100.
    const double spread = pairs[pairs.len - 2] < kCoarseBelow ? 1024 : 1;

    std::vector<Stop> stops;
    const auto fadeTowards = [&](int neighbour, double position) {
        // Without a neighbour, or beside another neutral stop, there is nothing to fade to. A
        // lighting of neutral stops alone thus yields an empty list, for which createShading
        // returns null.
        if (neighbour < 0 || neighbour >= pairs.len || pairs[neighbour + 1] == kNeutralBrightness) return;
        stops.push_back({position, withOpacity(veilOf(pairs[neighbour + 1]), 0)});
    };
    for (int i = 0; i < pairs.len; i += 2) {
        const double position = pairs[i] * spread;
        const int brightness = pairs[i + 1];
        if (brightness == kNeutralBrightness) {
            // Brightness 512 at 0, 1024 at 100 and 2048 at 200 give half opaque black at 0, clear
            // black at 102400, clear white at 102401 and half opaque white at 204800.
            fadeTowards(i - 2, position);
            fadeTowards(i + 2, position + 1);
        } else {
            // A black veil of opacity 1 - factor leaves just that factor of the light beneath it.
            // Brightening uses the reciprocal, so 512 and 2048 give veils of equal strength.
            const double factor = double(brightness) / kNeutralBrightness;
            stops.push_back({position, withOpacity(veilOf(brightness), 1 - (factor > 1 ? 1 / factor : factor))});
        }
    }
    return stops;
}

/// Makes the functions that give one channel of at least two stops along 0 to 1.
class StopFunctions {
public:
    /// With `fadeNeighbours`, a stop of no colour takes that of its neighbour, which so does not fade through black.
    StopFunctions(PdfDocument& document, std::span<const Stop> stops, bool fadeNeighbours) : document_(document) {
        for (size_t i = 1; i < stops.size(); ++i) {
            Segment segment{stops[i - 1].color, stops[i].color};
            // Each segment keeps its own two ends, so a clear stop between red and blue can end
            // the first segment as clear red and start the second as clear blue.
            if (fadeNeighbours && segment.to == kTransparent) segment.to |= segment.from;
            if (fadeNeighbours && segment.from == kTransparent) segment.from |= segment.to;
            segments_.push_back(segment);
        }
        if (segments_.size() > 1) describeStitching(stops);
    }

    /// Returns the function's object number.
    int add(Channel channel) const {
        // A single segment spans the whole range, so it needs no stitching and the positions of
        // its stops do not matter.
        if (segments_.size() == 1) {
            return document_.sampledFunction(channelOf(segments_[0].from, channel),
                                             channelOf(segments_[0].to, channel));
        }
        // The bounds are the same for every channel, so the common part is copied and only /Encode
        // is added.
        PdfBuffer function = stitching_;
        function.word("/Encode[");
        for (const auto [from, to] : segments_) {
            // A channel that falls from 255 to 0 is encoded as 1 0, which runs the ramp backwards.
            function.number(channelOf(from, channel) / 255.0).number(channelOf(to, channel) / 255.0);
        }
        return document_.addObject(function.word("]"));
    }

private:
    struct Segment {
        Color from;
        Color to;
    };

    /// Every segment is a stretch of the same ramp, which /Encode picks.
    void describeStitching(std::span<const Stop> stops) {
        constexpr double kUsualLength = 256;
        const int ramp = document_.sampledFunction(0, 255);
        stitching_.word("/FunctionType 3/Domain[0 1]/Functions[");
        for (size_t i = 0; i < segments_.size(); ++i) stitching_.reference(ramp);
        stitching_.word("] /Bounds[");
        // The last stop marks the end of the range. With stops at 0, 64 and 256, the inner bound
        // is 0.25.
        const double length = stops.back().position >= 1 ? stops.back().position : kUsualLength;
        double bound = 0;
        // A stitching function takes one bound fewer than it has functions, so the first and last
        // stops are left out. Clamping to the previous bound keeps the order when positions step
        // back: 128 and then 64 of 256 give 0.5 twice.
        for (const Stop& stop : stops.subspan(1, stops.size() - 2)) {
            bound = std::clamp(stop.position / length, bound, 1.0);
            stitching_.number(bound);
        }
        stitching_.word("]");
    }

    PdfDocument& document_;
    std::vector<Segment> segments_;
    PdfBuffer stitching_;
};

// The constructor fixes the geometry and adds the functions; the shading objects follow with the
// first pattern. Later patterns refer to the same shadings and differ only in their matrix.
class PdfShading final : public PdfPaintSource {
public:
    PdfShading(PdfDocument& document, const VectorGradient& gradient, std::span<const Stop> stops)
        : document_(document) {
        std::visit([this](const auto& geometry) { describe(geometry); }, gradient.geometry);
        // The fading stops of a lighting already carry the colour of their veil, so they must not
        // borrow another.
        const StopFunctions functions(document, stops, !gradient.lighting);
        if (gradient.lighting) {
            // A veil is black or white, so its red channel serves as the grey value.
            colorFunctions_.word("/ColorSpace/DeviceGray /Function").reference(functions.add(Channel::kRed));
        } else {
            colorFunctions_.word("/ColorSpace/DeviceRGB /Function[");
            for (const Channel channel : {Channel::kRed, Channel::kGreen, Channel::kBlue}) {
                colorFunctions_.reference(functions.add(channel));
            }
            colorFunctions_.word("]");
        }
        const Color transparency = stops.front().color >> 24;
        // An even transparency goes into the coat as a number and saves the second shading and the
        // mask.
        if (std::ranges::all_of(stops, [&](const Stop& stop) { return stop.color >> 24 == transparency; })) {
            transparency_ = int(transparency);
        } else {
            opacityFunction_ = functions.add(Channel::kOpacity);
        }
    }

private:
    void describe(const VectorGradient::Line& line) {
        geometry_.word("/ShadingType 2 /Coords[").point(line.from).point(line.to).word("]");
    }

    /// Two circles about one centre, in a space that the pattern squeezes to the ellipse.
    void describe(const VectorGradient::Ellipse& ellipse) {
        // With rx 100, ry 50 and cy 40 the ratio is 0.5. The circle of radius 100 is centred at
        // -80, and the squeeze brings that to -40 and the vertical radius to 50.
        const double ratio = double(ellipse.ry) / ellipse.rx;
        squeeze_ = Affine{.e = ratio};
        geometry_.word("/ShadingType 3 /Coords[");
        for (const int radius : {0, ellipse.rx})
            geometry_.integer(ellipse.cx).number(-(ellipse.cy / ratio)).integer(radius);
        geometry_.word("]");
    }

    void addShadings() {
        constexpr std::string_view kExtend = "/Extend[true true]";
        // Both shadings extend past their ends alike, so the opacity there still matches the
        // colour.
        colorShading_ = document_.addObject(PdfBuffer(geometry_).word(kExtend).raw(colorFunctions_));
        if (!opacityFunction_) return;
        PdfBuffer grey = geometry_;
        grey.word("/ColorSpace/DeviceGray").word(kExtend).word("/Function").reference(*opacityFunction_);
        opacityShading_ = document_.addObject(grey);
    }

    int registerPattern(int shading, const std::optional<Affine>& transform) {
        PdfBuffer pattern;
        pattern.word("/PatternType 2 /Shading").reference(shading);
        if (transform) {
            // The squeeze has to act first, so that the transform meets the finished ellipse.
            pattern.word("/Matrix[").matrix(transform->after(squeeze_.value_or(Affine()))).word("]");
        } else if (squeeze_) {
            pattern.word("/Matrix[1 0 0").number(squeeze_->e).word("0 0]");
        }
        return document_.registerPattern(pattern);
    }

    PdfCoat registerPatterns(const std::optional<Affine>& transform, const PdfMaskMaker& maskOf) override {
        if (!colorShading_) addShadings();
        PdfCoat coat;
        coat.transparency = transparency_;
        if (opacityShading_) {
            // Colour and opacity get the same transform, or the mask would slide off the colours.
            coat.opacityPattern = registerPattern(*opacityShading_, transform);
            coat.softMask = maskOf(*coat.opacityPattern);
        }
        coat.pattern = registerPattern(*colorShading_, transform);
        return coat;
    }

    PdfDocument& document_;
    PdfBuffer geometry_;
    std::optional<Affine> squeeze_;
    PdfBuffer colorFunctions_;
    int transparency_ = 0;
    std::optional<int> opacityFunction_;
    std::optional<int> colorShading_;
    std::optional<int> opacityShading_;
};

}  // namespace

std::unique_ptr<PdfPaintSource> createShading(PdfDocument& document, const VectorGradient& gradient) {
    std::vector<Stop> stops = gradient.lighting ? lightingStops(gradient.stops) : colorStops(gradient.stops);
    if (stops.empty()) return nullptr;
    // The functions need a segment, so a lone stop is doubled and paints one even colour.
    if (stops.size() == 1) stops.push_back(stops.front());
    return std::make_unique<PdfShading>(document, gradient, stops);
}

}  // namespace qlx
