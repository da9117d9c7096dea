// Each picture that the examples and the primitive scenes draw is held, pixel for pixel, against its reference in
// tests/pictures/. The drawing is the same on every build, so nothing is forgiven: no tolerance and no blur.
//
// A picture that differs fails the test, and a PNG of expected, actual and their difference side by side is written
// into the build folder's pictures/failed/, which the message names. With QUELPLOT_RENEW_PICTURES=1 (`make
// renew-pictures`) the test writes each picture that differs over its reference instead, removes the references that
// nothing draws any more, and leaves the side-by-side pictures in pictures/renewed/ for the one who commits them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <set>

#include "engine/base/stream.h"
#include "tests/pictures/picture_comparison.h"
#include "tests/pictures/primitive_scenes.h"
#include "tests/support/files.h"
#include "tests/support/program.h"

namespace qlx::test {
namespace {

namespace fs = std::filesystem;

// The two kinds of reference, each a folder of tests/pictures/.
constexpr const char* kGallery = "gallery";
constexpr const char* kPrimitives = "primitives";

struct Reference {
    std::string kind;
    std::string name;
};

void PrintTo(const Reference& reference, std::ostream* out) {
    *out << reference.kind << "/" << reference.name;
}

bool renewing() {
    const char* const renew = std::getenv("QUELPLOT_RENEW_PICTURES");
    return renew && *renew && std::string_view(renew) != "0";
}

std::set<std::string> stemsIn(const std::string& folder, const char* extension) {
    std::set<std::string> stems;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(pathOfUtf8(folder), error)) {
        if (entry.path().extension() == extension) stems.insert(utf8Of(entry.path().stem()));
    }
    return stems;
}

const PrimitiveScene* primitiveNamed(const std::string& name) {
    const auto scenes = primitiveScenes();
    const auto found = std::ranges::find(scenes, name, &PrimitiveScene::name);
    return found == scenes.end() ? nullptr : &*found;
}

/// Every example and primitive scene, and every reference file, which fails when nothing draws it any more.
std::vector<Reference> allReferences() {
    std::set<std::string> gallery = stemsIn(sourcePath("examples"), ".cpp");
    gallery.merge(stemsIn(sourcePath("tests/pictures/gallery"), ".png"));
    std::set<std::string> primitives = stemsIn(sourcePath("tests/pictures/primitives"), ".png");
    for (const PrimitiveScene& scene : primitiveScenes()) primitives.emplace(scene.name);

    std::vector<Reference> references;
    for (const std::string& name : gallery) references.push_back({kGallery, name});
    for (const std::string& name : primitives) references.push_back({kPrimitives, name});
    return references;
}

/// What a failure to run an example owes to where it was looked for: CTest names the build folder, a run by hand may
/// not.
std::string buildFolderNote() {
    return std::getenv("QUELPLOT_BUILD")
               ? ""
               : " (QUELPLOT_BUILD, the build folder, is not set, so paths start in the working folder)";
}

/// The PNG that the example draws, or nothing when the example is gone.
std::optional<std::string> galleryPicture(const std::string& name) {
    if (!fs::exists(pathOfUtf8(sourcePath("examples/" + name + ".cpp")))) return std::nullopt;
    const std::string folder = buildPath("pictures/gallery");
    std::string program = buildPath("bin/example_" + name);
    if (fs::exists(pathOfUtf8(program + ".exe"))) program += ".exe";
    fs::remove(pathOfUtf8(folder + "/" + name + ".png"));
    EXPECT_EQ(runProgram(program, {folder}), 0)
        << "example_" << name << " failed, run as " << program << buildFolderNote();
    return readWholeFile(folder + "/" + name + ".png");
}

std::optional<std::string> primitivePicture(const std::string& name) {
    const PrimitiveScene* const scene = primitiveNamed(name);
    if (!scene) return std::nullopt;
    const Ref<DrawArea> area = DrawArea::create();
    area->setSize(scene->width, scene->height, 0xFFFFFF);
    scene->draw(*area);
    const MemBlock png = area->outPNG();
    return std::string(png.begin(), png.end());
}

void writeFile(const std::string& name, const std::string& bytes) {
    fs::create_directories(pathOfUtf8(name).parent_path());
    ofstream file(name.c_str());
    file << bytes;
    ASSERT_TRUE(file.close()) << "cannot write " << name;
}

class ReferencePicture : public testing::TestWithParam<Reference> {};

TEST_P(ReferencePicture, IsDrawnPixelForPixel) {
    const auto& [kind, name] = GetParam();
    const std::string reference = sourcePath("tests/pictures/" + kind + "/" + name + ".png");
    const std::string shown =
        buildPath("pictures/" + std::string(renewing() ? "renewed/" : "failed/") + kind + "/" + name + ".png");
    fs::remove(pathOfUtf8(shown));

    const std::optional<std::string> drawn = kind == kGallery ? galleryPicture(name) : primitivePicture(name);
    const std::string expectedBytes = readWholeFile(reference);
    if (!drawn) {
        if (renewing()) fs::remove(pathOfUtf8(reference));
        EXPECT_TRUE(renewing()) << reference << " belongs to no example or scene: remove it";
        return;
    }
    const std::optional<Bitmap> actual = decodedPng(*drawn);
    ASSERT_TRUE(actual) << kind << "/" << name << " drew no picture";

    const std::optional<Bitmap> expected = decodedPng(expectedBytes);
    const std::optional<std::string> difference =
        expected ? differenceBetween(*expected, *actual) : std::optional<std::string>("has no reference picture");
    if (!difference) return;
    writeFile(shown, sideBySide(expected.value_or(Bitmap()), *actual));
    if (renewing()) {
        writeFile(reference, *drawn);
        std::printf("renewed tests/pictures/%s/%s.png: %s; see %s\n", kind.c_str(), name.c_str(), difference->c_str(),
                    shown.c_str());
    } else {
        ADD_FAILURE() << kind << "/" << name << " " << *difference << ". Expected, actual and difference: " << shown;
    }
}

INSTANTIATE_TEST_SUITE_P(, ReferencePicture, testing::ValuesIn(allReferences()),
                         [](const testing::TestParamInfo<Reference>& info) {
                             return info.param.kind + "_" + info.param.name;
                         });

}  // namespace
}  // namespace qlx::test
