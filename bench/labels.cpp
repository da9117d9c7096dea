/*
 * Times 10,000 short translucent texts on a new surface, up to its finished pixels. Texts and
 * positions are made once in the preparation, so formatting the numbers is not timed.
 */
#include <string>

#include "bench/workload.h"
#include "engine/base/draw_area.h"
#include "engine/base/numeric.h"

namespace qlx::bench {
namespace {

struct Label {
    std::string text;
    int x = 0;
    int y = 0;
};

std::vector<Label> makeLabels() {
    constexpr int kCount = 10'000;
    std::vector<Label> labels;
    for (int i = 0; i < kCount; ++i) {
        // x lies in 50 to 750 and y in 50 to 550. The text repeats x, so labels with the same x
        // also share their text.
        const int x = truncToInt(400 + 700 * noise(i, 0));
        labels.push_back({"Value " + std::to_string(x), x, truncToInt(300 + 500 * noise(i, 1))});
    }
    return labels;
}

const Workload kLabels("labels", [] {
    return [labels = makeLabels()] {
        const Ref<DrawArea> area = DrawArea::create();
        area->setSize(800, 600);
        for (const Label& label : labels) area->text(label.text.c_str(), "arial.ttf", 10, label.x, label.y, 0x803366CC);
        area->getPixels();
    };
});

}  // namespace
}  // namespace qlx::bench
