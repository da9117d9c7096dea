// QlpDrawAreaXRV: a surface to draw on. Images, output and colours are in the two files beside this one.
#include "abc/draw_area.h"

#include "abc/ttf_text.h"
#include "engine/base/draw_area.h"
#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::DrawArea;
using Builder = ClassBuilder<DrawArea>;

// Sizes go in scaled and come out raw. At a ScaleFactor of 2, setSize(100, 50) makes getWidth
// return 200; passing that 200 back to setSize would make the picture 400 pixels wide, so divide
// by ScaleFactor first.
void declareSurface(Builder& c) {
    // Only the integer form has a default, so a call with two arguments fits one signature and is
    // not ambiguous.
    c.method<"setSize(width as integer, height as integer, bgColor as integer = &hFFFFFF)",
             "setSize(width as integer, height as integer, bgColor as color)">(
        with<Pixels, Pixels, int>(&DrawArea::setSize),
        doc("Sets the size of the picture in pixels; what is drawn stays, and the rest is filled with "
            "`bgColor`, white by default."));
    // Unlike setSize, which leaves the drawing at its scale and adds or cuts space, this stretches
    // what is there. If the two sides change by different factors, circles become ellipses.
    c.method<"resize(newWidth as integer, newHeight as integer, filter as integer = 1, blur as double = 1.0)">(
        with<Pixels, Pixels, int, double>(&DrawArea::resize),
        doc("Scales the picture to `newWidth` x `newHeight` pixels. `filter`, `blur`: have no effect."));
    c.method<"getWidth as integer">(
        &DrawArea::getWidth,
        doc("Returns the width of the picture in its own pixels, which are ScaleFactor times the pixels "
            "passed to setSize."));
    c.method<"getHeight as integer">(
        &DrawArea::getHeight,
        doc("Returns the height of the picture in its own pixels, which are ScaleFactor times the pixels "
            "passed to setSize."));
    // The fill stops at the clip rectangle. To colour the whole picture, call this before
    // setClipRect, or pass the colour to setSize.
    c.method<"setBgColor(c as integer|color)">(
        &DrawArea::setBgColor, doc("Fills the clip rectangle with the colour `c`, over what is drawn there."));
    // Because both corners count, (0, 0) to (9, 9) leaves 10 x 10 pixels to draw on at a
    // ScaleFactor of 1. Set the clip after setSize, which undoes it.
    c.method<"setClipRect(left as integer, top as integer, right as integer, bottom as integer)">(
        with<Pixels, Pixels, Pixels, Pixels>(&DrawArea::setClipRect),
        doc("Limits what is drawn later to the rectangle from (`left`, `top`) to (`right`, `bottom`), "
            "both corners included; setSize makes it the whole picture again."));
    c.method<"setAntiAlias(shapeAntiAlias as boolean=true, textAntiAlias as integer = 2)">(
        &DrawArea::setAntiAlias,
        doc("Sets whether shapes are drawn anti-aliased and how text is. `textAntiAlias`: "
            "QlpBaseChartXRV.kNoAntiAlias, kAntiAlias, kAutoAntiAlias (the default: as the engine setting "
            "\"@TextAA\" asks), kClearType or kCompatAntiAlias."));
    // This covers the text half of setAntiAlias and takes no setting for shapes. It is also the
    // way to pass a word from ClearTypeColor or ClearTypeMono.
    c.method<"setAntiAliasText(value as integer)">(
        &DrawArea::setAntiAliasText,
        doc("Sets how text is anti-aliased. `value`: QlpBaseChartXRV.kNoAntiAlias, kAntiAlias, "
            "kAutoAntiAlias, kClearType, kCompatAntiAlias, or a word made by "
            "QlpBaseChartXRV.ClearTypeColor or ClearTypeMono."));
    // Marks do not nest. After a mark, a drawing A and a second call, A is gone and the new mark
    // stands where the first one stood; draw whatever should stay before the first call.
    c.method<"initDynamicLayer">(
        &DrawArea::initDynamicLayer,
        doc("Marks the drawing as it stands, so that removeDynamicLayer can take away what is drawn after "
            "it; an earlier mark is removed first, with what was drawn after it."));
    // The lambda drops the flag, as the engine's removeDynamicLayer is called without arguments;
    // True and False do the same.
    c.method<"removeDynamicLayer(keepOriginal as boolean = false)">(
        [](DrawArea& area, bool /*keepOriginal*/) { area.removeDynamicLayer(); },
        doc("Takes away what was drawn since initDynamicLayer. `keepOriginal`: has no effect."));
    // The empty body ignores the area, so a program that still calls this gets the same drawing
    // with or without the call.
    c.method<"enableVectorOutput">([](DrawArea&) {},
                                   deprecated | doc("Does nothing: SVG and PDF output need no switch."));
}

