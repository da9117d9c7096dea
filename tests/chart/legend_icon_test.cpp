#include <gtest/gtest.h>

#include "engine/base/data_symbol.h"
#include "engine/base/draw_area.h"
#include "engine/base/symbol_codes.h"
#include "engine/chart/base/multi_chart.h"
#include "engine/chart/legend/legend_box.h"

namespace qlx {
namespace {

constexpr Color kRed = 0xFF0000;
constexpr Color kBlue = 0x0000FF;

bool holds(DrawArea& area, Color color) {
    for (int y = 0; y < area.getHeight(); ++y) {
        for (int x = 0; x < area.getWidth(); ++x) {
            if (area.getPixel(x, y) == color) return true;
        }
    }
    return false;
}

// A legend key shows the image of a data symbol; a symbol that is set again later must leave that image alive.
TEST(LegendIcons, KeepTheSymbolImageThatTheyShow) {
    const std::unique_ptr<MultiChart> chart = MultiChart::create(100, 40);
    DataSymbol symbol;
    symbol.setSymbol(kSquareShape, 9, kRed, kRed, 1);
    symbol.resolveColors(*chart->getDrawArea(), 0, 0);
    chart->addLegend(0, 0)->addKey("a", kBlue, 0, symbol.getImage());
    chart->layoutLegend();
    symbol.setSymbol(kSquareShape, 9, kBlue, kBlue, 1);
    symbol.resolveColors(*chart->getDrawArea(), 0, 0);

    EXPECT_TRUE(holds(*chart->makeChart(), kRed));
}

}  // namespace
}  // namespace qlx
