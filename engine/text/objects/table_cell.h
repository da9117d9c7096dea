#pragma once

#include <array>
#include <vector>

#include "engine/text/objects/inheriting_text_box.h"

namespace qlx {

/// A table treats its columns and its rows alike, as two sets of tracks. These index whatever it has for each.
enum TableDirection : std::size_t { kColumns = 0, kRows = 1 };

template <class T>
using PerDirection = std::array<T, 2>;

/// A cell of a mark-up table, or the style of a column, a row or the whole table.
class TableCell final : public TextBoxImpl2 {
public:
    enum class Role { Cell, ColumnStyle, RowStyle, TableStyle };

    /// What the cells of a table inherit from. A track has a null style until it is asked for.
    struct Styles {
        const TableCell* table = nullptr;
        PerDirection<std::vector<TableCell*>> tracks;
    };

    /// Of a cell's two track styles, the one with the greater `serial` comes first.
    TableCell(Role role, std::size_t serial, const Styles& styles, DrawArea* area);

    /// The first column and row that a cell covers, and how many of each.
    PerDirection<int> start{0, 0};
    PerDirection<int> span{1, 1};

    /// The fixed width or height that the style chain gives; below 1 when there is none.
    int fixedSize(TableDirection direction) const;

    const TextBoxImpl2& getStyleParent() const override { return styleAfter(*this); }
    /// Without a limit in the style chain, level text wraps at the cell's width and turned text not at all.
    int getTruncateWidth() const override;
    /// A column style takes only the width, and a row style only the height.
    void setSize(int width, int height) override;
    void setWidth(int width) override;

private:
    const TextBoxImpl2& styleAfter(const TextBoxImpl2& style) const override;
    const TableCell* trackStyle(TableDirection direction) const;

    Role role_;
    std::size_t serial_;
    const Styles& styles_;
};

}  // namespace qlx
