// What the runtime knows of each class and member once the rows are declared.
#pragma once

#include <deque>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {

struct DeclaredValue {
    std::string name;
    HostType type = HostType::None;
    const ClassInfo* itsClass = nullptr;  ///< For a class of this plugin.
};

/// One declaration of a row.
struct Member {
    const ClassInfo& owner;
    Role role;
    Action action;
    Options options;
    std::vector<DeclaredValue> parameters{};
    DeclaredValue result{};  ///< Bears the member's name.
    std::string typeName{};  ///< Of the result.
    std::string tag{};       ///< Empty for none.
    /// Where the setter of an object property stores its argument; 0 for any other member.
    std::size_t fieldOffset = 0;
    /// As the row wrote it, with the twin's types in place of "integer|color"; the reference finds its line by it.
    const char* declaration = nullptr;
    /// The parameter that the row's `partOf` names; none if a returned part belongs to this object.
    std::optional<std::size_t> partOf{};
};

/// What a refused nil argument is called: the row's `nilLabel`, else the parameter's declared name.
inline const char* nilLabelOf(const Member& member, std::size_t parameter) {
    return member.options.nilLabel ? member.options.nilLabel : member.parameters[parameter].name.c_str();
}

struct DeclaredMethod {
    MethodRecord record;
    double sinceHostVersion;
    bool isLast = false;
};

struct ClassInfo {
    const char* name = nullptr;
    const char* superName = nullptr;
    std::size_t dataSize = 0;
    /// The class whose data block this one uses: itself or an ancestor.
    const ClassInfo* line = nullptr;
    /// The subclasses that a returned wrapper is tested for.
    std::vector<const ClassInfo*> subclassesByType;
    void (*construct)(HostObject) = nullptr;
    void (*destroy)(HostObject) = nullptr;

    const WrapperType* wrapper = nullptr;
    const char* word = "ptr";
    const char* constructorTag = nullptr;
    const char* destructorTag = nullptr;
    bool hasDestructorMethod = false;
    std::size_t resourcesOffset = 0;
    /// See `keptAsResourceBy`; null for a class whose objects are kept as they are.
    OwnedWrapper (*shareAsResource)(void* wrapper) = nullptr;

    std::deque<Member> members;
    std::vector<DeclaredMethod> methods;
    std::vector<DeclaredMethod> sharedMethods;
    std::vector<PropertyRecord> properties;
    std::vector<PropertyRecord> sharedProperties;
    std::vector<ConstantRecord> constants;

    /// For the reference: what each call of `constants` declared, in order.
    struct ConstantGroup {
        std::size_t count;
        const char* doc;
    };
    std::vector<ConstantGroup> constantGroups;
    /// For the reference: what the members do that the runtime declares by itself (the constructor that makes
    /// nothing, the destructor method, `Handle`, `Resources`), by the declaration that the reference shows.
    std::vector<std::pair<const char*, const char*>> runtimeDocs;

    /// What the host was given, and goes on reading: the record and its tables, adapted to the host's version.
    ClassRecord record{};
    std::vector<MethodRecord> registeredMethods;
    std::vector<MethodRecord> registeredSharedMethods;
};

/// All classes, in the order of their registration.
std::span<ClassInfo> classList();
/// Throws `std::logic_error` for a name that is not in the list.
ClassInfo& classNamed(std::string_view name);

}  // namespace qlx::plugin
