// Writes the reference of the host classes (docs/reference.md) from the class records that the plugin registers, and
// what each member does from the class tables of plugin/classes, which this program links:
//
//     write_reference [--every-member-described] FILE [CURRENT]
//
// writes the reference into FILE; with CURRENT, it then fails and says where if CURRENT differs from FILE. With
// `--every-member-described` it also fails for each member that has no line, and names it.
//
// The plugin is the one that `QUELPLOT_PLUGIN` names, else the one built beside this program.
#include <algorithm>
#include <array>
#include <cstdio>
#include <exception>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "host/host.h"
#include "host/tables.h"
#include "plugin/runtime/class_info.h"

namespace {

using namespace standin;

struct HostVersion {
    double value;
    const char* text;
};

/// The host that the reference describes.
constexpr HostVersion kReferenceHost{2020.02, "2020.02"};
/// The host versions from which the plugin may register more members, oldest first; a member that a host of one of
/// them lacks is noted with the first from which every host has it.
constexpr HostVersion kOlderHosts[] = {{0, "0"},
                                       {2010.029, "2010.029"},
                                       {2012.0, "2012.0"},
                                       {2013.0, "2013.0"},
                                       {2013.03, "2013.03"},
                                       {2013.04, "2013.04"},
                                       {2019.02, "2019.02"}};

/// The groups of a class, in the order of the reference.
enum class Kind { Constructor, Method, Property, Constant, SharedProperty, SharedMethod, Count };
constexpr std::array<const char*, static_cast<std::size_t>(Kind::Count)> kHeadings = {
    "Constructors", "Methods", "Properties", "Constants", "Shared properties", "Shared methods"};

struct Member {
    Kind kind;
    std::string name;
    /// In the host's words: the declaration of a method or constant, "Name as Type" of a property.
    std::string declaration;
    std::vector<std::string> notes;
    /// What it does, from its row; empty if the row says nothing.
    std::string line{};
};

struct RegisteredClass {
    std::string name;
    std::string superName;
    std::vector<Member> members;  ///< In the order of the records.

