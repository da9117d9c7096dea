/*
 * Keeps the settings as texts in a table under a mutex, and mirrors three of them as parsed
 * numbers in atomics. `setSetting` writes the text and then the number, while the number getters
 * read the atomics alone and so never wait for the table.
 */
#include "engine/base/settings.h"

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/base/arrays.h"
#include "engine/base/number_text.h"
#include "engine/base/numeric.h"
#include "engine/base/process_wide.h"
#include "engine/base/text_anti_alias.h"

namespace qlx {
namespace {

constexpr int kDefaultFileLimit = 200'000'000;
constexpr int kDefaultPixelLimit = 125'000'000;

std::atomic<int> textAntiAlias{kClearTypeColor};
std::atomic<int> fileLimit{kDefaultFileLimit};
std::atomic<int> pixelLimit{kDefaultPixelLimit};

struct SettingTable {
    std::mutex mutex;
    std::map<std::string, std::string, std::less<>> values;
};

SettingTable& settingTable() {
    static SettingTable& table = processWide<SettingTable>();
    return table;
}

int integerSetting(std::string_view text, int fallback) {
    // Removing a setting arrives here as an empty text, which brings the default back.
    return text.empty() ? fallback : roundToInt(parseDouble(text));
}

void parseKnownSetting(std::string_view name, std::string_view text) {
    if (name == "@TextAA") textAntiAlias = parseTextAntiAlias(text);
    if (name == "@FileLimit") fileLimit = integerSetting(text, kDefaultFileLimit);
    if (name == "@PixelLimit") pixelLimit = integerSetting(text, kDefaultPixelLimit);
}

}  // namespace

bool getSetting(const char* name, char* buffer) {
    if (!buffer) return false;
    buffer[0] = '\0';
    if (!name) return false;
    SettingTable& table = settingTable();
    const std::scoped_lock lock(table.mutex);
    const auto found = table.values.find(name);
    if (found == table.values.end()) return false;
    // `copy` writes at most 2047 characters and no terminator, and returns how many it wrote,
    // which is the place for the terminator.
    buffer[found->second.copy(buffer, kSettingBufferSize - 1)] = '\0';
    return true;
}

void setSetting(const char* name, const char* value) {
    if (!name) return;
    SettingTable& table = settingTable();
    const std::scoped_lock lock(table.mutex);
    if (value) {
        table.values[name] = value;
    } else {
        table.values.erase(name);
    }
    // Still under the lock, so that two threads that set the same name cannot leave the number of
    // one beside the text of the other.
    parseKnownSetting(name, orEmpty(value));
}

int textAntiAliasConfig() {
    return textAntiAlias;
}

int getFileLimit() {
    return fileLimit;
}

int getPixelLimit() {
    return pixelLimit;
}

}  // namespace qlx
