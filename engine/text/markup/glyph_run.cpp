#include "engine/text/markup/glyph_run.h"

#include <utility>

#include "engine/base/draw_area.h"
#include "engine/base/encoding.h"
#include "engine/text/markup/arabic_shaping.h"
#include "engine/text/markup/markup_scanner.h"

namespace qlx {
namespace {

using Records = std::vector<GlyphRecord>;

GlyphRecord& appendRecord(Records& records, char16_t character, const SpanStyle& style) {
    GlyphRecord& record = records.emplace_back();
    record.character = character;
    record.antiAlias = style.antiAlias;
    record.setFace(style.face);
    record.color = style.color;
    record.bgColor = style.bgColor;
    record.underline = style.underline;
    return record;
}

void appendPendingSpacer(Records& records, SpanStyle& style) {
    if (style.pendingAdvance <= 0 && style.pendingAdvanceTo <= 0) return;
    GlyphRecord& spacer = appendRecord(records, kSpacerCharacter, style);
    spacer.xOffset = std::exchange(style.pendingAdvance, 0);
    spacer.yOffset = std::exchange(style.pendingAdvanceTo, 0);
}

void appendCharacter(Records& records, char16_t character, SpanStyle& style, const DrawArea& owner) {
    if (!style.face && style.fontSize.height > 0) {
        const std::string spec = owner.resolveFontName(style.fontName.c_str());
        style.face = fontDriver().openFont(spec, style.fontIndex, style.fontSize);
    }
    if (!style.face) return;

    if (character == kSpacerCharacter) character = kReplacementCharacter;
    GlyphRecord& record = appendRecord(records, character, style);
    record.glyph = style.face->glyphFor(character, style.antiAlias);
    record.xOffset = style.xOffset;
    record.yOffset = style.yOffset;
}

Records readSegment(std::u16string_view text, SpanStyleStack& styles, const DrawArea& owner) {
    Records records;
    records.reserve(text.size());
    while (!text.empty()) {
        if (text.starts_with(kTagStart)) {
            parseSpanAttributes(takeTag(text), styles);
            continue;
        }
        if (text.starts_with(kEscapedTagStart)) text.remove_prefix(1);
        appendPendingSpacer(records, styles.current);
        appendCharacter(records, text.front(), styles.current, owner);
        text.remove_prefix(1);
    }
    appendPendingSpacer(records, styles.current);
    return records;
}

std::vector<CharClass> classesOf(const Records& records) {
    std::vector<CharClass> classes(records.size());
    std::ranges::transform(records, classes.begin(), [](const GlyphRecord& record) {
        return record.glyph ? charClass(record.character) : CharClass::kNeutral;
    });
    return classes;
}

void mirrorBrackets(std::span<GlyphRecord> records) {
    for (GlyphRecord& record : records) {
        const char16_t mirrored = mirroredCharacter(record.character);
        if (mirrored != record.character) record.setDisplayCharacter(mirrored, false);
    }
}

void shapeLetters(std::span<GlyphRecord> records) {
    std::u16string shaped(records.size(), u'\0');
    std::ranges::transform(records, shaped.begin(), &GlyphRecord::character);
    shapeArabic(shaped);
    for (size_t i = 0; i < records.size(); ++i) {
        if (shaped[i] != records[i].character) records[i].setDisplayCharacter(shaped[i], true);
    }
}

}  // namespace

GlyphRun buildGlyphRun(std::u16string_view segment, SpanStyleStack& styles, TextDirection direction,
                       const DrawArea& owner) {
    GlyphRun run{readSegment(segment, styles, owner)};
    if (std::ranges::none_of(run.records, isRightToLeftScript, &GlyphRecord::character)) return run;

    run.levels = resolveLevels(classesOf(run.records), direction);
    const auto isOdd = [](BidiLevel level) { return level % 2 != 0; };
    forEachLevelRange(run.levels, isOdd, [&run](size_t start, size_t end) {
        const std::span<GlyphRecord> rightToLeft = std::span(run.records).subspan(start, end - start);
        mirrorBrackets(rightToLeft);
        shapeLetters(rightToLeft);
    });
    return run;
}

}  // namespace qlx
