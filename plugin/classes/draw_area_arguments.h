// Drawing areas as the arguments of other classes' members.
#pragma once

#include "abc/draw_area.h"
#include "plugin/runtime/parameters.h"

namespace qlx::plugin {

using RequiredDrawArea = Required<abc::DrawArea, "DrawArea is nil.">;

/// A surface that shows the picture at its own pixel size, for use as a data symbol. It lives as long as the chart of
/// `user`. Null for a picture without pixels; nil raises "Picture parameter is nil".
abc::DrawArea* pictureAsSymbol(const AnyObject& user, const PicturePixels& pixels);

/// `setDataSymbol` with `pictureAsSymbol`; a picture without pixels leaves the symbol as it was.
template <class Target>
void setPictureSymbol(Object<Target> self, PicturePixels pixels) {
    if (abc::DrawArea* symbol = pictureAsSymbol(self, pixels)) self->setDataSymbol(symbol);
}

// The engine keeps bytes and surfaces in separate tables, but only the latest value of an id is kept alive. So each of
// these takes the id out of the other table.

template <class Wrapper>
void setDataResource(Wrapper& target, const char* id, MemBlock data) {
    target.setResource(id, static_cast<abc::DrawArea*>(nullptr));
    target.setResource(id, data);
}

template <class Wrapper>
void setAreaResource(Wrapper& target, const char* id, RequiredDrawArea area) {
    target.setResource(id, MemBlock());
    target.setResource(id, area.get());
}

}  // namespace qlx::plugin
