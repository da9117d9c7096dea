#include "engine/draw/list/record_buffer.h"

#include <limits>
#include <stdexcept>

namespace qlx {

void WordWriter::putBytes(std::string_view bytes) {
    words_.push_back(uint32_t(bytes.size()));
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i % 4 == 0) words_.push_back(0);
        words_.back() |= uint32_t(uint8_t(bytes[i])) << (i % 4 * 8);
    }
}

void WordWriter::putDoubles(DoubleArray values) {
    words_.push_back(uint32_t(values.size()));
    const size_t start = words_.size();
    words_.resize(start + 2 * values.size());
    uint32_t* out = words_.data() + start;
    for (const double value : values) {
        const auto bits = std::bit_cast<uint64_t>(value);
        *out++ = uint32_t(bits >> 32);
        *out++ = uint32_t(bits);
    }
}

void WordWriter::putIntegers(IntArray values) {
    words_.push_back(uint32_t(values.size()));
    words_.insert(words_.end(), values.begin(), values.end());
}

void RecordBuffer::finishRecord(size_t start, std::span<const uint32_t> items) {
    if (!items.empty()) words_.insert(words_.end(), items.begin(), items.end());
    if (words_.size() > size_t(std::numeric_limits<int>::max())) throw std::length_error("display list too long");
    words_[start] = uint32_t(words_.size() - start);
}

void RecordBuffer::cutBack(int position) {
    if (!sealed_ && position < size()) words_.resize(size_t(position));
}

}  // namespace qlx
