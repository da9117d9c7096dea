// QlpTTFTextXRV: a text laid out for one drawing area, which it keeps alive.
#include "abc/ttf_text.h"

#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::TTFText;

void declare(ClassBuilder<TTFText>& c) {
    c.emptyConstructor();
    // Takes the handle instead of a TTFText reference, because release acts on the handle that
    // holds the text, not on the text itself.
    c.method<"destroy">([](Object<TTFText> self) { self.release(); },
                        noTag | doc("Frees the laid-out text at once; every later call raises "
                                    "QlpNotInitialzedExceptionXRV."));
    // The engine's width is in real pixels and scaledResult brings it back to the host's: 200 at a
    // ScaleFactor of 2 reads as 100.
    c.method<"getWidth as integer">(&TTFText::getWidth,
                                    scaledResult | doc("Returns the width of the laid-out text in pixels."));
    c.method<"getHeight as integer">(&TTFText::getHeight,
                                     scaledResult | doc("Returns the height of the laid-out text in pixels."));
    c.method<"getLineHeight as integer">(&TTFText::getLineHeight,
                                         scaledResult | doc("Returns the height of the text's first line in "
                                                            "pixels."));
    // Has no scaledResult, so convert before mixing it with getLineHeight: at a ScaleFactor of 2,
    // 40 here equals 20 there.
    c.method<"getLineDistance as integer">(
        &TTFText::getLineDistance,
        doc("Returns the advance from one line of the text to the next, in pixels not divided by ScaleFactor."));
    // Only x and y are converted as pixels; colour and alignment pass as plain integers. A text
    // 100 by 20 drawn at (200, 100) with alignment 3 covers x 100 to 200 and y 80 to 100.
    c.method<"draw(x as integer, y as integer, colorvalue as integer|color, alignment as integer = 7)">(
        with<Pixels, Pixels, int, int>(&TTFText::draw),
        tag(",drawC") |
            doc("Draws the text on the drawing area that laid it out, with the point that `alignment` names at the "
                "pixel (x, y): 1 to 9 as on a numeric keypad, 7 the top-left corner."));
}

const HostClass kClass("QlpTTFTextXRV", "ptr", declare);

}  // namespace
}  // namespace qlx::plugin
