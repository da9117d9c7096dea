/*
 * Hands out font files by path and face index, reading a file only when the pair is neither
 * already open nor among the recent failures. One mutex guards the map of open files and the
 * failures, and it stays locked during the read. Two threads asking for the same new font
 * therefore cannot both load it, but a slow read holds up all other callers.
 */
#include <mutex>

#include "engine/base/file.h"
#include "engine/base/process_wide.h"
#include "engine/base/recent_failures.h"
#include "engine/base/resources.h"
#include "engine/vector/font/font_file.h"

namespace qlx {
namespace {

constexpr long kSmallestFontFile = 10;
constexpr long kLargestFontFile = 100'000'000;

std::vector<uint8_t> readFontData(const std::string& path) {
    if (const char* id = resourceIdOf(path.c_str())) return loadResourceData(id);

    const File file = openFileUtf8(path.c_str(), "rb");
    if (!file || std::fseek(file.get(), 0, SEEK_END) != 0) return {};
    const long size = std::ftell(file.get());
    // When ftell fails it returns -1, which falls below the smallest size and so ends here too.
    if (size < kSmallestFontFile || size > kLargestFontFile) return {};

    std::vector<uint8_t> data(size);
    std::rewind(file.get());
    if (std::fread(data.data(), 1, data.size(), file.get()) != data.size()) return {};
    return data;
}

class FontFileCache {
public:
    std::shared_ptr<const TTFFontFile> open(const std::string& path, int faceIndex) {
        const std::lock_guard lock(mutex_);
        if (const auto known = files_.find({path, faceIndex}); known != files_.end()) return known->second;
        if (failures_.contains(path, faceIndex)) return nullptr;

        auto file = std::make_shared<const TTFFontFile>(readFontData(path), faceIndex);
        if (!file->isUsable()) {
            failures_.add(path, faceIndex);
            return nullptr;
        }
        // Nothing here removes an entry, so a font stays loaded after its callers have let go of
        // it.
        files_[{path, faceIndex}] = file;
        return file;
    }

private:
    std::mutex mutex_;
    std::map<std::pair<std::string, int>, std::shared_ptr<const TTFFontFile>> files_;
    RecentFailures failures_;
};

}  // namespace

std::shared_ptr<const TTFFontFile> openFontFile(const std::string& path, int faceIndex) {
    static FontFileCache& cache = processWide<FontFileCache>();
    return cache.open(path, faceIndex);
}

}  // namespace qlx
