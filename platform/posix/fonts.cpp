/*
 * Finds installed fonts through fontconfig and reads their data through FreeType and plain file
 * access. A search builds a request pattern, lets the configuration extend it, and has fontconfig
 * match or sort the installed faces against it. A match is reduced to a path and a face index,
 * from which the font object later reads on demand, so it does not depend on the pattern. A sorted
 * set is kept whole instead, and is searched again for each character. Failures show as null or
 * empty results.
 */
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>

#include "platform/platform.h"

namespace qlx::platform {
namespace {

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

// Loads in two passes: with no buffer and a length of 0, FreeType only reports the size of the
// table, and the second call fills a buffer of that size.
std::vector<std::uint8_t> readNameTable(FT_Face face) {
    FT_ULong length = 0;
    if (FT_Load_Sfnt_Table(face, TTAG_name, 0, nullptr, &length) != 0) return {};
    std::vector<std::uint8_t> table(length);
    if (FT_Load_Sfnt_Table(face, TTAG_name, 0, table.data(), &length) != 0) return {};
    return table;
}

class FontconfigFont final : public InstalledFont {
public:
    FontconfigFont(std::string path, int index) : path_(std::move(path)), index_(index) {}

    std::vector<std::uint8_t> nameTable() override {
        FT_Library rawLibrary = nullptr;
        if (FT_Init_FreeType(&rawLibrary) != 0) return {};
        // Closing the library closes its faces.
        const std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library(rawLibrary, FT_Done_FreeType);
        FT_Face face = nullptr;
        if (FT_New_Face(library.get(), path_.c_str(), index_, &face) != 0) return {};
        return readNameTable(face);
    }

    // On an error `file_size` returns the largest possible number, which must not pass for a size.
    std::uint64_t dataSize() override {
        std::error_code error;
        const std::uintmax_t size = std::filesystem::file_size(path_, error);
        return error ? 0 : size;
    }

    std::vector<std::uint8_t> readData() override {
        std::vector<std::uint8_t> data(dataSize());
        std::ifstream file(path_, std::ios::binary);
        // A read that comes up short sets the fail state, so the caller gets the whole file as
        // measured or nothing, never a part.
        if (!file.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(data.size()))) return {};
        return data;
    }

private:
    std::string path_;
    int index_;
};

/// The configuration appends its aliases to a request with a strong binding, and its last resorts with a weak one.
bool isWantedFamily(const FcPattern* request, const FcChar8* family) {
    FcValue wanted;
    FcValueBinding binding;
    // The request holds the asked family, followed by what the configuration added. If "A" was
    // asked and "B" added as a strong alias, a font named "b" is accepted, as case is ignored; one
    // that matches only a weak entry is not.
    for (int i = 0; FcPatternGetWithBinding(request, FC_FAMILY, i, &wanted, &binding) == FcResultMatch; ++i) {
        if (binding == FcValueBindingWeak || wanted.type != FcTypeString) continue;
        if (FcStrCmpIgnoreCase(wanted.u.s, family) == 0) return true;
    }
    return false;
}

// A font can carry several family names, for instance one per language, so one wanted name among
// them is enough.
bool hasWantedFamily(const FcPattern* request, const FcPattern* font) {
    FcChar8* family = nullptr;
    for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &family) == FcResultMatch; ++i) {
        if (isWantedFamily(request, family)) return true;
    }
    return false;
}

