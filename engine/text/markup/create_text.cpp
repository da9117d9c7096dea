#include "engine/text/markup/create_text.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>

#include "engine/base/alignment.h"
#include "engine/base/arrays.h"
#include "engine/base/draw_area.h"
#include "engine/base/encoding.h"
#include "engine/base/font_lock.h"
#include "engine/base/glyph_container.h"
#include "engine/base/limits.h"
#include "engine/base/numeric.h"
#include "engine/base/process_wide.h"
#include "engine/base/refusal.h"
#include "engine/base/refused_allocation.h"
#include "engine/base/ttf_text.h"
#include "engine/text/font/font_driver.h"
#include "engine/text/markup/markup_reader.h"
#include "platform/platform.h"

namespace qlx {
namespace {

/// The bytes that one core fetches at once: counts of several threads that shared them would slow each other down.
constexpr std::size_t kCacheLine = 64;

/// What the texts that one thread made cost while they live. Only that thread adds to it, and any thread may give
/// back: a text may go on another thread, or after the thread that made it has ended.
class alignas(kCacheLine) TextCount {
public:
    /// Counts `cost` more if the thread's texts then stay within the bound, and refuses the text otherwise, in one
    /// step: a text that fits is never refused for what is being counted at that moment.
    void add(int64_t cost) {
        int64_t held = cost_.load(std::memory_order_relaxed);
        do {
            refuseAbove<RefusedAllocation>(
                {"A set of texts laid out at once", held + cost, "characters and lines", kMaxLiveTextCost});
        } while (!cost_.compare_exchange_weak(held, held + cost, std::memory_order_relaxed));
    }

    void giveBack(int64_t cost) { cost_.fetch_sub(cost, std::memory_order_release); }

    /// Whether no text counts on it any more.
    bool isEmpty() const { return cost_.load(std::memory_order_acquire) == 0; }

    /// As its thread ends. Takes no lock, since a thread may end while another that the process ends holds one.
    void handBack() { taken_.store(false, std::memory_order_release); }

private:
    friend class TextCounts;

    std::atomic<int64_t> cost_ = 0;
    /// Whether a thread holds it. Set under the lock of `TextCounts` alone.
    std::atomic<bool> taken_ = false;
};

/// The counts of the threads that make texts, for the life of the process, so that a text that outlives its thread
/// still finds its count. A thread takes one that no thread holds and no text counts on, and hands it back as it
/// ends: there are never more than the threads that ran at once.
class TextCounts {
public:
    TextCount& take() {
        const std::scoped_lock hold(mutex_);
        const auto free = std::ranges::find_if(counts_, [](const TextCount& count) {
            return !count.taken_.load(std::memory_order_acquire) && count.isEmpty();
        });
        TextCount& taken = free != counts_.end() ? *free : counts_.emplace_back();
        taken.taken_.store(true, std::memory_order_relaxed);
        return taken;
    }

private:
    std::mutex mutex_;
    /// Its counts stay where they are as it grows.
    std::deque<TextCount> counts_;
};

TextCounts& textCounts() {
    static TextCounts& counts = processWide<TextCounts>();
    return counts;
}

/// The slot in which each thread leaves its count, to hand it back as it ends.
std::uintptr_t threadEndSlot() {
    static const std::uintptr_t slot =
        platform::newThreadEndSlot([](void* count) { static_cast<TextCount*>(count)->handBack(); });
    return slot;
}

/// This thread's count, taken as it makes its first text and handed back as it ends. The thread-local is a pointer
/// alone, with nothing to destroy: in a library that a Windows program loaded, a thread-local's destructor may run
/// after the thread's storage has gone, so the system's thread-end slot hands the count back.
TextCount& thisThreadsTextCount() {
    thread_local constinit TextCount* mine = nullptr;
    if (!mine) {
        const std::uintptr_t slot = threadEndSlot();
        TextCount& taken = textCounts().take();
        platform::setThreadEndValue(slot, &taken);
        mine = &taken;
    }
    return *mine;
}

/// What a text costs while it lives: a character each, and more for each line or tag that it may have.
int64_t costOf(std::u16string_view text) {
    int64_t nodes = 1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'\n' || (text[i] == u'<' && i + 1 < text.size() && text[i + 1] == u'*')) ++nodes;
    }
    return static_cast<int64_t>(text.size()) + kTextNodeCost * nodes;
}

/// Adds a text's cost to that of the texts that its thread keeps alive, for as long as it lives, once it is sure to
/// fit.
class CountedCost {
public:
    explicit CountedCost(int64_t cost) : count_(thisThreadsTextCount()), cost_(cost) { count_.add(cost_); }
    ~CountedCost() { count_.giveBack(cost_); }
    CountedCost(const CountedCost&) = delete;
    CountedCost& operator=(const CountedCost&) = delete;

private:
    TextCount& count_;
    int64_t cost_;
};

