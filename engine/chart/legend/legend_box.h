#pragma once

#include <memory>

#include "engine/base/color.h"
#include "engine/text/objects/text_box.h"

namespace qlx {

class DrawArea;
class LegendText;
class Shape;
class TTFText;

/// A text box that lists keys: a coloured box, a line or an icon, each followed by a label. The text box's settings
/// style the whole legend, and its text is the template of the labels ("{dataSetName}" when empty). A legend without a
/// position is neither laid out, painted nor mapped.
class LegendBox : public virtual TextBox {
public:
    /// For setCols: as many columns as fit.
    static constexpr int kAutoGrid = -2;
    /// The line width of an entry that is a label without a key.
    static constexpr int kTextOnly = -999;
    /// The position of an entry that is not listed and only takes part in choosing the size and style of the keys.
    static constexpr int kSizingOnly = 0x7FFFFFFF;

    /// A grid of that many columns, or kAutoGrid; with any other number the entries flow in rows.
    virtual void setCols(int noOfCols) = 0;
    virtual void setReverse(bool reverse = true) = 0;
    /// Adds an entry. Entries are listed by ascending `pos`, equal ones in the order of adding.
    virtual void addKey(int pos, const char* text, Color color, int lineWidth = -1, DrawArea* icon = nullptr) = 0;
    /// Adds an entry at a position of one more than the number of entries.
    virtual void addKey(const char* text, Color color, int lineWidth = -1, DrawArea* icon = nullptr) = 0;
    /// -1 leaves a measure to the font and the icons.
    virtual void setKeySize(int width, int height = -1, int gap = -1) = 0;
    virtual void setKeySpacing(int keySpacing, int lineSpacing = -1) = 0;
    virtual void setKeyBorder(Color edgeColor, int raisedEffect = 0) = 0;
    /// Draws the keys that have a line width as lines. Dashed lines, and lines beside icons, switch this on too.
    virtual void setLineStyleKey(bool lineStyle = true) = 0;

    using TextBox::getImageCoor;
    /// The shape and coordinates of one entry; null when there is no such entry.
    virtual const char* getImageCoor(int dataItem, int offsetX, int offsetY) = 0;
    /// The area elements of all entries; null when the legend has no position.
    virtual const char* getHTMLImageMap(const char* url, const char* queryFormat = nullptr,
                                        const char* extraAttr = nullptr, int offsetX = 0, int offsetY = 0) = 0;

    // What chart types, layers and icons call

    /// Adds an entry; without `text` it counts as kSizingOnly. `icon` may be null. While an entry is painted, the
    /// palette's current data colour is `color`.
    virtual void addLegendEntry(int pos, std::unique_ptr<LegendText> text, Color color, int lineWidth,
                                std::unique_ptr<Shape> icon) = 0;
    /// The same with a drawing surface as the icon, which the legend keeps alive.
    virtual void addKeyWithIcon(int pos, std::unique_ptr<LegendText> text, Color color, int lineWidth = 0,
                                DrawArea* icon = nullptr) = 0;
    /// The size of a key; the font height while it is still automatic.
    virtual int getKeyWidth() const = 0;
    virtual int getKeyHeight() const = 0;
    /// Paints one key with its top-left corner at (x, y), and `label` beside it. `icon` and `label` may be null.
    virtual void paintKey(DrawArea& area, int x, int y, Color color, int lineWidth, Shape* icon,
                          TTFText* label = nullptr, Color fontColor = kTextColor) = 0;
    /// Orders and measures the entries and places the box, once.
    virtual void layoutEntries(DrawArea& area) = 0;
};

}  // namespace qlx