// The single-pixel methods, hline, vline and arc take whole coordinates, while line takes
// RealPixels and so accepts positions between pixels. Its width is a plain int: a program that
// wants it to grow with the picture has to multiply it by ScaleFactor itself.
void declareLines(Builder& c) {
    // The marker -1 cannot be mistaken for white, since opaque white is &hFFFFFF, or 16777215.
    c.method<"getPixel(x as integer, y as integer) as integer">(
        with<Pixels, Pixels>(&DrawArea::getPixel),
        doc("Returns the colour of the rendered pixel at (x, y), or -1 (&hFFFFFFFF) outside the picture."));
    c.method<"Pixel(x as integer, y as integer, c as integer)">(
        with<Pixels, Pixels, int>(&DrawArea::pixel),
        tag("pixel") | doc("Sets the pixel at (x, y) to the colour `c`. It changes the rendered pixels, which SVG and "
                           "PDF output do not show."));
    // The two ends come first and the shared coordinate third, unlike the x, y pairs of line. For
    // vline the ends are y values, so the same three numbers mean another line there.
    c.method<"hline(x1 as integer, x2 as integer, y as integer, c as integer)">(
        with<Pixels, Pixels, Pixels, int>(&DrawArea::hline),
        doc("Draws a horizontal line one pixel thick from (`x1`, `y`) to (`x2`, `y`) in the colour `c`."));
    c.method<"vline(y1 as integer, y2 as integer, x as integer, c as integer)">(
        with<Pixels, Pixels, Pixels, int>(&DrawArea::vline),
        doc("Draws a vertical line one pixel thick from (`x`, `y1`) to (`x`, `y2`) in the colour `c`."));
    c.method<
        "line(x1 as double, y1 as double, x2 as double, y2 as double, colorValue as integer|color, "
        "lineWidth as integer = 1)">(
        with<RealPixels, RealPixels, RealPixels, RealPixels, int, int>(&DrawArea::line),
        doc("Draws a line from (`x1`, `y1`) to (`x2`, `y2`). `lineWidth`: pixels, not scaled by "
            "ScaleFactor."));
    // Angle 0 points up, 90 to the right and 180 down, so `a1` = 0 and `a2` = 90 give the upper
    // right quarter. The angles are plain doubles because they must not change with ScaleFactor.
    c.method<
        "arc(cx as integer, cy as integer, rx as integer, ry as integer, a1 as double, a2 as double, c as integer)">(
        with<Pixels, Pixels, Pixels, Pixels, double, double, int>(&DrawArea::arc),
        doc("Draws the arc of the ellipse around (`cx`, `cy`) with radii `rx` and `ry` from the angle "
            "`a1` to `a2` in the colour `c`. `a1`, `a2`: degrees clockwise from 12 o'clock."));
}

