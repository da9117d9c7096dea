/*
 * Stands in for a loaded font in tests of the PDF writer, answering from the values given to its
 * constructor. It carries a file path but does not open it; code that wants the font's data has to
 * read the file itself.
 */
#pragma once

#include <string>
#include <utility>

#include "engine/base/font_face.h"

namespace qlx::test {

struct FaceStyle {
    bool bold = false;
    bool syntheticBold = false;
};

/// A face with a name, a file and a style but no glyphs: all that a writer reads when it names a font.
class NamedFace final : public FontFace {
public:
    NamedFace(std::string name, std::string file, FaceStyle style = {})
        : name_(std::move(name)), file_(std::move(file)), style_(style) {}

    FontFacePtr sizedFor(double) override { return nullptr; }
    // Gives no glyphs, so a test builds its own FontGlyph and points it at this face.
    FontGlyphPtr getGlyph(char16_t, uint32_t) override { return nullptr; }
    FontGlyphPtr getGlyphWithFallback(char16_t, uint32_t) override { return nullptr; }
    bool isItalic() const override { return false; }
    bool isBold() const override { return style_.bold; }
    bool isSyntheticItalic() const override { return false; }
    bool isSyntheticBold() const override { return style_.syntheticBold; }
    // Expected output depends on this size: the PDF tests look for "13 Tf" and for widths worked
    // out at 13 pixels.
    int getPixelSize() const override { return 13; }
    const std::string& getFamilyName() const override { return name_; }
    // One name serves as both family and PostScript name.
    const std::string& getPostscriptName() const override { return name_; }
    const std::string& getFilePath() const override { return file_; }
    int getFaceIndex() const override { return 0; }
    int getFaceId() const override { return 0; }

private:
    std::string name_;
    std::string file_;
    FaceStyle style_;
};

}  // namespace qlx::test
