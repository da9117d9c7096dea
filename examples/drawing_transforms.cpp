// One picture under every transform of a drawing area.
#include "host/gallery.h"

using namespace standin;

// Shows the same small picture once untouched and then once for each transform, in rows of five
// with a caption below. postcard() builds a fresh picture on every call, so one transform never
// acts on the result of another. show() transforms such a picture and hands it to place(), which
// merges it into the sheet at the next free cell. The ground colour is the picture's own
// background and is also passed to the transforms that take a colour.
constexpr int kGround = 0xF1F5F9;

// Paints from back to front: sky, sun, mountains, lake and lettering. The 15 pixel margin leaves
// the picture room to move or turn within its 140 by 110 area.
Value postcard(Host& host) {
    const Value card = host.create("QlpDrawAreaXRV");
    const auto none = host.constant("kTransparent");
    card.call("setSize", 140, 110, kGround);
    card.call("rect", 15, 15, 124, 94, none, card.call("gradientColor", 0, 15, 0, 80, 0x60A5FA, 0xE0F2FE));
    card.call("circle", 100, 36, 11, 11, none, 0xFBBF24);
    // The base of the mountains is at 76, one pixel below the top of the lake at 75, so the lake
    // drawn next covers the seam.
    card.call("polygon", Integers{15, 50, 72, 88, 124}, Integers{76, 34, 62, 52, 76}, none, 0x475569);
    card.call("rect", 15, 75, 124, 94, none, 0x0F766E);
    card.call("text", "Alpine Lake", "arialbd.ttf", 9, 20, 77, 0xFFFFFF);
    return card;
}

Value draw(Host& host) {
    const Value sheet = host.create("QlpDrawAreaXRV");
    sheet.call("setSize", 790, 490);
    sheet.call("text", "Transforms", "arialbd.ttf", 14, 20, 16, 0x1F2937);

    int count = 0;
    // x is the middle of the picture's top edge, and count must be read for the column before the
    // row expression raises it. The twelfth picture has count 11, so it goes to x = 243, y = 340.
    // The caption starts 4 pixels below the 110 pixel picture.
    const auto place = [&](const char* caption, const Value& card) {
        const int x = 91 + count % 5 * 152, y = 54 + count++ / 5 * 143;
        sheet.call("merge", card, x, y, host.constant("kTop"), 0);
        sheet.call("text", caption, "", 0, 9, 9, 0, false, x, y + 114, 0x6B7280, host.constant("kTop"));
    };
    // The method name doubles as the caption, and the remaining arguments are passed on unchanged,
    // so their number and types must suit the named transform. The pack may be empty, as for
    // hFlip.
    const auto show = [&](const char* transform, const auto&... arguments) {
        const Value card = postcard(host);
        card.call(transform, arguments...);
        place(transform, card);
    };

    place("original", postcard(host));
    // Only the width shrinks, from 140 to 98; the height stays 110.
    show("resize", 98, 110, host.constant("kLanczosFilter"));
    show("move", 10, 10, kGround);
    show("rotate", 15, kGround);
    show("hFlip");
    show("vFlip");
    show("shearTransform", 0.15, 0, kGround);
    // Read as x' = 0.8x + 0.2y + 2 and y' = -0.1x + 0.8y + 18, these take the centre (70, 55) to
    // (69, 55), so the offsets keep the slanted picture in the middle.
    show("affineTransform", 0.8, 0.2, 2, -0.1, 0.8, 18, kGround);
    show("sphereTransform", 100, 100, kGround);
    show("hCylinderTransform", 90, kGround);
    show("vCylinderTransform", 110, kGround);
    show("hTriangleTransform", 280, kGround);
    show("vTriangleTransform", 220, kGround);
    show("waveTransform", 40, 3, 0, 0, false, kGround);

    const Value stamp = host.create("QlpDrawAreaXRV"), wall = host.create("QlpDrawAreaXRV");
    // A third of 140 by 110, rounded up, so that three by three stamps cover the wall: 141 by 111.
    stamp.call("setSize", 47, 37);
    // The postcard is the source and stamp the target. This has to run before wall is tiled with
    // the stamp.
    postcard(host).call("clone", stamp, 0, 0, host.constant("kTopLeft"), 47, 37);
    wall.call("setSize", 140, 110);
    wall.call("tile", stamp, 0);
    place("clone, tile", wall);
    return sheet;
}

int main(int argc, char** argv) {
    return runExample(argc, argv, draw);
}