// In these methods, positions and radii given as Pixels or RealPixels are scaled, while depths,
// effect codes and coordinates in arrays are not. Mixing the two kinds in one drawing needs care
// once ScaleFactor is not 1.
void declareShapes(Builder& c) {
    // At a ScaleFactor of 1, rect(0, 0, 9, 9) covers 10 x 10 pixels: 36 belong to the edge and the
    // fill gets the inner 8 x 8.
    c.method<
        "rect(x1 as integer, y1 as integer, x2 as integer, y2 as integer, edgeColor as integer|color, "
        "fillColor as integer|color, raisedEffect as integer = 0)">(
        with<Pixels, Pixels, Pixels, Pixels, int, int, int>(&DrawArea::rect),
        doc("Draws the rectangle with the corners (`x1`, `y1`) and (`x2`, `y2`), both included, in any "
            "order: the edge is its outermost ring of pixels (columns `x1` and `x2`, rows `y1` and `y2`) and the "
            "fill lies inside it, so with a kTransparent edge that ring stays unpainted; to fill it all, give the "
            "edge the fill's colour. `raisedEffect`: an effect code as QlpBaseChartXRV.flatBorder or softLighting "
            "make it, 0 for none."));
    c.method<
        "circle(cx as integer, cy as integer, rx as integer, ry as integer, edgeColor as integer|color, "
        "fillColor as integer|color)">(with<Pixels, Pixels, Pixels, Pixels, int, int>(&DrawArea::circle),
                                       doc("Draws the ellipse around (`cx`, `cy`) with the radii `rx` and `ry`."));
    c.method<
        "sector(cx as integer, cy as integer, rx as integer, ry as integer, a1 as double, a2 as double, "
        "edgeColor as integer|color, fillColor as integer|color)">(
        with<Pixels, Pixels, Pixels, Pixels, double, double, int, int>(&DrawArea::sector),
        doc("Draws the sector of the ellipse around (`cx`, `cy`) with radii `rx` and `ry` from the angle "
            "`a1` to `a2`. `a1`, `a2`: degrees clockwise from 12 o'clock."));
    // Each direction is sorted on its own: `rx` 30, `rx2` 50, `ry` 40 and `ry2` 20 give an outer
    // ellipse of 50 by 40 and an inner one of 30 by 20.
    c.method<
        "ring(cx as integer, cy as integer, rx as integer, ry as integer, rx2 as integer, ry2 as integer, "
        "edgeColor as integer|color, fillColor as integer|color)">(
        with<Pixels, Pixels, Pixels, Pixels, Pixels, Pixels, int, int>(&DrawArea::ring),
        doc("Draws the ring between two ellipses around (`cx`, `cy`): the larger of `rx` and `rx2`, and "
            "of `ry` and `ry2`, is the outer radius."));
    c.method<
        "ringSector(cx as integer, cy as integer, rx as integer, ry as integer, rx2 as integer, ry2 as integer, "
        "a1 as double, a2 as double, edgeColor as integer|color, fillColor as integer|color)">(
        with<Pixels, Pixels, Pixels, Pixels, Pixels, Pixels, double, double, int, int>(&DrawArea::ringSector),
        doc("Draws the part of a ring (see ring) from the angle `a1` to `a2`. `a1`, `a2`: degrees "
            "clockwise from 12 o'clock."));
    // At a ScaleFactor of 2, a radius of 50 becomes 100 pixels but a depth of 10 stays 10, so the
    // program has to scale the depths to keep the proportions. The sign of `depthY` is opposite to
    // that of surface.
    c.method<
        "cylinder(cx as integer, cy as integer, rx as integer, ry as integer, a1 as double, a2 as double, "
        "depthX as integer, depthY as integer, edgeColor as integer|color, fillColor as integer|color)">(
        with<Pixels, Pixels, Pixels, Pixels, double, double, int, int, int, int>(&DrawArea::cylinder),
        doc("Draws the side of a cylinder: the arc of the ellipse around (`cx`, `cy`) with radii `rx` and "
            "`ry` from `a1` to `a2`, swept by (`depthX`, `depthY`). `a1`, `a2`: degrees clockwise from 12 "
            "o'clock; `depthX`, `depthY`: pixels, not scaled by ScaleFactor, a positive `depthY` going "
            "down."));
    // Upward means toward smaller y: at a ScaleFactor of 1, the segment from (0, 50) to (100, 50)
    // with depths 10 and 10 sweeps to the one from (10, 40) to (110, 40).
    c.method<
        "surface(cx1 as double, y1 as double, x2 as double, y2 as double, depthX as integer, depthY as integer, "
        "edgeColor as integer|color, fillColor as integer|color)">(
        with<RealPixels, RealPixels, RealPixels, RealPixels, int, int, int, int>(&DrawArea::surface),
        doc("Draws the face swept by the segment from (`cx1`, `y1`) to (`x2`, `y2`) when it moves by "
            "`depthX` to the right and `depthY` up. `depthX`, `depthY`: pixels, not scaled by "
            "ScaleFactor."));
    // Five x values with four y values make four points. To line up with a rect at a ScaleFactor
    // of 2, the program must double the coordinates itself.
    c.method<"polygon(x() as integer, y() as integer, edgeColor as integer|color, fillColor as integer|color)">(
        with<IntArray, IntArray, int, int>(&DrawArea::polygon),
        doc("Draws the polygon through the points (x(i), y(i)); it needs three points, and the shorter "
            "array counts. The coordinates are pixels, not scaled by ScaleFactor."));
    // The element type of the arrays selects the overload; this one keeps fractions of a pixel.
    c.method<"polygon(x() as double, y() as double, edgeColor as integer|color, fillColor as integer|color)">(
        with<DoubleArray, DoubleArray, int, int>(&DrawArea::polygon),
        tag("polygon2") |
            doc("Draws the polygon through the points (x(i), y(i)); it needs three points, and the shorter "
                "array counts. The coordinates are pixels, not scaled by ScaleFactor."));
    // The values 0, 0, 100, 0, 100, 100, 0, 100, kNewShape, 50, 50, 20 make a square of eight
    // numbers and a circle of three. The circle lies inside the square and is thus covered twice,
    // so the even-odd rule leaves it open as a hole.
    c.method<"polyShape(xy() as integer, edgeColor as Integer|color, fillColor as Integer|color)">(
        &DrawArea::polyShape,
        tag(",polyShapeC") |
            doc("Draws shapes given as runs of integers, filled together by the even-odd rule: a run of six "
                "or more is a polygon (x, y, x, y, ...), one of three to five a circle (x, y, radius). Runs "
                "are separated by QlpBaseChartXRV.kNewShape (any value up to -&h3FFFFFFF); the values are "
                "pixels, not scaled by ScaleFactor."));
    // The region is found from the pixels already rendered, so whatever should bound the fill has
    // to be drawn first.
    c.method<"fill(x as integer, y as integer, colorvalue as integer|color)">(
        with<Pixels, Pixels, int>(&DrawArea::fill),
        doc("Fills the region around (x, y) that has that pixel's colour with `colorvalue`. It changes "
            "the rendered pixels, which SVG and PDF output do not show."));
    // Here the border colour stops the fill and other colours are painted over, so the outline
    // must be closed and of exactly that colour, or the fill runs on beyond it.
    c.method<"fill(x as integer, y as integer, colorvalue as integer|color, borderColor as integer|color)">(
        with<Pixels, Pixels, int, int>(&DrawArea::fill),
        tag("fill2") | doc("Fills the region around (x, y) up to the pixels of `borderColor` with `colorvalue`. It "
                           "changes the rendered pixels, which SVG and PDF output do not show."));
}

