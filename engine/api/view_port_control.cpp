/*
 * Stores each mouse setting of a view port control as a property of its own, under a key that the
 * engine's class defines, so a call always sets both values of its pair.
 */
#include "abc/view_port_control.h"

#include "engine/interact/view_port_control.h"

namespace abc {

void ViewPortControlBase::setMouseMargin(int mouseMargin, int cornerMargin) {
    setProperty(view_->kMouseMargin, mouseMargin);
    setProperty(view_->kCornerMargin, cornerMargin);
}

void ViewPortControlBase::setZoomScrollDirection(int zoomDirection, int scrollDirection) {
    setProperty(view_->kZoomDirection, zoomDirection);
    setProperty(view_->kScrollDirection, scrollDirection);
}

}  // namespace abc
