/*
 * Turns a segment of mark-up into a run of characters that refer to looks shared through `looks`.
 * `buildGlyphRun` reads characters and tags first, and `styles` carries the style and any pending
 * advance on to the next segment. Each record passes through `GlyphRun::append`, which stores its
 * characters and finds or adds its look. Only a run with right-to-left script then gets levels,
 * and its odd ranges are mirrored and shaped in place.
 */
#include "engine/text/markup/glyph_run.h"

#include <algorithm>
#include <utility>

#include "engine/base/draw_area.h"
#include "engine/base/encoding.h"
#include "engine/text/markup/arabic_shaping.h"
#include "engine/text/markup/markup_scanner.h"

namespace qlx {
namespace {

GlyphRecord recordIn(char16_t character, const SpanStyle& style) {
    GlyphRecord record;
    record.character = character;
    record.antiAlias = style.antiAlias;
    record.setFace(style.face);
    record.color = style.color;
    record.bgColor = style.bgColor;
    record.underline = style.underline;
    return record;
}

// Takes the pending advances out of the style, so that the next character does not get them again.
void appendSpacer(GlyphRun& run, SpanStyle& style) {
    GlyphRecord spacer = recordIn(kSpacerCharacter, style);
    // In a spacer the offsets hold distances that `LinePen` reads: the least advance and the
    // position to reach. With 10 and 50, a line start of 0 and a horizontal pen at 30, it moves by
    // max(10, 50 - 30) = 20.
    spacer.xOffset = std::exchange(style.pendingAdvance, 0);
    spacer.yOffset = std::exchange(style.pendingAdvanceTo, 0);
    run.append(spacer);
}

/// Before each character, which seldom has one.
void appendPendingSpacer(GlyphRun& run, SpanStyle& style) {
    if (style.pendingAdvance > 0 || style.pendingAdvanceTo > 0) [[unlikely]]
        appendSpacer(run, style);
}

/// Appends the characters of a segment. What their records share is made again only when the style changes.
class CharacterAppender {
public:
    explicit CharacterAppender(const DrawArea& owner) : owner_(owner) {}

    /// The style has changed since the last character.
    void restyle() { styled_ = false; }

