// Reads a member's declaration text: at compile time to derive the function that the host calls, and at start-up to
// learn the names in it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace qlx::plugin {

/// A string literal as a template argument.
template <std::size_t N>
struct Literal {
    constexpr Literal() = default;
    consteval Literal(const char (&literal)[N]) {
        for (std::size_t i = 0; i < N; ++i) text[i] = literal[i];
    }
    char text[N] = {};
};

enum class HostType : unsigned char {
    None,
    Integer,
    Double,
    Boolean,
    Color,
    String,
    ByRefString,
    FolderItem,
    MemoryBlock,
    Picture,
    ArrayMath,  ///< `QlpArrayXRV`, which also passes for an array of doubles.
    Object,     ///< Any other class of this plugin.
    Integers,
    Doubles,
    Colors,
    Strings,
    Dates,
    DateTimes,
    FolderItems,
    Unknown,
};

inline constexpr int kMaxParameters = 16;

/// The types of a declaration, without its names.
struct Signature {
    HostType parameters[kMaxParameters] = {};
    int count = 0;
    HostType result = HostType::None;
};

constexpr bool isWordCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

/// Whether the word is `lowerCase` in any letter case.
constexpr bool matches(std::string_view word, const char* lowerCase) {
    for (const char c : word) {
        if ((c | ' ') != *lowerCase++) return false;
    }
    return *lowerCase == '\0';
}

/// Reads "name(byref a as type, b() as type = default) as type()", where all but the name is optional.
class DeclarationReader {
public:
    /// A parameter, or the member with its result.
    struct Item {
        std::string_view name;
        std::string_view typeName;
        HostType type = HostType::None;
    };

    constexpr explicit DeclarationReader(const char* text) : next_(text), name_(word()), inList_(skip('(')) {}

    constexpr bool atParameter() {
        if (inList_ && (skip(')') || *next_ == '\0')) inList_ = false;
        return inList_;
    }

    constexpr Item parameter() {
        std::string_view name = word();
        const bool byRef = matches(name, "byref");
        if (byRef) name = word();
        Item item = typed(name, skipParentheses());
        if (byRef) item.type = item.type == HostType::String ? HostType::ByRefString : HostType::Unknown;
        skipDefault();
        return item;
    }

    /// Once the parameters are read.
    constexpr Item member() {
        skip(' ');
        return *next_ == '\0' ? Item{name_, {}, HostType::None} : typed(name_, false);
    }

private:
    static constexpr HostType typeOf(std::string_view name, bool array) {
        using enum HostType;
        if (matches(name, "integer")) return array ? Integers : Integer;
        if (matches(name, "double")) return array ? Doubles : Double;
        if (matches(name, "color")) return array ? Colors : Color;
        if (matches(name, "string")) return array ? Strings : String;
        if (matches(name, "folderitem")) return array ? FolderItems : FolderItem;
        if (array) return matches(name, "date") ? Dates : matches(name, "datetime") ? DateTimes : Unknown;
        if (matches(name, "boolean")) return Boolean;
        if (matches(name, "memoryblock")) return MemoryBlock;
        if (matches(name, "picture")) return Picture;
        if (matches(name, "qlparrayxrv")) return ArrayMath;
        return name.starts_with("Qlp") && name.ends_with("XRV") ? Object : Unknown;
    }

    constexpr Item typed(std::string_view name, bool array) {
        if (!matches(word(), "as")) return {name, {}, HostType::Unknown};
        const std::string_view typeName = word();
        return {name, typeName, typeOf(typeName, skipParentheses() || array)};
    }

    constexpr std::string_view word() {
        while (*next_ == ' ') ++next_;
        const char* first = next_;
        while (isWordCharacter(*next_)) ++next_;
        return {first, static_cast<std::size_t>(next_ - first)};
    }

    constexpr bool skip(char c) {
        while (*next_ == ' ') ++next_;
        if (*next_ != c) return false;
        ++next_;
        return true;
    }

    constexpr bool skipParentheses() { return skip('(') && skip(')'); }

    constexpr void skipDefault() {
        for (bool quoted = false; *next_ != '\0' && (quoted || (*next_ != ',' && *next_ != ')')); ++next_) {
            if (*next_ == '"') quoted = !quoted;
        }
        skip(',');
    }

    const char* next_;
    std::string_view name_;
    bool inList_;
};

constexpr Signature signatureOf(const char* declaration) {
    DeclarationReader reader(declaration);
    Signature signature;
    while (reader.atParameter()) signature.parameters[signature.count++] = reader.parameter().type;
    signature.result = reader.member().type;
    return signature;
}

/// The signature of the setter of a property declared "name as type".
constexpr Signature setterSignatureOf(const char* declaration) {
    return {{signatureOf(declaration).result}, 1, HostType::None};
}

// ---- Colour twins.
//
// A colour twin that differs from its integer twin in nothing but the type of its colour parameters is not written out:
// the row writes each such type as "integer|color", in the letter case of the twins ("Integer|Color"), and its text
// stands for both declarations, the integer twin first. Twins that differ in more (a colour parameter cannot take an
// integer default) are written out.

enum class Twin { Integer, Color };

/// Hands each piece of the declaration that `text` stands for as `twin` to `take`, quoted defaults as they stand.
/// Returns the number of types written with a bar, or -1 if a bar stands anywhere else.
template <class Take>
constexpr int readTwin(std::string_view text, Twin twin, Take take) {
    int bars = 0;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = at + 1;
        if (text[at] == '|') return -1;
        if (text[at] == '"') {
            // A quoted default, to its closing quote. Searched by hand: under the sanitizers the library's search is
            // no constant expression.
            while (end < text.size() && text[end] != '"') ++end;
            end = std::min(end + 1, text.size());
        }
        if (isWordCharacter(text[at])) {
            while (end < text.size() && isWordCharacter(text[end])) ++end;
        }
        if (end < text.size() && text[end] == '|') {
            std::size_t colorEnd = end + 1;
            while (colorEnd < text.size() && isWordCharacter(text[colorEnd])) ++colorEnd;
            const std::string_view integer = text.substr(at, end - at),
                                   color = text.substr(end + 1, colorEnd - end - 1);
            if (!matches(integer, "integer") || !matches(color, "color")) return -1;
            take(twin == Twin::Integer ? integer : color);
            ++bars;
            at = colorEnd;
        } else {
            take(text.substr(at, end - at));
            at = end;
        }
    }
    return bars;
}

/// The types written "integer|color"; -1 if a bar stands anywhere else.
constexpr int colorTwinBars(std::string_view text) {
    return readTwin(text, Twin::Integer, [](std::string_view) {});
}

/// The declaration that a row's text `Written` stands for as `T`.
template <Literal Written, Twin T>
inline constexpr auto kTwinOf = [] {
    constexpr std::size_t kSize = [] {
        std::size_t size = 1;
        readTwin(Written.text, T, [&](std::string_view piece) { size += piece.size(); });
        return size;
    }();
    Literal<kSize> twin;
    std::size_t size = 0;
    readTwin(Written.text, T, [&](std::string_view piece) {
        for (const char c : piece) twin.text[size++] = c;
    });
    return twin;
}();

}  // namespace qlx::plugin
