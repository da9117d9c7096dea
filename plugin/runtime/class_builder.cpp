/*
 * Turns the rows that a class declares into the tables of records for the host and the `Member`
 * entries that describe its calls. A `HostClass` links itself into a list when constructed, and
 * `declareAll` later runs the declaration functions, which fill a `ClassInfo` through
 * `ClassTables`. `addRow` parses a declaration into a member first and then builds the record for
 * its role. Records hold raw pointers to strings inside members, so a member must stay at its
 * address once added. A setter's record is completed through the property added just before it.
 */
#include "plugin/runtime/class_builder.h"

#include <algorithm>
#include <stdexcept>

#include "plugin/runtime/class_data.h"
#include "plugin/runtime/class_info.h"

namespace qlx::plugin {
namespace {

constexpr AttributeRecord kHiddenAttribute{"Hidden", ""};
constexpr AttributeRecord kDeprecatedAttribute{"Deprecated", ""};

constexpr double kAlphaColorLiteralsSince = 2012.0;
constexpr double kDateTimeSince = 2019.02;

// Constant initialisation makes this null before any `HostClass` constructor runs, so definitions
// in different source files can link themselves in whatever order they are initialised.
constinit const HostClass* lastHostClass = nullptr;

DeclaredValue declaredValue(const DeclarationReader::Item& item) {
    // Only these two types refer to a class of the plugin. For the others `itsClass` is null,
    // which `partOfParameter` uses to tell them apart.
    const bool isOurs = item.type == HostType::Object || item.type == HostType::ArrayMath;
    return {std::string(item.name), item.type, isOurs ? &classNamed(item.typeName) : nullptr};
}

/// Entry `index` of a list with commas between; the last entry stands for all later ones.
std::string_view listEntry(std::string_view list, std::size_t index) {
    // With "a, b", index 0 gives "a", and 1 and 5 both give "b": the loop stops when no comma is
    // left.
    for (; index > 0 && list.find(',') != list.npos; --index) list.remove_prefix(list.find(',') + 1);
    list = list.substr(0, list.find(','));
    // A blank entry has no character other than spaces; the minimum turns that into an empty
    // result, where `substr` would throw for `npos`.
    return list.substr(std::min(list.find_first_not_of(' '), list.size()));
}

std::string tagOf(const Member& member, std::size_t index) {
    const Options& options = member.options;
    // Shared members are tagged only when their options give tags.
    if (options.has(Options::kNoTag) || (isShared(member.role) && !options.tags)) return {};
    const std::string_view given = options.tags ? listEntry(options.tags, index) : "";
    // An empty entry falls back to the name, so the tags ",setName" rename only the setter and
    // leave the getter with its own name.
    return given.empty() ? member.result.name : std::string(given);
}

/// The index of the parameter that `partOf` names, which must be an object refused when nil.
std::optional<std::size_t> partOfParameter(const Member& member) {
    const char* name = member.options.partOf;
    if (!name) return std::nullopt;
    for (std::size_t i = 0; i < member.parameters.size(); ++i) {
        if (member.parameters[i].name != name) continue;
        // The right name on an unsuitable parameter ends the search and leads to the exception, so
        // a wrong `partOf` shows up while the classes are declared and not in some later call.
        if (!member.parameters[i].itsClass || !member.action.conversions[i].nilMessage) break;
        return i;
    }
    throw std::logic_error(member.result.name + ": partOf names no object parameter that refuses nil: " + name);
}

/// Reads the declaration and connects the entry to the new member.
Member& addMember(ClassInfo& info, Member newMember, const EntryRef& entry, std::size_t tagIndex) {
    // The member is stored before it is filled in, because `entry.member` and the host records
    // need its final address.
    Member& member = info.members.emplace_back(std::move(newMember));
    DeclarationReader reader(entry.declaration);
    while (reader.atParameter()) member.parameters.push_back(declaredValue(reader.parameter()));
    // The reader yields the parameters first, and the name and type of the member itself after
    // them.
    const DeclarationReader::Item item = reader.member();
    member.result = declaredValue(item);
    member.typeName = item.typeName;
    // A setter is declared like its property. "Title as String" becomes one parameter `value` of
    // type String and no result; the type must be copied to the parameter before it is cleared.
    // `typeName` keeps the declared text.
    if (isSetter(member.role)) {
        member.parameters.push_back({"value", member.result.type, member.result.itsClass});
        member.result.type = HostType::None;
    }
    // Comes after the result is read, since the tag defaults to its name.
    member.tag = tagOf(member, tagIndex);
    member.declaration = entry.declaration;
    member.partOf = partOfParameter(member);
    *entry.member = &member;
    return member;
}

bool mentions(const Member& member, HostType type) {
    return member.result.type == type || std::ranges::count(member.parameters, type, &DeclaredValue::type) > 0;
}

std::uint32_t methodFlags(const Member& member) {
    // Dates win over pictures when a member mentions both.
    if (mentions(member, HostType::Dates) || member.options.has(Options::kDateFlags)) return kDateFlags;
    return mentions(member, HostType::Picture) ? kPictureFlags : kPlainFlags;
}

/// The first host that can read the declaration.
double sinceHostVersion(const Member& member, std::string_view declaration) {
    // Tested first because it is the later version: a declaration that has both date-times and
    // such a colour needs the higher of the two.
    if (mentions(member, HostType::DateTimes)) return kDateTimeSince;
    return declaration.find("&cFFFFFFFF") != declaration.npos ? kAlphaColorLiteralsSince : 0;
}

template <class Record>
Record withAttributes(Record record, const Options& options) {
    // The attribute hides the member from the editor; the scope bit leaves it callable from every program.
    if (options.has(Options::kHidden)) {
        record.flags |= kPublicScopeFlag;
        record.attributes = &kHiddenAttribute;
    }
    // A record carries one attribute at most. With both options set, this one replaces `Hidden`,
    // while the scope bit stays.
    if (options.has(Options::kDeprecated)) record.attributes = &kDeprecatedAttribute;
    record.attributeCount = record.attributes ? 1 : 0;
    return record;
}

MethodRecord methodRecord(const char* declaration, HostFunction function, std::uint32_t flags) {
    return {function, nullptr, declaration, flags, 0, nullptr};
}

DeclaredMethod declaredMethod(const Member& member, const EntryRef& entry) {
    return {withAttributes(methodRecord(entry.declaration, entry.function, methodFlags(member)), member.options),
            sinceHostVersion(member, entry.declaration), member.options.has(Options::kRegisteredLast)};
}

// Describes a property that the host reads from the object's data block at `offset`, without a
// call. The name and type are kept as pointers, so they must be literals or strings that live in a
// stored member.
PropertyRecord directProperty(const char* name, const char* type, std::size_t offset) {
    // Offsets in a data block are far below the range of the param word.
    return {nullptr, name, type,   kPropertyFlags, kDirectGetter, nullptr, static_cast<std::int32_t>(offset),
            {},      0,    nullptr};
}

PropertyRecord computedProperty(const Member& getter, const EntryRef& entry) {
    PropertyRecord record = directProperty(getter.result.name.c_str(), getter.typeName.c_str(), 0);
    // The field holds either the direct marker or a function's address, hence the integer type.
    // The offset of 0 passed above is just a filler.
    record.getter = reinterpret_cast<std::uintptr_t>(entry.function);
    return withAttributes(record, getter.options);
}

// Gives the `Constructor` record a function to call, as there is nothing to set up.
void doNothing(HostObject) {}

// What the members that the runtime declares by itself do, as the reference shows them.
constexpr const char* kEmptyConstructorDoc =
    "Private: an object of this class comes from a member of another object, never from New.";
constexpr const char* kHandleDoc =
    "The address of the engine object that this object stands for, the same for every object that stands for it; 0 "
    "for an object that stands for none.";
constexpr const char* kResourcesDoc =
    "What `setResource` was given, by its id. Each value lives as long as this object's chart or drawing area, or "
    "until its id is given another.";
constexpr const char* kDestructorDoc =
    "Runs when the host lets go of the chart: the object then stands for none, and the chart is deleted with its "
    "parts once no other object keeps it alive.";

}  // namespace

void ClassTables::emptyConstructor() {
    const auto function = reinterpret_cast<HostFunction>(doNothing);
    info_.methods.push_back({methodRecord("Constructor", function, kEmptyConstructorFlags), 0});
    info_.runtimeDocs.emplace_back("Constructor", kEmptyConstructorDoc);
}

// A group stores only its size, so groups and constants must be added in the same order: after
// calls with 2 and 3 declarations, the second group covers entries 2 to 4.
void ClassTables::constants(std::initializer_list<const char*> declarations, const Options& options) {
    for (const char* declaration : declarations) info_.constants.push_back({declaration, {}});
    info_.constantGroups.push_back({declarations.size(), options.doc});
}

void ClassTables::handleProperty() {
    info_.properties.push_back(directProperty("Handle", "Integer", kHandleOffset));
    info_.runtimeDocs.emplace_back("Handle as Integer", kHandleDoc);
}

void ClassTables::resourcesProperty(std::size_t offset) {
    info_.resourcesOffset = offset;
    info_.properties.push_back(directProperty("Resources", "Dictionary", offset));
    info_.runtimeDocs.emplace_back("Resources as Dictionary", kResourcesDoc);
}

void ClassTables::keptAsResourceBy(OwnedWrapper (*share)(void* wrapper)) {
    info_.shareAsResource = share;
}

void ClassTables::traceDestructor(const char* tag) {
    info_.destructorTag = tag;
}

void ClassTables::traceLifetime(const char* constructorTag, const char* destructorTag) {
    info_.constructorTag = constructorTag;
    info_.destructorTag = destructorTag;
}

// The record copies `info_.destroy`, so that pointer must be set before this is called.
void ClassTables::destructorMethod(const char* tag) {
    info_.destructorTag = tag;
    info_.hasDestructorMethod = true;
    info_.methods.push_back(
        {methodRecord("Destructor", reinterpret_cast<HostFunction>(info_.destroy), kPlainFlags), 0});
    info_.runtimeDocs.emplace_back("Destructor", kDestructorDoc);
}

void ClassTables::setWrapper(const WrapperType& type) {
    info_.wrapper = &type;
}

void ClassTables::addRow(Role role, std::span<const EntryRef> entries, const Action& action, const Options& options) {
    // A property's tags are listed getter first, so a setter starts at the second entry; with a
    // single tag, both share it.
    std::size_t tagIndex = isSetter(role) ? 1 : 0;
    for (const EntryRef& entry : entries) {
        // The entries of a row share one action and one set of options, but each gets its own
        // member and the next tag.
        const Member& member = addMember(info_, {info_, role, action, options}, entry, tagIndex++);
        switch (role) {
            case Role::Method:
            case Role::Constructor: info_.methods.push_back(declaredMethod(member, entry)); break;
            case Role::SharedMethod: info_.sharedMethods.push_back(declaredMethod(member, entry)); break;
            case Role::Getter: info_.properties.push_back(computedProperty(member, entry)); break;
            case Role::SharedGetter: info_.sharedProperties.push_back(computedProperty(member, entry)); break;
            // Attaches to the property added last, so a setter's row must directly follow its
            // getter's; otherwise it would overwrite the setter of some other property.
            case Role::Setter: info_.properties.back().setter = entry.function; break;
            case Role::SharedSetter: info_.sharedProperties.back().setter = entry.function; break;
        }
    }
}

// Reads go straight to the field at `offset`, while writes call the setter, so there is a member
// for the setter alone.
void ClassTables::addObjectProperty(std::size_t offset, const EntryRef& setter, const Action& action,
                                    const Options& options) {
    Member& member = addMember(info_, {info_, Role::Setter, action, options}, setter, 0);
    member.fieldOffset = offset;
    // The result type was cleared when the setter was added, so the type comes from `typeName`.
    info_.properties.push_back(directProperty(member.result.name.c_str(), member.typeName.c_str(), offset));
    info_.properties.back().setter = setter.function;
}

// Runs during static initialisation and only stores pointers, so it depends on no other class
// being ready.
HostClass::HostClass(const char* name, const char* word, HostFunction declare, void (*run)(HostFunction, ClassInfo&))
    : name_(name), word_(word), declare_(declare), run_(run), previous_(std::exchange(lastHostClass, this)) {}

void HostClass::declareAll() {
    std::vector<const HostClass*> definitions;
    // Taking the list leaves it empty, so a second call declares nothing.
    for (const HostClass* it = std::exchange(lastHostClass, nullptr); it; it = it->previous_) definitions.push_back(it);
    // The links lead from the newest definition to the oldest; reversing restores the order of
    // construction.
    std::ranges::reverse(definitions);
    for (const HostClass* definition : definitions) {
        // A class may be spread over several definitions of the same name, which add to one
        // `ClassInfo`. They should give the same word, since the last one stays.
        ClassInfo& info = classNamed(definition->name_);
        info.word = definition->word_;
        definition->run_(definition->declare_, info);
    }
}

}  // namespace qlx::plugin
