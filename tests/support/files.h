#pragma once

#include <filesystem>
#include <string>

namespace qlx::test {

/// The path of a file or folder of the source tree.
std::string sourcePath(const std::string& relative);

/// The path of a file or folder of the build tree, which the environment names only to the picture test.
std::string buildPath(const std::string& relative);

/// The path that a UTF-8 file name names.
std::filesystem::path pathOfUtf8(const std::string& name);

/// The UTF-8 file name of a path: the reverse of `pathOfUtf8`.
std::string utf8Of(const std::filesystem::path& path);

/// The bytes of the file of that UTF-8 name; empty when it cannot be read.
std::string readWholeFile(const std::string& name);

/// A UTF-8 file name, ending in `suffix`, that no other test uses. The file is removed with this object.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::string& suffix);
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile();

    const char* name() const { return name_.c_str(); }
    std::string read() const { return readWholeFile(name_); }
    void write(const std::string& bytes) const;

private:
    std::string name_;
};

}  // namespace qlx::test