/// The outermost block, as callers see it. Its cost is counted before the text is read.
class MarkupText final : public TTFText {
public:
    MarkupText(DrawArea& owner, int64_t cost) : owner_(&owner), cost_(cost) {}

    void setRoot(std::unique_ptr<TTFBlocks> root) { root_ = std::move(root); }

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
    CountedCost cost_;
    std::unique_ptr<TTFBlocks> root_;
};

/// The most bytes of a text in ASCII that is widened where it stands rather than in a string of its own, as labels are.
constexpr std::size_t kShortText = 64;

}  // namespace

std::unique_ptr<TTFText> createTTFText(DrawArea& owner, std::u16string_view text, const TextRequest& request) {
    refuseAbove<RefusedAllocation>(
        {"A text", static_cast<std::int64_t>(text.size()), "characters", kMaxTextCharacters});
    auto result = std::make_unique<MarkupText>(owner, costOf(text));
    const FontLock lock;
    result->setRoot(readMarkup(owner, text, request));
    result->layout(0, request.maxWidth, request.maxLines);
    return result;
}

bool drawShortText(DrawArea& owner, std::string_view text, const TextRequest& request, int x, int y, uint32_t color,
                   int alignment) {
    // One run on one line, in logical order, with one style: what it draws depends on its characters and its face
    // alone. The blank that an empty line takes, a tag, a line feed or a tab take the general way.
    const bool plain = !text.empty() && text.size() <= kMostShortTextCharacters &&
                       std::ranges::all_of(text, [](char byte) { return byte >= ' ' && byte <= '~'; }) &&
                       text.find("<*") == std::string_view::npos;
    if (!plain || request.angle != 0 || request.vertical || request.layoutMode != kLayoutByFont ||
        request.maxWidth > 0) {
        return false;
    }
    const CountedCost cost(static_cast<int64_t>(text.size()) + kTextNodeCost);
    const FontSize size{limitFontSize(request.fontHeight), limitFontSize(request.fontWidth)};
    if (size.height <= 0) return true;  // no face, so no records
    const Ref<GlyphContainer> glyphs = makeRef<GlyphContainer>();
    {
        const FontLock lock;
        const FontFacePtr face =
            fontDriver().openFont(owner.resolveFontName(orEmpty(request.fontName)), request.fontIndex, size);
        if (!face) return true;
        // An upright text keeps its anti-alias word.
        GlyphRecord look;
        look.antiAlias = request.antiAliasMode;
        look.setFace(face);
        look.y = -std::max(look.ascent, 0);  // the baseline below the top of the run
        std::vector<GlyphRecord>& records = glyphs->records();
        records.reserve(text.size());
        double pen = 0;
        for (const char character : text) {
            GlyphRecord& record = records.emplace_back(look);
            record.character = static_cast<char16_t>(character);
            record.glyph = face->glyphFor(record.character, look.antiAlias);
            record.x = pen;
            if (record.glyph) pen += record.glyph->advanceX;
            record.advanceX = pen;
        }
    }
    // The run, the line and the block all measure the same.
    const GlyphRecord& look = glyphs->record(0);
    const int width = clampCoord(roundToInt(glyphs->records().back().advanceX));
    const int height = clampCoord(int64_t{std::max(look.ascent, 0)} + std::max(look.descent, 0));
    const int left = clampCoord(int64_t{x} - alignOffsetX(width, alignment));
    const int top = clampCoord(int64_t{y} - alignOffsetY(height, alignment));
    owner.drawTextRecord(glyphs.get(), 0, glyphs->size(), left, top, owner.getARGBColor(color));
    return true;
}

std::unique_ptr<TTFText> createTTFTextUtf8(DrawArea& owner, const char* text, const TextRequest& request) {
    const std::string_view bytes = orEmpty(text);
    refuseAbove<RefusedAllocation>({"A text", static_cast<std::int64_t>(bytes.size()), "bytes", kMaxTextBytes});
    // ASCII is UTF-8 that stands for the same units.
    if (bytes.size() <= kShortText &&
        std::ranges::all_of(bytes, [](char byte) { return static_cast<unsigned char>(byte) < 0x80; })) {
        std::array<char16_t, kShortText> wide;
        std::ranges::copy(bytes, wide.begin());
        return createTTFText(owner, std::u16string_view(wide.data(), bytes.size()), request);
    }
    return createTTFText(owner, multiByteToWide(bytes), request);
}

std::unique_ptr<TTFText> createTTFTextWide(DrawArea& owner, const char16_t* text, const TextRequest& request) {
    return createTTFText(owner, text ? text : u"", request);
}

}  // namespace qlx
