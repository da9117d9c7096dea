// QlpTTFTextXRV: a text laid out for one drawing area, which it keeps alive.
#include "abc/ttf_text.h"

#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::TTFText;

void declare(ClassBuilder<TTFText>& c) {
    c.emptyConstructor();
    c.method<"destroy">([](Object<TTFText> self) { self.release(); }, noTag);
    c.method<"getWidth as integer">(&TTFText::getWidth, scaledResult);
    c.method<"getHeight as integer">(&TTFText::getHeight, scaledResult);
    c.method<"getLineHeight as integer">(&TTFText::getLineHeight, scaledResult);
    c.method<"getLineDistance as integer">(&TTFText::getLineDistance);
    c.method<"draw(x as integer, y as integer, colorvalue as integer|color, alignment as integer = 7)">(
        with<Pixels, Pixels, int, int>(&TTFText::draw), tag(",drawC"));
}

const HostClass kClass("QlpTTFTextXRV", "ptr", declare);

}  // namespace
}  // namespace qlx::plugin
