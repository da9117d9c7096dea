// Rotated, vertical and right-to-left text.
#include <cmath>
#include <numbers>

#include "host/gallery.h"

using namespace standin;

// Fills one drawing area with three groups of text and returns it: month names around a ring, two
// words set vertically, and a column of right-to-left samples under captions.
constexpr int kInk = 0x1F2937, kGrey = 0x6B7280;

Value draw(Host& host) {
    const Value area = host.create("QlpDrawAreaXRV");
    area.call("setSize", 790, 360);
    area.call("text", "Text in every direction", "arialbd.ttf", 14, 20, 16, kInk);

    // Each name is centred on a point of a circle, and turned to point away from its middle.
    const Strings months{"January", "February", "March",     "April",   "May",      "June",
                         "July",    "August",   "September", "October", "November", "December"};
    const auto center = host.constant("kCenter");
    area.call("ring", 160, 200, 48, 48, 36, 36, host.constant("kTransparent"), 0x3B82F6);
    for (int i = 0; i < 12; ++i) {
        // Month 0 stands at 90 degrees, the top, and each step of -30 goes clockwise: April, i =
        // 3, is at 0 degrees, on the right.
        const double degrees = 90 - i * 30, radians = degrees * std::numbers::pi / 180;
        // The name is made once just to be measured, at the size 11 it is drawn in. A name 40 wide
        // is centred at 56 + 20 = 76, so its inner end stays at 56 whatever its length.
        const double radius = 56 + area.call("text", months[i], "", 11).call("getWidth").asDouble() / 2;
        // The sine is subtracted because y grows downwards; January lands at 200 - radius, above
        // the middle.
        area.call("text", months[i], "", 0, 11, 11, degrees, false, std::lround(160 + radius * std::cos(radians)),
                  std::lround(200 - radius * std::sin(radians)), kInk, center);
    }

    area.call("text", "Vertical", "", 9, 330, 66, kGrey);
    area.call("text", "HOTEL", "arialbd.ttf", 0, 16, 16, 0, true, 330, 90, 0x0F766E);
    area.call("text", "\u6625\u590F\u79CB\u51AC", "WenQuanYi Micro Hei", 0, 16, 16, 0, true, 370, 90, 0x0F766E);

    const char* const lines[][2] = {
        {"Hebrew", "מכירות ברבעון הראשון"},
        {"Arabic, with joined letters", "المبيعات في الربع الأول"},
        {"Mixed with Latin text and numbers", "Revenue הכנסות 2025 up 12%"},
        {"The same in a right-to-left block", "<*block,rtl=1*>Revenue הכנסות 2025 up 12%<*/*>"},
    };
    // Captions fall at 66, 136, 206 and 276, so the last text, at 296, is still inside the height
    // of 360.
    int y = 66;
    for (const auto& [caption, text] : lines) {
        area.call("text", caption, "", 9, 450, y, kGrey);
        area.call("text", text, "DejaVu Sans", 14, 450, y + 20, kInk);
        y += 70;
    }
    return area;
}

int main(int argc, char** argv) {
    return runExample(argc, argv, draw);
}
