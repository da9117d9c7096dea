#pragma once

#include <string>
#include <string_view>

#include "engine/base/color.h"
#include "engine/base/draw_types.h"
#include "engine/text/markup/bidi.h"

namespace qlx {

/// The words that "halign" and "valign" share. Each axis treats those of the other as its default.
enum class BlockAlignment { kBaseline, kTop, kBottom, kCenter, kAbsCenter, kLeft, kRight };

struct BlockMargins {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

/// The attributes of a block, or of a picture. Nothing is inherited. Lengths are within `kMaxCoord`.
struct BlockAttributes {
    static constexpr int kNotGiven = -1;

    BlockAlignment valign = BlockAlignment::kBaseline;
    BlockAlignment halign = BlockAlignment::kLeft;
    int width = kNotGiven;
    int height = kNotGiven;
    int maxWidth = kNotGiven;
    int truncate = kNotGiven;  ///< The most lines that are shown.
    double angle = 0;          ///< From 0 to 360; see `setAngle`.
    Color bgColor = kTransparent;
    Color edgeColor = kDefaultColor;
    int raisedEffect = 0;
    CornerRadii cornerRadii;
    BlockMargins margins;
    double lineSpacing = 1;
    std::string imageSpec;
    TextDirection direction = TextDirection::kAutomatic;

    /// Any number of degrees; one that is not finite counts as 0.
    void setAngle(double degrees);
    /// An edge without a colour of its own takes that of the background.
    Color effectiveEdgeColor() const { return edgeColor == kDefaultColor ? bgColor : edgeColor; }
};

/// Reads the UTF-8 text of a "block" or "img" tag, from that keyword on.
BlockAttributes parseBlockAttributes(std::string_view tag);

}  // namespace qlx
