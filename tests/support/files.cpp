#include "tests/support/files.h"

#include <cstdlib>
#include <filesystem>
#include <random>

#include "engine/base/stream.h"

namespace qlx::test {

std::string sourcePath(const std::string& relative) {
    const char* const root = std::getenv("QUELPLOT_SOURCE");
    return std::string(root ? root : ".") + "/" + relative;
}

std::filesystem::path pathOfUtf8(const std::string& name) {
    return std::u8string(name.begin(), name.end());
}

std::string readWholeFile(const std::string& name) {
    std::string bytes;
    if (const File file = openFileUtf8(name.c_str(), "rb")) {
        char chunk[4096];
        while (const std::size_t count = std::fread(chunk, 1, sizeof chunk, file.get())) bytes.append(chunk, count);
    }
    return bytes;
}

TemporaryFile::TemporaryFile(const std::string& suffix) {
    const std::u8string folder = std::filesystem::temp_directory_path().u8string();
    name_.assign(folder.begin(), folder.end());
    if (!name_.ends_with('\\')) name_ += '/';
    name_ += "quelplot-" + std::to_string(std::random_device()()) + suffix;
}

TemporaryFile::~TemporaryFile() {
    std::error_code ignored;
    std::filesystem::remove(pathOfUtf8(name_), ignored);
}

void TemporaryFile::write(const std::string& bytes) const {
    ofstream(name()) << bytes;
}

}  // namespace qlx::test
