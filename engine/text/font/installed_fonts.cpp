/*
 * Turns a font known to the platform into an open FreeType face with a name for where its data
 * lies. Both open() and openSansSerif() go through read(), which looks first among the resources
 * made before, then among the files of the system directories, and last makes a new resource. The
 * size of the data picks the candidates and the "name" table confirms one, so the data itself is
 * read only when both searches fail.
 */
#include "engine/text/font/installed_fonts.h"

#include <array>
#include <utility>

#include "engine/base/ascii.h"
#include "engine/base/byte_reader.h"
#include "engine/base/number_text.h"
#include "engine/base/object_id.h"
#include "engine/base/resources.h"
#include "engine/text/font/font_driver.h"
#include "platform/platform.h"

namespace qlx {
namespace {

using FacePtr = std::unique_ptr<FreeTypeFace>;

// The name must be longer than the extension, so a file called just ".ttf" is left out.
bool isFontFileName(std::string_view name) {
    return std::ranges::any_of(std::array{".ttc", ".ttf", ".otf"}, [name](std::string_view extension) {
        return name.size() > extension.size() && endsWithIgnoringCase(name, extension);
    });
}

/// The face with that "name" table among those that `openAt` opens by index.
template <typename Opener>
FacePtr findFace(Opener openAt, const std::vector<uint8_t>& nameTable) {
    // The number of faces is known only from an opened face, so the end is checked after the
    // comparison: a collection of three is opened at 0, 1 and 2 and then gives null. A face that
    // fails to load ends the search too.
    for (int index = 0;; ++index) {
        FacePtr face = openAt(index);
        if (!face || face->error() != 0) return nullptr;
        if (face->nameTable() == nameTable) return face;
        if (index + 1 >= face->get()->num_faces) return nullptr;
    }
}

FacePtr findFaceInData(const FreeTypeLibrary& library, const FontData& data, const std::vector<uint8_t>& nameTable) {
    return findFace([&](int index) { return std::make_unique<FreeTypeFace>(library, data, index); }, nameTable);
}

FacePtr findFaceInFile(const FreeTypeLibrary& library, const std::string& path, const std::vector<uint8_t>& nameTable) {
    const auto openAt = [&](int index) {
        // The face takes the file over, so each index opens it anew.
        File file = openFileUtf8(path.c_str(), "rb");
        return file ? std::make_unique<FreeTypeFace>(library, std::move(file), index) : nullptr;
    };
    return findFace(openAt, nameTable);
}

}  // namespace

InstalledFonts::InstalledFonts(const FreeTypeLibrary& library, std::vector<std::string> systemDirectories)
    : library_(library), unscannedDirectories_(std::move(systemDirectories)) {}

LocatedFace InstalledFonts::open(const std::string& family, int styleFlags, std::string& log) {
    if (family.empty()) return {};
    const auto font = platform::findInstalledFont(family, styleFlags & kFontBold, styleFlags & kFontItalic);
    log += font ? "Trying to get font handle: Successful\n" : "Trying to get font handle: Failed\n";
    if (!font) return {};

    LocatedFace found = read(*font);
    log += found ? "Font opened as \"" + found.face->description() + "\"\n" : "Unable to open font with handle";
    return found;
}

LocatedFace InstalledFonts::openSansSerif() {
    const auto font = platform::findSansSerifFont();
    return font ? read(*font) : LocatedFace{};
}

LocatedFace InstalledFonts::read(platform::InstalledFont& font) {
    const std::vector<uint8_t> nameTable = font.nameTable();
    const uint64_t size = font.dataSize();
    if (size == 0) return {};
    if (LocatedFace found = findInResources(size, nameTable)) return found;
    if (LocatedFace found = findInFiles(size, nameTable)) return found;
    return addResource(font.readData(), nameTable);
}

LocatedFace InstalledFonts::findInResources(uint64_t size, const std::vector<uint8_t>& nameTable) const {
    for (const Resource& resource : resources_) {
        if (resource.data->size() != size) continue;
        if (FacePtr face = findFaceInData(library_, resource.data, nameTable)) return {std::move(face), resource.name};
    }
    return {};
}

LocatedFace InstalledFonts::findInFiles(uint64_t size, const std::vector<uint8_t>& nameTable) {
    scanDirectories();
    // Files of one size can be different fonts, hence the name table decides among them.
    for (auto [file, end] = filesBySize_.equal_range(size); file != end; ++file) {
        if (FacePtr face = findFaceInFile(library_, file->second, nameTable)) return {std::move(face), file->second};
    }
    return {};
}

LocatedFace InstalledFonts::addResource(std::vector<uint8_t> bytes, const std::vector<uint8_t>& nameTable) {
    const auto data = std::make_shared<const std::vector<uint8_t>>(std::move(bytes));
    FacePtr face = findFaceInData(library_, data, nameTable);
    // No face has the expected table; the first one stands in for it.
    if (!face) face = std::make_unique<FreeTypeFace>(library_, data, 0);
    if (face->error() != 0) return {};

    // Reached only when the face loaded without error, so bad data registers nothing. For an
    // object id of 7 the global is set as "_OSFont_7", while the face goes by "@/_OSFont_7".
    const std::string id = "_OSFont_" + NumberText::integer(nextObjectId()).str();
    resources_.push_back({data, "@/" + id});
    setResourceGlobal(id.c_str(), asMemBlock(*data));
    return {std::move(face), resources_.back().name};
}

// Put off until here because most programs name their fonts by file.
void InstalledFonts::scanDirectories() {
    // The exchange leaves the list empty, so later calls do nothing and files installed afterwards
    // are not seen.
    for (const std::string& directory : std::exchange(unscannedDirectories_, {})) {
        for (const platform::FileEntry& file : platform::listFiles(directory)) {
            // Plain concatenation: each directory has to end with its separator.
            if (isFontFileName(file.name)) filesBySize_.emplace(file.size, directory + file.name);
        }
    }
}

}  // namespace qlx
