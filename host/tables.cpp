// Reads class records by their byte offsets, stated here on their own, so that a slip in the plugin's layout shows.
#include "host/tables.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "host/heap.h"

namespace standin {
namespace {

// A view of memory that it does not own. Copies look at the same bytes, so put() changes the
// record itself, even through a const Record.
class Record {
public:
    explicit Record(void* address) : bytes_(static_cast<char*>(address)) {}

    template <class T>
    T at(std::size_t offset) const {
        T value;
        // Copying the bytes avoids any demand on the alignment or declared type of the memory. The
        // caller must keep the offset and the size of T within the record.
        std::memcpy(&value, bytes_ + offset, sizeof value);
        return value;
    }

    std::string text(std::size_t offset) const { return at<const char*>(offset) ? at<const char*>(offset) : ""; }
    template <class T>
    void put(std::size_t offset, T value) const {
        std::memcpy(bytes_ + offset, &value, sizeof value);
    }

    // Steps through count records of recordSize bytes each. With a count of 0 the pointer is not
    // followed, so it may be null.
    std::vector<Record> table(std::size_t pointerOffset, std::size_t countOffset, std::size_t recordSize) const {
        std::vector<Record> records;
        for (std::size_t i = 0; i < at<std::uint64_t>(countOffset); ++i) {
            records.emplace_back(at<char*>(pointerOffset) + i * recordSize);
        }
        return records;
    }

private:
    char* bytes_;
};

std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(' ') + 1 - first);
}

/// Reads "byref name() as type = default".
Parameter parseParameter(std::string text) {
    Parameter parameter;
    // The default is cut off first, since its spaces and parentheses would mislead the searches
    // below. Only the first equals sign divides, so a default may contain more of them.
    if (const std::size_t equals = text.find('='); equals != text.npos) {
        parameter.defaultText = trimmed(text.substr(equals + 1));
        text.erase(equals);
    }
    text = trimmed(text);
    parameter.byRef = lowerCase(text).starts_with("byref ");
    if (parameter.byRef) text.erase(0, text.find(' ') + 1);
    // From "values() as Double" the name ends at the parenthesis, the type is the word after the
    // last space, and the "() " found in between makes it "double()".
    parameter.name = text.substr(0, text.find_first_of(" ("));
    parameter.type = lowerCase(text.substr(text.rfind(' ') + 1));
    if (text.find("() ") != text.npos) parameter.type += "()";
    return parameter;
}

void parseDeclaration(Method& method) {
    const std::string& text = method.declaration;
    std::size_t position = std::min(text.find_first_of(" ("), text.size());
    method.name = text.substr(0, position);
    // Both searches are held to the text's size, so a bare name reads the terminating null
    // character here and ends with no parameters and an empty result type.
    position = std::min(text.find_first_not_of(' ', position), text.size());
    if (text[position] == '(') {
        std::string item;
        bool quoted = false;
        // Splits at commas outside quotes. In `(a() as Double, b as String = "x,y")` the inner
        // parentheses take the depth to 2 and back, the quoted comma stays in the default, and the
        // last parenthesis ends the second item. An empty list adds nothing, and a list that is
        // never closed makes at() throw.
        for (int depth = 1; depth > 0;) {
            const char c = text.at(++position);
            quoted ^= c == '"';
            if (!quoted) depth += (c == '(') - (c == ')');
            if (quoted || (depth > 0 && c != ',')) {
                item += c;
            } else if (!trimmed(item).empty()) {
                method.parameters.push_back(parseParameter(item));
                item.clear();
            }
        }
        ++position;
    }
    const std::string rest = trimmed(text.substr(position));
    // Without a space rfind gives npos, and npos + 1 wraps to 0, so the whole rest is taken.
    method.resultType = lowerCase(rest.substr(rest.rfind(' ') + 1));
}

std::vector<std::string> attributeNames(const Record& member, std::size_t countOffset) {
    std::vector<std::string> names;
    // Here the count comes before the pointer, the reverse of the tables that readClassRecord
    // reads.
    for (const Record& attribute : member.table(countOffset + 8, countOffset, 16)) names.push_back(attribute.text(0));
    return names;
}

Method readMethod(const Record& record, bool shared) {
    Method method{.declaration = record.text(16),
                  .shared = shared,
                  .flags = record.at<std::uint32_t>(24),
                  .attributes = attributeNames(record, 32),
                  .function = record.at<void*>(0)};
    parseDeclaration(method);
    return method;
}

