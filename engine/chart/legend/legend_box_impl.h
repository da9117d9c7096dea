/*
 * Declares the state of a legend and the steps that turn its entries into a placed box. The add
 * methods fill the entry lists, the layout writes a label, a position and a size into each listed
 * entry, and painting and image maps read these results. The layout has two stages, styling and
 * placing, each of which runs once, so settings changed afterwards do not rearrange the entries.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/shape.h"
#include "engine/base/ttf_text.h"
#include "engine/chart/legend/legend_box.h"
#include "engine/chart/legend/legend_layout.h"
#include "engine/chart/legend/legend_text.h"
#include "engine/text/objects/text_box_impl.h"

namespace qlx {

/// The legend that a chart owns. The text box's "vertical" setting chooses between the grid and the flow layout.
class LegendBoxImpl final : public LegendBox, public TextBoxImpl {
public:
    LegendBoxImpl();

    void setCols(int noOfCols) override;
    void setReverse(bool reverse) override { reverse_ = reverse; }
    void addKey(int pos, const char* text, Color color, int lineWidth, DrawArea* icon) override;
    void addKey(const char* text, Color color, int lineWidth, DrawArea* icon) override;
    void setKeySize(int width, int height, int gap) override;
    void setKeySpacing(int keySpacing, int lineSpacing) override;
    void setKeyBorder(Color edgeColor, int raisedEffect) override;
    void setLineStyleKey(bool lineStyle) override { lineStyleKey_ = lineStyle; }

    using TextBoxImpl::getImageCoor;
    const char* getImageCoor(int dataItem, int offsetX, int offsetY) override;
    const char* getHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr, int offsetX,
                                int offsetY) override;

    void addLegendEntry(int pos, std::unique_ptr<LegendText> text, Color color, int lineWidth,
                        std::unique_ptr<Shape> icon) override;
    void addKeyWithIcon(int pos, std::unique_ptr<LegendText> text, Color color, int lineWidth, DrawArea* icon) override;
    int getKeyWidth() const override;
    int getKeyHeight() const override;
    void paintKey(DrawArea& area, int x, int y, Color color, int lineWidth, Shape* icon, TTFText* label,
                  Color fontColor) override;
    void layoutEntries(DrawArea& area) override;

    // The box's own text is only the template of the labels, so laying out the text means laying
    // out the entries.
    void layoutText(DrawArea& area) override { layoutEntries(area); }
    void paintAt(DrawArea& area, int dx, int dy) override;

private:
    struct Entry {
        // The position given by the caller: a sort key, not an index, so gaps and duplicates are
        // allowed.
        int order = 0;
        std::unique_ptr<LegendText> text;
        Color color = kTransparent;
        int lineWidth = 0;
        std::unique_ptr<Shape> icon;

        // The result of the layout. An entry that came too late for it has no label, and is not shown.
        std::unique_ptr<TTFText> label;
        // Relative to the inner corner of the box's margins, including the shift for alignment.
        LegendLayout::Position position;
        // Covers the key, the gap and the label together.
        LegendCell size;
    };

    bool hasPosition() const;
    int keyPartWidth(const Entry& entry) const;
    std::vector<int> outlineOf(const Entry& entry) const;

    void orderEntries();
    void chooseKeyStyle(DrawArea& area);
    void fillAutomaticSettings();
    int availableWidth(const DrawArea& area) const;
    int entryWidthLimit(const DrawArea& area) const;
    std::vector<LegendCell> measureEntries(DrawArea& area);
    LegendLayout arrange(std::span<const LegendCell> cells, const DrawArea& area) const;
    int placeHorizontally(int contentWidth);
    int placeVertically(int contentHeight);

    // In the order of adding until the layout sorts them.
    std::vector<Entry> entries_;
    // Never sorted, measured or painted; they only influence the style and size of the keys.
    std::vector<Entry> sizingEntries_;

    // Negative measures are automatic until the layout fills them in.
    int keyWidth_ = -1;
    int keyHeight_ = -1;
    int keyGap_ = -1;
    LegendSpacing spacing_{-1, -1};
    // At least 1 for a fixed grid, or kAutoGrid; other values go with the flow layout.
    int cols_ = 1;
    bool reverse_ = false;
    // The layout may switch this on, but never off.
    bool lineStyleKey_ = false;
    Color keyBorderColor_ = kLineColor;
    int keyBorderEffect_ = 0;

    // Two flags, because keys can be styled before the legend has a position, while placing has to
    // wait for one.
    bool styled_ = false;
    bool placed_ = false;
    // These two own the text behind the returned pointers, which the next call of the same method
    // replaces.
    std::string entryCoor_;
    std::string imageMap_;
};

}  // namespace qlx
