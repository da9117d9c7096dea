#include "engine/vector/font/font_description.h"

#include <cmath>
#include <numbers>

#include "engine/base/numeric.h"
#include "engine/vector/font/big_endian.h"
#include "engine/vector/font/font_file.h"

namespace qlx {
namespace {

// Where values stand in their tables.
constexpr int kHeadBoundingBox = 36;
constexpr int kHeadMacStyle = 44;
constexpr int kHheaAscender = 4;
constexpr int kHheaDescender = 6;
constexpr int kHheaCaretRise = 18;
constexpr int kHheaCaretRun = 20;
constexpr int kOs2EmbeddingRights = 8;
constexpr int kOs2Ascender = 68;
constexpr int kOs2Descender = 70;
constexpr int kOs2CapHeight = 88;
constexpr int kPostItalicAngle = 4;
constexpr int kPostFixedPitch = 12;

constexpr uint16_t kMacStyleItalic = 2;
constexpr uint16_t kEmbeddingRightsMask = 14;
constexpr uint16_t kRestrictedLicence = 2;

/// Leaves `length` as it is when the table does not reach that far.
bool readLength(const TTFFontFile& file, Bytes table, int offset, int& length) {
    const std::optional<int16_t> fontUnits = bigEndianAt<int16_t>(table, offset);
    if (fontUnits) length = file.toThousandths(*fontUnits);
    return fontUnits.has_value();
}

void readLengths(const TTFFontFile& file, FontDescription& font) {
    const Bytes os2 = file.tableBytes(fontTag("OS/2"));
    const Bytes hhea = file.tableBytes(fontTag("hhea"));
    for (int i = 0; i < countOf(font.boundingBox); ++i) {
        readLength(file, file.tableBytes(fontTag("head")), kHeadBoundingBox + 2 * i, font.boundingBox[i]);
    }
    if (readLength(file, os2, kOs2Descender, font.descent)) {
        readLength(file, os2, kOs2Ascender, font.ascent);
    } else {
        readLength(file, hhea, kHheaAscender, font.ascent);
        readLength(file, hhea, kHheaDescender, font.descent);
    }
    font.descent = -std::abs(font.descent);
    readLength(file, os2, kOs2CapHeight, font.capHeight);
}

int italicAngleOf(const TTFFontFile& file) {
    constexpr double kFixedOne = 0x10000;
    if (const auto angle = bigEndianAt<int32_t>(file.tableBytes(fontTag("post")), kPostItalicAngle)) {
        return roundToInt(*angle / kFixedOne);
    }
    const Bytes hhea = file.tableBytes(fontTag("hhea"));
    const double run = bigEndianAt<int16_t>(hhea, kHheaCaretRun).value_or(0);
    const double rise = bigEndianAt<int16_t>(hhea, kHheaCaretRise).value_or(0);
    return -roundToInt(std::atan2(run, rise) * 180 / std::numbers::pi);
}

}  // namespace

int FontDescription::pdfFlags() const {
    constexpr int kFixedPitch = 1;
    constexpr int kSymbolic = 4;
    constexpr int kNonSymbolic = 32;
    constexpr int kItalic = 64;
    return (fixedPitch ? kFixedPitch : 0) | (italic ? kItalic : 0) | (symbolic ? kSymbolic : kNonSymbolic);
}

FontDescription describeFont(const TTFFontFile& file) {
    FontDescription font;
    readLengths(file, font);
    font.italicAngle = italicAngleOf(file);
    font.symbolic = file.hasSymbolCmap();

    // In a table that is there but too short, a flag counts as set.
    if (const FontTable* head = file.table(fontTag("head"))) {
        font.italic = bigEndianAt<uint16_t>(head->bytes, kHeadMacStyle).value_or(kMacStyleItalic) & kMacStyleItalic;
    }
    if (const FontTable* post = file.table(fontTag("post"))) {
        font.fixedPitch = bigEndianAt<uint32_t>(post->bytes, kPostFixedPitch) != 0U;
    }
    const uint16_t rights = bigEndianAt<uint16_t>(file.tableBytes(fontTag("OS/2")), kOs2EmbeddingRights).value_or(0);
    font.embeddingAllowed = (rights & kEmbeddingRightsMask) != kRestrictedLicence;
    return font;
}

}  // namespace qlx