/// The param word is an `int32`, and the four bytes after it are padding, which a plugin need not clear. The stand-in
/// fills them, so that a read of the wrong width shows.
constexpr std::uint32_t kPadding = 0xA5A5A5A5;

Property readProperty(const Record& record, bool shared) {
    // On a little-endian machine a param of 8 read as 64 bits would now give 0xA5A5A5A500000008.
    record.put(52, kPadding);
    // A getter word of -1 marks a property read straight from the data block, and becomes null
    // here.
    return {.name = record.text(8),
            .type = record.text(16),
            .shared = shared,
            .flags = record.at<std::uint32_t>(24),
            .attributes = attributeNames(record, 80),
            .getter = record.at<std::int64_t>(32) == -1 ? nullptr : record.at<void*>(32),
            .setter = record.at<void*>(40),
            .fieldOffset = record.at<std::int32_t>(48)};
}

Constant readConstant(const Record& record) {
    const std::string text = record.text(0);
    const std::size_t equals = text.find('=');
    // "Limit = &hFF" gives the name "Limit" and the value 255. A literal that is neither an
    // integer nor a color makes asInteger throw.
    return {text, trimmed(text.substr(0, equals)), literalValue(trimmed(text.substr(equals + 1))).asInteger()};
}

template <class Number, class... Base>
Number parseNumber(std::string_view text, Base... base) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
    // The number must use up the whole text: "12x", an empty text and a value too large for the
    // type all throw.
    if (error != std::errc() || end != text.data() + text.size()) {
        throw std::logic_error("not a literal: " + std::string(text));
    }
    return number;
}

}  // namespace

std::string lowerCase(std::string text) {
    for (char& c : text) {
        // Changes ASCII letters only, so the result does not depend on the locale.
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    }
    return text;
}

bool ClassTable::isA(const std::string& lowerCaseName) const {
    // Climbs the super links. readClassRecord leaves super null, so until it is set only the
    // class's own name matches.
    return lowerCase(name) == lowerCaseName || (super && super->isA(lowerCaseName));
}

Value literalValue(const std::string& text) {
    // Strings are taken before the text is lowered, so they keep their case.
    if (text.starts_with('"')) return text.substr(1, text.size() - 2);
    const std::string word = lowerCase(text);
    if (word == "nil") return {};
    if (word == "true" || word == "false") return word == "true";
    // The prefixed forms must come before the search for ".e", or the hex digit in &h1E would make
    // it a double.
    if (word.starts_with("&h")) return parseNumber<std::int64_t>(word.substr(2), 16);
    if (word.starts_with("&c")) {
        // Written RRGGBB or RRGGBBAA.
        const auto digits = parseNumber<std::uint32_t>(word.substr(2), 16);
        // Eight digits carry the transparency last, while Color wants it on top: &c33669980
        // becomes 0x80336699.
        return Color{word.size() > 8 ? digits >> 8 | digits << 24 : digits};
    }
    if (word.find_first_of(".e") != word.npos) return parseNumber<double>(word);
    return parseNumber<std::int64_t>(word);
}

ClassTable readClassRecord(void* address) {
    const Record record(address);
    ClassTable table{.name = record.text(8),
                     .superName = record.text(16),
                     .recordVersion = record.at<std::uint32_t>(0),
                     .flags = record.at<std::uint32_t>(160),
                     .dataSize = record.at<std::uint64_t>(24),
                     .recordConstructor = record.at<void (*)(Cell*)>(40),
                     .recordDestructor = record.at<void (*)(Cell*)>(48)};
    // A class without data keeps offset 0. The offset is written back into the record in both
    // cases, so the record must be writable.
    if (table.dataSize > 0) table.dataOffset = sizeof(Cell);
    record.put(32, table.dataOffset);

    for (const Record& each : record.table(56, 64, 96)) table.properties.push_back(readProperty(each, false));
    for (const Record& each : record.table(168, 176, 96)) table.properties.push_back(readProperty(each, true));
    for (const Record& each : record.table(72, 80, 48)) table.methods.push_back(readMethod(each, false));
    for (const Record& each : record.table(184, 192, 48)) table.methods.push_back(readMethod(each, true));
    for (const Record& each : record.table(144, 152, 40)) table.constants.push_back(readConstant(each));
    // Overloads share one key and stay in record order. Indices, unlike pointers, still hold when
    // the table is copied.
    for (std::size_t i = 0; i < table.methods.size(); ++i) {
        table.methodsByName.emplace(lowerCase(table.methods[i].name), i);
    }
    return table;
}

}  // namespace standin
