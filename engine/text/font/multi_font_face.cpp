/*
 * Joins the fonts of a list into one face. The constructor opens the first that it can, which
 * supplies the metrics and the identity; getGlyph() asks the fonts opened so far and then lets
 * openNext() consume more of the list until one has the glyph. Since `first_` is used unchecked, a
 * face must pass isOpen() before it is handed out, which openFontList() sees to.
 */
#include "engine/text/font/multi_font_face.h"

#include <algorithm>
#include <vector>

#include "engine/base/ascii.h"

namespace qlx {
namespace {

class MultiFontFace final : public FontFace, public std::enable_shared_from_this<MultiFontFace> {
public:
    MultiFontFace(FaceSource& source, std::string_view list, int index, PixelSize size)
        : source_(source), list_(list), unopened_(list_), index_(index), size_(size), first_(openNext()) {
        if (first_) setMetrics(first_->ascent(), first_->descent(), first_->lineHeight());
    }

    bool isOpen() const { return first_ != nullptr; }

    FontFacePtr sizedFor(double scale) override {
        // Starts the list afresh at the new size. The face itself serves when nothing opens there,
        // and it must be held by a shared_ptr for that.
        FontFacePtr scaled = openFontList(source_, list_, index_, size_.scaled(scale));
        return scaled ? scaled : shared_from_this();
    }

    FontGlyphPtr getGlyph(char16_t character, uint32_t antiAlias) override {
        for (const FontFacePtr& face : faces_) {
            if (FontGlyphPtr glyph = face->getGlyph(character, antiAlias)) return glyph;
        }
        while (FontFace* face = openNext()) {
            if (FontGlyphPtr glyph = face->getGlyph(character, antiAlias)) return glyph;
        }
        return nullptr;
    }

    FontGlyphPtr getGlyphWithFallback(char16_t character, uint32_t antiAlias) override {
        return first_->getGlyphWithFallback(character, antiAlias);
    }

    bool isItalic() const override { return first_->isItalic(); }
    bool isBold() const override { return first_->isBold(); }
    bool isSyntheticItalic() const override { return first_->isSyntheticItalic(); }
    bool isSyntheticBold() const override { return first_->isSyntheticBold(); }
    int getPixelSize() const override { return first_->getPixelSize(); }
    const std::string& getFamilyName() const override { return first_->getFamilyName(); }
    const std::string& getPostscriptName() const override { return first_->getPostscriptName(); }
    const std::string& getFilePath() const override { return first_->getFilePath(); }
    int getFaceIndex() const override { return first_->getFaceIndex(); }
    int getFaceId() const override { return first_->getFaceId(); }

private:
    /// Null at the end of the list.
    FontFace* openNext() {
        // An item marked "?" counts only while nothing is open or after an item that failed in
        // this call. With "A;?B;C", an open A makes the next call skip B and open C; if A fails, B
        // is tried.
        bool needsAlternative = faces_.empty();
        while (!unopened_.empty()) {
            std::string_view item = trimLeadingBlanks(takeUntil(unopened_, ';'));
            if (item.starts_with('?')) {
                if (!needsAlternative) continue;
                item.remove_prefix(1);
            }
            if (const FontFacePtr face = source_.openSingleFont(item, index_, size_)) {
                // A font listed twice is stored once but still returned, since null would end the
                // caller's search.
                if (std::ranges::find(faces_, face) == faces_.end()) faces_.push_back(face);
                return face.get();
            }
            needsAlternative = true;
        }
        return nullptr;
    }

    FaceSource& source_;
    const std::string list_;
    // A view into `list_`, not into the constructor's argument, whose text may be gone when the
    // next font is opened.
    std::string_view unopened_;
    int index_;
    PixelSize size_;
    std::vector<FontFacePtr> faces_;
    // Has to stay the last member: its initializer calls openNext(), which uses the others.
    FontFace* first_;
};

}  // namespace

FontFacePtr openFontList(FaceSource& source, std::string_view list, int index, PixelSize size) {
    auto face = std::make_shared<MultiFontFace>(source, list, index, size);
    return face->isOpen() ? face : nullptr;
}

}  // namespace qlx