    std::size_t count(std::initializer_list<Kind> kinds) const {
        return std::ranges::count_if(members, [&](const Member& m) { return std::ranges::count(kinds, m.kind) > 0; });
    }
};

std::vector<std::string> notesOf(const std::vector<std::string>& attributes) {
    std::vector<std::string> notes;
    for (const std::string& attribute : attributes) notes.push_back(lowerCase(attribute));
    return notes;
}

Member methodMember(const Method& method) {
    const Kind kind = method.shared                             ? Kind::SharedMethod
                      : lowerCase(method.name) == "constructor" ? Kind::Constructor
                                                                : Kind::Method;
    return {kind, method.name, method.declaration, notesOf(method.attributes)};
}

Member propertyMember(const Property& property) {
    Member member{property.shared ? Kind::SharedProperty : Kind::Property, property.name,
                  property.name + " as " + property.type, notesOf(property.attributes)};
    if (!property.setter) member.notes.emplace_back("read-only");
    return member;
}

namespace classes = qlx::plugin;

/// The line of a method's row.
const char* methodLine(const classes::ClassInfo& info, const std::string& declaration) {
    for (const classes::Member& member : info.members) {
        const bool isMethod = member.role == classes::Role::Method || member.role == classes::Role::Constructor ||
                              member.role == classes::Role::SharedMethod;
        if (isMethod && member.declaration && member.declaration == declaration) return member.options.doc;
    }
    return nullptr;
}

/// The line of a property's row: of its getter, or of the setter of a property that the host reads directly.
const char* propertyLine(const classes::ClassInfo& info, const std::string& name) {
    for (const classes::Member& member : info.members) {
        const bool isProperty = member.role != classes::Role::Method && member.role != classes::Role::Constructor &&
                                member.role != classes::Role::SharedMethod;
        if (isProperty && member.result.name == name) return member.options.doc;
    }
    return nullptr;
}

/// The line of a constant's group.
const char* constantLine(const classes::ClassInfo& info, const std::string& declaration) {
    std::size_t first = 0;
    for (const classes::ClassInfo::ConstantGroup& group : info.constantGroups) {
        for (std::size_t i = first; i < first + group.count; ++i) {
            if (info.constants[i].declaration == declaration) return group.doc;
        }
        first += group.count;
    }
    return nullptr;
}

/// The line of a member that the runtime declares by itself.
const char* runtimeLine(const classes::ClassInfo& info, const std::string& declaration) {
    const auto found =
        std::ranges::find(info.runtimeDocs, declaration, [](const auto& doc) { return std::string_view(doc.first); });
    return found == info.runtimeDocs.end() ? nullptr : found->second;
}

/// Takes each member's line from its row, or from the runtime for a member that it declares by itself.
void addLines(RegisteredClass& registered) {
    const classes::ClassInfo& info = classes::classNamed(registered.name);
    for (Member& member : registered.members) {
        const char* line = member.kind == Kind::Constant ? constantLine(info, member.declaration)
                           : member.kind == Kind::Property || member.kind == Kind::SharedProperty
                               ? propertyLine(info, member.name)
                               : methodLine(info, member.declaration);
        if (!line) line = runtimeLine(info, member.declaration);
        if (line) member.line = line;
    }
}

/// What a host of that version reads from the class records, in the order of registration.
std::vector<RegisteredClass> registeredClasses(double hostVersion) {
    const Host host({.version = hostVersion});
    std::vector<RegisteredClass> classes;
    for (const ClassTable* table : host.classes()) {
        RegisteredClass& registered = classes.emplace_back(RegisteredClass{table->name, table->superName, {}});
        for (const Method& method : table->methods) registered.members.push_back(methodMember(method));
        for (const Property& property : table->properties) registered.members.push_back(propertyMember(property));
        for (const Constant& constant : table->constants) {
            registered.members.push_back({Kind::Constant, constant.name, constant.declaration, {}});
        }
    }
    return classes;
}

using MemberKeys = std::set<std::string>;

std::string keyOf(const RegisteredClass& registered, const Member& member) {
    return registered.name + '\n' + kHeadings[static_cast<std::size_t>(member.kind)] + '\n' + member.declaration;
}

MemberKeys keysOf(const std::vector<RegisteredClass>& classes) {
    MemberKeys keys;
    for (const RegisteredClass& registered : classes) {
        for (const Member& member : registered.members) keys.insert(keyOf(registered, member));
    }
    return keys;
}

/// Notes each member that an older host lacks with the version from which all hosts have it.
void noteOlderHosts(std::vector<RegisteredClass>& classes) {
    std::vector<MemberKeys> olderHosts;
    for (const HostVersion& version : kOlderHosts) olderHosts.push_back(keysOf(registeredClasses(version.value)));
    for (RegisteredClass& registered : classes) {
        for (Member& member : registered.members) {
            const std::string key = keyOf(registered, member);
            std::size_t since = olderHosts.size();
            while (since > 0 && olderHosts[since - 1].contains(key)) --since;
            if (since == 0) continue;
            const HostVersion& first = since == olderHosts.size() ? kReferenceHost : kOlderHosts[since];
            member.notes.push_back(std::string("host ") + first.text + " or later");
        }
    }
}

/// 1366 as "1,366".
std::string withThousands(std::size_t number) {
    std::string digits = std::to_string(number);
    for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, ",");
    return digits;
}

/// A link to the section of a registered class, or the plain name of any other.
std::string classLink(const std::string& name, const std::vector<RegisteredClass>& classes) {
    if (std::ranges::none_of(classes, [&](const RegisteredClass& c) { return c.name == name; })) return name;
    return "[" + name + "](#" + lowerCase(name) + ")";
}

