// Gradients, patterns, dashes, metal colours and box effects.
#include "host/gallery.h"

using namespace standin;

// Paints twenty captioned swatches on one drawing area, five to a row. The swatch lambda draws at
// the shared position (x, y) and then advances it, so anything that belongs to a swatch must be
// worked out or drawn before that call, or use a saved position. Gradients depend on this too,
// because their ends are given in surface coordinates.
constexpr int kInk = 0x1F2937, kBlue = 0x3B82F6, kPale = 0xDBEAFE, kAmber = 0xF59E0B, kTeal = 0x14B8A6;

Value draw(Host& host) {
    const Value area = host.create("QlpDrawAreaXRV");
    const Value shared = host.shared();
    area.call("setSize", 790, 530);
    area.call("text", "Brushes and effects", "arialbd.ttf", 14, 20, 16, kInk);

    // Paints the swatch whose top-left corner is (x, y), and moves on to the next.
    int x = 20, y = 56;
    const auto swatch = [&](const char* caption, const Value& fill, const Value& effect = 0) {
        area.call("rect", x, y, x + 136, y + 80, 0x94A3B8, fill, effect);
        area.call("text", caption, "", 0, 9, 9, 0, false, x + 68, y + 86, 0x6B7280, host.constant("kTop"));
        x += 153;
        // Columns start at 20, 173, 326, 479 and 632. The next would be 785, so x returns to 20
        // and y moves down a row. The comma keeps both assignments under the condition.
        if (x > 700) x = 20, y += 117;
    };

    // Pairs of position and colour, with positions from 0 to 256.
    const Integers stops{0, kBlue, 128, kTeal, 256, kAmber};
    swatch("gradient", area.call("gradientColor", x, y, x + 136, y + 80, kPale, kBlue));
    swatch("linear, with stops", area.call("linearGradientColor", x, y, x + 136, y, stops));
    swatch("periodic", area.call("linearGradientColor", x, y, x + 14, y + 14, kPale, kBlue, true));
    swatch("radial", area.call("radialGradientColor", x + 68, y + 40, 72, 48, 0xFFFFFF, kBlue));
    // The outer radius of 90 reaches past the corners, which are about 79 pixels from the centre.
    swatch("angular", area.call("angleGradientColor", x + 68, y + 40, 0, 360, 0, 90, stops));

    Integers hatch;
    // Each row of the 8 by 8 tile shifts the two blue pixels one to the left: columns 0 and 1 in
    // the first row, 7 and 0 in the second. The stripes therefore continue across tile edges.
    for (int i = 0; i < 64; ++i) hatch.push_back((i + i / 8) % 8 < 2 ? kBlue : kPale);
    swatch("pattern", area.call("patternColor", hatch, 8));
    // Saved now, because the swatch call moves x and y on before the lines are drawn.
    int lineY = y + 16;
    const int lineX = x;
    swatch("dashes", 0xFFFFFF);
    for (const char* dashes : {"kDashLine", "kDotLine", "kDotDashLine", "kAltDashLine"}) {
        area.call("line", lineX + 10, lineY, lineX + 126, lineY,
                  area.call("dashLineColor", kBlue, host.constant(dashes)), 2);
        lineY += 16;
    }

    // The sheen of a metal colour spans the whole surface, so each gets a small one of its own.
    const auto metal = [&](const char* caption, const Value& color) {
        const Value plate = host.create("QlpDrawAreaXRV");
        // One pixel more than the rectangle each way, since the coordinates 0 to 136 and 0 to 80
        // include both ends.
        plate.call("setSize", 137, 81);
        plate.call("rect", 0, 0, 136, 80, color, color);
        area.call("merge", plate, x, y, host.constant("kTopLeft"), 0);
        // Must follow the merge, which needs the old position. The transparent fill adds the frame
        // and caption without covering the plate.
        swatch(caption, host.constant("kTransparent"));
    };
    metal("gold", shared.call("goldColor"));
    metal("brushed silver", shared.call("brushedSilverColor"));
    metal("metal", shared.call("metalColor", 0x6699FF, 45));

    // Factors below 1 darken and factors above 1 lighten.
    swatch("darker", area.call("adjustBrightness", kBlue, 0.6));
    swatch("lighter", area.call("adjustBrightness", kBlue, 2.0));
    // The sign of the effect chooses between a raised and a sunken edge, and the number is its
    // width.
    swatch("raised", 0x93C5FD, 4);
    swatch("sunken", 0x93C5FD, -4);
    swatch("flat border", kPale, shared.call("flatBorder", 6));

    swatch("glass", kBlue, shared.call("glassEffect"));
    swatch("reduced glare", kTeal, shared.call("glassEffect", host.constant("kReducedGlare"), host.constant("kLeft")));
    swatch("soft lighting", kAmber, shared.call("softLighting"));
    swatch("cylinder", kBlue, shared.call("cylinderEffect"));
    swatch("cylinder, matt", kTeal, shared.call("cylinderEffect", host.constant("kTop"), 0.6, 0.5, 0.1));
    return area;
}

int main(int argc, char** argv) {
    return runExample(argc, argv, draw);
}
