#pragma once

#include <cstdio>
#include <memory>

namespace qlx {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

using File = std::unique_ptr<std::FILE, FileCloser>;

/// Opens a file by its UTF-8 name, with a mode of `fopen`. Null when it cannot be opened.
File openFileUtf8(const char* name, const char* mode);

}  // namespace qlx
