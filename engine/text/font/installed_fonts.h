#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/text/font/freetype_face.h"

namespace qlx {

namespace platform {
class InstalledFont;
}

/// Opens the fonts that the operating system knows by name. The system gives only their data, so that is matched
/// against the files in its font directories; data without a file is kept as a global resource, once.
class InstalledFonts {
public:
    InstalledFonts(const FreeTypeLibrary& library, std::vector<std::string> systemDirectories);

    /// Appends what it tries to `log`.
    LocatedFace open(const std::string& family, int styleFlags, std::string& log);

    /// The face that the system gives text which names no font, where it has one.
    LocatedFace openSansSerif();

private:
    struct Resource {
        FontData data;
        std::string name;
    };

    LocatedFace read(platform::InstalledFont& font);
    LocatedFace findInResources(uint64_t size, const std::vector<uint8_t>& nameTable) const;
    LocatedFace findInFiles(uint64_t size, const std::vector<uint8_t>& nameTable);
    LocatedFace addResource(std::vector<uint8_t> bytes, const std::vector<uint8_t>& nameTable);
    void scanDirectories();

    const FreeTypeLibrary& library_;
    std::vector<std::string> unscannedDirectories_;
    std::multimap<uint64_t, std::string> filesBySize_;
    std::vector<Resource> resources_;
};

}  // namespace qlx
