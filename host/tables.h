// What the plugin registered, as the stand-in host read it from the class records.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "host/value.h"

namespace standin {

struct Parameter {
    std::string name;
    /// In lower case, with "()" after the element type of an array: "integer", "double()", "qlpaxisxrv".
    std::string type;
    bool byRef = false;
    std::optional<std::string> defaultText;
};

struct Method {
    std::string declaration;
    std::string name;
    std::vector<Parameter> parameters;
    std::string resultType;  ///< Written like a parameter's; empty for none.
    bool shared = false;
    std::uint32_t flags = 0;
    std::vector<std::string> attributes;
    void* function = nullptr;
};

struct Property {
    std::string name;
    std::string type;  ///< As declared.
    bool shared = false;
    std::uint32_t flags = 0;
    std::vector<std::string> attributes;
    void* getter = nullptr;  ///< Null if the host reads the data block, at `fieldOffset`.
    void* setter = nullptr;
    /// The record's param word: where a directly read property lies in the data block, and what the host passes an
    /// instance accessor after the object.
    std::int32_t fieldOffset = 0;
};

struct Constant {
    std::string declaration;
    std::string name;
    std::int64_t value = 0;
};

struct ClassTable {
    std::string name;
    std::string superName;
    const ClassTable* super = nullptr;
    std::uint32_t recordVersion = 0;
    std::uint32_t flags = 0;
    std::size_t dataSize = 0;
    std::size_t dataOffset = 0;
    void (*recordConstructor)(Cell*) = nullptr;
    void (*recordDestructor)(Cell*) = nullptr;

    /// In the order of the records; the shared ones follow the others.
    std::vector<Method> methods;
    std::vector<Property> properties;
    std::vector<Constant> constants;
    /// Indices into `methods`, by the name in lower case.
    std::multimap<std::string, std::size_t> methodsByName;

    /// Whether this is the class of that lower-case name, or a subclass of it.
    bool isA(const std::string& lowerCaseName) const;
};

/// Reads one class record and writes its data offset.
ClassTable readClassRecord(void* record);

/// The value of a literal of the host's language: `12`, `&hFF`, `&c336699`, `1E+308`, `"text"`, `true`, `nil`.
Value literalValue(const std::string& text);

std::string lowerCase(std::string text);

}  // namespace standin
