// Prints each UTF-8 line of its input as the engine would show it, from left to right. The argument is the base
// direction: "ltr", "rtl" or "auto".

#include <iostream>

#include "engine/base/draw_area.h"
#include "engine/base/encoding.h"
#include "engine/base/font_lock.h"
#include "engine/text/markup/line_piece.h"

int main(int argc, char** argv) {
    using namespace qlx;
    using enum TextDirection;
    const std::string base = argc > 1 ? argv[1] : "";
    const TextDirection direction = base == "ltr" ? kLeftToRight : base == "rtl" ? kRightToLeft : kAutomatic;
    const Ref<DrawArea> area = DrawArea::create();
    const FontLock lock;

    for (std::string line; std::getline(std::cin, line);) {
        SpanStyleStack styles{{.fontSize = {10}}};
        const GlyphRun run = buildGlyphRun(multiByteToWide(line), styles, direction, *area);
        std::u16string shown;
        for (const GlyphRecord& record : placedRecords(run, fitLinePiece(run, 0, {}, false))) {
            if (record.glyph) shown += record.shownCharacter();
        }
        std::cout << utf16ToUtf8(shown) << '\n';
    }
}
