#pragma once

#include "engine/base/numeric.h"
#include "engine/text/objects/text_box_impl.h"

namespace qlx {

/// Whether the text of a laid-out label fits into `room` pixels along the value axis. Its margins may stick out.
inline bool labelFits(const TextBoxImpl& label, int room, bool swapXY) {
    const BoxMargins& margins = label.settings().margins;
    if (swapXY) return satSub(label.getWidth(), satAdd(margins.left, margins.right)) < room;
    return satSub(label.getHeight(), satAdd(margins.top, margins.bottom)) <= room;
}

}  // namespace qlx
