// Any bytes as a font file, for the reader and subsetter of the PDF writer and for the glyph renderer.

#include "engine/base/text_anti_alias.h"
#include "engine/text/font/font_driver.h"
#include "engine/text/font/glyph_renderer.h"
#include "engine/vector/font/font_description.h"
#include "engine/vector/font/font_file.h"
#include "engine/vector/font/font_subset.h"

namespace {

using namespace qlx;

// Feeds the same bytes to two font readers: the project's own, with its description and both
// subsetters, and FreeType with the glyph renderer. Results are dropped, as only the run through
// the code matters. The FreeType library is created once and reused by later inputs.
void embed(const std::vector<uint8_t>& bytes, int faceIndex) {
    const TTFFontFile file(bytes, faceIndex);
    // UINT16_MAX lies past the last glyph of any font, whose 16-bit glyph count ends the indexes
    // at 65534.
    const std::vector<uint16_t> glyphs = {file.glyphOf(u'B'), file.glyphOf(u'D'), 1, UINT16_MAX};
    for (const uint16_t glyph : glyphs) file.advanceWidth(glyph);
    file.postScriptName();
    describeFont(file);
    subsetTrueType(file, glyphs);
    subsetCff(file, glyphs);
}

void render(const std::vector<uint8_t>& bytes) {
    constexpr int kPixels = 12;
    static const FreeTypeLibrary library;
    const FreeTypeFace face(library, std::make_shared<const std::vector<uint8_t>>(bytes), 0);
    // Without an opened face there is nothing to size or render.
    if (face.error() != 0) return;
    face.description();
    FT_Set_Pixel_Sizes(face.get(), 0, kPixels);
    for (const uint32_t mode : {kNoAntiAlias, kAntiAlias, kClearTypeColor}) {
        renderGlyph(face.get(), {FT_Get_Char_Index(face.get(), 'D'), mode, kFontBold | kFontItalic, kPixels, 1 << 20});
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<uint8_t> bytes(data, data + size);
    // Index 1 asks for a second face, which a single-face file lacks.
    for (const int faceIndex : {0, 1}) embed(bytes, faceIndex);
    render(bytes);
    return 0;
}
