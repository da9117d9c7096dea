// subset_font FONT INDEX TEXT OUTPUT: writes the subset of a font that a UTF-8 text needs, and prints what the engine
// reads from the font: its name, its descriptor, and the glyph and width of each character.

#include <fstream>
#include <iostream>

#include "engine/base/encoding.h"
#include "engine/vector/font/font_description.h"
#include "engine/vector/font/font_file.h"
#include "engine/vector/font/font_subset.h"

int main(int argc, char** argv) {
    using namespace qlx;
    const auto file = argc == 5 ? openFontFile(argv[1], std::stoi(argv[2])) : nullptr;
    if (!file) return 1;

    const FontDescription font = describeFont(*file);
    std::cout << file->postScriptName();
    for (const int value : font.boundingBox) std::cout << ' ' << value;
    std::cout << ' ' << font.ascent << ' ' << font.descent << ' ' << font.italicAngle << ' ' << font.pdfFlags();

    std::vector<uint16_t> glyphs;
    for (const char16_t code : multiByteToWide(argv[3])) {
        glyphs.push_back(file->glyphOf(code));
        std::cout << ' ' << glyphs.back() << ' ' << file->advanceWidth(glyphs.back()).value_or(-1);
    }
    const std::vector<uint8_t> subset = subsetFont(*file, glyphs);
    std::ofstream(argv[4], std::ios::binary) << std::string(subset.begin(), subset.end());
}
