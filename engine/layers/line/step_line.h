#pragma once

#include "engine/base/alignment.h"
#include "engine/layers/line/multi_line.h"

namespace qlx {

/// A line that `finish` turns into a staircase on whole pixels. A step across missing values is a gap in all its parts.
class StepLine final : public MultiLine {
public:
    /// As `StepLineLayer::setAlignment`; a code outside the keypad counts as the right column.
    void setAlignment(int alignment) { alignment_ = alignment; }

    void finish(LinePos origin) override;

private:
    void addCenteredStep(const LinePoint& from, const LinePoint& to);

    int alignment_ = kLeft;
};

}  // namespace qlx
