// Draws scenes that between them use every record of the display list.
// Usage: vector_scenes FOLDER EXTENSION...   writes FOLDER/SCENE.EXTENSION for each extension.

#include <cmath>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/abstract_axis.h"
#include "engine/base/draw_area.h"
#include "engine/base/multi_page_pdf.h"
#include "engine/base/shading.h"

namespace {

using namespace qlx;

constexpr Color kRed = 0xDD2222;
constexpr Color kGreen = 0x22AA44;
constexpr Color kBlue = 0x2244DD;
constexpr Color kYellow = 0xFFCC00;
// Pairs of position and colour: red at 0, yellow halfway at 128 and blue at 256.
constexpr int kStops[] = {0, int(kRed), 128, int(kYellow), 256, int(kBlue)};
// Pairs like those of kStops, with a light level in place of the colour.
constexpr int kLighting[] = {0, 400, 128, 1024, 256, 3000};

// Maps each value to itself, so that a zone limit given to xyZoneColor is directly a y pixel.
class PixelAxis final : public AbstractAxis {
    bool isVertical() const override { return true; }
    bool isReversedToScreen() const override { return false; }
    double valueToCoor(double value) const override { return value; }
};

void drawShapes(DrawArea& area) {
    area.rect(10, 10, 70, 50, 0, kYellow);
    area.roundedRect(80, 10, 150, 50, {12, 12, 12, 12}, EdgeColors::all(kBlue), 0x80DD2222);
    // Four different radii, one of them 0, and four different edge colours, so that corners or
    // edges taken in the wrong order show.
    area.roundedRect(160, 10, 230, 50, {15, 0, 8, 20}, {kRed, kGreen, kBlue, 0}, 0xCCCCCC);
    area.circle(275, 35, 35, 25, 0, kGreen);
    area.sector(45, 105, 35, 35, 30, 290, 0, kRed);
    area.ring(125, 105, 35, 35, 18, 18, 0, kBlue);
    area.ringSector(205, 105, 35, 35, 15, 15, 200, 100, 0, kYellow);
    area.cylinder(280, 85, 30, 15, 90, 270, 0, 35, 0, kGreen);
    // Five x, y pairs whose outline crosses itself. The middle of the star is filled under the
    // nonzero rule and left empty under the even-odd rule.
    const double star[] = {45, 155, 70, 225, 10, 180, 80, 180, 20, 225};
    area.polygon(star, 0, kBlue);
    area.line(95, 160, 150, 220, kRed, 5);
    // A zigzag of seven segments, each starting where the last one ended: x = 160 goes from y 165
    // to 220, x = 180 from 220 back to 165.
    for (int x = 160; x < 300; x += 20) area.lineTo(x, x % 40 ? 220 : 165, x + 20, x % 40 ? 165 : 220, kGreen, 3);
}

void drawPaints(DrawArea& area) {
    const int checks[] = {int(kRed), int(kRed), int(kBlue), int(kBlue), int(kBlue), int(kBlue)};
    // Made first because several of the paints below take it as the colour that they change.
    const Color gradient = area.linearGradientColor(10, 0, 310, 0, kStops);
    // The order matters: the loop below puts paint i into cell i, and the coordinates given here
    // are those of that cell. The radial lighting is paint 6, whose cell spans x 165 to 234 and y
    // 85 to 154, so its centre is (200, 120). A paint inserted in the middle would shift the later
    // ones away from their coordinates.
    const Color paints[] = {gradient,
                            area.radialGradientColor(120, 40, 35, 20, kStops),
                            area.angleGradientColor(200, 40, 0, 360, 0, 50, kStops),
                            area.patternColor(checks, 1),
                            area.adjustBrightness(gradient, 0.5),
                            area.linearLightingColor(kLighting, gradient, 85, 0, 155, 0),
                            area.radialLightingColor(kLighting, gradient, 200, 120, 35, 35),
                            area.xyZoneColor(std::make_unique<PixelAxis>(), 110, kGreen, gradient),
                            goldColor(),
                            area.preciseTransformColor(gradient, 0, 16384, -2600000, 4096, 0, 0),
                            area.linearGradientColor(165, 0, 235, 0, kRed, kTransparent),
                            area.lightingColor(kLighting, gradient, 0, 0.25, 0, 165)};
    int index = 0;
    for (const Color paint : paints) {
        // Four cells a row, 80 pixels apart, so that the twelve paints fill the 320 by 240 surface
        // in three rows. Paint 7 is in column 3 of row 1, at (245, 85).
        const int x = index % 4 * 80 + 5;
        const int y = index / 4 * 80 + 5;
        area.rect(x, y, x + 69, y + 69, paint, paint);
        ++index;
    }
    // Runs through the gap between the first row of cells, which ends at y 74, and the second,
    // which starts at 85.
    area.line(0, 80, 319, 80, area.dashLineColor(0, 0x0804), 1);
}

void drawTriangles(DrawArea& area) {
    area.gouraudTriangle(10, 10, 0.3, 150, 30, 1, 40, 200, 2.5, kRed);
    // Equal values at all three corners, the case without any change across the triangle.
    area.gouraudTriangle(150, 60, 0.5, 150, 220, 0.5, 70, 220, 0.5, kGreen);
    // The two triangles up to the commit share the edge from (300, 40) to (190, 200) and have the
    // same values, 0.4 and 2, at its ends, so the shading should run on across it.
    area.beginSuperPixelMode();
    area.gouraudTriangle(170, 20, 1, 300, 40, 0.4, 190, 200, 2, kBlue);
    area.gouraudTriangle(300, 40, 0.4, 190, 200, 2, 310, 220, 1, kBlue);
    area.commitSuperPixels();
}

void drawSymbols(DrawArea& area) {
    const Ref<DrawArea> symbol = area.createSubDrawArea(60, 40);
    symbol->rect(0, 0, 59, 39, 0, area.linearGradientColor(0, 0, 60, 0, kStops));
    symbol->circle(15, 15, 9, 9, 0, 0xFFFFFF);
    area.merge(symbol.get(), 10, 10, kTopLeft, 0);
    // Overlaps the first copy by 20 by 20 pixels, so that the effect of 128 shows over a picture
    // as well as over the background.
    area.merge(symbol.get(), 50, 30, kTopLeft, 128);
    // The 60 by 40 symbol becomes 120 by 60, a stretch that differs between width and height.
    symbol->clone(&area, 130, 10, kTopLeft, 120, 60);
    symbol->commitToParent(10, 100, 30);
    symbol->commitToParent(110, 100, 90);

    const Ref<DrawArea> original = DrawArea::create();
    original->setSize(60, 40, kGreen);
    original->circle(20, 20, 15, 15, 0, kYellow);
    const Ref<DrawArea> image = DrawArea::create();
    // Going through a PNG turns the drawing into a loaded image, so that what is merged below is a
    // bitmap and not a circle on a background.
    image->loadData(original->outPNG());
    area.merge(image.get(), 180, 100, kTopLeft, 0);
    // Has to come before the pattern below, which looks the image up as "@/tile".
    area.setResource("tile", image.get());
    // Cuts the ellipse on all four sides: it would reach from x 5 to 265 and from y 165 to 235.
    area.setClipRect(20, 180, 250, 225);
    area.circle(135, 200, 130, 35, 0, area.patternColor("@/tile", 20, 180));
    // Opens the clip to the whole surface again, with the last pixel included, since the bitmap
    // drawn next would otherwise be cut too.
    area.setClipRect(0, 0, 319, 239);
    area.drawBitmap(image->getPixels(), 60, 255, 100);
}

void drawText(DrawArea& area) {
    // The angle brackets and the ampersand are plain text here, as markup tags have the form
    // <*...*>. XML formats have to escape them.
    area.text("Fish & <chips>, 12 \u20AC", "arial.ttf", 18, 10, 10, 0);
    // The font block closes, which ends the underline, while the colour tag stays open. The line
    // break and the superscript follow.
    area.text("<*color=DD2222*>Red <*font,underline=1*>under<*/font*> x\nsecond line<*super*>2", "arialbd.ttf", 16, 10,
              50, kBlue);
    area.text("Turned", "ariali.ttf", 0, 20, 20, 30, false, 40, 130, kGreen);
    area.text("Upright", "arial.ttf", 0, 20, 20, 90, false, 250, 120, 0);
}

/// Outlines of three kinds: TrueType, CFF, and TrueType from a collection.
void drawFonts(DrawArea& area) {
    area.text("Liberation \u00C5\u20AC", "arial.ttf", 16, 10, 10, 0);
    // This path and the next are those of fonts installed on a Linux system, so the scene depends
    // on the fonts of the machine.
    area.text("Cantarell \u00C5\u0416", "/usr/share/fonts/opentype/cantarell/Cantarell-Regular.otf", 16, 10, 60, kBlue);
    area.text("Micro Hei \u56FE\u8868", "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", 1, 16, 16, 0, false, 10, 110,
              kRed);
}

// The shapes come first because the later calls work on what has been drawn. The corners are
// clipped last, at the final size, and their four radii differ so that an exchanged corner shows.
void drawTransformed(DrawArea& area) {
    drawShapes(area);
    area.rotate(20, 0xCCDDFF);
    area.hFlip();
    area.resize(280, 200);
    area.setBgRoundedClip({40, 10, 0, 60}, 0xFFFFFF);
}

// Draws nothing in the foreground: the scene is only the background colour and its shadow.
void drawShadow(DrawArea& area) {
    area.setBgColor(kYellow);
    area.setBgDropShadow(0x606060, 12, 9, 5, 0xFFFFFF);
}

/// Only has to be well-formed.
void drawHostile(DrawArea& area) {
    // NaN and infinity spread through arithmetic, while -1e308 is finite but overflows as soon as
    // it is doubled.
    for (const double odd : {double(NAN), double(INFINITY), -1e308}) {
        const double points[] = {odd, 0, 10, odd, 20, 30};
        area.polygon(points, 0, area.linearGradientColorBody(odd, 0, 5, odd, kStops, true));
        area.lineTo(1, 1, odd, 5, area.angleGradientColor(5, 5, 0, odd, 1e9, odd, kStops), 2);
        area.sector(50, 50, 20, 20, odd, 90, 0, kRed);
        area.gouraudTriangle(0, 0, odd, 9, 0, 1, 0, 9, 1, kRed);
    }
    // Two control characters, the noncharacter U+FFFE and an encoded surrogate, which is invalid
    // UTF-8: XML 1.0 allows none of them. The "]]>" would end a CDATA section early.
    area.text("\x01\x0B\xEF\xBF\xBE\xED\xA0\x80]]>&", "arial.ttf", 12, 5, 5, 0);
    // Quotes and markup characters that could break out of an attribute, and a byte 0xFF, which
    // never occurs in UTF-8.
    area.setOutputOptions("height=1'\"<&\xFF\x01");
}

struct Scene {
    const char* name;
    void (*draw)(DrawArea&);
};

// The order here is also the order of the pages in book.pdf.
constexpr Scene kScenes[] = {{"shapes", drawShapes},           {"paints", drawPaints}, {"triangles", drawTriangles},
                             {"symbols", drawSymbols},         {"text", drawText},     {"fonts", drawFonts},
                             {"transformed", drawTransformed}, {"shadow", drawShadow}, {"hostile", drawHostile}};

}  // namespace

/// With "pdf", also writes FOLDER/book.pdf, which has the scenes as pages.
int main(int argc, char** argv) {
    const std::string folder = argv[1];
    const std::unique_ptr<MultiPagePDF> book = MultiPagePDF::create();
    bool bound = false;
    for (const Scene& scene : kScenes) {
        for (int i = 2; i < argc; ++i) {
            // Each extension gets a new surface and draws the scene again, because scenes change
            // more than pixels: they resize, rotate and clip the area.
            const Ref<DrawArea> area = DrawArea::create();
            area->setSize(320, 240, 0xFFFFFF);
            scene.draw(*area);
            if (!area->out((folder + "/" + scene.name + "." + argv[i]).c_str())) return 1;
            // The string_view makes this a comparison of characters, where two char pointers would
            // compare as addresses.
            if (argv[i] == std::string_view("pdf")) {
                book->addPage(area.get());
                bound = true;
            }
        }
    }
    // Without a "pdf" argument the book has no pages and is not written, and the run still counts
    // as a success.
    return !bound || book->outPDF((folder + "/book.pdf").c_str()) ? 0 : 1;
}
