// QlpDrawAreaXRV: a surface to draw on. Images, output and colours are in the two files beside this one.
#include "abc/draw_area.h"

#include "abc/ttf_text.h"
#include "engine/base/draw_area.h"
#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::DrawArea;
using Builder = ClassBuilder<DrawArea>;

void declareSurface(Builder& c) {
    c.method<"setSize(width as integer, height as integer, bgColor as integer = &hFFFFFF)",
             "setSize(width as integer, height as integer, bgColor as color)">(
        with<Pixels, Pixels, int>(&DrawArea::setSize));
    c.method<"resize(newWidth as integer, newHeight as integer, filter as integer = 1, blur as double = 1.0)">(
        with<Pixels, Pixels, int, double>(&DrawArea::resize));
    c.method<"getWidth as integer">(&DrawArea::getWidth);
    c.method<"getHeight as integer">(&DrawArea::getHeight);
    c.method<"setBgColor(c as integer|color)">(&DrawArea::setBgColor);
    c.method<"setClipRect(left as integer, top as integer, right as integer, bottom as integer)">(
        with<Pixels, Pixels, Pixels, Pixels>(&DrawArea::setClipRect));
    c.method<"setAntiAlias(shapeAntiAlias as boolean=true, textAntiAlias as integer = 2)">(&DrawArea::setAntiAlias);
    c.method<"setAntiAliasText(value as integer)">(&DrawArea::setAntiAliasText);
    c.method<"initDynamicLayer">(&DrawArea::initDynamicLayer);
    c.method<"removeDynamicLayer(keepOriginal as boolean = false)">(
        [](DrawArea& area, bool /*keepOriginal*/) { area.removeDynamicLayer(); });
    c.method<"enableVectorOutput">([](DrawArea&) {}, deprecated);
}

void declareLines(Builder& c) {
    c.method<"getPixel(x as integer, y as integer) as integer">(with<Pixels, Pixels>(&DrawArea::getPixel));
    c.method<"Pixel(x as integer, y as integer, c as integer)">(with<Pixels, Pixels, int>(&DrawArea::pixel),
                                                                tag("pixel"));
    c.method<"hline(x1 as integer, x2 as integer, y as integer, c as integer)">(
        with<Pixels, Pixels, Pixels, int>(&DrawArea::hline));
    c.method<"vline(y1 as integer, y2 as integer, x as integer, c as integer)">(
        with<Pixels, Pixels, Pixels, int>(&DrawArea::vline));
    c.method<
        "line(x1 as double, y1 as double, x2 as double, y2 as double, colorValue as integer|color, "
        "lineWidth as integer = 1)">(with<RealPixels, RealPixels, RealPixels, RealPixels, int, int>(&DrawArea::line));
    c.method<
        "arc(cx as integer, cy as integer, rx as integer, ry as integer, a1 as double, a2 as double, c as integer)">(
        with<Pixels, Pixels, Pixels, Pixels, double, double, int>(&DrawArea::arc));
}

