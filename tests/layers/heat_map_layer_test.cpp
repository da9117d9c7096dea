#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <random>
#include <string>

#include "engine/base/draw_area.h"
#include "engine/base/refused_allocation.h"
#include "engine/chart/xy/xy_chart.h"
#include "engine/layers/heatmap/discrete_heat_map_layer_impl.h"
#include "tests/support/address_space_limit.h"

namespace qlx {
namespace {

using Values = std::vector<double>;

constexpr Color kWhite = 0xFFFFFF;

class HeatMaps : public testing::Test {
protected:
    DiscreteHeatMapLayerImpl& add(const Values& xs, const Values& ys, const Values& zs) {
        return dynamic_cast<DiscreteHeatMapLayerImpl&>(*chart->addDiscreteHeatMapLayer(xs, ys, zs));
    }

    std::unique_ptr<XYChart> chart = XYChart::create(240, 240, kWhite);
    PlotArea* plot = chart->setPlotArea(20, 20, 200, 200);
};

TEST_F(HeatMaps, CentresOrEdgesFollowFromTheCounts) {
    DiscreteHeatMapLayerImpl& centred = add({0, 1, 2, 3}, {0, 1, 2}, Values(12, 1));
    HeatMapGrid grid = centred.grid();
    EXPECT_TRUE(grid.centred);
    EXPECT_EQ(grid.columns, 4);
    EXPECT_EQ(grid.rows, 3);
    EXPECT_EQ(centred.getMinX(), -0.5);
    EXPECT_EQ(centred.getMaxX(), 3.5);
    EXPECT_EQ(centred.getMaxY(nullptr), 2.5);

    DiscreteHeatMapLayerImpl& edged = add({0, 1, 2, 3}, {0, 1, 2}, Values(6, 1));
    grid = edged.grid();
    EXPECT_FALSE(grid.centred);
    EXPECT_EQ(grid.columns, 3);
    EXPECT_EQ(grid.rows, 2);

    const HeatMapGrid single = add({5}, {0, 1}, {1, 2}).grid();
    EXPECT_EQ(single.xEdges.size(), 2);
    EXPECT_EQ(single.xEdges[0], 4.5);
    EXPECT_EQ(single.xEdges[1], 5.5);

    // Ten values in three columns make four rows, the last with one cell.
    auto& counted = dynamic_cast<DiscreteHeatMapLayerImpl&>(*chart->addDiscreteHeatMapLayer(Values(10, 1), 3));
    EXPECT_EQ(counted.grid().columns, 3);
    EXPECT_EQ(counted.grid().rows, 4);
}

TEST_F(HeatMaps, CellsGapsColoursAndTheImageMap) {
    chart->xAxis()->setLinearScale(0, 2, 1);
    chart->yAxis()->setLinearScale(0, 2, 1);
    DiscreteHeatMapLayerImpl& layer = add({0, 1, 2}, {0, 1, 2}, {16711680, 255, NoValue, 4278190080.0});
    layer.setDirectColoring(true);
    layer.setCellGap(2);
    EXPECT_EQ(layer.getHTMLImageMap("u", nullptr, nullptr, 0, 0), std::string());  // before the paint
    DrawArea* area = chart->makeChart();
    EXPECT_EQ(area->getPixel(70, 170) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(area->getPixel(170, 170) & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(area->getPixel(120, 170) & 0xFFFFFF, kWhite);  // the gap
    EXPECT_EQ(area->getPixel(170, 70) & 0xFFFFFF, kWhite);   // transparent
    EXPECT_EQ(layer.cellRect(0, 0)->right, 118);             // 120 less 2, and 121 on: two pixels between
    EXPECT_EQ(layer.cellRect(1, 0)->left, 121);
    EXPECT_FALSE(layer.cellRect(0, 1));        // NoValue
    EXPECT_FALSE(layer.cellRect(2, 0));        // outside
    EXPECT_FALSE(layer.cellRect(INT_MAX, 0));  // the last column of the integers, whose next is none
    EXPECT_FALSE(layer.cellRect(0, INT_MAX));

    EXPECT_STREQ(layer.getImageCoor(1, 0, 0, 0), "shape=\"rect\" coords=\"121,122,218,219\"");
    EXPECT_EQ(layer.getImageCoor(5, 0, 0, 0), nullptr);
    const std::string map = layer.getHTMLImageMap(
        "u", "x={x}&x2={x2}&xMid={xMid}&k={zIndex}&at={xIndex}|{yIndex}&label={xLabel}|{yLabel}", nullptr, 0, 0);
    EXPECT_NE(map.find("u?x=1&x2=2&xMid=1.5&k=1&at=1|0&label=1|0"), std::string::npos) << map;
}

// The gap is not clamped. One as wide as a cell leaves nothing of it, where its boundaries passed each other and drew
// it over its neighbours and the whole picture; a negative one moves the boundaries out to the far ends of the pixel
// range.
TEST_F(HeatMaps, AnyGapKeepsThePixelsInRange) {
    chart->xAxis()->setLinearScale(0, 2, 1);
    chart->yAxis()->setLinearScale(0, 2, 1);
    DiscreteHeatMapLayerImpl& layer = add({0, 1, 2}, {0, 1, 2}, {1, 2, 3, 4});
    chart->makeChart();
    layer.setCellGap(99);
    EXPECT_EQ(layer.cellRect(0, 0), (ClipRect{70, 170, 70, 170}));  // 100 pixels less 99
    for (const int gap : {100, 1000, INT_MAX, INT_MAX - 1}) {
        layer.setCellGap(gap);
        EXPECT_FALSE(layer.cellRect(0, 0)) << gap;
    }
    layer.setCellGap(INT_MIN);
    const std::optional<ClipRect> cell = layer.cellRect(0, 0);
    ASSERT_TRUE(cell);
    EXPECT_LT(cell->left, -1'000'000);
    EXPECT_GT(cell->right, 1'000'000);
}

TEST_F(HeatMaps, TheMiddleOfTheLastCentredCellIsMissing) {
    DiscreteHeatMapLayerImpl& layer = add({0, 1}, {0, 1}, {1, 2, 3, 4});
    layer.setDirectColoring(true);
    chart->makeChart();
    const std::string map = layer.getHTMLImageMap("u", "m={xMid}|{yMid}", nullptr, 0, 0);
    EXPECT_EQ(map.find("8.5e"), std::string::npos) << map;
    EXPECT_EQ(map.find("1.7e"), std::string::npos) << map;
    EXPECT_NE(map.find("m=0.5|0.5"), std::string::npos) << map;
}

int occurrences(const std::string& text, const std::string& part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// A grid of 0 to xCount is never made: three values in two billion columns cost what three values do, where the grid
// of 2^31 boundaries took 16 GB.
TEST_F(HeatMaps, AColumnCountCostsWhatTheValuesDo) {
    const test::AddressSpaceLimit limit{std::uint64_t{4} << 30};
    for (const int xCount : {INT_MAX, 1 << 30}) {
        const std::unique_ptr<XYChart> wide = XYChart::create(240, 240, kWhite);
        wide->setPlotArea(20, 20, 200, 200);
        auto& layer = dynamic_cast<DiscreteHeatMapLayerImpl&>(*wide->addDiscreteHeatMapLayer(Values{1, 2, 3}, xCount));
        const HeatMapGrid grid = layer.grid();
        EXPECT_FALSE(grid.centred);
        EXPECT_EQ(grid.columns, xCount);
        EXPECT_EQ(grid.rows, 1);
        EXPECT_EQ(grid.xEdges[xCount], xCount);
        EXPECT_EQ(layer.getMinX(), 0);
        EXPECT_EQ(layer.getMaxX(), xCount);
        wide->makeChart();
        EXPECT_TRUE(layer.cellRect(2, 0)) << xCount;
        EXPECT_FALSE(layer.cellRect(3, 0));
        EXPECT_FALSE(layer.cellRect(xCount - 1, 0));
        const std::string map = layer.getHTMLImageMap("u", "x={x}|{x2}|{xIndex}", nullptr, 0, 0);
        EXPECT_EQ(occurrences(map, "<area"), 3) << map;
        EXPECT_NE(map.find("u?x=2|3|2"), std::string::npos) << map;
    }
}

// The layout model thins a run of columns as it thins the same grid given as an array, point by point.
TEST_F(HeatMaps, TheModelOfAColumnCountIsThatOfItsGrid) {
    std::mt19937 random(7);
    for (int round = 0; round < 60; ++round) {
        const int xCount = 300 + static_cast<int>(random() % 3000);
        const Values zs(1 + random() % 20, 1);
        Values xs;
        for (int i = 0; i <= xCount; ++i) xs.push_back(i);
        Values ys;
        for (int i = 0; i <= (countOf(zs) + xCount - 1) / xCount; ++i) ys.push_back(i);
        const int width = 100 + static_cast<int>(random() % 250);
        const int trimmed = static_cast<int>(random() % 3);
        std::string models[2];
        for (const bool counted : {false, true}) {
            const std::unique_ptr<XYChart> drawn = XYChart::create(400, 300, kWhite);
            drawn->setPlotArea(20, 10, width, 200);
            drawn->swapXY(round % 4 == 1);
            drawn->xAxis()->setReverse(round % 3 == 2);
            if (round % 5 == 3) drawn->xAxis()->setLinearScale(-0.5 * xCount, 1.5 * xCount);
            // A log axis puts 0 at its start, before or after the pixels of the values from 1 on.
            if (round % 5 == 4) drawn->xAxis()->setLogScale(std::array{0.5, 1.0, 3.0, 40.0}[round % 4], xCount);
            if (round % 7 == 6) drawn->setTrimData(trimmed);
            if (counted) {
                drawn->addDiscreteHeatMapLayer(zs, xCount);
            } else {
                drawn->addDiscreteHeatMapLayer(xs, ys, zs);
            }
            drawn->makeChart();
            models[counted] = drawn->getChartModel();
        }
        EXPECT_EQ(models[1], models[0]) << "round " << round;
    }
}

// Only a plot area without width writes every column of a run; three values in 2^31 columns then wrote 20 GB.
TEST_F(HeatMaps, TheModelOfARunTooLongToWriteIsRefused) {
    const test::AddressSpaceLimit limit{std::uint64_t{4} << 30};
    const std::unique_ptr<XYChart> narrow = XYChart::create(240, 240, kWhite);
    narrow->setPlotArea(20, 20, 0, 200);
    narrow->addDiscreteHeatMapLayer(Values{1, 2, 3}, INT_MAX);
    narrow->makeChart();
    try {
        narrow->getChartModel();
        ADD_FAILURE() << "not refused";
    } catch (const RefusedAllocation& refusal) {
        EXPECT_STREQ(refusal.what(), "A layer's layout model of 2147483648 x values is refused: the most is 33554432.");
    }
}

/// The boundary values of one axis as the layer's steps give them.
Values plainEdges(const Values& grid, bool centred) {
    if (!centred || grid.empty()) return grid;
    if (grid.size() == 1) return {grid[0] - 0.5, grid[0] + 0.5};
    Values edges{(3 * grid[0] - grid[1]) / 2};
    for (std::size_t i = 1; i < grid.size(); ++i) edges.push_back((grid[i - 1] + grid[i]) / 2);
    edges.push_back((3 * grid.back() - grid[grid.size() - 2]) / 2);
    return edges;
}

/// False where the gap leaves the cell no pixel.
bool plainGap(int& first, int& second, int gap) {
    if (gap == -1) return true;
    const int toward = second >= first ? 1 : -1;
    first += toward * ((gap + 1) / 2);
    second -= toward * (gap - (gap + 1) / 2 + 1);
    return toward * (second - first) >= 0;
}

/// Holds the layer's cells against a plain transcription of its steps: every cell that the rows reach before the last
/// value, with a value, gets the rectangle of its boundaries' pixels, moved by the gap and exchanged when swapped; no
/// other cell gets one. The boundaries are those of the paint, which had `paintedValues` z values; `zs` are the
/// values now.
void expectThePlainCells(DiscreteHeatMapLayerImpl& layer, const Values& xs, const Values& ys, int paintedValues,
                         const Values& zs, int gap, bool swapped, const std::string& input) {
    const bool centred = (countOf(xs) - 1) * (countOf(ys) - 1) < paintedValues;
    const Values xEdges = plainEdges(xs, centred);
    const Values yEdges = plainEdges(ys, centred);
    const int columns = std::max(countOf(xEdges) - 1, 0);
    const int rows = std::max(countOf(yEdges) - 1, 0);
    int drawn = 0;
    for (int row = 0; row < rows + 2; ++row) {
        for (int column = 0; column < columns + 2; ++column) {
            const std::int64_t k = std::int64_t{row} * columns + column;
            bool hasCell =
                column < columns && row < rows && k < countOf(zs) && zs[static_cast<std::size_t>(k)] != NoValue;
            int x1 = 0;
            int x2 = 0;
            int y1 = 0;
            int y2 = 0;
            if (hasCell) {
                x1 = layer.getXCoor(xEdges[static_cast<std::size_t>(column)]);
                x2 = layer.getXCoor(xEdges[static_cast<std::size_t>(column) + 1]);
                y1 = layer.getYCoor(yEdges[static_cast<std::size_t>(row)]);
                y2 = layer.getYCoor(yEdges[static_cast<std::size_t>(row) + 1]);
                hasCell = plainGap(x1, x2, gap) && plainGap(y1, y2, gap);
            }
            const std::optional<ClipRect> cell = layer.cellRect(column, row);
            ASSERT_EQ(cell.has_value(), hasCell) << input << " cell " << column << "," << row;
            if (!hasCell) continue;
            ++drawn;
            const ClipRect expected = swapped ? ClipRect{y1, x1, y2, x2} : ClipRect{x1, y1, x2, y2};
            EXPECT_EQ(*cell, expected) << input << " cell " << column << "," << row;
        }
    }
    EXPECT_EQ(occurrences(layer.getHTMLImageMap("u", "", nullptr, 0, 0), "<area"), drawn) << input;
}

TEST_F(HeatMaps, CellsFollowThePlainStepsOnOrdinaryGrids) {
    std::mt19937 random(39);
    const auto below = [&](int bound) { return static_cast<int>(random() % static_cast<unsigned>(bound)); };
    const auto series = [&](int count) {
        Values values;
        double value = below(20) - 10;
        const double direction = below(4) == 0 ? -1 : 1;
        for (int i = 0; i < count; ++i) values.push_back(value += direction * (0.25 * below(12) + 0.5));
        return values;
    };
    for (int round = 0; round < 300; ++round) {
        const bool counted = round % 3 == 0;
        const int n = 1 + below(40);
        Values zs;
        for (int k = 0; k < n; ++k) zs.push_back(below(6) == 0 ? NoValue : below(100));
        Values xs;
        Values ys;
        int xCount = 0;
        if (counted) {
            xCount = below(9);
            const int columns = xCount < 1 ? static_cast<int>(std::ceil(std::sqrt(n))) : xCount;
            for (int i = 0; i <= columns; ++i) xs.push_back(i);
            for (int i = 0; i <= (n + columns - 1) / columns; ++i) ys.push_back(i);
        } else {
            xs = series(1 + below(8));
            ys = series(2 + below(7));
        }
        const int gap = std::array{-1, -1, 0, 1, 3}[static_cast<std::size_t>(below(5))];
        const bool swapped = below(3) == 0;
        const std::unique_ptr<XYChart> drawn = XYChart::create(300, 260, kWhite);
        drawn->setPlotArea(30, 20, 240 - below(60), 200 - below(60));
        drawn->swapXY(swapped);
        auto& layer = dynamic_cast<DiscreteHeatMapLayerImpl&>(counted ? *drawn->addDiscreteHeatMapLayer(zs, xCount)
                                                                      : *drawn->addDiscreteHeatMapLayer(xs, ys, zs));
        layer.setCellGap(gap);
        drawn->makeChart();
        const std::string input = "round " + std::to_string(round);
        expectThePlainCells(layer, xs, ys, n, zs, gap, swapped, input);
        // Values given after the paint fill the cells that its boundaries hold.
        for (int k = below(3 * n + 20); k >= 0; --k) zs.push_back(below(6) == 0 ? NoValue : below(100));
        layer.setZData(zs);
        expectThePlainCells(layer, xs, ys, n, zs, gap, swapped, input + " grown");
    }
}

// Where more cells than pixels fall on a plot area, only the last of the cells on one rectangle is drawn: a row of
// four million cells took 6.7 s. The picture is that of the plain steps, which draw every cell in order: on random
// grids of up to ten cells a pixel, with gaps, missing values, and fills and edges opaque, transparent, half
// transparent, from the palette or each cell's fill, on swapped or reversed axes, with or without anti-aliasing, and
// at scales whose edges are wide lines, it is held pixel for pixel inside the plot area against each cell drawn in
// turn on the same chart without them.
TEST_F(HeatMaps, CellsOnOnePixelLeaveThePictureOfThePlainSteps) {
    std::mt19937 random(44);
    const auto below = [&](int bound) { return static_cast<int>(random() % static_cast<unsigned>(bound)); };
    const std::array fills{0xFF0000u, 0x00FF00u, 0x0000FFu, 0x80FFFF00u, kTransparent, 0x123456u};
    // Edges of the colour of some fills draw no sides round those cells.
    const std::array edges{kTransparent,     0x000000u, 0x40FF00FFu, 0xFF8800u, kLineColor,
                           kSameAsMainColor, 0x123456u, 0x0000FFu,   0x00FF00u};
    for (int round = 0; round < 120; ++round) {
        const double scale = std::array{1.0, 1.5, 2.0, 3.0}[static_cast<std::size_t>(below(4))];
        const std::string options = "bmpscale=" + std::to_string(scale);
        const bool reversed = below(2) == 0;
        const bool smooth = below(2) == 0;
        const int xCount = 1 + below(below(2) == 0 ? 1000 : 40);
        const int n = 1 + below(3000);
        Values zs;
        for (int k = 0; k < n; ++k) {
            zs.push_back(below(8) == 0 ? NoValue : fills[static_cast<std::size_t>(below(countOf(fills)))]);
        }
        const Color edge = edges[static_cast<std::size_t>(below(countOf(edges)))];
        const int gap = std::array{-1, -1, 0, 1, 2}[static_cast<std::size_t>(below(5))];
        const bool swapped = below(3) == 0;
        const int width = 40 + below(100);
        const int height = 40 + below(100);
        const auto makeChart = [&](const Values& values) {
            std::unique_ptr<XYChart> made = XYChart::create(200, 180, kWhite);
            made->setPlotArea(30, 20, width, height, kWhite, -1, kTransparent, kTransparent, kTransparent);
            made->swapXY(swapped);
            made->setAntiAlias(smooth);
            if (reversed) made->xAxis()->setReverse(true);
            if (reversed) made->yAxis()->setReverse(true);
            auto* layer = dynamic_cast<DiscreteHeatMapLayerImpl*>(made->addDiscreteHeatMapLayer(values, xCount));
            layer->setDirectColoring(true);
            layer->setCellGap(gap);
            layer->setBorderColor(edge, 0);
            return std::pair{std::move(made), layer};
        };
        const auto [chart, layer] = makeChart(zs);
        DrawArea* area = chart->makeChart();
        area->setOutputOptions(options.c_str());
        const auto [plain, empty] = makeChart(Values(zs.size(), NoValue));
        DrawArea* plainArea = plain->makeChart();
        plainArea->setOutputOptions(options.c_str());
        const int columns = empty->grid().columns;
        for (int k = 0; k < n; ++k) {
            const std::optional<ClipRect> cell = layer->cellRect(k % columns, k / columns);
            if (!cell) continue;
            const auto fill = static_cast<Color>(zs[static_cast<std::size_t>(k)]);
            plainArea->setColor(fill, kSameAsMainColor);
            plainArea->rect(cell->left, cell->top, cell->right, cell->bottom, edge, fill, 0);
        }
        // Beside the axes, whose lines are drawn over the cells.
        const int right = 30 + width - 3;
        const int bottom = 20 + height - 3;
        for (int y = static_cast<int>(23 * scale); y < bottom * scale; ++y) {
            for (int x = static_cast<int>(33 * scale); x < right * scale; ++x) {
                ASSERT_EQ(area->getPixel(x, y), plainArea->getPixel(x, y))
                    << "round " << round << " at " << x << "," << y << ": " << n << " values in " << xCount
                    << " columns, gap " << gap << ", edge " << edge << " " << options << (reversed ? " reversed" : "");
            }
        }
    }
}

}  // namespace
}  // namespace qlx
