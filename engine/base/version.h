#pragma once

namespace qlx {

/// The major version in the top byte and the minor version in the next.
constexpr int getVersion() {
    return 0x07010000;
}

constexpr const char* getDescription() {
    return "Quelplot";
}

constexpr const char* getCopyright() {
    return "Copyright (c) the Quelplot authors";
}

}  // namespace qlx
