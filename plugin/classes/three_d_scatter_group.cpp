// QlpThreeDScatterGroupXRV: one series of a 3D scatter chart.
#include "abc/three_d_scatter_group.h"

#include "engine/base/color.h"
#include "plugin/classes/draw_area_arguments.h"
#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using Group = abc::ThreeDScatterGroup;
using Builder = ClassBuilder<Group>;

// Lets a script choose how a group of 3D points is drawn: its symbol, drop lines and legend icon.
// The symbol can be a shape, a polygon, an image file, a drawing area or a picture, and all of
// these end in an overload of the engine's setDataSymbol. A picture takes a detour through this
// function, which first has it turned into a drawing area. Groups come from the chart's
// addScatterGroup, so the constructor is empty.
void setPictureSymbol(Object<Group> self, PicturePixels pixels) {
    // The helper gets the group object as well as the pixels. The pointer is not freed here, and a
    // symbol is read when the chart is drawn, so the area must outlive this call.
    abc::DrawArea* const symbol = pictureAsSymbol(self, pixels);
    // A picture without pixels yields null, and leaving here keeps the symbol the group had
    // before.
    if (!symbol) return;
    self->setDataSymbol(symbol);
    DebugTrace("setDataSymbol done.");
}

void declareSymbols(Builder& c) {
    // The type list picks this overload among those named setDataSymbol. lineWidth is a plain int
    // because it counts pixels of the image, while size may be a code and uses SymbolSize.
    c.method<
        "setDataSymbol(symbol as integer, size as integer = 5, fillColor as integer = -1, edgeColor as integer = -1, lineWidth as integer = 1)",
        "setDataSymbol(symbol as integer, size as integer, fillColor as color, edgeColor as color, lineWidth as integer = 1)">(
        with<int, SymbolSize, int, int, int>(&Group::setDataSymbol),
        noTag | doc("Draws the points as a shape. `symbol`: a shape such as QlpBaseChartXRV.kCircleSymbol or a "
                    "code of the shape methods; `size`: pixels, or a code of xySize; `fillColor`: -1 for the "
                    "group's data colour, kSameAsMainColor for the colour of each point's z value on the colour "
                    "axis; `edgeColor`: -1 for kLineColor; `lineWidth`: pixels of the image."));
    // The colour form above has no default for edgeColor, so a call with a fill colour alone needs
    // this form of its own.
    c.method<"setDataSymbol(symbol as integer, size as integer, fillColor as color)">(
        [](Group& group, int symbol, SymbolSize size, int fillColor) {
            // -1 and 1 repeat the defaults of the integer form and must change together with them,
            // or the same call would look different with an integer and with a colour.
            group.setDataSymbol(symbol, size, fillColor, -1, 1);
        },
        noTag | doc("Draws the points as a shape, edged in kLineColor. `symbol`: a shape such as "
                    "QlpBaseChartXRV.kCircleSymbol or a code of the shape methods; `size`: pixels, or a code of "
                    "xySize."));
    // The x range is centred on 0 but y starts at the bottom: -500, 0, 500, 0, 0, 1000 is an
    // upright triangle that fills the symbol. The default size is 11 here, against 5 for a shape.
    c.method<
        "setDataSymbol(polygon() as Integer, size as integer = 11, fillColor as integer = -1, edgeColor as integer = -1)",
        "setDataSymbol(polygon() as Integer, size as integer = 11, fillColor as color, edgeColor as color)">(
        with<IntArray, SymbolSize, int, int>(&Group::setDataSymbol),
        noTag | doc("Draws the points as a polygon. `polygon()`: its corners as x, y pairs, x from -500 to 500 "
                    "and y from 0 (bottom) to 1000 (top) across the symbol; `size`: pixels, or a code of xySize; "
                    "`fillColor`: -1 for the group's data colour, kSameAsMainColor for the colour of each "
                    "point's z value on the colour axis; `edgeColor`: -1 for kLineColor."));
    c.method<"setDataSymbol(ImageFilePath as string)">(
        with<TextOrNil>(&Group::setDataSymbol),
        noTag | doc("Draws the points as the image of the file, at its own size. `ImageFilePath`: a file name, "
                    "or \"@/\" and the id of a resource."));
    c.method<"setDataSymbol(file as folderitem)">(
        with<Path>(&Group::setDataSymbol),
        noTag | doc("Draws the points as the image of the file, at its own size; nil raises NilObjectException."));
    // The engine receives a bare pointer and reads the area only when the chart is drawn.
    // holdsArguments keeps the script's object alive until then; without it the pointer could
    // dangle.
    c.method<"setDataSymbol(DrawArea as QlpDrawAreaXRV)">(
        [](Group& group, RequiredDrawArea area) { group.setDataSymbol(area.get()); },
        holdsArguments | noTag |
            doc("Draws the points as the drawing area, at its own size, as it is when the chart is drawn; "
                "nil raises NilObjectException."));
    // Bound to the function above, which needs the group as an Object and not as a plain
    // reference. The engine gets the drawing area made from the picture, not the argument itself,
    // so this form goes without holdsArguments.
    c.method<"setDataSymbol(pic as Picture)">(
        setPictureSymbol,
        noTag | doc("Draws the points as the picture, at its own size; nil raises NilObjectException, and a "
                    "picture without pixels changes nothing."));
    c.method<"setSymbolOffset(offsetX as integer, offsetY as integer)">(
        with<Pixels, Pixels>(&Group::setSymbolOffset),
        noTag | doc("Moves the symbols, their drop lines and their image-map areas by (`offsetX`, `offsetY`) "
                    "pixels."));
}

void declare(Builder& c) {
    c.emptyConstructor();
    declareSymbols(c);
    // The width 1 goes straight to the engine and so means one pixel of the image, while the
    // default 1 of the next form passes through Pixels. kLineColor is cast because the engine
    // takes its colours as int.
    c.method<"setDropLine">(
        [](Group& group) { group.setDropLine(static_cast<int>(kLineColor), 1); },
        noTag | doc("Joins every point to the floor with a line of kLineColor, 1 pixel of the image wide."));
    // The colour has no default, so a call without arguments can match only the form above.
    c.method<"setDropLine(dropLineColor as integer|color, dropLineWidth as integer = 1)">(
        with<int, Pixels>(&Group::setDropLine),
        noTag | doc("Joins every point to the floor with a line. `dropLineColor`: kSameAsMainColor for the "
                    "colour of each point; `dropLineWidth`: pixels."));
    // The height has the type PixelsOrNegative so that its default -1 still reaches the engine as
    // a marker. setLegendIcon(20) arrives as (20, -1, -1) and gives an icon of 20 by 20, while
    // setLegendIcon(20, 0) drops the entry.
    c.method<"setLegendIcon(width as integer, height as integer = -1, color as integer = -1)",
             "setLegendIcon(width as integer, height as integer, color as color)">(
        with<Pixels, PixelsOrNegative, int>(&Group::setLegendIcon),
        noTag | doc("Sets the size of the group's icon in the legend, in pixels: a negative `width` shows the "
                    "symbol at its own size, a negative `height` takes the width, and 0 for either leaves the "
                    "group out of the legend. `color`: what stands in for kSameAsMainColor in the icon, -1 for "
                    "the colour of the middle of the colour axis. A group without a name has no entry."));
}

// The kind is \"ptr\", as for the treemap node: both are parts reached through a chart, and their
// builders name no base class.
const HostClass kClass("QlpThreeDScatterGroupXRV", "ptr", declare);

}  // namespace
}  // namespace qlx::plugin
