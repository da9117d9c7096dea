// 10,000 translucent primitives, from the new surface to its finished pixels.

#include <array>

#include "bench/workload.h"
#include "engine/base/draw_area.h"
#include "engine/base/numeric.h"

namespace qlx::bench {
namespace {

constexpr Color kInk = 0x803366CC;

struct Item {
    double x, y, dx, dy;
};

// The items are made once, off the clock; each timed run draws them all on a new surface with
// `draw` and ends by asking for the pixels.
Run drawItems(void (*draw)(DrawArea&, const Item&)) {
    std::vector<Item> items;
    for (int i = 0; i < 10'000; ++i) {
        // As noise lies in -0.5 to 0.5, x lies in 50 to 750, y in 50 to 550, and dx and dy in -50
        // to 50.
        items.push_back({400 + 700 * noise(i, 0), 300 + 500 * noise(i, 1), 100 * noise(i, 2), 100 * noise(i, 3)});
    }
    return [items, draw] {
        const Ref<DrawArea> area = DrawArea::create();
        area->setSize(800, 600, 0xFFFFFF);
        for (const Item& item : items) draw(*area, item);
        area->getPixels();
    };
}

void drawStroke(DrawArea& area, const Item& item) {
    area.line(item.x, item.y, item.x + item.dx, item.y + item.dy, kInk, 2);
}

void drawTriangle(DrawArea& area, const Item& item) {
    // The third corner is the offset turned by a right angle: dx 30 and dy 40 give corners at (30,
    // 40) and (-40, 30) from the first, both 50 away.
    const std::array xs{item.x, item.x + item.dx, item.x - item.dy};
    const std::array ys{item.y, item.y + item.dy, item.y + item.dx};
    area.polygon(xs, ys, kTransparent, kInk);
}

void drawCircle(DrawArea& area, const Item& item) {
    // The radius is fixed, so dx and dy play no part.
    area.circle(roundToInt(item.x), roundToInt(item.y), 16, 16, kTransparent, kInk);
}

const Workload kStrokes("strokes", [] { return drawItems(drawStroke); });
const Workload kTriangles("triangles", [] { return drawItems(drawTriangle); });
const Workload kCircles("circles", [] { return drawItems(drawCircle); });

}  // namespace
}  // namespace qlx::bench
