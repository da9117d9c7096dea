#include "engine/interact/image_map_handler.h"

#include <gtest/gtest.h>

#include <string>

namespace qlx {
namespace {

/// "key=value|" for each attribute of the area under the point.
std::string attributesAt(const std::string& map, double x, double y) {
    const auto handler = createImageMapHandler(map.c_str());
    handler->getHotSpot(x, y);
    std::string text;
    for (int i = 0; handler->getKey(i); ++i)
        text.append(handler->getKey(i)).append("=").append(handler->getValue(i)) += '|';
    return text;
}

TEST(ImageMapHandler, FindsTheFirstAreaThatContainsThePoint) {
    const auto handler = createImageMapHandler(
        "<map><area coords=\"10, 10, -15, -20\"><area COORDS='20,10,5'><area coords=0,0,100,0,0,100,7>"
        "<area coords=\"0,0,500,500\" dynamic=\"1\"><area coords=\"2000000000,0,2000000000\"></map>");
    const struct {
        double x, y;
        int tag;
    } cases[] = {{0, 0, 2},  {-15, -20, 2}, {10.4, 10, 2}, {23, 14, 3},   {24, 14, 4},
                 {0, 99, 4}, {0, 100, 0},   {400, 400, 6}, {-1e300, 0, 0}};
    for (const auto& c : cases) EXPECT_EQ(handler->getHotSpot(c.x, c.y), c.tag) << c.x << ", " << c.y;
    EXPECT_EQ(handler->getValue("path"), nullptr);
    EXPECT_EQ(createImageMapHandler(nullptr)->getHotSpot(0, 0), 0);
}

TEST(ImageMapHandler, DecodesLinksAndTitles) {
    const struct {
        const char* attributes;
        const char* expected;
    } cases[] = {
        {R"(href="a.html?X=1&y=%41%e9+&&z&x=2")", "path=a.html|x=2|y=Aé+|z=|coords=0,0,9|title=|"},
        {R"(href="a?path=b&p=%4g%4" title='5 &#60; &lt; &#x41; &#99999999999;')",
         "path=b|p=%4g%4|coords=0,0,9|title=5 < &lt; &#x41; \uFFFD|"},
        {R"(href="a?subtitle=x" title='a > b <*br*> dynamic=1')",
         "path=a|subtitle=x|coords=0,0,9|title=a > b <*br*> dynamic=1|"},
        {R"(href=a?dynamic=1 subtitle=x)", "path=a|dynamic=1|coords=0,0,9|title=|"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(attributesAt(std::string("<area coords=\"0,0,9\" ") + c.attributes + " /><p title=no>", 0, 0),
                  c.expected);
    }
}

TEST(ImageMapHandler, InALargeMapThePointerStaysInItsArea) {
    for (const auto& [link, tag] : {std::pair("plain", 2), {"!yields", 1}}) {
        std::string map = std::string("<area coords=0,0,5,5><area coords=0,0,9,9 href=") + link + ">";
        for (int i = 0; i < 200; ++i) map += "<area coords=50,50,1>";
        const auto handler = createImageMapHandler(map.c_str());
        handler->getHotSpot(8, 8);
        EXPECT_EQ(handler->getHotSpot(2, 2), tag);
    }
}

}  // namespace
}  // namespace qlx