constexpr std::initializer_list<Kind> kMethods = {Kind::Constructor, Kind::Method};

void writeHeader(std::ostream& out, const std::vector<RegisteredClass>& classes) {
    const auto total = [&](std::initializer_list<Kind> kinds) {
        std::size_t sum = 0;
        for (const RegisteredClass& registered : classes) sum += registered.count(kinds);
        return withThousands(sum);
    };
    out << "# Host class reference\n\n"
        << "Generated by `tools/write_reference.cpp` from the class records that the plugin registers with a host of "
           "version "
        << kReferenceHost.text
        << ",\nand from the rows of `plugin/classes/`, which say what each member does.\nDo not edit it by hand: "
           "`make reference` writes it anew, and the test `reference` fails while it is out of date.\n\n"
           "Each member stands in the host's words, as it was declared, and what it does follows its declarations. A "
           "class lists\nonly its own members: by name, overloads in the order of their registration, and constants "
           "in that order, by\ngroup. A note after `//` marks a member that is hidden, deprecated or read-only, or one "
           "that older hosts do not get.\n\n"
           "Pixels that a member is given are multiplied by the shared `ScaleFactor` of QlpBaseChartXRV, and pixels that "
           "it returns\nare divided by it, but for \"pixels of the image\". A colour is an Integer &hAARRGGBB whose top "
           "byte is its\ntransparency (0 opaque, &hFF fully transparent); &hFFFF0000 + n stands for entry n of the "
           "chart's palette.\n\n"
        << classes.size() << " classes: " << total(kMethods) << " methods (" << total({Kind::Constructor})
        << " of them constructors), " << total({Kind::Property}) << " properties, " << total({Kind::Constant})
        << " constants, " << total({Kind::SharedMethod}) << " shared methods and " << total({Kind::SharedProperty})
        << " shared properties.\n\n"
        << "| # | Class | Superclass | Methods | Properties | Constants | Shared methods | Shared properties |\n"
        << "|---:|---|---|---:|---:|---:|---:|---:|\n";
    const auto cell = [](std::size_t n) { return n == 0 ? std::string() : std::to_string(n); };
    for (std::size_t i = 0; i < classes.size(); ++i) {
        const RegisteredClass& c = classes[i];
        out << "| " << i + 1 << " | " << classLink(c.name, classes) << " | " << classLink(c.superName, classes) << " | "
            << cell(c.count(kMethods)) << " | " << cell(c.count({Kind::Property})) << " | "
            << cell(c.count({Kind::Constant})) << " | " << cell(c.count({Kind::SharedMethod})) << " | "
            << cell(c.count({Kind::SharedProperty})) << " |\n";
    }
}

void writeDeclaration(std::ostream& out, const Member& member) {
    out << member.declaration;
    for (std::size_t i = 0; i < member.notes.size(); ++i) out << (i == 0 ? "  // " : ", ") << member.notes[i];
    out << '\n';
}

/// Each run of members that share a line: their declarations, then the line.
void writeGroup(std::ostream& out, Kind kind, const RegisteredClass& registered) {
    std::vector<const Member*> members;
    for (const Member& member : registered.members) {
        if (member.kind == kind) members.push_back(&member);
    }
    if (members.empty()) return;
    if (kind != Kind::Constant) {
        std::ranges::stable_sort(members, {}, [](const Member* m) { return lowerCase(m->name); });
    }
    out << "\n### " << kHeadings[static_cast<std::size_t>(kind)] << " (" << members.size() << ")\n";
    for (auto run = members.begin(); run != members.end();) {
        const std::string& line = (*run)->line;
        const auto end = std::find_if(run, members.end(), [&](const Member* m) { return m->line != line; });
        out << "\n```text\n";
        for (auto member = run; member != end; ++member) writeDeclaration(out, **member);
        out << "```\n";
        if (!line.empty()) out << '\n' << line << '\n';
        run = end;
    }
}

