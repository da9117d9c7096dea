#pragma once

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// All that Quelplot asks of the operating system. `win32/` and `posix/` each implement every function.

namespace qlx::platform {

// ---- Files

/// Opens a file as `fopen` does. `wideName` is the same name in UTF-16, or null; a system with wide names tries it
/// first.
std::FILE* openFile(const char* name, const char16_t* wideName, const char* mode);

struct FileEntry {
    std::string name;  ///< UTF-8, without the directory.
    std::uint64_t size = 0;
};

/// The files, not the directories, in a directory whose UTF-8 name ends in a separator.
std::vector<FileEntry> listFiles(const std::string& directory);

// ---- Fonts

/// The Windows directory in UTF-8; empty on other systems.
std::string windowsDirectory();

/// The name of the system's locale in the form "ja-JP", or only its language, or empty.
std::string systemLocaleName();

/// The data behind a font that is installed in the system.
class InstalledFont {
public:
    virtual ~InstalledFont() = default;

    /// The "name" table of the face, by which it is recognised among the faces of a file.
    virtual std::vector<std::uint8_t> nameTable() = 0;
    /// The size and the bytes of the whole file, which may be a collection. 0 and none on failure.
    virtual std::uint64_t dataSize() = 0;
    virtual std::vector<std::uint8_t> readData() = 0;
};

/// The face of a family, named in UTF-8, that is nearest to a style. Null when the system neither has the family nor
/// knows its name as an alias of another.
std::unique_ptr<InstalledFont> findInstalledFont(const std::string& family, bool bold, bool italic);

// ---- Time

/// The local date and time at that many seconds after 1970-01-01 00:00:00 UTC, where the system can tell.
std::optional<std::tm> localTime(std::int64_t seconds);

}  // namespace qlx::platform
