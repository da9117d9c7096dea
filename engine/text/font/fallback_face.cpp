#include "engine/text/font/fallback_face.h"

#include <unordered_map>

#include "engine/base/font_lock.h"
#include "engine/text/font/fallback_fonts.h"
#include "engine/text/font/multi_font_face.h"
#include "platform/platform.h"

namespace qlx {
namespace {

/// The fonts of a list, each tried in turn.
class FontListFallback final : public FallbackFontFace {
public:
    explicit FontListFallback(FontFacePtr list) : list_(std::move(list)) {}

    FontGlyphPtr getGlyph(char16_t character, uint32_t antiAlias) override {
        return list_->getGlyph(character, antiAlias);
    }

private:
    FontFacePtr list_;
};

/// Control characters have no shape, whatever the character map of a font says.
bool isControlCharacter(char16_t character) {
    return character < 0x20 || (character >= 0x7F && character < 0xA0);
}

/// For each character, the first of the installed faces that has it. The faces are opened by their files, so the
/// driver's tables keep them and remember those that fail.
class InstalledFallback final : public FallbackFontFace {
public:
    InstalledFallback(FaceSource& source, const platform::FallbackFaces& faces, PixelSize size, int styleFlags)
        : source_(source), faces_(faces), size_(size), styleFlags_(styleFlags) {}

    FontGlyphPtr getGlyph(char16_t character, uint32_t antiAlias) override {
        if (isControlCharacter(character)) return nullptr;
        const auto [place, isNew] = facesByCharacter_.try_emplace(character);
        if (!isNew) return place->second ? place->second->getGlyph(character, antiAlias) : nullptr;
        for (const platform::FontFileFace& file : faces_.facesWith(character)) {
            FontFacePtr face = source_.openSized({file.path, file.index, styleFlags_}, size_);
            FontGlyphPtr glyph = face ? face->getGlyph(character, antiAlias) : nullptr;
            if (!glyph) continue;
            place->second = std::move(face);
            return glyph;
        }
        return nullptr;
    }

private:
    FaceSource& source_;
    const platform::FallbackFaces& faces_;
    PixelSize size_;
    int styleFlags_;
    /// Asking the system and opening the faces happens once a character; null when no face has it.
    std::unordered_map<char16_t, FontFacePtr> facesByCharacter_;
};

}  // namespace

std::unique_ptr<FallbackFontFace> openFallbackFace(FaceSource& source, PixelSize size, int styleFlags) {
    requireFontLock("openFallbackFace");
    if (const platform::FallbackFaces* faces = getInstalledFallbackFaces(styleFlags)) {
        return std::make_unique<InstalledFallback>(source, *faces, size, styleFlags);
    }
    FontFacePtr list = openFontList(source, getFallbackFontList(styleFlags), 0, size);
    return list ? std::make_unique<FontListFallback>(std::move(list)) : nullptr;
}

}  // namespace qlx
