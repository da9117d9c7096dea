#pragma once

#include <span>
#include <string>

#include "engine/text/format/text_arg.h"

namespace qlx {

/// Writes compact JSON and places the commas; the nesting is the caller's. `NoValue`, NaN and infinities become null,
/// and a null string becomes 0. Strings are escaped to pure ASCII; keys are written as they are.
class JsonWriter {
public:
    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    void key(const char* name);
    void numberKey(double name);

    void memberString(const char* name, const char* text);
    void memberString(const char* name, const std::string& text) { memberString(name, text.c_str()); }
    void memberInt(const char* name, int value);
    void memberDouble(const char* name, double value);
    void memberDoubleArray(const char* name, std::span<const double> values);

    /// An element of an array, or the value after `key`.
    void elementString(const char* text);
    void elementString(const std::string& text) { elementString(text.c_str()); }
    void elementInt(int value);
    void elementDouble(double value);
    void elementDoubleArray(std::span<const double> values);

    /// Writes a comma unless the next item is the first of its container or follows a key.
    void comma();
    void setFirst() { first_ = true; }
    void clearFirst() { first_ = false; }

    /// These write no comma.
    void put(char c) { text_ += c; }
    void writeRaw(const char* text);
    void writeInt(int value);
    void writeDouble(double value);
    void writeString(const char* text);

    /// All that was written so far.
    const std::string& text() const { return text_; }

private:
    std::string text_;
    bool first_ = true;
};

}  // namespace qlx