// The overloads of text form two pairs. Those with a position draw at once; those without one
// return an object, so that the program can measure the text before it decides where to put it.
void declareText(Builder& c) {
    c.method<
        "text(str as string, font as string, fontsize as double, x as integer, y as integer, "
        "colorvalue as integer|color)">(
        with<const char*, const char*, FontSize, Pixels, Pixels, int>(&DrawArea::text),
        doc("Draws the text `str`, which may hold mark-up, with its top-left corner at (x, y). `font`: a "
            "font specification (a file, an installed font's name, style words, a list); `fontsize`: "
            "points."));
    // Height and width of the letters are separate: 12 and 24 draw them twice as wide as normal.
    // With `alignment` 5 the text is centred on (x, y), and with 3 it ends there at its
    // bottom-right corner.
    c.method<
        "text(str as string, font as string, fontIndex as integer, fontHeight as double, fontWidth as double, "
        "angle as double, vertical as boolean, x as integer, y as integer, colorvalue as integer|color, "
        "alignment as integer = 7)">(
        with<const char*, const char*, int, FontSize, FontSize, double, bool, Pixels, Pixels, int, int>(
            &DrawArea::text),
        tag("text2") |
            doc("Draws the text `str`, which may hold mark-up, at (x, y). `fontIndex`: the face of a font "
                "collection, 0 for the first; `fontHeight`, `fontWidth`: points; `angle`: degrees, "
                "counter-clockwise; `vertical`: letters stacked from top to bottom; `alignment`: the point of "
                "the text at (x, y), 1 to 9 as on a numeric keypad, 7 (top-left) by default."));
    c.method<"text(str as string, font as string, fontsize as double) as QlpTTFTextXRV">(
        with<const char*, const char*, FontSize>(&DrawArea::text),
        tag("text3") |
            doc("Lays the text `str` out and returns it as a text object, to measure and draw later. `font`: "
                "a font specification; `fontsize`: points."));
    c.method<
        "text(str as string, font as string, fontIndex as integer, fontHeight as double, fontWidth as double, "
        "angle as double, vertical as boolean) as QlpTTFTextXRV">(
        with<const char*, const char*, int, FontSize, FontSize, double, bool>(&DrawArea::text),
        tag("text4") | doc("Lays the text `str` out and returns it as a text object, to measure and draw later. "
                           "`fontIndex`: the face of a font collection; `fontHeight`, `fontWidth`: points; `angle`: "
                           "degrees, counter-clockwise; `vertical`: letters stacked from top to bottom."));
    // To change just the bold font, pass its name as `bold` and \"\" for the other three.
    c.method<"setDefaultFonts(normal as string, bold as string, italic as string, boldItalic as string)">(
        &DrawArea::setDefaultFonts,
        doc("Sets the fonts that the names \"normal\" (and an empty name), \"bold\", \"italic\" and "
            "\"boldItalic\" stand for on this drawing area; an empty text keeps its font."));
    // setFontTable(3, "italic") makes the name "font3" stand for whatever "italic" means; an index
    // outside 0 to 255 has no such name.
    c.method<"setFontTable(index as integer, font as string)">(
        &DrawArea::setFontTable,
        doc("Sets the font that the name \"font\" followed by `index` (0 to 255) stands for on this drawing "
            "area."));
}

