// The texts that a thread keeps laid out are held to what they may cost together, and each to its length; one thread's
// texts never refuse another's.

#include <gtest/gtest.h>

#include <latch>
#include <memory>
#include <new>
#include <string>
#include <thread>
#include <vector>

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

constexpr const char* kTwoOfTags =
    "A set of texts laid out at once of 37000064 characters and lines is refused: the most is 33554432.";

TEST(TextCost, IsHeldToWhatTheTextsOfAThreadKeepAtOnce) {
    const Ref<DrawArea> area = DrawArea::create();
    // Each tag may stand for a line, which costs as much as 32 characters: a text of 500,000 tags costs 18.5 million,
    // but reads as one line without characters.
    const std::string tags = repeated("<*b*>", 500'000);
    std::unique_ptr<TTFText> first;
    EXPECT_EQ(refusalOf(*area, tags, &first), "");
    EXPECT_EQ(refusalOf(*area, tags), kTwoOfTags);
    // Another thread keeps texts of its own, and counts its own alone.
    std::unique_ptr<TTFText> elsewhere;
    std::string refusedElsewhere;
    std::thread([&] {
        EXPECT_EQ(refusalOf(*area, tags, &elsewhere), "");
        refusedElsewhere = refusalOf(*area, tags);
    }).join();
    EXPECT_EQ(refusedElsewhere, kTwoOfTags);
    // What a text costs is given back as it goes, whichever thread it goes on, and after the thread that made it.
    std::thread([&] { first.reset(); }).join();
    EXPECT_EQ(refusalOf(*area, tags), "");
    elsewhere.reset();

    EXPECT_EQ(refusalOf(*area, std::string((std::size_t{4} << 20) + 1, 'a')),
              "A text of 4194305 characters is refused: the most is 4194304.");
}

// Eight threads each keep one text of 4,194,272 characters, which costs 4,194,304 with its line: together as much as
// one thread may keep. A ninth thread still lays out its own.
TEST(TextCost, TheTextsOfOtherThreadsRefuseNone) {
    constexpr int kThreads = 8;
    const Ref<DrawArea> area = DrawArea::create();
    const std::string longest(4'194'272, 'a');
    std::vector<std::unique_ptr<TTFText>> kept(kThreads);
    std::vector<std::string> refused(kThreads);
    {
        std::vector<std::jthread> threads;
        for (std::size_t i = 0; i < kept.size(); ++i) {
            threads.emplace_back([&, i] { refused[i] = refusalOf(*area, longest, &kept[i]); });
        }
    }
    EXPECT_EQ(refused, std::vector<std::string>(kThreads));
    std::string hello = "not run";
    std::thread([&] { hello = refusalOf(*area, "Hello"); }).join();
    EXPECT_EQ(hello, "");
}

// Two threads that each lay out a text of more than half the bound at once both keep it: neither is refused for the
// other, nor for the moment in which the other is counted.
TEST(TextCost, TwoThreadsNearTheBoundKeepTheirTextsAtOnce) {
    const Ref<DrawArea> area = DrawArea::create();
    const std::string tags = repeated("<*b*>", 500'000);
    std::latch bothTried(2);
    std::string refused[2] = {"not run", "not run"};
    {
        std::jthread threads[2];
        for (int i = 0; i < 2; ++i) {
            threads[i] = std::jthread([&, i] {
                std::unique_ptr<TTFText> text;
                refused[i] = refusalOf(*area, tags, &text);
                bothTried.arrive_and_wait();
            });
        }
    }
    EXPECT_EQ(refused[0], "");
    EXPECT_EQ(refused[1], "");
}

}  // namespace
}  // namespace qlx