    void append(GlyphRun& run, char16_t character, SpanStyle& style) {
        // The face is opened when a character first needs it and stays in the style for those that
        // follow. The kept record still holds the former face, so it is made again.
        if (!style.face && style.fontSize.height > 0) {
            const std::string spec = owner_.resolveFontName(style.fontName.c_str());
            style.face = fontDriver().openFont(spec, style.fontIndex, style.fontSize);
            styled_ = false;
        }
        // A character without a face is left out, so a run may be shorter than its segment.
        if (!style.face) return;
        if (!styled_) {
            record_ = recordIn(0, style);
            record_.xOffset = style.xOffset;
            record_.yOffset = style.yOffset;
            styled_ = true;
        }

        // This character in the text itself would pass for a spacer, and its offsets for advances.
        if (character == kSpacerCharacter) character = kReplacementCharacter;
        record_.character = character;
        record_.glyph = style.face->glyphFor(character, style.antiAlias);
        run.append(record_);
    }

private:
    const DrawArea& owner_;
    GlyphRecord record_;
    bool styled_ = false;
};

GlyphRun readSegment(std::u16string_view text, SpanStyleStack& styles, const DrawArea& owner,
                     const std::shared_ptr<GlyphLooks>& looks) {
    GlyphRun run(looks);
    run.reserve(text.size());
    looks->reserve(text.size());
    CharacterAppender appender(owner);
    while (!text.empty()) {
        if (text.starts_with(kTagStart)) {
            parseSpanAttributes(takeTag(text), styles);
            appender.restyle();
            continue;
        }
        // Drops the first unit alone. The next is appended in this same pass, before the loop
        // looks for a tag again.
        if (text.starts_with(kEscapedTagStart)) text.remove_prefix(1);
        appendPendingSpacer(run, styles.current);
        appender.append(run, text.front(), styles.current);
        text.remove_prefix(1);
    }
    // An advance that no character follows still takes up room.
    appendPendingSpacer(run, styles.current);
    return run;
}

bool hasRightToLeftScript(const GlyphRun& run) {
    for (size_t i = 0; i < run.size(); ++i) {
        if (isRightToLeftScript(run.character(i))) return true;
    }
    return false;
}

std::vector<CharClass> classesOf(const GlyphRun& run) {
    std::vector<CharClass> classes(run.size());
    for (size_t i = 0; i < run.size(); ++i) {
        // A record without a glyph, as a spacer is, counts as neutral whatever its character.
        classes[i] = run.look(i).glyph ? charClass(run.character(i)) : CharClass::kNeutral;
    }
    return classes;
}

void mirrorBrackets(GlyphRun& run, size_t start, size_t end) {
    for (size_t i = start; i < end; ++i) {
        const char16_t mirrored = mirroredCharacter(run.character(i));
        if (mirrored == run.character(i)) continue;
        // Changes a copy, since other characters and runs may share the look; `replace` finds the
        // one that fits the result.
        GlyphRecord record = run.record(i);
        record.setDisplayCharacter(mirrored, false);
        run.replace(i, record);
    }
}

// Shapes the range as a whole, since the form of an Arabic letter depends on its neighbours.
// Result and run are matched by position, so shaping has to keep the number of units.
void shapeLetters(GlyphRun& run, size_t start, size_t end) {
    std::u16string shaped(end - start, u'\0');
    for (size_t i = start; i < end; ++i) shaped[i - start] = run.character(i);
    shapeArabic(shaped);
    for (size_t i = start; i < end; ++i) {
        if (shaped[i - start] == run.character(i)) continue;
        GlyphRecord record = run.record(i);
        record.setDisplayCharacter(shaped[i - start], true);
        run.replace(i, record);
    }
}

}  // namespace

// Must cover the same fields as `alike`, or the look found would depend on whether the index is in
// use yet.
GlyphLooks::Key GlyphLooks::keyOf(const GlyphRecord& record) {
    return {record.isSpacer(), record.face.get(), record.glyph.get(), record.antiAlias, record.color,   record.bgColor,
            record.underline,  record.xOffset,    record.yOffset,     record.ascent,    record.descent, record.gap};
}

void GlyphLooks::reserve(std::size_t characters) {
    // Beyond the looks looked through, the index holds them and the vector grows as it will.
    looks_.reserve(std::min<std::size_t>(characters, kLooksLookedThrough));
}

// The first 16 looks are compared one by one. When a 17th turns up, the index takes in looks 0 to
// 15 and answers from then on.
std::uint32_t GlyphLooks::find(const GlyphRecord& record) {
    const auto added = static_cast<std::uint32_t>(looks_.size());
    if (index_.empty()) {
        // A short text has a few looks, which are looked through faster than they are indexed.
        for (std::uint32_t i = 0; i < added; ++i) {
            if (alike(looks_[i], record)) return i;
        }
        if (added == kLooksLookedThrough) {
            for (std::uint32_t i = 0; i < added; ++i) index_.emplace(keyOf(looks_[i]), i);
        }
    }
    if (!index_.empty()) {
        // Looks up and enters in one step. A new key already names position `added`, so the look
        // must be appended next.
        const auto [found, isNew] = index_.try_emplace(keyOf(record), added);
        if (!isNew) return found->second;
    }
    // This may move the vector, so a reference to a look does not outlast it.
    GlyphRecord& look = looks_.emplace_back(record);
    // A spacer's look stays one, as the pen moves over it by its advance.
    look.character = record.isSpacer() ? kSpacerCharacter : char16_t{0};
    look.displayCharacter = 0;
    return added;
}

// Compares with the last character of the run, even for a `replace` further in; a miss there only
// costs a search. For "aab" in one style, the second "a" takes its look from the first.
std::uint32_t GlyphRun::lookOf(const GlyphRecord& record) {
    // Neighbours mostly look alike.
    if (!characters_.empty() && GlyphLooks::alike(look(characters_.size() - 1), record)) return characters_.back().look;
    return looks_->find(record);
}

void GlyphRun::append(const GlyphRecord& record) {
    const std::uint32_t look = lookOf(record);
    characters_.push_back({record.character, record.displayCharacter, look});
}

// Keeps the number of characters, so `levels` still matches.
void GlyphRun::replace(std::size_t i, const GlyphRecord& record) {
    characters_[i] = {record.character, record.displayCharacter, lookOf(record)};
}

void GlyphRun::finish() {
    // A segment reserved for its tags too, and a text of many short lines would keep that room for each.
    if (characters_.capacity() > characters_.size() + characters_.size() / 2) characters_.shrink_to_fit();
}

GlyphRecord GlyphRun::record(std::size_t i) const {
    GlyphRecord record = look(i);
    record.character = characters_[i].character;
    record.displayCharacter = characters_[i].displayCharacter;
    return record;
}

std::vector<GlyphRecord> GlyphRun::records() const {
    std::vector<GlyphRecord> all;
    all.reserve(size());
    for (std::size_t i = 0; i < size(); ++i) all.push_back(record(i));
    return all;
}

GlyphRun buildGlyphRun(std::u16string_view segment, SpanStyleStack& styles, TextDirection direction,
                       const DrawArea& owner, const std::shared_ptr<GlyphLooks>& looks) {
    GlyphRun run = readSegment(segment, styles, owner, looks);
    // Leaves `levels` empty whatever `direction` is, which `fitLinePiece` takes as nothing to
    // reorder.
    if (!hasRightToLeftScript(run)) {
        run.finish();
        return run;
    }

    run.levels = resolveLevels(classesOf(run), direction);
    const auto isOdd = [](BidiLevel level) { return level % 2 != 0; };
    // An odd level runs from right to left. Each range is shaped by itself, so letters do not join
    // across its ends.
    forEachLevelRange(run.levels, isOdd, [&run](size_t start, size_t end) {
        mirrorBrackets(run, start, end);
        shapeLetters(run, start, end);
    });
    run.finish();
    return run;
}

}  // namespace qlx