/// A wrapper with a reference of its own to the surface.
OwnedWrapper shareSurface(void* wrapper) {
    // The pointer arrives without a type, so the cast is right only for a wrapper of this class.
    // `qlx::DrawArea` is the engine's surface, while the plain name is the wrapper from `abc`.
    qlx::DrawArea* surface = DrawArea::viewOf(static_cast<DrawArea*>(wrapper));
    // The new wrapper is created as an owner and gives up a reference when it goes. Without one
    // added here, the two wrappers would release the same reference twice and the surface would be
    // gone while one still used it.
    surface->addRef();
    return std::make_unique<DrawArea>(surface, abc::Ownership::owned);
}

void declare(Builder& c) {
    // The area is usable from the start, but at 1 x 1 pixels there is hardly anything to draw on,
    // so setSize normally comes first.
    c.constructor<"Constructor">(
        [] { return std::make_unique<DrawArea>(); },
        tag("DrawAreaConstructor") |
            doc("Creates an empty drawing area of 1 x 1 pixels; setSize gives it its size and background."));
    c.handleProperty();
    // The resource gets a wrapper of its own from shareSurface, so the surface stays alive for it
    // even after the program's object has been destroyed. Both refer to one surface, so later
    // drawing through either changes what the other shows.
    c.keptAsResourceBy(shareSurface);
    declareSurface(c);
    declareLines(c);
    declareShapes(c);
    declareText(c);
}

const HostClass kClass("QlpDrawAreaXRV", "ptr", declare);

}  // namespace
}  // namespace qlx::plugin
