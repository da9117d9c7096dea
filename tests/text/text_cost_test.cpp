// The texts that the process keeps laid out are held to what they may cost together, and each to its length.

#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <string>
#include <thread>

#include "engine/base/draw_area.h"
#include "engine/base/ttf_text.h"
#include "engine/text/markup/create_text.h"

namespace qlx {
namespace {

std::string repeated(const std::string& piece, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += piece;
    return text;
}

/// The text of the refusal, or empty when the text is laid out; the text is kept in `kept`.
std::string refusalOf(DrawArea& area, const std::string& markup, std::unique_ptr<TTFText>* kept = nullptr) {
    try {
        std::unique_ptr<TTFText> text = createTTFTextUtf8(area, markup.c_str(), {});
        if (kept) *kept = std::move(text);
    } catch (const std::bad_alloc& refused) {
        return refused.what();
    }
    return "";
}

TEST(TextCost, IsHeldToWhatTheTextsAliveKeepAtOnce) {
    const Ref<DrawArea> area = DrawArea::create();
    // Each tag may stand for a line, which costs as much as 32 characters: a text of 500,000 tags costs 18.5 million,
    // but reads as one line without characters.
    const std::string tags = repeated("<*b*>", 500'000);
    std::unique_ptr<TTFText> first;
    EXPECT_EQ(refusalOf(*area, tags, &first), "");
    EXPECT_EQ(refusalOf(*area, tags),
              "A set of texts laid out at once of 37000064 characters and lines is refused: the most is 33554432.");
    // Texts count wherever they were made.
    std::string elsewhere;
    std::thread([&] { elsewhere = refusalOf(*area, tags); }).join();
    EXPECT_EQ(elsewhere,
              "A set of texts laid out at once of 37000064 characters and lines is refused: the most is 33554432.");
    // What a text costs is given back as it goes, whichever thread it goes on.
    std::thread([&] { first.reset(); }).join();
    EXPECT_EQ(refusalOf(*area, tags), "");

    EXPECT_EQ(refusalOf(*area, std::string((std::size_t{4} << 20) + 1, 'a')),
              "A text of 4194305 characters is refused: the most is 4194304.");
}

}  // namespace
}  // namespace qlx