void writeClass(std::ostream& out, const RegisteredClass& registered, const std::vector<RegisteredClass>& classes) {
    out << "\n## " << registered.name << "\n\n";
    if (registered.superName.empty()) {
        out << "A root class.\n";
    } else {
        out << "Derives from " << classLink(registered.superName, classes) << ".\n";
    }
    if (registered.members.empty()) out << "\nIt declares no members of its own.\n";
    for (std::size_t kind = 0; kind < kHeadings.size(); ++kind) writeGroup(out, static_cast<Kind>(kind), registered);
}

std::vector<RegisteredClass> describedClasses() {
    classes::HostClass::declareAll();
    std::vector<RegisteredClass> described = registeredClasses(kReferenceHost.value);
    noteOlderHosts(described);
    for (RegisteredClass& registered : described) addLines(registered);
    return described;
}

std::string reference(const std::vector<RegisteredClass>& classes) {
    std::ostringstream out;
    writeHeader(out, classes);
    for (const RegisteredClass& registered : classes) writeClass(out, registered, classes);
    return out.str();
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

/// Says where the current file first differs from the reference, and how to renew it.
bool isCurrent(const std::string& currentPath, const std::string& written) {
    std::ifstream in(currentPath, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "%s is missing. Run `make reference` to write it, and commit it.\n", currentPath.c_str());
        return false;
    }
    const std::string current{std::istreambuf_iterator<char>(in), {}};
    if (current == written) return true;
    const std::vector<std::string> have = linesOf(current);
    const std::vector<std::string> want = linesOf(written);
    std::size_t line = 0;
    std::string section = "the header";
    for (; line < have.size() && line < want.size() && have[line] == want[line]; ++line) {
        if (want[line].starts_with("## ")) section = want[line].substr(3);
    }
    const auto shown = [](const std::vector<std::string>& lines, std::size_t at) {
        return at < lines.size() ? "\"" + lines[at] + "\"" : std::string("the end of the file");
    };
    std::fprintf(stderr,
                 "%s is not current: it differs from the registered classes at line %s, in %s.\n"
                 "  the file has:         %s\n"
                 "  the plugin registers: %s\n"
                 "Run `make reference` to write it anew, and commit it.\n",
                 currentPath.c_str(), std::to_string(line + 1).c_str(), section.c_str(), shown(have, line).c_str(),
                 shown(want, line).c_str());
    return false;
}

/// Names each member that has no line; true if there is none.
bool isDescribed(const std::vector<RegisteredClass>& classes) {
    std::size_t missing = 0;
    for (const RegisteredClass& registered : classes) {
        for (const Member& member : registered.members) {
            if (!member.line.empty()) continue;
            std::fprintf(stderr, "%s: %s has no line. Give its row a doc(\"...\").\n", registered.name.c_str(),
                         member.declaration.c_str());
            ++missing;
        }
    }
    if (missing > 0) std::fprintf(stderr, "%zu %s no line.\n", missing, missing == 1 ? "member has" : "members have");
    return missing == 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    const bool everyMemberDescribed = !arguments.empty() && arguments.front() == "--every-member-described";
    if (everyMemberDescribed) arguments.erase(arguments.begin());
    if (arguments.empty() || arguments.size() > 2) {
        std::fprintf(stderr, "usage: %s [--every-member-described] FILE [CURRENT]\n", argv[0]);
        return 2;
    }
    try {
        const std::vector<RegisteredClass> classes = describedClasses();
        const std::string written = reference(classes);
        std::ofstream out(arguments[0], std::ios::binary);
        out << written;
        out.close();
        if (!out) throw std::runtime_error("cannot write " + arguments[0]);
        const bool current = arguments.size() < 2 || isCurrent(arguments[1], written);
        const bool described = !everyMemberDescribed || isDescribed(classes);
        return current && described ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
        return 1;
    }
}
