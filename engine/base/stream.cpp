/*
 * Implements the file and memory sinks, which record errors in the failed flag of their base
 * instead of throwing. In the memory sink, reserve only reports that it cannot grow, while
 * makeRoom also sets the flag, because its callers then lose bytes.
 */
#include "engine/base/stream.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "engine/base/numeric.h"

namespace qlx {
namespace {

constexpr std::size_t kFirstCapacity = 8000;
constexpr std::size_t kMaxCapacity = INT_MAX;  // what a MemBlock can describe

}  // namespace

ofstream::ofstream(const char* name) : file_(openFileUtf8(name, "wb")) {
    setFailed(!file_);
}

bool ofstream::close() {
    // The handle is released before fclose, so it is not closed twice. A second call just returns
    // the recorded outcome.
    if (file_ && std::fclose(file_.release()) != 0) setFailed(true);
    return !failed();
}

void ofstream::write(const void* bytes, std::size_t count) {
    if (count > 0 && (!file_ || std::fwrite(bytes, count, 1, file_.get()) != 1)) setFailed(true);
}

int ofstream::tell() const {
    return file_ ? saturate(std::ftell(file_.get())) : 0;
}

void ofstream::flush() {
    if (file_ && std::fflush(file_.get()) != 0) setFailed(true);
}

// The swap hands the old buffer to the other stream, which reuses or frees it.
ostrstream& ostrstream::operator=(ostrstream&& other) noexcept {
    std::swap(buffer_, other.buffer_);
    std::swap(capacity_, other.capacity_);
    size_ = other.size_;
    setFailed(other.failed());
    other.rewind();
    return *this;
}

ostrstream::~ostrstream() {
    std::free(buffer_);
}

void ostrstream::write(const void* bytes, std::size_t count) {
    if (count == 0 || !makeRoom(count)) return;
    std::memcpy(buffer_ + size_, bytes, count);
    size_ += count;
}

bool ostrstream::reserve(std::size_t count) {
    if (count <= capacity_ - size_) return true;
    if (count > kMaxCapacity - size_) return false;

    const std::size_t doubled = capacity_ == 0 ? kFirstCapacity : 2 * capacity_;
    // Doubles unless that is too little: with 8000 bytes full and 10000 more wanted, 16000 would
    // leave room for 8000, so the capacity becomes 18000.
    const std::size_t capacity = std::min(doubled - size_ >= count ? doubled : capacity_ + count, kMaxCapacity);
    void* const grown = std::realloc(buffer_, capacity);
    // A failed realloc leaves the old block valid, so the buffer and its bytes stay as they were.
    if (!grown) return false;
    buffer_ = static_cast<char*>(grown);
    capacity_ = capacity;
    return true;
}

bool ostrstream::makeRoom(std::size_t count) {
    if (reserve(count)) return true;
    setFailed(true);
    return false;
}

const char* ostrstream::terminate() {
    if (!makeRoom(1)) return "";
    buffer_[size_] = '\0';
    return buffer_;
}

void ostrstream::rewind() {
    size_ = 0;
    setFailed(false);
}

}  // namespace qlx
