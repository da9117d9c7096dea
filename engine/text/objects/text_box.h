#pragma once

#include <climits>
#include <memory>
#include <vector>

#include "engine/text/objects/box.h"

namespace qlx {

/// The sides of a box, clockwise.
enum BoxSide : int { kBoxTop = 0, kBoxRight = 1, kBoxBottom = 2, kBoxLeft = 3 };

/// The distances between a box and its text, in pixels. A negative one is derived from the font size.
struct BoxMargins {
    int left = -1;
    int right = -1;
    int top = -1;
    int bottom = -1;
};

/// As a width limit or a line limit of a text box: none.
inline constexpr int kNoTextLimit = INT_MAX;

/// A box that holds mark-up text. `TextBoxImpl` keeps all its settings itself; `TextBoxImpl2` inherits unset ones.
class TextBox : public Box {
public:
    virtual void setText(const char* text) = 0;
    /// Where the text lies in the box, and which point of a box of automatic size lies at its position.
    virtual void setAlignment(int alignment) = 0;
    virtual void setFontStyle(const char* font, int fontIndex = 0) = 0;
    /// In points. A size of 0 or less follows the other.
    virtual void setFontSize(double fontHeight, double fontWidth = 0) = 0;
    /// In degrees, counter-clockwise.
    virtual void setFontAngle(double angle, bool vertical = false) = 0;
    virtual void setFontColor(Color color) = 0;
    virtual void setMargin(int left, int right, int top, int bottom) = 0;
    void setMargin(int margin) { setMargin(margin, margin, margin, margin); }
    /// Fixes the width of the box and wraps the text within it.
    virtual void setWidth(int width) = 0;
    virtual void setHeight(int height) = 0;
    /// Wraps the text so that the box is no wider than `maxWidth`.
    void setMaxWidth(int maxWidth) { setTruncate(maxWidth, kNoTextLimit); }
    /// The same, and ends the text with dots after `maxLines` lines.
    virtual void setTruncate(int maxWidth, int maxLines = 1) = 0;

    /// Moves the box by an offset that the user's `setPos` leaves alone, and names the point of the box that lies
    /// there (-1: the text alignment). Only boxes with inherited styles obey it.
    virtual void setPosOffset(int /*offsetX*/, int /*offsetY*/, int /*anchor*/ = -1) {}
    /// A value that is handed to `DrawArea::createText`. Copies keep it.
    void setLayoutMode(int mode) { layoutMode_ = mode; }
    int getLayoutMode() const { return layoutMode_; }

    /// A plain box of the same implementation, with this one's text and settings and the default z-order.
    virtual std::unique_ptr<TextBox> clone() const = 0;

    void paint(DrawArea* area) override;
    /// Paints the box moved by (dx, dy).
    virtual void paintAt(DrawArea& area, int dx, int dy) = 0;
    /// The hot spot: two corners of a rectangle, or the four corners of slanted text.
    virtual std::vector<int> getOutline() const = 0;

    /// The settings in effect. The text is never null, and is valid until it is next set or asked for.
    virtual const char* getText() const = 0;
    virtual int getAlignment() const = 0;
    virtual Color getFontColor() const = 0;
    virtual double getFontHeight() const = 0;
    virtual double getFontWidth() const = 0;
    virtual double getFontAngle() const = 0;
    virtual int getRaisedEffect() const = 0;

    /// `margin` itself unless it is negative, else the automatic margin of that `BoxSide`.
    int resolveMargin(int margin, int side) const;
    /// The same for the four sides, reading the settings that the automatic margins depend on once.
    BoxMargins resolveMargins(const BoxMargins& margins) const;
    /// The automatic margin of a side of upright text in a box without effect.
    int defaultMargin(int side) const;
    int getAverageMargin() const;

protected:
    /// What the automatic margins depend on.
    struct MarginBasis {
        int effect = 0;
        double angle = 0;
        double fontHeight = 0;
        double fontWidth = 0;
    };
    MarginBasis marginBasis() const;
    /// The automatic margin of a `BoxSide`.
    virtual int automaticMargin(int side, const MarginBasis& basis) const;

    /// The room that a raised border of this thickness takes.
    virtual int getEffectBorder(int thickness) const { return thickness == 0 ? 0 : thickness + 1; }

private:
    int layoutMode_ = 0;
};

}  // namespace qlx
