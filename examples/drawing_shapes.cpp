// Every line and shape that a drawing area can draw.
#include "host/gallery.h"

using namespace standin;

// Lays out sample cards on one drawing area, each a framed box with a caption and a few shapes
// inside. Calling card() moves the shared centre (x, y) to the next cell, and the shape calls that
// follow place themselves relative to that centre. So a card() call has to come before its shapes,
// and the order of the calls fixes the order on the sheet. main passes draw to runExample, and
// draw returns the finished area.
constexpr int kInk = 0x1F2937, kBlue = 0x3B82F6, kPale = 0xBFDBFE, kAmber = 0xF59E0B, kTeal = 0x14B8A6;

Value draw(Host& host) {
    const Value area = host.create("QlpDrawAreaXRV");
    area.call("setSize", 790, 480);
    area.call("text", "Lines and shapes", "arialbd.ttf", 14, 20, 16, kInk);
    const auto none = host.constant("kTransparent");

    // Starts the next card of a 5 by 3 grid, and moves (x, y) to its middle.
    int x = 0, y = 0, count = 0;
    // Captures by reference, so each call changes the x, y and count that the later lines read.
    // The column is taken before count goes up in the row line, so those two lines can't be
    // swapped. For the seventh card count is 6, which gives x = 91 + 152 = 243 and y = 110 + 140 =
    // 250.
    const auto card = [&](const char* caption) {
        x = 91 + count % 5 * 152;
        y = 110 + count++ / 5 * 140;
        // The box is 142 by 130 on a pitch of 152 by 140, which leaves 10 pixels between cards. It
        // reaches further below the centre than above it to make room for the caption.
        area.call("rect", x - 71, y - 56, x + 71, y + 74, 0xE5E7EB, 0xF9FAFB);
        area.call("text", caption, "", 0, 9, 9, 0, false, x, y + 60, 0x6B7280, host.constant("kCenter"));
    };

    card("pixel");
    // Column is i % 21 and row is i / 21, five pixels apart, so the dots span 50 pixels either
    // side of the centre and 40 above and below. Dot 22 lands at (x - 45, y - 35).
    for (int i = 0; i < 21 * 17; ++i) area.call("Pixel", x - 50 + i % 21 * 5, y - 40 + i / 21 * 5, kInk);
    card("hline, vline");
    for (int d = -40; d <= 40; d += 16) {
        area.call("hline", x - 48, x + 48, y + d, kBlue);
        area.call("vline", y - 44, y + 44, x + d, kAmber);
    }
    card("line");
    // The loop variable is both the line width and the step to the right, 18 pixels for each
    // width.
    for (int width = 1; width <= 5; ++width) {
        area.call("line", x - 72 + width * 18, y + 38, x - 36 + width * 18, y - 38, kBlue, width);
    }
    card("arc");
    // Larger radii also sweep further: radius 12 ends at 150 degrees and radius 44 at 310.
    for (int r = 12; r <= 44; r += 8) area.call("arc", x, y, r, r, 0, 90 + r * 5, kBlue);
    card("rect");
    area.call("rect", x - 50, y - 38, x + 20, y + 16, kBlue, kPale);
    area.call("rect", x - 20, y - 14, x + 50, y + 40, none, 0x50F59E0B);

    card("circle");
    area.call("circle", x - 14, y, 38, 38, kBlue, kPale);
    area.call("circle", x + 20, y, 36, 20, none, 0x50F59E0B);
    card("sector");
    area.call("sector", x, y, 42, 42, 90, 360, kBlue, kPale);
    // Fills the quarter from 0 to 90 that the sector above leaves open, pulled out by 4 pixels
    // each way.
    area.call("sector", x + 4, y - 4, 42, 42, 0, 90, none, kAmber);
    card("ring");
    area.call("ring", x, y, 42, 42, 24, 24, kBlue, kPale);
    card("ringSector");
    area.call("ringSector", x, y, 42, 42, 26, 26, 0, 230, none, kTeal);
    // Starts 6 degrees after the first piece ends and stops 6 short of the full turn, so both gaps
    // match.
    area.call("ringSector", x, y, 42, 42, 26, 26, 236, 354, none, kAmber);
    card("cylinder");
    area.call("cylinder", x, y - 22, 42, 16, 90, 270, 0, 46, kBlue, 0x93C5FD);
    // Repeats the centre and radii of the cylinder's end, so it has to follow the cylinder to
    // cover it as a paler lid.
    area.call("circle", x, y - 22, 42, 16, kBlue, kPale);

    card("surface");
    // The two surfaces start from the top and right edges of the rectangle below and share the
    // offset 26, 22, so together they read as a box.
    area.call("surface", x - 44, y - 16, x + 18, y - 16, 26, 22, kBlue, 0xDBEAFE);
    area.call("surface", x + 18, y - 16, x + 18, y + 40, 26, 22, kBlue, 0x93C5FD);
    area.call("rect", x - 44, y - 16, x + 18, y + 40, kBlue, kPale);
    card("polygon");
    area.call("polygon", Integers{x, x + 44, x + 27, x - 27, x - 44}, Integers{y - 42, y - 10, y + 40, y + 40, y - 10},
              kBlue, kPale);
    card("polyShape");
    // Here x and y alternate in one list, unlike the separate arrays of polygon. After the
    // separator come a centre and a radius of 18, which keep the circle inside the triangle.
    const Integers triangleWithHole{x, y - 44, x + 52, y + 40, x - 52, y + 40, host.constant("kNewShape"),
                                    x, y + 12, 18};
    area.call("polyShape", triangleWithHole, kBlue, kPale);
    card("fill");
    area.call("rect", x - 48, y - 38, x + 14, y + 14, kInk, none);
    area.call("rect", x - 14, y - 14, x + 48, y + 38, kInk, none);
    // Both fills need the outlines already drawn. The first starts in the overlap of the two
    // rectangles, the second in the part that only the lower right one covers.
    area.call("fill", x, y, kAmber);
    area.call("fill", x + 30, y + 26, kTeal, kInk);
    card("setClipRect");
    // The clip stays in force for later drawing on this area, so this card comes last. Its box and
    // caption are already drawn by then.
    area.call("setClipRect", x - 46, y - 32, x + 46, y + 32);
    // Goes from large to small, since a larger disc drawn later would hide the smaller ones. Radii
    // 60, 40 and 20 are blue, the others pale.
    for (int r = 60; r > 0; r -= 10) area.call("circle", x, y, r, r, none, r % 20 ? kPale : kBlue);
    return area;
}

int main(int argc, char** argv) {
    return runExample(argc, argv, draw);
}
