// Gradients, and the uses that paint a shape, in SVG.

#include <algorithm>

#include "engine/base/shading.h"
#include "engine/vector/svg/draw_svg_impl.h"
#include "engine/vector/svg/svg_paint_source.h"

namespace qlx {
namespace {

constexpr Color kBlack = 0x000000;
constexpr Color kWhite = 0xFFFFFF;
/// The stop position at the end of a gradient.
constexpr double kGradientEnd = 256;
/// The distance between two stops that stand for one, as a fraction of the gradient.
constexpr double kStopGap = 0.00001;

// `beginZone` refers to these ids long before `writeZoneClips` defines them, so both must build
// them here.
SvgId zoneClipId(const ZoneBoundary& boundary, bool past) {
    return {past ? "ucp" : "lcp", boundary.id};
}

SvgElementWriter& writeScaleY(SvgElementWriter& svg, double factor) {
    return svg.raw("scale(1,").number(factor).raw(')');
}

/// Writes each coat of a shape as a `use` of it.
class UseWriter final : public PaintSink {
public:
    // Holds both writers by reference. Uses go to `svg` and transformed copies of paints to
    // `definitions`, so a definition never lands inside an open `use`.
    UseWriter(SvgElementWriter& svg, SvgElementWriter& definitions, SvgId shape)
        : svg_(svg), definitions_(definitions), shape_(shape) {}

    void paintSolid(Color fill, Color stroke, int dashCode) override {
        // An invisible colour writes no attribute, and the `use` then inherits the absence of
        // paint from the root group.
        svg_.open("use").hrefAttribute(shape_).colorAttribute("fill", fill).colorAttribute("stroke", stroke);
        if (stroke < kTransparent && dashCode != 0) svg_.dashAttributes(dashCode);
        svg_.end();
    }

    void paintSource(PaintSource& source, const PaintPass& pass, std::span<const Affine> transforms) override {
        // The cast is unchecked: sources must be those that this SVG writer's define methods have
        // returned.
        const auto& defined = static_cast<const SvgPaintSource&>(source);
        const SvgId id = transforms.empty() ? defined.id : defineTransformed(defined, transforms);
        svg_.open("use").hrefAttribute(shape_);
        if (pass.fill) svg_.urlAttribute("fill", id);
        if (pass.stroke) svg_.urlAttribute("stroke", id).dashAttributes(pass.dashCode);
        svg_.end();
    }

    void beginZone(const ZoneBoundary& boundary, bool past) override {
        // The group stays open, so that the coats painted up to `endZone` are clipped to one side
        // of the boundary.
        svg_.open("g").urlAttribute("clip-path", zoneClipId(boundary, past));
    }

    void endZone() override { svg_.end(); }

private:
    /// A definition that inherits everything from `source` but its transform.
    SvgId defineTransformed(const SvgPaintSource& source, std::span<const Affine> transforms) {
        const SvgId id = SvgId::fresh();
        // The copy refers to its source for stops, geometry or tile, so only the transform is
        // written again.
        definitions_.open(source.element, id).hrefAttribute(source.id).beginValue(source.transformAttribute);
        for (const Affine& transform : transforms) {
            if (&transform != transforms.data()) definitions_.raw(' ');
            definitions_.matrix(transform, SvgElementWriter::kMatrixDigits);
        }
        // A transform on the copy replaces the one it would inherit, so the squeeze of an ellipse
        // must be repeated. It stands last because SVG applies the rightmost transform first.
        if (source.scaleY != 1) writeScaleY(definitions_.raw(' '), source.scaleY);
        definitions_.endValue().end();
        return id;
    }

