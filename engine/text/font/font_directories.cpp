/*
 * Turns a search path and the process's surroundings into an ordered list of directories to search
 * and a second list for the files of installed fonts. Text before the marker comes first, then the
 * defaults, then the text after it. The second list is filled only along with the defaults.
 */
#include "engine/text/font/font_directories.h"

#include <cstdlib>

#include "engine/base/arrays.h"
#include "engine/base/ascii.h"
#include "engine/base/resources.h"
#include "platform/platform.h"

namespace qlx {
namespace {

constexpr std::string_view kDefaultsMarker = "%PATH%";

void addEntries(FontDirectories& directories, std::string_view list) {
    while (!list.empty()) {
        std::string entry(takeUntil(list, ';'));
        // Skips empty parts, so "a;;b/" gives "a/" and "b/".
        if (entry.empty()) continue;
        if (!entry.ends_with('/') && !entry.ends_with('\\')) entry += '/';
        directories.searched.push_back(std::move(entry));
    }
}

void addDefaults(FontDirectories& directories, const FontEnvironment& environment) {
    const size_t countBefore = directories.searched.size();
    addEntries(directories, environment.fontPath);
    // Counts entries instead of testing the text, so a path of nothing but ";" still leaves the
    // system's fonts searched.
    const bool hasFontPath = directories.searched.size() > countBefore;
    // The working directory, added directly because `addEntries` would drop an empty name.
    directories.searched.emplace_back();

    const auto addSystemFonts = [&](const std::string& root) {
        if (root.empty()) return;
        directories.system.push_back(root + "/fonts/");
        if (!hasFontPath) directories.searched.push_back(directories.system.back());
    };
    addSystemFonts(environment.systemRoot);
    // Keeps one folder from being listed twice when both names differ only in letter case.
    if (!equalsIgnoringCase(environment.windowsDirectory, environment.systemRoot)) {
        addSystemFonts(environment.windowsDirectory);
    }
    // Searched, but not scanned for the files of installed fonts: their data stays a resource, as under Wine, whose
    // font folder lacks the fonts of the host, so that the Windows build numbers its objects as this one does.
    if (!hasFontPath) {
        const std::vector<std::string>& installed = environment.installedFontDirectories;
        directories.searched.insert(directories.searched.end(), installed.begin(), installed.end());
    }
    addEntries(directories, environment.extraPath);
}

}  // namespace

FontEnvironment FontEnvironment::current() {
    return {orEmpty(std::getenv("FONTPATH")), orEmpty(std::getenv("systemroot")), platform::windowsDirectory(),
            platform::installedFontDirectories(), getFontExtraPath()};
}

FontDirectories makeFontDirectories(std::string_view searchPath, const FontEnvironment& environment) {
    if (searchPath.empty()) searchPath = kDefaultsMarker;
    const size_t marker = searchPath.find(kDefaultsMarker);

    FontDirectories directories;
    directories.hasWindowsFolder = !environment.windowsDirectory.empty();
    // Without a marker, `npos` makes this the whole path.
    addEntries(directories, searchPath.substr(0, marker));
    if (marker == searchPath.npos) return directories;

    addDefaults(directories, environment);
    std::string_view rest = searchPath.substr(marker + kDefaultsMarker.size());
    // Allows ":" as well as ";" after the marker: "a;%PATH%:b" gives "a/", the defaults, then
    // "b/".
    if (rest.starts_with(':')) rest.remove_prefix(1);
    addEntries(directories, rest);
    return directories;
}

}  // namespace qlx
