// The text labels of an axis, for the axis classes that take them.
#pragma once

#include "abc/text_box.h"
#include "plugin/runtime/parameters.h"
#include "plugin/runtime/trace.h"

namespace qlx::plugin {

/// For an axis of any kind that has `setLabels`.
template <class AnyAxis>
abc::TextBox* setTextLabels(AnyAxis& axis, StringArray labels) {
    abc::TextBox* const style = axis.setLabels(labels);
    DebugTrace("SetLabels result", style);
    return style;
}

}  // namespace qlx::plugin
