#pragma once

#include <memory>
#include <string>

#include "engine/base/alignment.h"
#include "engine/text/objects/text_box.h"

namespace qlx {

class TTFText;

/// The text box that keeps every setting itself. Its owner completes the settings and calls `layoutText` once, which
/// turns the position into the top-left corner and fills in the size and the margins; later setters do not undo that.
/// So a label is usually a fresh copy of a style box: copied, given its text and position, painted and dropped.
class TextBoxImpl : public virtual TextBox {
public:
    struct Settings {
        int x = 0;
        int y = 0;
        int width = 0;  ///< below 1: from the text
        int height = 0;
        bool positionIsAnchor = false;  ///< the position is the alignment point even when the size is fixed
        Color edgeColor = kEdgeAsBackground;
        Color backgroundColor = kTransparent;
        int raisedEffect = 0;
        std::string text;
        std::string font;
        int fontIndex = 0;
        double fontWidth = 0;
        double fontHeight = 8;
        double angle = 0;
        bool vertical = false;
        Color fontColor = kTextColor;
        int alignment = kCenter;
        int maxWidth = 0;  ///< below 1: none
        int maxLines = kNoTextLimit;
        BoxMargins margins;
    };

    TextBoxImpl();
    /// Copies take everything but the z-order and the laid-out text.
    TextBoxImpl(const TextBoxImpl& other);
    TextBoxImpl& operator=(const TextBoxImpl& other);
    ~TextBoxImpl() override;

    /// For the chart part that owns the box.
    Settings& settings() { return settings_; }
    const Settings& settings() const { return settings_; }

    /// Lays the text out and places the box. Does nothing without text, or when it has run before.
    virtual void layoutText(DrawArea& area);
    /// Whether `layoutText` on `area` would lay out what `other` holds laid out: the same text, asked for in the same
    /// way of the same surface.
    bool laysOutLike(const TextBoxImpl& other, const DrawArea& area) const;
    /// Places the box as `layoutText` does, around the laid-out text of `other`, for which `laysOutLike` holds. The
    /// two share it, so that labels that show one text lay it out once.
    void shareLayoutOf(const TextBoxImpl& other);
    /// Paints the background and the edge alone, moved by (dx, dy).
    virtual void paintBox(DrawArea& area, int dx, int dy);

    using TextBox::setMargin;
    void setPos(int x, int y) override;
    void setSize(int width, int height) override;
    void setBackground(Color color, Color edgeColor = kEdgeAsBackground, int raisedEffect = 0) override;
    void setText(const char* text) override;
    void setAlignment(int alignment) override { settings_.alignment = alignment; }
    void setFontStyle(const char* font, int fontIndex = 0) override;
    void setFontSize(double fontHeight, double fontWidth = 0) override;
    void setFontAngle(double angle, bool vertical = false) override;
    void setFontColor(Color color) override { settings_.fontColor = color; }
    void setMargin(int left, int right, int top, int bottom) override;
    void setWidth(int width) override;
    void setHeight(int height) override;
    void setTruncate(int maxWidth, int maxLines = 1) override;

    int getLeftX() const override { return settings_.x; }
    int getTopY() const override { return settings_.y; }
    int getWidth() const override { return settings_.width; }
    int getHeight() const override { return settings_.height; }
    const char* getImageCoor(int offsetX = 0, int offsetY = 0) override;
    std::vector<int> getOutline() const override;
    const char* getText() const override { return settings_.text.c_str(); }
    int getAlignment() const override { return settings_.alignment; }
    Color getFontColor() const override { return settings_.fontColor; }
    double getFontHeight() const override;
    double getFontWidth() const override;
    double getFontAngle() const override { return settings_.angle; }
    int getRaisedEffect() const override { return settings_.raisedEffect; }

    std::unique_ptr<TextBox> clone() const override;
    /// Lays the text out first if that has not happened.
    void paintAt(DrawArea& area, int dx, int dy) override;

protected:
    int getEffectBorder(int thickness) const override { return thickness; }

private:
    /// What the text is laid out with, beside itself.
    struct LayoutRequest {
        const DrawArea* area = nullptr;
        std::string font;
        int fontIndex = 0;
        double fontHeight = 0;
        double fontWidth = 0;
        double angle = 0;
        bool vertical = false;
        int widthLimit = 0;
        int maxLines = 0;
        int layoutMode = 0;

        bool operator==(const LayoutRequest&) const = default;
    };

    LayoutRequest layoutRequest(const DrawArea& area, const BoxMargins& margins) const;
    int textWidthLimit(const BoxMargins& margins) const;
    void placeAroundText();

    Settings settings_;
    std::string imageCoor_;
    std::shared_ptr<TTFText> laidOut_;
    LayoutRequest request_;  ///< what `laidOut_` was laid out with
};

}  // namespace qlx
