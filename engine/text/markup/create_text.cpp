#include "engine/text/markup/create_text.h"

#include "engine/base/draw_area.h"
#include "engine/base/encoding.h"
#include "engine/base/font_lock.h"
#include "engine/base/limits.h"
#include "engine/base/refusal.h"
#include "engine/base/refused_allocation.h"
#include "engine/base/ttf_text.h"
#include "engine/text/markup/markup_reader.h"

namespace qlx {
namespace {

/// The outermost block, as callers see it.
class MarkupText final : public TTFText {
public:
    MarkupText(DrawArea& owner, std::unique_ptr<TTFBlocks> root) : owner_(&owner), root_(std::move(root)) {}

    int getWidth() const override { return root_->metrics().width; }
    int getHeight() const override { return root_->metrics().height; }
    int getUprightWidth() const override { return root_->uprightWidth(); }
    int getLineHeight() const override { return root_->lineHeight(); }
    int getLineDistance() const override { return root_->metrics().lineDistance; }
    int getAscent() const override { return root_->metrics().ascent; }
    int getDescent() const override { return root_->metrics().descent; }

    bool layout(int startX, int maxWidth, int maxLines) override {
        const FontLock lock;
        return root_->layout({startX, maxWidth, maxLines});
    }

    void draw(int x, int y, Color color, int alignment) override { drawOn(owner_.get(), x, y, color, alignment); }

    void drawOn(DrawArea* area, int x, int y, Color color, int alignment) override {
        if (area) root_->drawAligned(*area, x, y, color, alignment);
    }

private:
    Watch<DrawArea> owner_;
    std::unique_ptr<TTFBlocks> root_;
};

}  // namespace

std::unique_ptr<TTFText> createTTFText(DrawArea& owner, std::u16string_view text, const TextRequest& request) {
    refuseAbove<RefusedAllocation>(
        {"A text", static_cast<std::int64_t>(text.size()), "characters", kMaxTextCharacters});
    const FontLock lock;
    auto result = std::make_unique<MarkupText>(owner, readMarkup(owner, text, request));
    result->layout(0, request.maxWidth, request.maxLines);
    return result;
}

std::unique_ptr<TTFText> createTTFTextUtf8(DrawArea& owner, const char* text, const TextRequest& request) {
    return createTTFText(owner, multiByteToWide(orEmpty(text)), request);
}

std::unique_ptr<TTFText> createTTFTextWide(DrawArea& owner, const char16_t* text, const TextRequest& request) {
    return createTTFText(owner, text ? text : u"", request);
}

}  // namespace qlx
