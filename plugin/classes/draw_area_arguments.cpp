/*
 * Turns a picture's pixels into a drawing area whose background is a colour that tiles them, then
 * gives the area to the calling object and returns a pointer that the receiver must not delete.
 */
#include "plugin/classes/draw_area_arguments.h"

#include "plugin/runtime/errors.h"
#include "plugin/runtime/trace.h"

namespace qlx::plugin {

abc::DrawArea* pictureAsSymbol(const AnyObject& user, const PicturePixels& pixels) {
    if (!pixels.picture) failNil("pic", "Picture parameter is nil");
    if (pixels.colors.empty()) return nullptr;
    DebugTrace("s.data", pixels.colors.data);
    DebugTrace("s.count", pixels.colors.len);
    DebugTrace("s.picWidth", pixels.width);
    DebugTrace("s.picHeight", pixels.height);

    auto area = std::make_unique<abc::DrawArea>();
    const int pattern = area->patternColor(pixels.colors, pixels.height, 0, 0);
    DebugTrace("bgColor", pattern);
    area->setSize(pixels.width, pixels.height, pattern);

    // Read before the move, which leaves area null.
    abc::DrawArea* const symbol = area.get();
    user.releaseLater(std::move(area));
    return symbol;
}

}  // namespace qlx::plugin
