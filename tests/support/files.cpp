/*
 * Gives tests their file paths, whole-file reading and a temporary file that is removed with its
 * object. Names are held as UTF-8 strings and become filesystem paths only through pathOfUtf8, so
 * the platform's narrow encoding does not alter them.
 */
#include "tests/support/files.h"

#include <cstdlib>
#include <filesystem>
#include <random>

#include "engine/base/stream.h"

namespace qlx::test {

namespace {

/// `relative` below the folder that the environment variable names, or below the working folder without it.
std::string pathBelow(const char* variable, const std::string& relative) {
    const char* const root = std::getenv(variable);
    return std::string(root ? root : ".") + "/" + relative;
}

}  // namespace

std::string sourcePath(const std::string& relative) {
    return pathBelow("QUELPLOT_SOURCE", relative);
}

std::string buildPath(const std::string& relative) {
    return pathBelow("QUELPLOT_BUILD", relative);
}

std::filesystem::path pathOfUtf8(const std::string& name) {
    return std::u8string(name.begin(), name.end());
}

std::string utf8Of(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

std::string readWholeFile(const std::string& name) {
    std::string bytes;
    // A file that cannot be opened gives an empty string, just as an empty file does.
    if (const File file = openFileUtf8(name.c_str(), "rb")) {
        char chunk[4096];
        while (const std::size_t count = std::fread(chunk, 1, sizeof chunk, file.get())) bytes.append(chunk, count);
    }
    return bytes;
}

TemporaryFile::TemporaryFile(const std::string& suffix) {
    name_ = utf8Of(std::filesystem::temp_directory_path());
    // The temporary folder's path may already end in a backslash, as on Windows.
    if (!name_.ends_with('\\')) name_ += '/';
    name_ += "quelplot-" + std::to_string(std::random_device()()) + suffix;
}

TemporaryFile::~TemporaryFile() {
    std::error_code ignored;
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove(pathOfUtf8(name_), ignored);
}

void TemporaryFile::write(const std::string& bytes) const {
    ofstream(name()) << bytes;
}

}  // namespace qlx::test
