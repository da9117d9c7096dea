/*
 * Draws a box in layers, each laid over the one before: body and border, then glare, then the
 * rings of the bevel. `paint` picks the layers from the effect code, which stands for no effect,
 * for cylinder lighting or for a `BevelCode`. Thick borders and frames are bands, made of two
 * outlines committed as one shape. The bands share `shape_`, so one must be committed before the
 * next is begun.
 */
#include "engine/draw/surface/box_painter.h"

#include <algorithm>
#include <array>

#include "engine/base/draw_area.h"
#include "engine/base/numeric.h"
#include "engine/draw/list/meta_shape.h"
#include "engine/draw/surface/glare.h"

namespace qlx {
namespace {

constexpr Color kWhite = 0xFFFFFF;
constexpr Color kBlack = 0x000000;

/// The transparency of ring `ring` (0 is the outermost) of a bevel.
Color bevelTransparency(const BevelCode& code, int ring, int ringCount) {
    constexpr Color kHardBevel = 96;
    constexpr std::array<Color, 4> kSoftRamp{184, 216, 240, 250};
    constexpr int kLastStep = kSoftRamp.size() - 1;
    if (!code.softRamp) return kHardBevel;
    // A single ring has no ramp to follow, and would make the divisor below zero.
    if (ringCount <= 1) return kSoftRamp.front();
    // The rings are spread evenly over the ramp. Ring 1 of 5 is at position 0.75, which gives 184
    // * 0.25 + 216 * 0.75 = 208.
    const double position = static_cast<double>(kLastStep * ring) / (ringCount - 1);
    const int step = truncToInt(position);
    // The innermost ring lands on the last step, which has no following entry to blend with.
    if (step >= kLastStep) return kSoftRamp.back();
    const auto index = static_cast<size_t>(step);
    return static_cast<Color>(
        roundToInt(kSoftRamp[index] * (step + 1 - position) + kSoftRamp[index + 1] * (position - step)));
}

// A sunken box exchanges the two tones first; the flags then choose between them side by side.
EdgeColors bevelColors(const BevelCode& code, Color transparency) {
    const Color light = transparency << 24 | (code.sunken ? kBlack : kWhite);
    const Color dark = transparency << 24 | (code.sunken ? kWhite : kBlack);
    return {code.darkLeft ? dark : light, code.noTop ? kTransparent : light, code.lightRight ? light : dark,
            code.lightBottom ? light : dark};
}

}  // namespace

void BoxPainter::paint(const RoundedBox& box, Color edge, Color fill, int effect) {
    if (effect == 0 || isCylinderLighting(effect)) {
        if (edge == kTransparent && fill == kTransparent) return;
        box.draw(area_, edge, effect == 0 ? fill : cylinderLit(box, fill, effect));
        return;
    }

    const BevelCode code(effect);
    // This has to come before the border and the glare, which both test the edge.
    if (code.flat && code.border == 0) edge = kTransparent;
    const Color body = code.glareMode != 0 ? softLit(box, fill, code.glareSide) : fill;
    if (code.flat && code.border >= 2 && edge != kTransparent) {
        // The outline itself counts as one pixel of the border, so a border of 3 reaches 2 further
        // inward, or 2 outward (-2) when sunken.
        paintThickBorder(box, edge, body, code.sunken ? 1 - code.border : code.border - 1);
    } else if (edge != kTransparent || body != kTransparent) {
        box.draw(area_, edge, body);
    }
    if (code.glareMode >= 2) paintGlare(area_, box, code, edge != kTransparent, fill);
    if (!code.flat) paintBevel(box, code);
}

Color BoxPainter::cylinderLit(const RoundedBox& box, Color fill, int effect) {
    const int orientation = lightingClass(effect);
    // When the class leaves the direction to the shape of the box, one at least as wide as it is
    // high is shaded from top to bottom. A box of 200 by 50 then gets a radius of 26.
    const bool acrossHeight =
        orientation == kLightAcrossHeight || (orientation == kLightAcrossLongerSide && box.width() >= box.height());
    const int radius = (acrossHeight ? box.height() : box.width()) / 2 + 1;
    const std::vector<int> stops = cylinderLightingStops(effect, radius, 0);
    return acrossHeight ? area_.linearLightingColor(stops, fill, 0, box.top, 0, box.bottom)
                        : area_.linearLightingColor(stops, fill, box.left, 0, box.right, 0);
}

Color BoxPainter::softLit(const RoundedBox& box, Color fill, BevelCode::GlareSide side) {
    using Side = BevelCode::GlareSide;
    static constexpr std::array kStops{0, 2048, 128, 1024, 256, 768};
    const auto lit = [&](double angle, int length, int x, int y) {
        return area_.lightingColor(kStops, fill, angle, (length + 1) / 256.0, x, y);
    };
    switch (side) {
        // In each case the gradient starts on the side opposite the glare, and its scale follows
        // the extent of the box in that direction: 127 gives 0.5.
        case Side::Top: return lit(180, box.height(), 0, box.bottom);
        case Side::Left: return lit(270, box.width(), box.right, 0);
        case Side::Bottom: return lit(0, box.height(), 0, box.top);
        case Side::Right: return lit(90, box.width(), box.left, 0);
    }
    return fill;
}

void BoxPainter::paintThickBorder(const RoundedBox& box, Color edge, Color fill, int extraWidth) {
    const RoundedBox other = box.shrunk(extraWidth);
    if (extraWidth < 0) {
        // The band will lie outside, so the body takes up the whole box.
        box.draw(area_, fill, fill);
    } else if (!area_.isOpaqueColor(edge)) {
        // A border that lets what is below show through needs the fill underneath it.
        box.draw(area_, kTransparent, fill);
    } else if (!other.isEmpty()) {
        // An opaque border would cover the outer part anyway, so only the inside is filled.
        other.draw(area_, fill, fill);
    }

    // A border too thick to leave an inside becomes one solid box.
    if (other.isEmpty()) {
        box.draw(area_, edge, edge);
    } else {
        paintBand(box, edge, other, edge, edge);
    }
}

void BoxPainter::paintBand(const RoundedBox& outer, Color outerEdge, const RoundedBox& inner, Color innerEdge,
                           Color fill) {
    // The shape is used again for every band, so it is emptied before the two outlines go in.
    shape_.reset();
    outer.addOutline(shape_, outerEdge);
    inner.addOutline(shape_, innerEdge);
    shape_.commit(fill, true, false);
}

void BoxPainter::paintBevel(const RoundedBox& box, const BevelCode& code) {
    const int ringCount = std::min(code.widthOn(std::min(box.width(), box.height())), kMaxBevelWidth);
    for (int i = 0; i < ringCount; ++i) {
        // The first ring lies one pixel in, which leaves the outline of the box visible.
        const RoundedBox ring = box.shrunk(i + 1);
        if (ring.isEmpty()) break;
        ring.draw(area_, bevelColors(code, bevelTransparency(code, i, ringCount)), kTransparent);
    }
}

void BoxPainter::paintFrame(const RoundedBox& box, int width, const FrameColors& colors) {
    if (colors.frame != kTransparent) {
        const RoundedBox outer{box.left, box.top, box.right, box.bottom, {}};
        // The inner outline is itself a pixel of the frame, so a width of 1 puts it on the box.
        const RoundedBox inner = box.shrunk(width - 1);
        // With a border colour the band gets no outer outline, since the border is drawn over it
        // at the end.
        const Color outerEdge = colors.border == kTransparent ? colors.frame : kTransparent;
        if (inner.isEmpty()) {
            outer.draw(area_, outerEdge, colors.frame);
        } else {
            paintBand(outer, outerEdge, inner, colors.inner == kTransparent ? colors.frame : colors.inner,
                      colors.frame);
        }
    }
    if (colors.border != kTransparent) box.draw(area_, colors.border, kTransparent);
}

}  // namespace qlx
