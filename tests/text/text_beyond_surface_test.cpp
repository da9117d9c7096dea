// A text makes its glyph records only for the part that its surface can show. What it draws there must be what it
// draws on a surface large enough that nothing of the text near that part is left out.

#include <gtest/gtest.h>

#include <string>

#include "engine/base/draw_area.h"
#include "engine/base/text_anti_alias.h"
#include "engine/base/ttf_text.h"
#include "engine/text/markup/create_text.h"

namespace qlx {
namespace {

constexpr int kWidth = 120;
constexpr int kHeight = 60;
/// How far the large surface reaches beyond the small one on each side.
constexpr int kRoomX = 1000;
constexpr int kRoomY = 600;
constexpr Color kWhite = 0xFFFFFF;
constexpr Color kInk = 0x203040;

std::string repeated(const std::string& piece, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += piece;
    return text;
}

struct Case {
    const char* name;
    std::string markup;
    int x = 0;
    int y = 0;
    TextRequest request{};
};

TEST(TextBeyondItsSurface, DrawsWhereItShowsWhatItDrawsWhole) {
    // Liberation Mono at 15 points is 12 pixels a character and 23 a line.
    const TextRequest mono = {.fontName = "cour.ttf", .fontHeight = 15, .antiAliasMode = kAntiAlias};
    TextRequest wrapped = mono;
    wrapped.maxWidth = 100;
    TextRequest truncated = wrapped;
    truncated.maxLines = 1;
    TextRequest vertical = mono;
    vertical.vertical = true;
    TextRequest turned = mono;
    turned.angle = 30;
    const Case cases[] = {
        {"a line that runs on to the right", repeated("Wx", 70), 10, 10, mono},
        {"a line that starts far to the left", repeated("Wx", 70), -700, 20, mono},
        // The pen stands far to the right of the surface, but the glyphs are moved back onto it.
        {"glyphs moved back", "<*xoffset=-700*>" + repeated("Wy", 60), 10, 10, mono},
        {"glyphs raised", "<*yoffset=400*>" + repeated("Wy", 30), 0, 420, mono},
        {"underlined and filled", "<*underline=3,bgcolor=FFCC00*>" + repeated("ab ", 50), -500, 5, mono},
        {"advanced", repeated("a<*advance=40*>b", 30), -400, 5, mono},
        {"right to left", repeated("\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D ", 40), -300, 10, mono},
        {"wrapped lines above and across", repeated("word ", 200), 10, -400, wrapped},
        {"truncated", repeated("word ", 200), 40, 10, truncated},
        {"vertical", repeated("W", 60), 30, -500, vertical},
        {"turned", repeated("Wx", 40), -200, -330, turned},
        // Of a text of many lines, the lines that lie off the surface are passed by, but not those whose glyphs or
        // underlines are moved onto it.
        {"many lines across", repeated("Wy\n", 300), 10, -3000, mono},
        {"many lines raised from below", "<*yoffset=600*>" + repeated("Wy\n", 100), 0, 100, mono},
        {"many lines moved back", "<*xoffset=-700*>" + repeated("Wy\n", 100), 710, -1000, mono},
        {"many lines underlined from above", "<*underline=200*>" + repeated("ab\n", 100), 10, -2350, mono},
    };
    for (const Case& test : cases) {
        const Ref<DrawArea> small = DrawArea::create();
        small->setSize(kWidth, kHeight, kWhite);
        const Ref<DrawArea> large = DrawArea::create();
        large->setSize(kWidth + 2 * kRoomX, kHeight + 2 * kRoomY, kWhite);
        const std::unique_ptr<TTFText> text = createTTFTextUtf8(*small, test.markup.c_str(), test.request);
        text->draw(test.x, test.y, kInk, 7);
        text->drawOn(large.get(), test.x + kRoomX, test.y + kRoomY, kInk, 7);

        int differing = 0;
        int inked = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const Color shown = small->getPixel(x, y);
                differing += shown != large->getPixel(x + kRoomX, y + kRoomY);
                inked += shown != kWhite;
            }
        }
        EXPECT_EQ(differing, 0) << test.name;
        EXPECT_GT(inked, 0) << test.name << " shows nothing, and so proves nothing";
    }
}

}  // namespace
}  // namespace qlx
