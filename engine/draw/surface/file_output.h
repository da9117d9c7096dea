#pragma once

#include <functional>

#include "engine/base/stream.h"

namespace qlx {

/// Creates the file and has `write` fill it. False unless both succeed and every byte has reached the file.
inline bool writeToFile(const char* fileName, const std::function<bool(ostream&)>& write) {
    ofstream file(fileName);
    if (!file.isOpen()) return false;
    const bool written = write(file);
    return file.close() && written;
}

}  // namespace qlx
