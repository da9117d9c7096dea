#include "engine/base/thread_outputs.h"

#include <unordered_map>

namespace qlx {
namespace {

/// Its elements stay where they are as others are added.
std::unordered_map<std::int64_t, ostrstream>& buffers() {
    thread_local std::unordered_map<std::int64_t, ostrstream> ofThisThread;
    return ofThisThread;
}

}  // namespace

ostrstream& threadOutputOf(std::int64_t surface) {
    return buffers()[surface];
}

void letGoOfThreadOutputs() {
    buffers().clear();
}

}  // namespace qlx
