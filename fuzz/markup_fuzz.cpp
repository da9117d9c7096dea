// Any bytes as mark-up, and so as font specifications and picture names too. The first byte chooses how it is set.

#include <string>

#include "engine/base/draw_area.h"
#include "engine/base/ttf_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const int choice = data[0];
    const std::string markup(data + 1, data + size);
    const double angle = choice & 1 ? 30 : 0;
    const bool vertical = choice & 2;
    const int maxWidth = choice & 4 ? 60 : 0;
    const int maxLines = choice & 8 ? 2 : 1000;

    const qlx::Ref<qlx::DrawArea> area = qlx::DrawArea::create();
    area->setSize(120, 80);
    area->setAntiAliasText(choice >> 5);
    const auto text =
        area->createText(markup.c_str(), "", 0, 9, 0, angle, vertical, maxWidth, maxLines, choice >> 3 & 3);
    text->draw(60, 40, 0, qlx::kCenter);
    text->layout(0, 25, 3);
    text->draw(0, 0, 0);
    if (choice & 16) area->setOutputOptions("bmpscale=1.5");
    area->getPixels();
    return 0;
}
