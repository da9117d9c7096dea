/*
 * Appends JSON to one string and decides about commas with a single flag, `first_`. Opening a
 * container or writing a key sets the flag, so the next item gets no comma; writing an item or
 * closing a container clears it. No stack is needed, because a parent that has just had a child
 * closed is no longer empty. Members are a key followed by an element, so both share the same
 * comma logic.
 */
#include "engine/text/format/json_writer.h"

#include <cmath>

#include "engine/base/encoding.h"
#include "engine/base/number_text.h"
#include "engine/base/numeric.h"

namespace qlx {
namespace {

void appendEscaped(std::string& out, char16_t unit) {
    constexpr std::string_view kHexDigits = "0123456789abcdef";
    if (unit == u'\n') {
        out += "\\n";
    } else if (unit >= 0x20 && unit <= 0x7F) {
        if (unit == u'"' || unit == u'\\') out += '\\';
        out += static_cast<char>(unit);
    } else {
        out += "\\u";
        for (int shift = 12; shift >= 0; shift -= 4) out += kHexDigits[(unit >> shift) & 0xFu];
    }
}

}  // namespace

void JsonWriter::beginObject() {
    // The comma belongs to the container as an item of its parent, so it must come before the flag
    // is set for the container's own first item.
    comma();
    put('{');
    setFirst();
}

void JsonWriter::endObject() {
    put('}');
    clearFirst();
}

void JsonWriter::beginArray() {
    comma();
    put('[');
    setFirst();
}

void JsonWriter::endArray() {
    put(']');
    clearFirst();
}

void JsonWriter::key(const char* name) {
    comma();
    put('"');
    writeRaw(name);
    writeRaw("\":");
    // The value goes through `comma` too; the flag keeps it from being written as ":,1".
    setFirst();
}

void JsonWriter::numberKey(double name) {
    comma();
    // JSON allows only strings as names, so the number is quoted.
    put('"');
    writeDouble(name);
    writeRaw("\":");
    setFirst();
}

void JsonWriter::memberString(const char* name, const char* text) {
    key(name);
    elementString(text);
}

void JsonWriter::memberInt(const char* name, int value) {
    key(name);
    elementInt(value);
}

void JsonWriter::memberDouble(const char* name, double value) {
    key(name);
    elementDouble(value);
}

void JsonWriter::memberDoubleArray(const char* name, std::span<const double> values) {
    key(name);
    elementDoubleArray(values);
}

void JsonWriter::elementString(const char* text) {
    comma();
    writeString(text);
}

void JsonWriter::elementInt(int value) {
    comma();
    writeInt(value);
}

void JsonWriter::elementDouble(double value) {
    comma();
    writeDouble(value);
}

void JsonWriter::elementDoubleArray(std::span<const double> values) {
    beginArray();
    for (const double value : values) elementDouble(value);
    endArray();
}

void JsonWriter::comma() {
    if (!first_) put(',');
    // Clearing the flag here is what gives the next item its comma: the elements 1 and 2 after
    // `beginArray` come out as "[1,2".
    clearFirst();
}

void JsonWriter::writeRaw(const char* text) {
    text_ += text ? text : "null";
}

void JsonWriter::writeInt(int value) {
    text_ += NumberText::integer(value);
}

void JsonWriter::writeDouble(double value) {
    constexpr int kSignificantDigits = 20;
    // JSON has no literal for NaN or infinity, so printing them as numbers would make the whole
    // text invalid.
    if (value == NoValue || !std::isfinite(value)) {
        writeRaw("null");
    } else {
        text_ += NumberText::general(value, kSignificantDigits);
    }
}

void JsonWriter::writeString(const char* text) {
    if (!text) {
        writeInt(0);
        return;
    }
    put('"');
    for (const char16_t unit : multiByteToWide(text)) appendEscaped(text_, unit);
    put('"');
}

}  // namespace qlx