void declareShapes(Builder& c) {
    c.method<
        "rect(x1 as integer, y1 as integer, x2 as integer, y2 as integer, edgeColor as integer|color, "
        "fillColor as integer|color, raisedEffect as integer = 0)">(
        with<Pixels, Pixels, Pixels, Pixels, int, int, int>(&DrawArea::rect));
    c.method<
        "circle(cx as integer, cy as integer, rx as integer, ry as integer, edgeColor as integer|color, "
        "fillColor as integer|color)">(with<Pixels, Pixels, Pixels, Pixels, int, int>(&DrawArea::circle));
    c.method<
        "sector(cx as integer, cy as integer, rx as integer, ry as integer, a1 as double, a2 as double, "
        "edgeColor as integer|color, fillColor as integer|color)">(
        with<Pixels, Pixels, Pixels, Pixels, double, double, int, int>(&DrawArea::sector));
    c.method<
        "ring(cx as integer, cy as integer, rx as integer, ry as integer, rx2 as integer, ry2 as integer, "
        "edgeColor as integer|color, fillColor as integer|color)">(
        with<Pixels, Pixels, Pixels, Pixels, Pixels, Pixels, int, int>(&DrawArea::ring));
    c.method<
        "ringSector(cx as integer, cy as integer, rx as integer, ry as integer, rx2 as integer, ry2 as integer, "
        "a1 as double, a2 as double, edgeColor as integer|color, fillColor as integer|color)">(
        with<Pixels, Pixels, Pixels, Pixels, Pixels, Pixels, double, double, int, int>(&DrawArea::ringSector));
    c.method<
        "cylinder(cx as integer, cy as integer, rx as integer, ry as integer, a1 as double, a2 as double, "
        "depthX as integer, depthY as integer, edgeColor as integer|color, fillColor as integer|color)">(
        with<Pixels, Pixels, Pixels, Pixels, double, double, int, int, int, int>(&DrawArea::cylinder));
    c.method<
        "surface(cx1 as double, y1 as double, x2 as double, y2 as double, depthX as integer, depthY as integer, "
        "edgeColor as integer|color, fillColor as integer|color)">(
        with<RealPixels, RealPixels, RealPixels, RealPixels, int, int, int, int>(&DrawArea::surface));
    c.method<"polygon(x() as integer, y() as integer, edgeColor as integer|color, fillColor as integer|color)">(
        with<IntArray, IntArray, int, int>(&DrawArea::polygon));
    c.method<"polygon(x() as double, y() as double, edgeColor as integer|color, fillColor as integer|color)">(
        with<DoubleArray, DoubleArray, int, int>(&DrawArea::polygon), tag("polygon2"));
    c.method<"polyShape(xy() as integer, edgeColor as Integer|color, fillColor as Integer|color)">(&DrawArea::polyShape,
                                                                                                   tag(",polyShapeC"));
    c.method<"fill(x as integer, y as integer, colorvalue as integer|color)">(
        with<Pixels, Pixels, int>(&DrawArea::fill));
    c.method<"fill(x as integer, y as integer, colorvalue as integer|color, borderColor as integer|color)">(
        with<Pixels, Pixels, int, int>(&DrawArea::fill), tag("fill2"));
}

void declareText(Builder& c) {
    c.method<
        "text(str as string, font as string, fontsize as double, x as integer, y as integer, "
        "colorvalue as integer|color)">(with<const char*, const char*, FontSize, Pixels, Pixels, int>(&DrawArea::text));
    c.method<
        "text(str as string, font as string, fontIndex as integer, fontHeight as double, fontWidth as double, "
        "angle as double, vertical as boolean, x as integer, y as integer, colorvalue as integer|color, "
        "alignment as integer = 7)">(
        with<const char*, const char*, int, FontSize, FontSize, double, bool, Pixels, Pixels, int, int>(
            &DrawArea::text),
        tag("text2"));
    c.method<"text(str as string, font as string, fontsize as double) as QlpTTFTextXRV">(
        with<const char*, const char*, FontSize>(&DrawArea::text), tag("text3"));
    c.method<
        "text(str as string, font as string, fontIndex as integer, fontHeight as double, fontWidth as double, "
        "angle as double, vertical as boolean) as QlpTTFTextXRV">(
        with<const char*, const char*, int, FontSize, FontSize, double, bool>(&DrawArea::text), tag("text4"));
    c.method<"setDefaultFonts(normal as string, bold as string, italic as string, boldItalic as string)">(
        &DrawArea::setDefaultFonts);
    c.method<"setFontTable(index as integer, font as string)">(&DrawArea::setFontTable);
}

/// A wrapper with a reference of its own to the surface.
OwnedWrapper shareSurface(void* wrapper) {
    qlx::DrawArea* surface = DrawArea::viewOf(static_cast<DrawArea*>(wrapper));
    surface->addRef();
    return std::make_unique<DrawArea>(surface, abc::Ownership::owned);
}

void declare(Builder& c) {
    c.constructor<"Constructor">([] { return std::make_unique<DrawArea>(); }, tag("DrawAreaConstructor"));
    c.handleProperty();
    c.keptAsResourceBy(shareSurface);
    declareSurface(c);
    declareLines(c);
    declareShapes(c);
    declareText(c);
}

const HostClass kClass("QlpDrawAreaXRV", "ptr", declare);

}  // namespace
}  // namespace qlx::plugin
