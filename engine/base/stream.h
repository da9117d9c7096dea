#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/arrays.h"
#include "engine/base/file.h"
#include "engine/base/number_text.h"

namespace qlx {

/// The byte sink of every writer. Writing never throws: a stream that has dropped bytes says so in `failed`.
class ostream {
public:
    virtual ~ostream() = default;

    virtual void write(const void* bytes, std::size_t count) = 0;
    virtual void put(char c) = 0;
    /// The number of bytes written so far.
    virtual int tell() const = 0;
    virtual void flush() {}
    /// Makes room for `count` more bytes; false when that is impossible.
    virtual bool reserve(std::size_t /*count*/) { return true; }

    /// Writes a NUL-terminated text. A null text writes nothing.
    void writeString(const char* text) { *this << std::string_view(orEmpty(text)); }

    /// True once a byte was lost.
    bool failed() const { return failed_; }

    ostream& operator<<(std::string_view text) {
        write(text.data(), text.size());
        return *this;
    }

    /// Writes a `char` as it is and any other integer in decimal. Doubles go through `NumberText`.
    template <std::integral T>
    ostream& operator<<(T value) {
        if constexpr (std::same_as<T, char>) {
            put(value);
            return *this;
        } else {
            return *this << NumberText::integer(static_cast<std::int64_t>(value)).view();
        }
    }

protected:
    void setFailed(bool failed) { failed_ = failed; }

private:
    bool failed_ = false;
};

/// Writes a file, in binary mode.
class ofstream final : public ostream {
public:
    /// Creates the file of that UTF-8 name; see `isOpen`.
    explicit ofstream(const char* name);

    bool isOpen() const { return file_ != nullptr; }

    /// Closes the file. True when every byte has reached it.
    [[nodiscard]] bool close();

    void write(const void* bytes, std::size_t count) override;
    void put(char c) override { write(&c, 1); }
    int tell() const override;
    void flush() override;

private:
    File file_;
};

/// Writes into a memory buffer that doubles as it grows, up to 2 GiB.
class ostrstream final : public ostream {
public:
    ostrstream() = default;
    ostrstream(ostrstream&& other) noexcept { *this = std::move(other); }
    ostrstream& operator=(ostrstream&& other) noexcept;
    ~ostrstream() override;

    void write(const void* bytes, std::size_t count) override;
    void put(char c) override {
        if (size_ < capacity_ || makeRoom(1)) buffer_[size_++] = c;
    }
    int tell() const override { return static_cast<int>(size_); }
    bool reserve(std::size_t count) override;

    /// Stores a NUL after the bytes without counting it, and returns them as a text ("" when there is no room).
    const char* terminate();

    /// Forgets the bytes and any failure, and keeps the buffer.
    void rewind();

    /// The bytes written so far, valid until the next write.
    std::string_view view() const { return {buffer_, size_}; }
    std::string str() const { return std::string(view()); }
    /// As `view`, but empty when a byte was lost.
    MemBlock block() const { return failed() ? MemBlock() : MemBlock(buffer_, tell()); }

    std::size_t capacity() const { return capacity_; }

private:
    /// As `reserve`, for bytes that are lost otherwise.
    bool makeRoom(std::size_t count);

    char* buffer_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

}  // namespace qlx
