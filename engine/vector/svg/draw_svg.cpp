// The SVG document and its canvas.

#include "engine/vector/svg/draw_svg.h"

#include "engine/base/encoding.h"
#include "engine/base/numeric.h"
#include "engine/base/render_owner.h"
#include "engine/base/stream.h"
#include "engine/vector/svg/draw_svg_impl.h"
#include "engine/vector/svg/svg_path_data.h"

namespace qlx {
namespace {

constexpr std::string_view kXmlDeclaration = "<?xml version='1.0' encoding='UTF-8' standalone='no'?>\n";
constexpr std::string_view kDoctype =
    "<!DOCTYPE svg PUBLIC '-//W3C//DTD SVG 20010904//EN' "
    "'http://www.w3.org/TR/2001/REC-SVG-20010904/DTD/svg10.dtd'>\n";

/// The filter steps that make a shadow of the drawing's outline. Returns the name of their result.
std::string_view writeShadow(SvgElementWriter& filter, Color color, int dx, int dy, int blurRadius) {
    // The steps are chained by name: each one reads the result of the step before, and the last
    // name goes back to the caller. The names are literals, so the returned view stays valid.
    std::string_view result = "ofA";
    filter.open("feOffset").attribute("result", result).attribute("in", "SourceAlpha");
    filter.attribute("dx", dx).attribute("dy", dy).end();
    if (blurRadius > 0) {
        filter.open("feGaussianBlur").attribute("result", "brR").attribute("in", result);
        filter.attribute("stdDeviation", blurRadius * 0.5).end();
        result = "brR";
    }
    // SourceAlpha is black already, so an opaque black shadow, colour 0, needs no recolouring.
    if (color != 0) {
        filter.open("feColorMatrix").attribute("type", "matrix").attribute("result", "cmR").attribute("in", result);
        filter.beginValue("values");
        // Each colour row ignores its input and gives a constant: a channel of 128 becomes about
        // 0.25. The alpha row further down scales the shadow's own alpha, so the blurred edge
        // survives.
        for (const int shift : {16, 8, 0}) {
            // Filters work in linear light, which the square approximates.
            const double channel = (color >> shift & 0xFF) / 255.0;
            filter.raw("0 0 0 0 ").number(channel * channel).raw(' ');
        }
        filter.raw("0 0 0 ").number(1 - (color >> 24) / 255.0).raw(" 0").endValue().end();
        result = "cmR";
    }
    return result;
}

}  // namespace

std::unique_ptr<DrawSVG> createDrawSVG(RenderOwner* options) {
    return std::make_unique<DrawSVGImpl>(options, nullptr);
}

DrawSVGImpl::DrawSVGImpl(RenderOwner* options, DrawSVGImpl* parent)
    : DrawSVG(options, parent), preciseText_(options ? truncToInt(options->getOptionNumber("precisetext", 1)) : 1) {}

std::unique_ptr<VectorWriter> DrawSVGImpl::createChild(RenderOwner& options) {
    return std::make_unique<DrawSVGImpl>(&options, this);
}

// Null also when the drawing has no options at all, so callers need not check for that.
const char* DrawSVGImpl::option(std::string_view name) const {
    return options() ? options()->getOption(name) : nullptr;
}

bool DrawSVGImpl::writeDocument(ostream& out) {
    flushPolyline();  // its paint may add definitions
    if (!option("noxmldecl")) out << kXmlDeclaration;
    if (!option("nodoctype")) out << kDoctype;

    // Only the style element is closed here. The root stays open while definitions and body are
    // streamed after it, and its end tag is written by hand.
    SvgElementWriter svg;
    svg.open("svg").beginValue("viewBox").raw("0 0 ").integer(getWidth()).raw(' ').integer(getHeight()).endValue();
    writeSizeAttribute(svg, "width", getWidth());
    writeSizeAttribute(svg, "height", getHeight());
    svg.attribute("xmlns", "http://www.w3.org/2000/svg").attribute("xmlns:xlink", "http://www.w3.org/1999/xlink");
    svg.attribute("xml:space", "preserve");
    svg.open("style").finishStartTag().raw("text,tspan {white-space:pre}").end();
    out << svg.text();

    writeDefinitions(out);
    emitBody([&](std::string_view piece) { out << piece; });
    out << "</svg>";
    return !out.failed();
}

/// The option of that name replaces the size in pixels; "0" leaves the attribute out.
void DrawSVGImpl::writeSizeAttribute(SvgElementWriter& svg, std::string_view name, int pixels) const {
    // A missing option and an empty one both fall back to the pixels.
    const std::string_view value = orEmpty(option(name));
    if (value.empty()) {
        svg.attribute(name, pixels);
    } else if (value != "0") {
        svg.beginValue(name).escaped(multiByteToWide(value), u"'\"").endValue();
    }
}

void DrawSVGImpl::writeDefinitions(ostream& out) const {
    // The clips of the zones are written only now, with the document, while other definitions have
    // been gathered during drawing.
    if (zones_.empty() && definitions_.text().empty()) return;
    SvgElementWriter clips;
    writeZoneClips(clips);
    out << "<defs>" << clips.text() << definitions_.text() << "</defs>";
}

// The pending polyline is written first, so that what the caller adds lies above it.
SvgElementWriter& DrawSVGImpl::body() {
    flushPolyline();
    return body_;
}

// The order matters: the polyline was drawn under the clip and has to land inside the group before
// that closes.
void DrawSVGImpl::closeClipGroup() {
    flushPolyline();
    if (clipGroupOpen_) body_.end();
    clipGroupOpen_ = false;
}

// Clearing the body drops the start tag of an open clip group too, so the flag is reset without
// writing an end tag. The definitions stay.
void DrawSVGImpl::clearBody() {
    discardPolyline();
    prefixes_.clear();
    body_.clear();
    mergedSymbols_.clear();
    clipGroupOpen_ = false;
}

// The start tag is kept apart, because it belongs before a body that is already written. A later
// wrap encloses the earlier ones, so the prefixes must come out last one first.
void DrawSVGImpl::wrapBody(SvgElementWriter& group) {
    closeClipGroup();
    prefixes_.push_back(group.finishStartTag().text());
    body_.raw("</g>");
}

void DrawSVGImpl::setSize(int width, int height, Color background) {
    closeClipGroup();
    setCanvasSize(width, height);
    if (background == kTransparent) return;
    SvgElementWriter svg;
    const SvgId id = SvgId::fresh();
    // As a prefix, the background lies beneath everything drawn before this call.
    paintShape(svg.open("rect", id).rectAttributes(0, 0, width, height).end(), id, kTransparent, background);
    prefixes_.push_back(svg.text());
}

void DrawSVGImpl::setBgColor(Color color) {
    // Clearing comes first, since it also empties the prefixes, to which setSize adds the new
    // background.
    clearBody();
    setSize(getWidth(), getHeight(), color);
}

void DrawSVGImpl::resize(int width, int height) {
    // The old size is the divisor of the scale, so an empty canvas cannot be resized.
    if (getWidth() <= 0 || getHeight() <= 0) return;
    SvgElementWriter group;
    // From 100 by 50 to 200 by 50 this gives scale(2,1). The canvas takes its new size only after
    // both factors are written.
    group.open("g").beginValue("transform").raw("scale(").number(double(width) / getWidth());
    wrapBody(group.raw(',').number(double(height) / getHeight()).raw(')').endValue());
    setCanvasSize(width, height);
}

void DrawSVGImpl::affineTransform(double a, double b, double c, double d, double e, double f, Color background,
                                  int /*filter*/, double /*blur*/) {
    const Affine map = Affine{a, b, c, d, e, f}.betweenPixelCentres();
    SvgElementWriter group;
    wrapBody(group.open("g").beginValue("transform").matrix(map, SvgElementWriter::kDefaultDigits).endValue());
    // The background is added after the wrap, so it stays outside the group and is not
    // transformed.
    setSize(getWidth(), getHeight(), background);
}

void DrawSVGImpl::setClipRect(int left, int top, int right, int bottom) {
    closeClipGroup();
    // The earlier clip is already closed here, so a rectangle that covers the canvas simply ends
    // clipping.
    if (coversCanvas(left, top, right, bottom)) return;
    const SvgId id = SvgId::fresh();
    definitions_.open("clipPath", id).open("rect");
    // Right and bottom are the last pixels inside: 10 to 19 is 10 wide. Adding 1.0 makes the sum a
    // double, so large bounds cannot overflow.
    definitions_.rectAttributes(left, top, right + 1.0 - left, bottom + 1.0 - top).end().end();
    body_.open("g").urlAttribute("clip-path", id).finishStartTag();
    clipGroupOpen_ = true;
}

void DrawSVGImpl::setBgRoundedClip(int topLeft, int topRight, int bottomRight, int bottomLeft, Color /*exterior*/) {
    const SvgId id = SvgId::fresh();
    writeRoundedRectData(definitions_.open("clipPath", id).open("path"),
                         {0, 0, double(getWidth()), double(getHeight())}, {topLeft, topRight, bottomRight, bottomLeft});
    // The clip path must be complete before wrapBody, which flushes the polyline and may thereby
    // add further definitions.
    definitions_.end().end();
    SvgElementWriter group;
    wrapBody(group.open("g").urlAttribute("clip-path", id));
}

void DrawSVGImpl::setBgDropShadow(Color shadow, int offsetX, int offsetY, int blurRadius, Color /*background*/) {
    // This flushes the polyline before the filter is opened, so that no other definition ends up
    // inside it.
    closeClipGroup();
    const double oldWidth = getWidth();
    const double oldHeight = getHeight();
    const Margins margins = shadowMargins(offsetX, offsetY, blurRadius);
    growCanvas(margins);
    // The canvas grows even when it was empty, but then there is nothing to cast a shadow and no
    // size to divide by.
    if (oldWidth <= 0 || oldHeight <= 0) return;

    // The filter's region counts in sizes of the drawing so far, and has to cover the grown canvas.
    const SvgId id = SvgId::fresh();
    SvgElementWriter& filter = definitions_.open("filter", id).attribute("x", 0).attribute("y", 0);
    // A drawing 100 wide that grows to 120 gets a region of width 1.2.
    filter.attribute("width", getWidth() / oldWidth).attribute("height", getHeight() / oldHeight);
    // The drawing moves right and down by the margins, which makes room for a shadow on the left
    // or above. The shadow's offset includes the same margins, so the distance between the two is
    // kept.
    filter.open("feOffset").attribute("result", "ofG").attribute("dx", margins.left).attribute("dy", margins.top).end();
    const std::string_view result =
        writeShadow(filter, shadow, satAdd(offsetX, margins.left), satAdd(offsetY, margins.top), blurRadius);
    // The first input is blended over the second, which puts the drawing above its shadow.
    filter.open("feBlend").attribute("in", "ofG").attribute("in2", result).end().end();

    SvgElementWriter group;
    wrapBody(group.open("g").urlAttribute("filter", id));
}

}  // namespace qlx