/// A request for a style. `addWanted` adds what else is wanted, before the configuration adds its substitutes.
template <typename AddWanted>
Pattern makeRequest(bool bold, bool italic, AddWanted addWanted) {
    Pattern request(FcPatternCreate(), FcPatternDestroy);
    if (!request) return request;
    // The order matters: the configuration's rules react to the family and language already in the
    // request, and the defaults then fill in only what is still unset. Fontconfig expects both
    // substitutions before a match or a sort.
    addWanted(request.get());
    FcPatternAddInteger(request.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(request.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcConfigSubstitute(nullptr, request.get(), FcMatchPattern);
    FcDefaultSubstitute(request.get());
    return request;
}

// The caller owns the pattern that `FcFontMatch` returns. It is null when there is nothing to
// match.
Pattern matchFont(FcPattern* request) {
    FcResult result = FcResultNoMatch;
    return {FcFontMatch(nullptr, request, &result), FcPatternDestroy};
}

std::unique_ptr<InstalledFont> fileOf(const FcPattern* font) {
    FcChar8* path = nullptr;
    if (FcPatternGetString(font, FC_FILE, 0, &path) != FcResultMatch) return nullptr;
    int index = 0;
    FcPatternGetInteger(font, FC_INDEX, 0, &index);
    // The path belongs to the pattern, which the callers destroy soon after; the font object
    // therefore takes a copy. The index stays 0 if the pattern has none.
    return std::make_unique<FontconfigFont>(reinterpret_cast<const char*>(path), index);
}

class FontconfigFallbacks final : public FallbackFaces {
public:
    /// Takes over `fonts`, which may be null.
    explicit FontconfigFallbacks(FcFontSet* fonts) : fonts_(fonts, FcFontSetDestroy) {}

    std::vector<FontFileFace> facesWith(char32_t character) const override {
        std::vector<FontFileFace> faces;
        if (!fonts_) return faces;
        // The set is already sorted best first, so walking it in order keeps that ranking in the
        // result. A face without a character set or a file is passed over.
        for (const FcPattern* font : std::span(fonts_->fonts, static_cast<size_t>(fonts_->nfont))) {
            FcCharSet* characters = nullptr;
            FcChar8* path = nullptr;
            if (FcPatternGetCharSet(font, FC_CHARSET, 0, &characters) != FcResultMatch ||
                !FcCharSetHasChar(characters, character) ||
                FcPatternGetString(font, FC_FILE, 0, &path) != FcResultMatch) {
                continue;
            }
            int index = 0;
            FcPatternGetInteger(font, FC_INDEX, 0, &index);
            faces.push_back({reinterpret_cast<const char*>(path), index});
        }
        return faces;
    }

private:
    std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> fonts_;
};

}  // namespace

std::vector<FileEntry> listFiles(const std::string& directory) {
    std::vector<FileEntry> files;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(directory, error), end; entry != end; entry.increment(error)) {
        // Asking a directory for its size sets `error`, which is what keeps directories out of the
        // list. The increment then resets `error`, or ends the loop if reading fails. A directory
        // that cannot be opened gives an empty list.
        const std::uintmax_t size = entry->file_size(error);
        if (!error) files.push_back({entry->path().filename().string(), size});
    }
    return files;
}

std::string windowsDirectory() {
    return {};
}

std::vector<std::string> installedFontDirectories() {
    const std::unique_ptr<FcStrList, decltype(&FcStrListDone)> list(FcConfigGetFontDirs(nullptr), FcStrListDone);
    std::vector<std::string> directories;
    while (const FcChar8* directory = list ? FcStrListNext(list.get()) : nullptr) {
        std::string name = reinterpret_cast<const char*>(directory);
        std::error_code error;
        if (!std::filesystem::is_directory(name, error)) continue;
        // `listFiles` needs the closing separator: "/usr/share/fonts" becomes "/usr/share/fonts/".
        if (!name.ends_with('/')) name += '/';
        directories.push_back(std::move(name));
    }
    return directories;
}

std::string systemLocaleName() {
    // The first variable that is set and not empty decides, in the order of precedence that POSIX
    // gives them.
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        std::string name = value;
        // "ja_JP.UTF-8" is cut to "ja_JP" and becomes "ja-JP". Without a "." or "@" the search
        // returns `npos`, which `erase` would reject with an exception; the minimum turns it into
        // an erase of nothing.
        name.erase(std::min(name.find_first_of(".@"), name.size()));
        std::ranges::replace(name, '_', '-');
        return name;
    }
    return {};
}

std::unique_ptr<InstalledFont> findInstalledFont(const std::string& family, bool bold, bool italic) {
    const Pattern request = makeRequest(bold, italic, [&](FcPattern* pattern) {
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    });
    if (!request) return nullptr;

    const Pattern font = matchFont(request.get());
    // Fontconfig answers nearly every request with some face, so the answer counts only if it
    // bears a name that the request holds strongly.
    if (!font || !hasWantedFamily(request.get(), font.get())) return nullptr;
    return fileOf(font.get());
}

// Whatever face the configuration gives is taken: it binds its sans-serif faces to the request weakly, as it does its
// last resorts.
std::unique_ptr<InstalledFont> findSansSerifFont() {
    const Pattern request = makeRequest(false, false, [](FcPattern* pattern) {
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
    });
    const Pattern font = request ? matchFont(request.get()) : Pattern(nullptr, FcPatternDestroy);
    return font ? fileOf(font.get()) : nullptr;
}

// Without a family, the request asks for the configuration's sans-serif faces first, as the Windows lists do. Trimmed,
// the sorted set keeps only the faces that add characters to those before them.
std::unique_ptr<FallbackFaces> findFallbackFaces(const std::vector<std::string>& languages, bool bold, bool italic) {
    const Pattern request = makeRequest(bold, italic, [&](FcPattern* pattern) {
        for (const std::string& language : languages) {
            // The order of the languages is their order of preference, and fontconfig keeps it.
            FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>(language.c_str()));
        }
    });
    FcResult result = FcResultNoMatch;
    FcFontSet* fonts = request ? FcFontSort(nullptr, request.get(), FcTrue, nullptr, &result) : nullptr;
    // The result is never null here. If the sort failed, the object holds no set and `facesWith`
    // returns nothing.
    return std::make_unique<FontconfigFallbacks>(fonts);
}

}  // namespace qlx::platform
