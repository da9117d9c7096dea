// QlpThreeDScatterGroupXRV: one series of a 3D scatter chart.
#include "abc/three_d_scatter_group.h"

#include "engine/base/color.h"
#include "plugin/classes/draw_area_arguments.h"
#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using Group = abc::ThreeDScatterGroup;
using Builder = ClassBuilder<Group>;

void setPictureSymbol(Object<Group> self, PicturePixels pixels) {
    abc::DrawArea* const symbol = pictureAsSymbol(self, pixels);
    if (!symbol) return;
    self->setDataSymbol(symbol);
    DebugTrace("setDataSymbol done.");
}

void declareSymbols(Builder& c) {
    c.method<
        "setDataSymbol(symbol as integer, size as integer = 5, fillColor as integer = -1, edgeColor as integer = -1, lineWidth as integer = 1)",
        "setDataSymbol(symbol as integer, size as integer, fillColor as color, edgeColor as color, lineWidth as integer = 1)">(
        with<int, SymbolSize, int, int, int>(&Group::setDataSymbol), noTag);
    c.method<"setDataSymbol(symbol as integer, size as integer, fillColor as color)">(
        [](Group& group, int symbol, SymbolSize size, int fillColor) {
            group.setDataSymbol(symbol, size, fillColor, -1, 1);
        },
        noTag);
    c.method<
        "setDataSymbol(polygon() as Integer, size as integer = 11, fillColor as integer = -1, edgeColor as integer = -1)",
        "setDataSymbol(polygon() as Integer, size as integer = 11, fillColor as color, edgeColor as color)">(
        with<IntArray, SymbolSize, int, int>(&Group::setDataSymbol), noTag);
    c.method<"setDataSymbol(ImageFilePath as string)">(with<TextOrNil>(&Group::setDataSymbol), noTag);
    c.method<"setDataSymbol(file as folderitem)">(with<Path>(&Group::setDataSymbol), noTag);
    c.method<"setDataSymbol(DrawArea as QlpDrawAreaXRV)">(
        [](Group& group, RequiredDrawArea area) { group.setDataSymbol(area.get()); }, holdsArguments | noTag);
    c.method<"setDataSymbol(pic as Picture)">(setPictureSymbol, noTag);
    c.method<"setSymbolOffset(offsetX as integer, offsetY as integer)">(with<Pixels, Pixels>(&Group::setSymbolOffset),
                                                                        noTag);
}

void declare(Builder& c) {
    c.emptyConstructor();
    declareSymbols(c);
    c.method<"setDropLine">([](Group& group) { group.setDropLine(static_cast<int>(kLineColor), 1); }, noTag);
    c.method<"setDropLine(dropLineColor as integer|color, dropLineWidth as integer = 1)">(
        with<int, Pixels>(&Group::setDropLine), noTag);
    c.method<"setLegendIcon(width as integer, height as integer = -1, color as integer = -1)",
             "setLegendIcon(width as integer, height as integer, color as color)">(
        with<Pixels, PixelsOrNegative, int>(&Group::setLegendIcon), noTag);
}

const HostClass kClass("QlpThreeDScatterGroupXRV", "ptr", declare);

}  // namespace
}  // namespace qlx::plugin
