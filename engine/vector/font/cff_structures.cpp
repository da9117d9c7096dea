/*
 * Reads and writes two structures of the Compact Font Format: the INDEX, a list of byte strings,
 * and the DICT, a series of operators that each follow their operands. Errors are gathered in the
 * ByteReader and checked at the end, so a damaged structure gives an empty result or none at all.
 * CffDict keeps real numbers as their undecoded bytes and writes them back unchanged; offset
 * decodes one only when asked for it.
 */
#include "engine/vector/font/cff_structures.h"

#include <bit>
#include <string>
#include <string_view>

#include "engine/base/number_text.h"
#include "engine/base/numeric.h"
#include "engine/vector/font/big_endian.h"

namespace qlx {
namespace {

// The first bytes of the items of a DICT.
constexpr uint8_t kEscape = 12;
constexpr uint8_t kShortInteger = 28;
constexpr uint8_t kLongInteger = 29;
constexpr uint8_t kReal = 30;
constexpr uint8_t kFirstTinyInteger = 32;
constexpr uint8_t kFirstPositiveInteger = 247;
constexpr uint8_t kFirstNegativeInteger = 251;
constexpr uint8_t kReserved = 255;

constexpr int kEndNibble = 0xF;

/// The bytes that `read` consumes.
template <typename Read>
Bytes takeWhatIsRead(ByteReader& reader, Read read) {
    // The copy remembers where the reading began; its distance to the advanced reader is the
    // length to take.
    ByteReader start = reader;
    read(reader);
    return reader.ok() ? start.take(reader.position() - start.position()) : Bytes();
}

/// Nothing when `lead` starts no integer.
std::optional<int32_t> readInteger(uint8_t lead, ByteReader& reader) {
    constexpr int kTinyBias = 139;
    constexpr int kSmallestOfTwoBytes = 108;
    if (lead == kShortInteger) return reader.i16be();
    if (lead == kLongInteger) return reader.i32be();
    if (lead < kFirstTinyInteger || lead == kReserved) return std::nullopt;
    // One byte covers -107 to 107: 32 gives -107 and 139 gives 0. Two bytes go on from there: 247,
    // 0 gives 108 and 250, 255 gives 3 * 256 + 255 + 108 = 1131; leads from 251 mirror this below
    // zero.
    if (lead < kFirstPositiveInteger) return lead - kTinyBias;
    const int low = reader.u8() + kSmallestOfTwoBytes;
    return lead < kFirstNegativeInteger ? (lead - kFirstPositiveInteger) * 256 + low
                                        : -(lead - kFirstNegativeInteger) * 256 - low;
}

void skipReal(ByteReader& reader) {
    while (reader.ok()) {
        const uint8_t nibbles = reader.u8();
        // The end mark may stand in either half of a byte; after one in the upper half the lower
        // half means nothing.
        if (nibbles >> 4 == kEndNibble || (nibbles & 0xF) == kEndNibble) return;
    }
}

double cffReal(Bytes nibbles) {
    // A blank ends the number.
    constexpr std::string_view kSymbols[] = {"0", "1", "2", "3", "4",  "5", "6", "7",
                                             "8", "9", ".", "E", "E-", " ", "-", " "};
    std::string text;
    // The bytes 0x1A 0x5F become "1.5 " and so 1.5.
    for (const uint8_t pair : nibbles) text.append(kSymbols[pair >> 4]).append(kSymbols[pair & 0xF]);
    return parseDouble(text);
}

}  // namespace

std::vector<Bytes> readCffIndex(ByteReader& reader) {
    const int count = reader.u16be();
    // An empty INDEX consists of its count alone, with no offset size after it.
    if (count == 0) return {};
    const size_t offsetBytes = reader.u8();
    // There is one offset more than items, the last being the end of the data. Offsets count from
    // 1: 1, 4, 6 describe items of 3 and 2 bytes.
    ByteReader offsets(reader.take((count + 1) * offsetBytes));
    uint32_t start = offsets.bigEndian(offsetBytes);
    if (offsetBytes > 4 || start != 1) reader.fail();

    std::vector<Bytes> items;
    for (int i = 0; i < count && reader.ok(); ++i) {
        const uint32_t end = offsets.bigEndian(offsetBytes);
        // The item pushed after a failure does no harm, because the final check then discards the
        // whole list.
        if (end < start) reader.fail();
        items.push_back(reader.take(end - start));
        start = end;
    }
    return reader.ok() ? items : std::vector<Bytes>();
}

Bytes takeCffIndex(ByteReader& reader) {
    return takeWhatIsRead(reader, readCffIndex);
}

std::vector<uint8_t> writeCffIndex(std::span<const Bytes> items) {
    std::vector<uint8_t> out;
    // Only the low two bytes of the count are written, so there may be at most 65535 items.
    appendBigEndian(out, items.size(), 2);
    if (items.empty()) return out;

    size_t lastOffset = 1;
    for (const Bytes item : items) lastOffset += item.size();
    // The fewest bytes that hold the largest offset: 254 bytes of data end at offset 255 and need
    // one, 255 bytes end at 256 and need two.
    const int offsetBytes = static_cast<int>(std::bit_width(lastOffset) + 7) / 8;
    appendBigEndian(out, offsetBytes, 1);

    size_t offset = 1;
    appendBigEndian(out, offset, offsetBytes);
    for (const Bytes item : items) {
        offset += item.size();
        appendBigEndian(out, offset, offsetBytes);
    }
    for (const Bytes item : items) appendBytes(out, item);
    return out;
}

std::optional<CffDict> CffDict::read(Bytes bytes) {
    CffDict dict;
    std::vector<Operand> operands;
    ByteReader reader(bytes);
    while (!reader.atEnd()) {
        const uint8_t lead = reader.u8();
        if (lead == kReal) {
            operands.emplace_back(takeWhatIsRead(reader, skipReal));
        } else if (const std::optional<int32_t> integer = readInteger(lead, reader)) {
            operands.emplace_back(*integer);
        } else {
            const auto key = static_cast<CffOperator>(lead == kEscape ? kEscape << 8 | reader.u8() : lead);
            // An operator that comes again replaces its earlier operands. Operands with no
            // operator after them are dropped.
            dict.entries_[key] = std::move(operands);
            operands.clear();
        }
    }
    if (!reader.ok()) return std::nullopt;
    return dict;
}

std::vector<uint8_t> CffDict::write() const {
    std::vector<uint8_t> out;
    const auto writeEntry = [&out](CffOperator key, const std::vector<Operand>& operands) {
        for (const Operand& operand : operands) {
            if (const Bytes* nibbles = std::get_if<Bytes>(&operand)) {
                out.push_back(kReal);
                appendBytes(out, *nibbles);
            } else {
                // Integers take five bytes whatever their value, so changing an offset with set
                // does not change the length of the written DICT. A 100 read from the single byte
                // 239 is written as 29, 0, 0, 0, 100.
                out.push_back(kLongInteger);
                appendBigEndian(out, static_cast<uint32_t>(std::get<int32_t>(operand)), 4);
            }
        }
        const auto code = static_cast<uint32_t>(key);
        appendBigEndian(out, code, code > UINT8_MAX ? 2 : 1);
    };

    // Readers tell the kind of a font by its first operator.
    const auto leads = [](CffOperator key) { return key == CffOperator::kSyntheticBase || key == CffOperator::kRos; };
    for (const bool leading : {true, false}) {
        for (const auto& [key, operands] : entries_) {
            if (leads(key) == leading) writeEntry(key, operands);
        }
    }
    return out;
}

uint64_t CffDict::offset(CffOperator key, size_t position) const {
    constexpr uint64_t kBeyondAnyData = UINT32_MAX;
    const auto entry = entries_.find(key);
    // A missing entry, a missing operand and a negative value all give the same huge offset, so
    // callers have one case to handle.
    if (entry == entries_.end() || position >= entry->second.size()) return kBeyondAnyData;
    const Operand& operand = entry->second[position];
    const Bytes* nibbles = std::get_if<Bytes>(&operand);
    const int value = nibbles ? truncToInt(cffReal(*nibbles)) : std::get<int32_t>(operand);
    return value < 0 ? kBeyondAnyData : static_cast<uint64_t>(value);
}

void CffDict::set(CffOperator key, std::initializer_list<size_t> integers) {
    std::vector<Operand>& operands = entries_[key];
    operands.clear();
    // Values must fit an int32_t; a larger one would turn negative, and offset would report it as
    // beyond the data.
    for (const size_t integer : integers) operands.emplace_back(static_cast<int32_t>(integer));
}

}  // namespace qlx
