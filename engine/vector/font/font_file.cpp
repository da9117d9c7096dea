#include "engine/vector/font/font_file.h"

#include <algorithm>

#include "engine/base/limits.h"
#include "engine/base/numeric.h"
#include "engine/vector/font/big_endian.h"
#include "engine/vector/font/cmap_subtable.h"

namespace qlx {
namespace {

constexpr int kDefaultUnitsPerEm = 2048;
constexpr size_t kMaxGlyphs = 0x10000;

// Platform id << 16 | encoding id.
constexpr uint32_t kMacintoshRoman = 0x10000;
constexpr uint32_t kWindowsSymbol = 0x30000;
constexpr uint32_t kWindowsUnicode = 0x30001;

// Where values stand in their tables.
constexpr int kHeadUnitsPerEm = 18;
constexpr int kHeadLocaFormat = 50;
constexpr int kHheaMetricCount = 34;

/// Moves to the start of a face, which only in a collection is not the start of the file.
void seekFace(ByteReader& reader, int faceIndex) {
    constexpr int kVersionBytes = 4;
    if (reader.u32be() != fontTag("ttcf")) {
        reader.seek(0);
        return;
    }
    const uint32_t count = reader.skip(kVersionBytes).u32be();
    if (faceIndex > 0 && static_cast<uint32_t>(faceIndex) < count) reader.skip(uint64_t{4} * faceIndex);
    reader.seek(reader.u32be());
}

bool isFaceVersion(uint32_t version) {
    return version == 0x00010000 || version == fontTag("true") || version == fontTag("OTTO");
}

}  // namespace

TTFFontFile::TTFFontFile(std::vector<uint8_t> data, int faceIndex) : data_(std::move(data)) {
    readTableDirectory(faceIndex);
    readCmap();
    readMetrics();
    readOutlineIndex();
}

void TTFFontFile::readTableDirectory(int faceIndex) {
    constexpr int kSearchHintBytes = 6;
    ByteReader reader(data_);
    seekFace(reader, faceIndex);
    if (!isFaceVersion(reader.u32be())) return;
    const int count = reader.u16be();
    if (count > kMaxFontTables) return;

    reader.skip(kSearchHintBytes);
    for (int i = 0; i < count; ++i) {
        const uint32_t tag = reader.u32be();
        const uint32_t checksum = reader.u32be();
        const size_t offset = reader.u32be();
        const size_t length = reader.u32be();
        if (!reader.ok()) return;
        if (offset > data_.size() || length == 0 || length >= INT32_MAX) continue;
        tables_[tag] = {Bytes(data_).subspan(offset, std::min(length, data_.size() - offset)), checksum};
    }
}

void TTFFontFile::readCmap() {
    constexpr int kVersionBytes = 2;
    const Bytes cmap = tableBytes(fontTag("cmap"));
    ByteReader reader(cmap);
    const int count = reader.skip(kVersionBytes).u16be();
    if (count > kMaxCmapEncodings) return;

    std::optional<uint32_t> unicodeOffset;
    std::optional<uint32_t> macintoshOffset;
    for (int i = 0; i < count; ++i) {
        const uint32_t platformEncoding = reader.u32be();
        const uint32_t offset = reader.u32be();
        if (!reader.ok()) break;
        if (platformEncoding == kWindowsSymbol) hasSymbolCmap_ = true;
        if (platformEncoding == kWindowsUnicode) unicodeOffset = offset;
        if (platformEncoding == kMacintoshRoman) macintoshOffset = offset;
    }
    if (const std::optional<uint32_t> offset = unicodeOffset ? unicodeOffset : macintoshOffset) {
        glyphMap_ = readCmapSubtable(ByteReader(cmap).seek(*offset));
    }
}

void TTFFontFile::readMetrics() {
    unitsPerEm_ = bigEndianAt<uint16_t>(tableBytes(fontTag("head")), kHeadUnitsPerEm).value_or(0);
    if (unitsPerEm_ == 0) unitsPerEm_ = kDefaultUnitsPerEm;
    hmtx_ = tableBytes(fontTag("hmtx"));
    metricCount_ = bigEndianAt<uint16_t>(tableBytes(fontTag("hhea")), kHheaMetricCount).value_or(0);
}

void TTFFontFile::readOutlineIndex() {
    const std::optional<uint16_t> locaFormat = bigEndianAt<uint16_t>(tableBytes(fontTag("head")), kHeadLocaFormat);
    if (!locaFormat || !table(fontTag("glyf"))) return;
    shortLoca_ = *locaFormat == 0;
    glyf_ = tableBytes(fontTag("glyf"));
    loca_ = tableBytes(fontTag("loca"));
}

bool TTFFontFile::isUsable() const {
    return std::ranges::any_of(glyphMap_, [](uint16_t glyph) { return glyph != 0; });
}

const FontTable* TTFFontFile::table(uint32_t tag) const {
    const auto found = tables_.find(tag);
    return found != tables_.end() ? &found->second : nullptr;
}

Bytes TTFFontFile::tableBytes(uint32_t tag) const {
    const FontTable* found = table(tag);
    return found ? found->bytes : Bytes();
}

std::optional<int> TTFFontFile::advanceWidth(int glyph) const {
    constexpr int kMetricBytes = 4;
    if (metricCount_ < 1 || glyph < 0) return std::nullopt;
    const auto advance = bigEndianAt<uint16_t>(hmtx_, kMetricBytes * std::min(glyph, metricCount_ - 1));
    return advance ? std::optional(toThousandths(*advance)) : std::nullopt;
}

int TTFFontFile::toThousandths(int fontUnits) const {
    return roundToInt(fontUnits * 1000.0 / unitsPerEm_);
}

int TTFFontFile::outlineCount() const {
    const size_t entries = loca_.size() / (shortLoca_ ? 2 : 4);
    return entries == 0 ? 0 : static_cast<int>(std::min(entries - 1, kMaxGlyphs));
}

Bytes TTFFontFile::outline(int glyph) const {
    if (glyph < 0 || glyph >= outlineCount()) return {};
    ByteReader loca(loca_);
    loca.seek(glyph * (shortLoca_ ? 2 : 4));
    const auto nextOffset = [&]() -> uint64_t { return shortLoca_ ? 2 * loca.u16be() : loca.u32be(); };
    const uint64_t start = nextOffset();
    const uint64_t end = nextOffset();
    return end > start ? ByteReader(glyf_).seek(start).take(end - start) : Bytes();
}

std::string TTFFontFile::nameTableString(uint32_t platformEncoding, uint32_t language, int nameId) const {
    constexpr int kFormatBytes = 2;
    const Bytes names = tableBytes(fontTag("name"));
    ByteReader reader(names);
    const int count = reader.skip(kFormatBytes).u16be();
    const uint32_t storage = reader.u16be();
    const auto matches = [](uint32_t wanted, uint32_t actual) { return wanted == kAny || wanted == actual; };
    for (int i = 0; i < count; ++i) {
        const bool platformMatches = matches(platformEncoding, reader.u32be());
        const bool languageMatches = matches(language, reader.u16be());
        const bool idMatches = reader.u16be() == nameId;
        const uint16_t length = reader.u16be();
        const uint16_t offset = reader.u16be();
        if (!reader.ok()) break;
        if (!platformMatches || !languageMatches || !idMatches) continue;

        ByteReader text(names);
        const Bytes bytes = text.seek(storage + offset).take(length);
        if (text.ok()) return {bytes.begin(), bytes.end()};
    }
    return {};
}

std::string TTFFontFile::postScriptName() const {
    constexpr int kPostScriptNameId = 6;
    constexpr uint32_t kMacintoshEnglish = 0;
    constexpr uint32_t kWindowsEnglish = 1033;
    std::string name = nameTableString(kMacintoshRoman, kMacintoshEnglish, kPostScriptNameId);
    if (!name.empty()) return name;

    const std::string utf16 = nameTableString(kWindowsUnicode, kWindowsEnglish, kPostScriptNameId);
    for (size_t lowByte = 1; lowByte < utf16.size(); lowByte += 2) name += utf16[lowByte];
    return name.empty() ? "Unknown-Font" : name;
}

}  // namespace qlx
