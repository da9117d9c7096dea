#pragma once

#include "engine/base/numeric.h"
#include "engine/chart/xy/layer.h"

namespace qlx {

/// How a vector layer reads its lengths.
enum VectorLengthScale : int {
    kPixelScale = 0,
    kXAxisScale = 1,
    kYAxisScale = 2,
    kEndPoints = 3,  ///< the "lengths" are the x values and the "directions" the y values of the arrows' ends
};

/// An arrow at each point, with a length and a direction in degrees clockwise from straight up.
class VectorLayer : public virtual Layer {
public:
    /// Takes a VectorLengthScale. NaN or `NoValue` in either array, or a point past its end, has no arrow.
    virtual void setVector(DoubleArray lengths, DoubleArray directions, int lengthScale = kPixelScale) = 0;
    /// A height of 0 or less takes the width.
    virtual void setArrowHead(int width, int height = 0) = 0;
    /// In tenths of the head's size, from the end of the stem; see ArrowStyle.
    virtual void setArrowHead(IntArray polygon) = 0;
    virtual void setArrowStem(IntArray polygon) = 0;
    /// Where the point lies on its arrow: 8 at the tip, 5 in the middle, else at the foot.
    virtual void setArrowAlignment(int alignment) = 0;
    /// The legend arrow's head width and length; 0 or less for automatic.
    virtual void setIconSize(int height, int width = 0) = 0;
    /// Pixels left free at the foot and cut off at the tip; `NoValue` for the end takes the start's.
    virtual void setVectorMargin(double startMargin, double endMargin = NoValue) = 0;
};

}  // namespace qlx
