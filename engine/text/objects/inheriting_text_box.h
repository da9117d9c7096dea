#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/base/watch.h"
#include "engine/text/objects/text_box.h"

namespace qlx {

class TTFText;

/// The text box whose unset settings come from a chain of style parents, and finally from the default text style. Its
/// text is laid out on demand, so the geometry may be asked for at any time. Passing `kUnset`, `kUnsetColor` or
/// `NoValue` to a setter makes that setting inherited again.
class TextBoxImpl2 : public virtual TextBox {
public:
    /// The inheritable settings; an empty one is unset.
    struct Style {
        struct Font {
            std::string name;
            int index = 0;
        };
        struct FontSize {
            double height = 0;
            double width = 0;
        };
        struct Rotation {
            double angle = 0;  ///< in [0, 360)
            bool vertical = false;
        };

        std::optional<int> x, y, width, height;
        std::optional<int> leftMargin, rightMargin, topMargin, bottomMargin;
        std::optional<Font> font;
        std::optional<FontSize> fontSize;
        std::optional<Rotation> rotation;
        std::optional<Color> fontColor, edgeColor, backgroundColor;
        std::optional<int> alignment, raisedEffect, maxWidth, maxLines;
    };

    /// A box with every setting as in the default text style. It adopts the surface that it is first painted on.
    TextBoxImpl2();
    /// A box with every setting unset that measures its text on `area`, which may be null.
    explicit TextBoxImpl2(DrawArea* area);
    /// Copies the text, the box's own settings and the surface; not the z-order, the chart or the radii.
    TextBoxImpl2(const TextBoxImpl2& other);
    ~TextBoxImpl2() override;

    /// The end of every style chain: 8 points, centred, in the palette's text colour, without background or limits.
    static const TextBoxImpl2& defaultStyle();

    /// The settings of this box itself.
    const Style& ownStyle() const { return style_; }
    /// The stored text, whatever a derived class makes of it in `getText`.
    const std::string& ownText() const { return text_; }
    /// The first value along the style chain, for example `resolve(&Style::width)`.
    template <class T>
    const T& resolve(std::optional<T> Style::*setting) const {
        const TextBoxImpl2* box = this;
        while (!(box->style_.*setting)) box = &styleAfter(*box);
        return *(box->style_.*setting);
    }

    /// Where unset settings are looked up: the default style, unless overridden.
    virtual const TextBoxImpl2& getStyleParent() const { return defaultStyle(); }
    /// The width, margins included, within which the text wraps.
    virtual int getTruncateWidth() const;
    /// Drops the laid-out text. The setters that change the layout end with it.
    virtual void invalidate();
    /// Paints with `alignment` in place of the box's own.
    virtual void paintAligned(DrawArea& area, int alignment);
    /// Paints the background and the edge of this box over the given rectangle.
    virtual void paintBox(DrawArea& area, int x, int y, int width, int height);

    /// True without text or without a surface to lay it out on.
    bool isEmpty() const;
    /// Lays the text out now, where the geometry or a paint would lay it out on demand.
    void layOut() const {
        if (!isEmpty()) laidOutText();
    }
    /// The margins in effect, none of them negative.
    BoxMargins getMargins() const;
    /// Sets the margins to those in effect, so that measuring the box does not work out the automatic ones again. For
    /// a box whose style is settled: its look stays as it is.
    void settleMargins();
    Color getBackgroundColor() const { return resolve(&Style::backgroundColor); }
    Color getEdgeColor() const;
    DrawArea* getDrawArea() const { return area_.get(); }
    /// Changes the surface on which the text is measured.
    void setDrawArea(DrawArea* area);

    using TextBox::setMargin;
    void setPos(int x, int y) override;
    void setSize(int width, int height) override;
    void setBackground(Color color, Color edgeColor = kEdgeAsBackground, int raisedEffect = 0) override;
    void setText(const char* text) override;
    void setAlignment(int alignment) override;
    void setFontStyle(const char* font, int fontIndex = 0) override;
    void setFontSize(double fontHeight, double fontWidth = 0) override;
    void setFontAngle(double angle, bool vertical = false) override;
    void setFontColor(Color color) override;
    void setMargin(int left, int right, int top, int bottom) override;
    void setWidth(int width) override;
    void setHeight(int height) override;
    void setTruncate(int maxWidth, int maxLines = 1) override;
    void setPosOffset(int offsetX, int offsetY, int anchor = -1) override;

    /// The top-left corner when the point of the alignment lies at the position, as a box that keeps its own settings
    /// places itself around its text. With `fixedSizeMoves`, a side of fixed size is placed by the alignment too.
    std::pair<int, int> cornerAroundText(bool fixedSizeMoves) const;
    int getLeftX() const override;
    int getTopY() const override;
    int getWidth() const override;
    int getHeight() const override;
    const char* getImageCoor(int offsetX = 0, int offsetY = 0) override;
    std::vector<int> getOutline() const override;
    const char* getText() const override { return text_.c_str(); }
    int getAlignment() const override { return resolve(&Style::alignment); }
    Color getFontColor() const override { return resolve(&Style::fontColor); }
    double getFontHeight() const override;
    double getFontWidth() const override;
    double getFontAngle() const override { return resolve(&Style::rotation).angle; }
    int getRaisedEffect() const override { return resolve(&Style::raisedEffect); }

    std::unique_ptr<TextBox> clone() const override;
    void paintAt(DrawArea& area, int dx, int dy) override;

protected:
    /// The successor of `style` in this box's style chain, which begins with the box itself.
    virtual const TextBoxImpl2& styleAfter(const TextBoxImpl2& style) const { return style.getStyleParent(); }
    /// Fixes the width of the box without touching the truncation settings or the laid-out text.
    void setFixedWidth(int width);

private:
    /// Only for a box that is not empty.
    TTFText& laidOutText() const;
    int placementAlignment(int fixedSize) const;
    std::vector<int> slantedOutline() const;

    std::string text_;
    Style style_;
    int offsetX_ = 0;
    int offsetY_ = 0;
    int anchor_ = -1;
    std::string imageCoor_;
    Watch<DrawArea> area_;
    mutable std::unique_ptr<TTFText> laidOut_;
};

}  // namespace qlx
