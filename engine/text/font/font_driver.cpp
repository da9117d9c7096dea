#include "engine/text/font/font_driver.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "engine/base/arrays.h"
#include "engine/base/ascii.h"
#include "engine/base/font_lock.h"
#include "engine/base/process_wide.h"
#include "engine/base/recent_failures.h"
#include "engine/base/resources.h"
#include "engine/text/font/fallback_face.h"
#include "engine/text/font/font_file_entry.h"
#include "engine/text/font/font_locator.h"
#include "engine/text/font/multi_font_face.h"
#include "platform/platform.h"

namespace qlx {
namespace {

/// A name in lower case, and a face index or style flags.
using NameKey = std::pair<std::string, int>;

NameKey makeKey(std::string_view name, int number) {
    NameKey key(name, number);
    std::ranges::transform(key.first, key.first.begin(), toLowerAscii);
    return key;
}

/// A name in lower case with its face index, and style flags. The index counts where the name of a collection's file
/// stands for the family of one of its faces ("msgothic.ttc|2").
using AliasKey = std::pair<NameKey, int>;

AliasKey makeAliasKey(const FontSpec& spec) {
    return {makeKey(spec.name, spec.index), spec.styleFlags};
}

class LibTTFFontDriver final : public FontDriver, private FaceSource {
public:
    explicit LibTTFFontDriver(FontDirectories directories) : locator_(std::move(directories)) {}

    FontFacePtr openFont(std::string_view spec, int index, FontSize points) override {
        const PixelSize size = PixelSize::fromPoints(points);
        if (lastOpened_.face && lastOpened_.spec == spec && lastOpened_.index == index && lastOpened_.size == size) {
            return lastOpened_.face;
        }
        if (spec.find(';') != spec.npos) {
            FontFacePtr face = openFontList(*this, spec, index, size);
            return face ? face : openDefault(size);
        }
        FontFacePtr face = openSingleFont(spec, index, size);
        if (!face) return openDefault(size);
        // A face once found stays the one for its specification, as faces are never closed.
        lastOpened_ = {std::string(spec), index, size, face};
        return face;
    }

    FontFacePtr openSizedFace(std::string_view name, int index, int styleFlags, FontSize points) override {
        return openSized({name, index, styleFlags}, PixelSize::fromPoints(points));
    }

    bool testFont(std::string_view spec, int index, std::string& log) override {
        FontSearch search = locator_.search(parseFontSpec(spec, index));
        log += search.log;
        return static_cast<bool>(search.found);
    }

private:
    FontFacePtr openSingleFont(std::string_view spec, int index, PixelSize size) override {
        return openSized(parseFontSpec(spec, index), size);
    }

    FallbackFontFace* fallbackFace(PixelSize size, int styleFlags) override {
        const auto [place, isNew] = fallbacks_.try_emplace({size, styleFlags});
        if (isNew) place->second = openFallbackFace(*this, size, styleFlags);
        return place->second.get();
    }

    FontFacePtr openSized(const FontSpec& spec, PixelSize size) override {
        FontFileEntry* entry = findOpenFace(spec);
        if (!entry) entry = openFace(spec);
        return entry ? entry->sizedFace(size, spec.styleFlags) : nullptr;
    }

    /// The default font, else the face that the system gives text which names no font. Text that neither can draw
    /// is reported once.
    FontFacePtr openDefault(PixelSize size) {
        if (FontFacePtr face = openSized({kDefaultFontName}, size)) return face;
        if (!sansSerif_) sansSerif_ = openSansSerif();
        FontFileEntry* entry = *sansSerif_;
        return entry ? entry->sizedFace(size, 0) : nullptr;
    }

    FontFileEntry* openSansSerif() {
        LocatedFace located = locator_.searchSansSerif();
        if (!located) {
            platform::debugOutput("Quelplot draws no text: neither the default font nor any other can be opened");
            return nullptr;
        }
        NameKey key = makeKey(located.name, located.face->index());
        return addFace(std::move(key), std::move(located));
    }

    FontFileEntry* findOpenFace(const FontSpec& spec) {
        if (const auto alias = aliases_.find(makeAliasKey(spec)); alias != aliases_.end()) return alias->second;
        const auto entry = faces_.find(makeKey(spec.name, spec.index));
        return entry != faces_.end() ? &entry->second : nullptr;
    }

    FontFileEntry* openFace(const FontSpec& spec) {
        // Letter case counts here: where it matters to the file system, one spelling must not bar another.
        if (failures_.contains(spec.name, spec.index)) return nullptr;
        FontSearch search = locator_.search(spec);
        if (!search.found) {
            failures_.add(spec.name, spec.index);
            return nullptr;
        }
        if (!search.installed) return addFace(makeKey(spec.name, spec.index), std::move(search.found));

        NameKey key = makeKey(search.found.name, search.found.face->index());
        FontFileEntry* entry = addFace(std::move(key), std::move(search.found));
        aliases_[makeAliasKey(spec)] = entry;
        return entry;
    }

    /// An entry that has the key already stays, and the new face is closed.
    FontFileEntry* addFace(NameKey key, LocatedFace located) {
        FaceSource& source = *this;
        return &faces_.try_emplace(std::move(key), source, std::move(located), countOf(faces_)).first->second;
    }

    FontLocator locator_;
    std::map<NameKey, FontFileEntry> faces_;      ///< By name and face index.
    std::map<AliasKey, FontFileEntry*> aliases_;  ///< Installed fonts, by name, face index and style flags.
    std::map<std::pair<PixelSize, int>, std::unique_ptr<FallbackFontFace>> fallbacks_;
    RecentFailures failures_;
    std::optional<FontFileEntry*> sansSerif_;  ///< Looked for once, when the default font first fails.
    /// The single font opened last, as text mostly opens one font over and over.
    struct {
        std::string spec;
        int index = 0;
        PixelSize size;
        FontFacePtr face;
    } lastOpened_;
};

}  // namespace

double limitFontSize(double points) {
    constexpr double kLargestSize = 4096;
    constexpr double kSubstituteSize = 100;
    if (std::isnan(points)) return 0;
    return points > kLargestSize ? kSubstituteSize : points;
}

FontDriver& fontDriver() {
    static LibTTFFontDriver& driver =
        processWide<LibTTFFontDriver>(makeFontDirectories(getFontSearchPath(), FontEnvironment::current()));
    return driver;
}

bool testFontFace(const char* spec, int index, char* buffer, int bufferSize) {
    if (!buffer || bufferSize < 1) return false;
    const FontLock lock;
    std::string log;
    const bool found = fontDriver().testFont(orEmpty(spec), index, log);
    buffer[log.copy(buffer, bufferSize - 1)] = '\0';
    return found;
}

bool testFont(const char* font, int fontIndex, double, double, double, char* buffer) {
    return testFontFace(font, fontIndex, buffer, kTestFontBufferSize);
}

}  // namespace qlx