    SvgElementWriter& svg_;
    SvgElementWriter& definitions_;
    SvgId shape_;
};

void writeStop(SvgElementWriter& svg, double offset, Color rgb, double opacity) {
    constexpr int kOpacityDigits = 3;
    svg.open("stop").attribute("offset", offset).beginValue("stop-color").rgb(rgb).endValue();
    if (opacity < 1) svg.attribute("stop-opacity", opacity, kOpacityDigits);
    svg.end();
}

/// A transparent stop takes the hue of each neighbour, so that the gradient does not fade through black.
void writeColorStops(SvgElementWriter& svg, IntArray stops) {
    // Stops are pairs of position and colour, and at least one pair is needed. Offsets are
    // relative to the last position: 0, 100 and 200 become 0, 0.5 and 1. A last position of 0
    // falls back to 256, which avoids a division by zero.
    const int lastPosition = stops[stops.len - 2];
    const double end = lastPosition > 0 ? lastPosition : kGradientEnd;
    // Beyond either end of the list the answer is transparent, so a missing neighbour adds no
    // stop.
    const auto colorAt = [&](int index) { return Color(stops.valueOr(index, int(kTransparent))); };
    for (int i = 0; i < stops.len; i += 2) {
        const double offset = stops[i] / end;
        if (const Color color = colorAt(i + 1); color != kTransparent) {
            writeStop(svg, offset, color, (255 - (color >> 24)) / 255.0);
            continue;
        }
        // Index i - 1 is the colour of the pair before, and i + 3 that of the pair after. With red
        // at 0, transparent at 128 and blue at 256, the middle becomes an invisible red at 0.5 and
        // an invisible blue at 0.50001.
        if (const Color previous = colorAt(i - 1); previous != kTransparent) writeStop(svg, offset, previous, 0);
        if (const Color next = colorAt(i + 3); next != kTransparent) writeStop(svg, offset + kStopGap, next, 0);
    }
}

// Expresses brightness as a veil of white or black: 2 gives white at opacity 0.5, and 0.25 gives
// black at 0.75, which lets a quarter of the colour beneath through. A brightness of 1 needs no
// veil and comes out with opacity 0.
void writeVeilStop(SvgElementWriter& svg, double offset, double brightness) {
    if (brightness > 1) {
        writeStop(svg, offset, kWhite, 1 - 1 / brightness);
    } else {
        writeStop(svg, offset, kBlack, 1 - brightness);
    }
}

/// A neutral stop takes a trace of each neighbour's veil, so that white does not fade through black.
void writeLightingStops(SvgElementWriter& svg, IntArray stops) {
    const auto writeTrace = [&](double offset, int index) {
        const int neighbour = stops.valueOr(index, kFullBrightness);
        // A factor this close to 1 gives an opacity of about 0.001: practically invisible, but
        // with the neighbour's white or black as its hue. A neutral or missing neighbour writes
        // nothing.
        if (neighbour != kFullBrightness) writeVeilStop(svg, offset, neighbour > kFullBrightness ? 1.001 : 0.999);
    };
    for (int i = 0; i < stops.len; i += 2) {
        // Unlike colour stops, these are always measured against 256, whatever the last position
        // is.
        const double offset = stops[i] / kGradientEnd;
        if (stops[i + 1] != kFullBrightness) {
            writeVeilStop(svg, offset, double(stops[i + 1]) / kFullBrightness);
        } else {
            writeTrace(offset, i - 1);
            writeTrace(offset + kStopGap, i + 3);
        }
    }
}

}  // namespace

void DrawSVGImpl::paintShape(SvgElementWriter& svg, SvgId id, Color edge, Color fill) {
    UseWriter uses(svg, definitions_, id);
    // The paints choose the coats and their order, and call back into `uses` for each. The element
    // `id` itself is not written here.
    paints().paint(uses, edge, fill);
}

std::unique_ptr<PaintSource> DrawSVGImpl::defineGradient(const VectorGradient& gradient) {
    const auto* line = std::get_if<VectorGradient::Line>(&gradient.geometry);
    auto source = std::make_unique<SvgPaintSource>(line ? "linearGradient" : "radialGradient", "gradientTransform");
    SvgElementWriter& svg = definitions_.open(source->element, source->id);
    if (line) {
        svg.coordinateAttribute("x1", line->from.x).coordinateAttribute("y1", line->from.y);
        svg.coordinateAttribute("x2", line->to.x).coordinateAttribute("y2", line->to.y);
    } else {
        const auto& ellipse = std::get<VectorGradient::Ellipse>(gradient.geometry);
        source->scaleY = double(ellipse.ry) / ellipse.rx;
        // SVG's radial gradient is a circle of radius `rx` that the transform squeezes, so the
        // centre is moved to make up for it. With rx 100, ry 50 and cy 80 the scale is 0.5, and cy
        // is written as 160, which the squeeze brings back to 80.
        svg.attribute("cx", ellipse.cx).coordinateAttribute("cy", ellipse.cy / source->scaleY);
        svg.attribute("r", ellipse.rx);
    }
    svg.attribute("spreadMethod", gradient.periodic ? "repeat" : "pad").attribute("gradientUnits", "userSpaceOnUse");
    // Must precede the stops, since the first of them ends the gradient's start tag.
    if (source->scaleY != 1) writeScaleY(svg.beginValue(source->transformAttribute), source->scaleY).endValue();
    (gradient.lighting ? writeLightingStops : writeColorStops)(svg, gradient.stops);
    svg.end();
    return source;
}

void DrawSVGImpl::writeZoneClips(SvgElementWriter& svg) const {
    for (const auto& [boundary, width, height] : zones_) {
        // Both sides are defined, as a coat may have referred to either.
        for (const bool past : {false, true}) {
            // Zones defined by this writer itself carry a size of 0, so its own largest canvas
            // decides. Those taken over from a child may need more.
            const VectorBox box =
                boundary.side(past, std::max(width, largestWidth()), std::max(height, largestHeight()));
            svg.open("clipPath", zoneClipId(boundary, past)).open("rect");
            svg.rectAttributes(box.left, box.top, box.width(), box.height()).end().end();
        }
    }
}

}  // namespace qlx
