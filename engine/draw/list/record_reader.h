#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/arrays.h"
#include "engine/base/color.h"
#include "engine/draw/list/pixel_scale.h"
#include "engine/draw/list/record_format.h"
#include "engine/draw/list/word_vector.h"

namespace qlx {

/// Walks records and decodes their arguments. Nothing is read beyond the current record: missing words count as 0.
/// Arrays stay valid until the next record.
class RecordReader {
public:
    /// The words must not change while they are read.
    explicit RecordReader(std::span<const uint32_t> words, int start = 0, PixelScale scale = {});

    /// Moves to the next record; false at the end of the list.
    bool nextRecord();
    Opcode opcode() const { return opcode_; }
    /// Whether the record after the current one has this opcode.
    bool nextIs(Opcode opcode) const;
    /// Where the current record starts and ends. After the last record both are the end of the list.
    int recordStart() const { return int(start_); }
    int recordEnd() const { return int(end_); }
    /// Makes the record at `position` the next one.
    void continueAt(int position);

    const PixelScale& scale() const { return scale_; }
    size_t wordsLeft() const { return end_ - position_; }

    /// The arguments of `tag` (an opcode, a path item or a shape element) as a tuple, scaled as its layout says.
    template <auto tag>
    auto read() {
        return [&]<size_t... index>(std::index_sequence<index...>) {
            // Braces, because only they read the arguments from left to right.
            return std::tuple<decltype(argument<tag, index>())...>{argument<tag, index>()...};
        }
        (std::make_index_sequence<layoutOf(tag)->format.size()>());
    }

    /// The arguments of `tag`, given as values, as `read` would give them from a record that held them.
    template <auto tag, class... Args>
    std::tuple<Args...> scaled(const Args&... args) const {
        static_assert(sizeof...(Args) == layoutOf(tag)->format.size(), "the arguments do not match the layout");
        return [&]<size_t... index>(std::index_sequence<index...>) {
            return std::tuple<Args...>{scaledArgument<tag, index>(args)...};
        }
        (std::index_sequence_for<Args...>());
    }

    uint32_t word() { return position_ < end_ ? words_[position_++] : 0; }
    double number() {
        const uint32_t high = word();
        return doubleFrom(high, word());
    }
    std::string bytes();
    IntArray integers();
    DoubleArray numbers(bool scaled = false);

    /// Skips the rest of the record and returns the message that says why.
    std::string skipRecord(std::string_view problem, int detail);

private:
    /// A number or an integer argument as the scale makes it.
    template <auto tag, size_t index, class T>
    T scaledArgument(T value) const {
        constexpr char letter = layoutOf(tag)->format[index];
        constexpr bool scaled = layoutOf(tag)->scales(index);
        if constexpr (letter == 'i') {
            static_assert(std::is_same_v<T, int>);
            return scaled && scale_.isActive() ? scale_.length(value) : value;
        } else if constexpr (letter == 'd') {
            static_assert(std::is_same_v<T, double>);
            return scaled ? scale_.coordinate(value) : value;
        } else {
            static_assert(letter == 'x' || letter == 'b', "arrays are read, not given");
            return value;
        }
    }

    template <auto tag, size_t index>
    auto argument() {
        constexpr char letter = layoutOf(tag)->format[index];
        if constexpr (letter == 'i') {
            return scaledArgument<tag, index>(int(word()));
        } else if constexpr (letter == 'x') {
            return Color(word());
        } else if constexpr (letter == 'b') {
            return word() != 0;
        } else if constexpr (letter == 'd') {
            return scaledArgument<tag, index>(number());
        } else if constexpr (letter == 's') {
            return bytes();
        } else if constexpr (letter == 'D') {
            return numbers(layoutOf(tag)->scales(index));
        } else {
            static_assert(letter == 'I' || letter == 'X');
            return integers();
        }
    }

    std::span<const uint32_t> words_;
    PixelScale scale_;
    size_t start_ = 0;
    size_t position_ = 0;
    size_t end_ = 0;
    Opcode opcode_{};
    /// A record has at most two arrays of doubles; they take these in turn.
    std::vector<double> decoded_[2];
    size_t arraysDecoded_ = 0;
};

inline constexpr std::string_view kUnknownOpcodeMessage = "Unknown OpCode";
inline constexpr std::string_view kExtraWordsMessage = "Extra bytes following OpCode";
inline constexpr std::string_view kUnknownElementMessage = "Unknown path type";

}  // namespace qlx
