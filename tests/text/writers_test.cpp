/*
 * Checks the text written for image map areas and JSON, and the integer outlines computed for
 * lines and sectors, mostly against exact strings and coordinates.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "engine/base/numeric.h"
#include "engine/base/stream.h"
#include "engine/text/format/image_map_area.h"
#include "engine/text/format/json_writer.h"

namespace qlx {
namespace {

TEST(ImageMapArea, WritesRectanglesAndPolygons) {
    ostrstream out;
    // Corners may come in any order: x 30 and 10 plus the offset 5 are written sorted, as 15 and
    // 35.
    writeImageMapArea(out, HotSpot{30, 40, 10, 20}, 5, 5, "a.html", "title='x'");
    writeImageMapArea(out, HotSpot{0, 0, 0, 0}, 5, 5, "nothing", nullptr);
    // Seven coordinates make three points; the odd last one is dropped.
    writeImageMapArea(out, HotSpot{1, 2, 3, 4, 5, 6, 7}, 0, 0, nullptr, nullptr);
    EXPECT_EQ(out.view(),
              "<area shape=\"rect\" coords=\"15,25,35,45\" title='x' href=\"a.html\" />\n"
              "<area shape=\"poly\" coords=\"1,2,3,4,5,6\" />\n");
}

TEST(ImageMapArea, OutlinesLinesAndSectors) {
    EXPECT_EQ(lineHotSpot(0, 10, 100, 10, 5), (HotSpot{0, 8, 100, 13}));
    EXPECT_EQ(lineHotSpot(0, 0, 30, 40, 5), (HotSpot{-2, 1, 2, -2, 32, 38, 28, 41}));
    EXPECT_TRUE(lineHotSpot(0, 0, 30, 40, 0).empty());

    constexpr double kQuarter = std::numbers::pi / 2;
    EXPECT_EQ(sectorHotSpot(1000, 200, 0, 0, 0, kQuarter / 3 * 2).size(), 8u);
    // The quarter is cut in steps of 30 degrees and its vertices are pushed out to 400 / cos 15° =
    // 414, so that the chords touch the arc instead of cutting it.
    EXPECT_EQ(sectorHotSpot(400, 200, 0, 0, 0, kQuarter), (HotSpot{0, -207, 207, -179, 359, -104, 414, 0, 0, 0}));
    EXPECT_EQ(sectorHotSpot(400, 400, 200, 200, 0, kQuarter / 3), (HotSpot{0, -414, 207, -359, 103, -179, 0, -207}));
    EXPECT_TRUE(sectorHotSpot(400, 400, 0, 0, 1, 1).empty());
    EXPECT_LT(sectorHotSpot(400, 400, 0, 0, 0, 1e300).size(), 100u);
}

TEST(JsonWriter, PlacesCommasAndEscapes) {
    JsonWriter json;
    json.beginObject();
    json.memberInt("a", 1);
    json.memberDouble("b", 0.1);
    // The last character lies beyond U+FFFF, so JSON's four-digit escapes need a surrogate pair
    // for it.
    json.memberString("c", "x\"\\\n\t\xC3\xA9\xF0\x9F\x98\x80");
    json.memberString("d", nullptr);
    json.memberDoubleArray("v", std::vector{1.0, NoValue, 2.5});
    json.numberKey(0.5);
    json.beginArray();
    json.elementDoubleArray({});
    json.elementInt(-3);
    json.endArray();
    json.endObject();
    EXPECT_EQ(json.text(), R"({"a":1,"b":0.10000000000000000555,"c":"x\"\\\n\u0009\u00e9\ud83d\ude00","d":0,)"
                           R"("v":[1,null,2.5],"0.5":[[],-3]})");
}

}  // namespace
}  // namespace qlx
