#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qlx {

/// The four letters of a table name as one big-endian number.
constexpr uint32_t fontTag(std::string_view letters) {
    uint32_t tag = 0;
    for (const char letter : letters) tag = tag << 8 | static_cast<uint8_t>(letter);
    return tag;
}

/// One table of a font file.
struct FontTable {
    std::span<const uint8_t> bytes;  ///< Cut short where the file ends.
    uint32_t checksum = 0;           ///< As the directory states it.
};

/// One face of a TrueType or OpenType file, as far as embedding it in a document needs. Any bytes may be given: what
/// is damaged counts as absent. It never changes once made, so threads may share it.
class TTFFontFile {
public:
    /// Matches every platform or language in `nameTableString`.
    static constexpr uint32_t kAny = 0xFFFFFFFF;

    /// An index that a collection does not have selects its first face.
    TTFFontFile(std::vector<uint8_t> data, int faceIndex);
    TTFFontFile(const TTFFontFile&) = delete;
    TTFFontFile& operator=(const TTFFontFile&) = delete;

    /// Whether any character has a glyph.
    bool isUsable() const;
    bool hasSymbolCmap() const { return hasSymbolCmap_; }

    /// Null when the face has no such table.
    const FontTable* table(uint32_t tag) const;
    /// Empty when the face has no such table.
    std::span<const uint8_t> tableBytes(uint32_t tag) const;

    /// 0, the missing-glyph shape, for a character that the font does not map.
    uint16_t glyphOf(char16_t code) const { return code < glyphMap_.size() ? glyphMap_[code] : 0; }

    /// In thousandths of an em. Nothing when the font has no horizontal metrics for it.
    std::optional<int> advanceWidth(int glyph) const;
    /// Converts font units to the nearest thousandth of an em.
    int toThousandths(int fontUnits) const;

    /// The number of TrueType outlines, 0 in a font that has none.
    int outlineCount() const;
    bool hasShortLoca() const { return shortLoca_; }
    /// The TrueType outline of a glyph; empty when it has none, or its place in the file is damaged.
    std::span<const uint8_t> outline(int glyph) const;

    /// The raw bytes of the first matching name. `platformEncoding` is platform id << 16 | encoding id.
    std::string nameTableString(uint32_t platformEncoding, uint32_t language, int nameId) const;
    /// Never empty, but any bytes: escape it before writing it.
    std::string postScriptName() const;

private:
    void readTableDirectory(int faceIndex);
    void readCmap();
    void readMetrics();
    void readOutlineIndex();

    std::vector<uint8_t> data_;
    std::map<uint32_t, FontTable> tables_;
    std::vector<uint16_t> glyphMap_;
    bool hasSymbolCmap_ = false;
    int unitsPerEm_ = 0;
    int metricCount_ = 0;
    std::span<const uint8_t> hmtx_;
    std::span<const uint8_t> loca_;
    std::span<const uint8_t> glyf_;
    bool shortLoca_ = false;
};

/// The face in a file, or in the global resource that "@/" and an id names. Null unless it is usable. Files are kept
/// for the life of the process and failures for ten seconds. May be called from any thread.
std::shared_ptr<const TTFFontFile> openFontFile(const std::string& path, int faceIndex);

}  // namespace qlx
