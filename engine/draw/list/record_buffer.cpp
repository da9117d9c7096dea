/*
 * Packs arguments into words, each array behind its count, and drops records from the buffer. A
 * sealed buffer keeps its records through both kinds of cut.
 */
#include "engine/draw/list/record_buffer.h"

namespace qlx {

void WordWriter::putBytes(std::string_view bytes) {
    words_.push(uint32_t(bytes.size()));
    for (size_t i = 0; i < bytes.size(); ++i) {
        // Five bytes become the count 5 and two words, with the fifth byte in the low bits of the
        // second.
        if (i % 4 == 0) words_.push(0);
        words_[words_.size() - 1] |= uint32_t(uint8_t(bytes[i])) << (i % 4 * 8);
    }
}

void WordWriter::putDoubles(DoubleArray values) {
    words_.push(uint32_t(values.size()));
    for (const double value : values) words_.pushDouble(value);
}

void WordWriter::putDoubles(EncodedDoubles values) {
    // Two words make one double. The count is taken before absorb empties them.
    words_.push(uint32_t(values.words.size() / 2));
    words_.absorb(values.words);
}

void WordWriter::putIntegers(IntArray values) {
    words_.push(uint32_t(values.size()));
    words_.append({reinterpret_cast<const uint32_t*>(values.data), values.size()});
}

void RecordBuffer::cutBack(int position) {
    if (!sealed_ && position < size()) words_.truncate(size_t(position));
}

void RecordBuffer::keepOnlyDefinitions() {
    if (sealed_) return;
    size_t kept = 0;
    for (size_t start = 0; start + kRecordHeaderWords <= words_.size();) {
        const size_t length = words_[start];
        // A length of 0 would keep the loop in place, and one past the end would read beyond the
        // words. The walk stops there, and the truncation below drops the rest.
        if (length < kRecordHeaderWords || length > words_.size() - start) break;
        if (words_[start + 1] >= kFirstColorOpcode) {
            // Toward the front only, so that no record is overwritten before it is moved.
            for (size_t i = 0; i < length; ++i) words_[kept + i] = words_[start + i];
            kept += length;
        }
        start += length;
    }
    words_.truncate(kept);
}

}  // namespace qlx
