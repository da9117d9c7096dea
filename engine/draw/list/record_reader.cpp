/*
 * Steps through a list of words and decodes the record it stands on. A record's first word holds
 * its length in words, header included, and its second the opcode. The decoders draw on the words
 * left before the record's end, so a damaged count cannot lead them into the next record.
 */
#include "engine/draw/list/record_reader.h"

#include <algorithm>

#include "engine/base/number_text.h"

namespace qlx {

RecordReader::RecordReader(std::span<const uint32_t> words, int start, PixelScale scale)
    : words_(words), scale_(scale) {
    continueAt(start);
}

void RecordReader::continueAt(int position) {
    // An empty window: nothing can be read until nextRecord starts from here.
    start_ = position_ = end_ = size_t(std::max(position, 0));
}

bool RecordReader::nextIs(Opcode opcode) const {
    return end_ + kRecordHeaderWords <= words_.size() && Opcode(words_[end_ + 1]) == opcode;
}

bool RecordReader::nextRecord() {
    start_ = position_ = end_;
    if (start_ + kRecordHeaderWords > words_.size()) return false;
    // The lower bound keeps a length of 0 from stalling the walk; the upper one cuts a length of
    // 50 to 8 when 8 words remain.
    end_ = start_ + std::clamp<size_t>(words_[start_], kRecordHeaderWords, words_.size() - start_);
    opcode_ = Opcode(words_[start_ + 1]);
    position_ += kRecordHeaderWords;
    return true;
}

std::string RecordReader::bytes() {
    const size_t declared = word();
    std::string text(std::min(declared, wordsLeft() * 4), '\0');
    uint32_t four = 0;
    // Low byte first: the word 0x64636261 gives "abcd".
    for (size_t i = 0; i < text.size(); ++i) {
        four = i % 4 == 0 ? word() : four >> 8;
        text[i] = char(four);
    }
    return text;
}

IntArray RecordReader::integers() {
    const size_t declared = word();
    const size_t count = std::min(declared, wordsLeft());
    // A view into the list's words, not a copy.
    const auto* first = reinterpret_cast<const int*>(words_.data() + position_);
    position_ += count;
    return {first, int(count)};
}

DoubleArray RecordReader::numbers(bool scaled) {
    const size_t declared = word();
    std::vector<double>& values = decoded_[arraysDecoded_++ % 2];
    values.resize(std::min(declared, wordsLeft() / 2));
    for (double& value : values) value = scaled ? scale_.coordinate(number()) : number();
    return values;
}

std::string RecordReader::skipRecord(std::string_view problem, int detail) {
    // Counted before the window is emptied, which also ends callers' loops over wordsLeft().
    const size_t skipped = wordsLeft() * sizeof(uint32_t);
    position_ = end_;
    std::string message(problem);
    message += ' ';
    message += NumberText::integer(detail).view();
    message += ", skipping ";
    message += NumberText::integer(static_cast<std::int64_t>(skipped)).view();
    return message + " bytes";
}

}  // namespace qlx
