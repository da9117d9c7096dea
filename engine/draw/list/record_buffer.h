#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/base/arrays.h"
#include "engine/draw/list/record_format.h"
#include "engine/draw/list/word_vector.h"

namespace qlx {

/// An array argument of doubles that are words already. Writing it empties them.
struct EncodedDoubles {
    WordVector& words;
};

/// Encodes arguments as words. Their number and types are checked against the record table when compiling.
class WordWriter {
public:
    std::span<const uint32_t> words() const { return words_.view(); }
    void clear() { words_.truncate(0); }

    /// Appends `tag` (an opcode, a path item or a shape element) and the arguments of its layout.
    template <auto tag, class... Args>
    void append(const Args&... args) {
        static_assert(sizeof...(Args) == layoutOf(tag)->format.size(), "the arguments do not match the layout");
        words_.push(uint32_t(tag));
        [&]<size_t... index>(std::index_sequence<index...>) {
            (put<layoutOf(tag)->format[index]>(args), ...);
        }
        (std::index_sequence_for<Args...>());
    }

protected:
    WordVector words_;

private:
    template <char letter, class T>
    void put(const T& value) {
        if constexpr (letter == 'd') {
            static_assert(std::is_same_v<T, double>);
            words_.pushDouble(value);
        } else if constexpr (letter == 's') {
            putBytes(value);
        } else if constexpr (letter == 'D') {
            putDoubles(value);
        } else if constexpr (letter == 'I' || letter == 'X') {
            putIntegers(value);
        } else {
            static_assert(std::is_integral_v<T> && std::is_same_v<T, bool> == (letter == 'b'));
            words_.push(uint32_t(value));
        }
    }

    void putBytes(std::string_view bytes);
    void putDoubles(DoubleArray values);
    void putDoubles(EncodedDoubles values);
    void putIntegers(IntArray values);
};

/// The records of a display list. Positions are word indexes.
class RecordBuffer : private WordWriter {
public:
    using WordWriter::words;

    /// The position of the next record.
    int size() const { return int(words_.size()); }

    /// Appends a whole record, or nothing when memory runs out or the buffer is sealed.
    template <Opcode opcode, class... Args>
    void write(const Args&... args) {
        writeWithItems<opcode>({}, args...);
    }

    /// The same for a record whose arguments are followed by tagged items.
    template <Opcode opcode, class... Args>
    void writeWithItems(std::span<const uint32_t> items, const Args&... args) {
        if (sealed_) return;
        const size_t start = words_.size();
        try {
            words_.push(0);
            append<opcode>(args...);
            words_.append(items);
            words_[start] = uint32_t(words_.size() - start);
        } catch (...) {
            words_.truncate(start);
            throw;
        }
    }

    /// Drops the records from `position` on, unless the buffer is sealed.
    void cutBack(int position);
    /// Drops every record but the colour definitions, which keep their order, unless the buffer is sealed.
    void keepOnlyDefinitions();
    void seal() { sealed_ = true; }
    bool isSealed() const { return sealed_; }

private:
    bool sealed_ = false;
};

}  // namespace qlx
