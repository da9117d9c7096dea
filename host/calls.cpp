// Calls from a host program: picks the member, and passes the arguments as the host would.
#include <algorithm>
#include <cstring>

#include "host/heap.h"
#include "host/system.h"

namespace standin {
namespace {

using Kind = Value::Kind;
using Arguments = std::span<const Value>;

/// `type` is in lower case.
Kind kindOf(const std::string& type) {
    // Names match in lower case only: "Integer" would count as an object, as does every name other
    // than these five.
    if (type == "integer") return Kind::Integer;
    if (type == "double") return Kind::Double;
    if (type == "boolean") return Kind::Boolean;
    if (type == "color") return Kind::Color;
    return type == "string" ? Kind::String : Kind::Object;
}

/// How far the value is from the parameter's type; nothing if it cannot be passed.
std::optional<int> distance(const Value& value, const Parameter& parameter) {
    const Kind wanted = parameter.byRef ? Kind::ByRef : kindOf(parameter.type);
    if (wanted == Kind::Object) {
        // Nil fits every object parameter, and a subclass fits as closely as the class itself, so
        // such overloads tie here and bestOverload has to separate them.
        if (value.isNil() || (value.cell() && value.cell()->type->isA(parameter.type))) return 0;
        return std::nullopt;
    }
    if (value.kind() == wanted) return 0;
    // Only numbers convert, and widening an integer costs less than cutting a double: for (1,
    // 2.5), two Double parameters cost 1 and two Integer parameters cost 2.
    if (value.kind() == Kind::Integer && wanted == Kind::Double) return 1;
    if (value.kind() == Kind::Double && wanted == Kind::Integer) return 2;
    return std::nullopt;
}

// Adds up the distances, so 0 means that no argument needs converting. Parameters left over cost
// nothing but need a default; one argument too many or one misfit rules the method out.
std::optional<int> distance(Arguments arguments, const Method& method) {
    if (arguments.size() > method.parameters.size()) return std::nullopt;
    int sum = 0;
    for (std::size_t i = 0; i < method.parameters.size(); ++i) {
        const Parameter& parameter = method.parameters[i];
        if (i >= arguments.size()) {
            if (!parameter.defaultText) return std::nullopt;
        } else if (const std::optional<int> each = distance(arguments[i], parameter)) {
            sum += *each;
        } else {
            return std::nullopt;
        }
    }
    return sum;
}

/// Calls `visit` with each method of that lower-case name that a call on `type` may reach, nearest class first.
template <class Visit>
void forEachOverload(const ClassTable* type, const std::string& name, bool sharedOnly, Visit visit) {
    // An override and the method that it overrides are both visited. As the walk climbs from the
    // class to its ancestors, a visitor that keeps the first of equals gets the override.
    for (; type; type = type->super) {
        const auto [first, last] = type->methodsByName.equal_range(name);
        for (auto entry = first; entry != last; ++entry) {
            const Method& method = type->methods[entry->second];
            if (!sharedOnly || method.shared) visit(method);
        }
        if (first != last && name == "constructor") break;  // a class's constructors hide those that it inherits
    }
}

/// Among equally close overloads the one with the fewest defaults wins, and then the first.
const Method* bestOverload(const ClassTable* type, const std::string& name, Arguments arguments, bool sharedOnly) {
    const Method* best = nullptr;
    std::pair<int, std::size_t> bestRank;
    forEachOverload(type, name, sharedOnly, [&](const Method& method) {
        const std::optional<int> fit = distance(arguments, method);
        if (!fit) return;
        // Pairs compare the distance first: for f(1), f(Integer, Integer = 0) ranks (0, 2) and
        // beats f(Double) with (1, 1). The strict comparison below keeps the earlier of two equal
        // ranks.
        const std::pair rank(*fit, method.parameters.size());
        if (!best || rank < bestRank) {
            best = &method;
            bestRank = rank;
        }
    });
    return best;
}

/// "; it takes A; or B" for the declarations of the overloads; empty if there are none.
std::string overloadsOf(const ClassTable* type, const std::string& name, bool sharedOnly) {
    std::string declarations;
    forEachOverload(type, name, sharedOnly, [&](const Method& method) {
        declarations += (declarations.empty() ? "; it takes " : "; or ") + method.declaration;
    });
    return declarations;
}

// Searches the list that the member pointer selects, ignoring case. A class comes before its
// ancestors, so its member hides an inherited one of the same name.
template <class Member>
const Member* findNamed(const ClassTable* type, std::vector<Member> ClassTable::*members, const char* name) {
    const std::string wanted = lowerCase(name);
    for (; type; type = type->super) {
        for (const Member& member : type->*members) {
            if (lowerCase(member.name) == wanted) return &member;
        }
    }
    return nullptr;
}

// Finds the class where a member search starts: a class value carries the address of its table in
// its bits. Nil raises an exception of the host, while a plain value without members is a logic
// error.
const ClassTable& classOf(const Value& value, const char* member) {
    if (value.kind() == Kind::Class) return *reinterpret_cast<const ClassTable*>(value.bits());
    if (value.cell()) return *value.cell()->type;
    if (value.isNil()) throw HostException("NilObjectException", std::string(member) + " is used on nil", 0);
    throw std::logic_error(std::string(member) + " is used on a " + value.typeName());
}

/// `overloads` follows what was passed.
[[noreturn]] void refuseCall(const std::string& what, Arguments arguments, const std::string& overloads = {}) {
    std::string types;
    for (const Value& argument : arguments) types += (types.empty() ? "" : ", ") + argument.typeName();
    throw std::logic_error("no member fits " + what + "(" + types + ")" + overloads);
}

NativeArgument toNative(const Value& value, Kind wanted) {
    if (wanted == Kind::Double) return {Value(value.asDouble()).bits(), true};
    if (value.kind() != Kind::Double) return {value.bits(), false};
    // Converting a double outside the range of int64 is undefined in C++, so the number is held
    // just inside 2^63, about 9.22e18, and NaN, which differs from itself, becomes 0. Thus 2.7
    // passes as 2 and 1e300 as 9e18.
    constexpr double kLargestInteger = 9e18;
    const double number = value.asDouble() == value.asDouble() ? value.asDouble() : 0;
    return {Value(static_cast<std::int64_t>(std::clamp(number, -kLargestInteger, kLargestInteger))).bits(), false};
}

/// Takes over the reference of an object or string.
Value fromNative(std::uint64_t bits, const std::string& type) {
    if (type.empty()) return {};
    const Kind kind = kindOf(type);
    // Only the low byte counts for a Boolean, and the low 32 bits for a color; whatever the
    // register holds above them is dropped.
    if (kind == Kind::Boolean) return static_cast<std::uint8_t>(bits) != 0;
    if (kind == Kind::Color) return Color{static_cast<std::uint32_t>(bits)};
    // Wrapped before the check, so that the reference has an owner when the check throws.
    const Value value = Value::adopt(kind, bits);
    if (value.cell() && !value.cell()->type->isA(type)) {
        throw std::logic_error("a " + value.typeName() + " is returned as " + type);
    }
    return value;
}

void throwPendingException() {
    // The copy keeps the exception at hand while the state is cleared. Clearing must come before
    // the reads: a Message with a getter would go through callMethod, which ends here and would
    // find the same exception again.
    const Value exception = state().pendingException;
    if (exception.isNil()) return;
    state().pendingException = {};
    throw HostException(exception.typeName(), exception.get("Message").asString(),
                        exception.get("ErrorNumber").asInteger());
}

Value callMethod(const Method& method, const Value& self, Arguments given) {
    // Host::invoke and the accessors arrive without bestOverload, so the fit is tested here. The
    // test also ensures that each parameter beyond the given arguments has a default for the loop
    // below to dereference.
    if (!distance(given, method) || (!method.shared && !self.cell())) refuseCall(method.declaration + " with ", given);
    const std::size_t count = method.parameters.size();
    std::vector<Value> values(given.begin(), given.end());
    while (values.size() < count) values.push_back(literalValue(*method.parameters[values.size()].defaultText));

    std::vector<NativeArgument> natives;
    if (!method.shared) natives.push_back({self.bits(), false});
    std::vector<std::pair<Value*, StringCell*>> byRefs;
    // The native call receives addresses of elements of byRefs, so the vector must not reallocate
    // while it grows.
    byRefs.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        if (!method.parameters[i].byRef) {
            natives.push_back(toNative(values[i], kindOf(method.parameters[i].type)));
            continue;
        }
        // A by-reference value holds the address of the caller's Value. The slot passed on gets a
        // string reference of its own, which the method may replace.
        auto* variable = reinterpret_cast<Value*>(values[i].bits());
        StringCell*& string = byRefs.emplace_back(variable, reinterpret_cast<StringCell*>(variable->bits())).second;
        lockString(string);
        natives.push_back({reinterpret_cast<std::uint64_t>(&string), false});
    }

    const Value result =
        fromNative(callNative(method.function, natives, method.resultType == "double"), method.resultType);
    // Adopting takes over the slot's reference without adding one, which balances the lock above.
    // The result and these strings are stored before a pending exception is thrown, so neither
    // loses its reference when the method raises.
    for (const auto& [variable, string] : byRefs) {
        *variable = Value::adopt(Kind::String, reinterpret_cast<std::uint64_t>(string));
    }
    throwPendingException();
    return result;
}

/// The host passes an instance accessor the property record's param word after the object, as a hidden first
/// parameter; a shared accessor gets neither.
Method accessorOf(const Property& property, void* function, std::vector<Parameter> parameters) {
    if (!property.shared) parameters.insert(parameters.begin(), {.type = "integer"});
    return {.declaration = property.name,
            .parameters = std::move(parameters),
            .shared = property.shared,
            .function = function};
}

/// The param word goes as an `int32`, which leaves the upper half of its register undefined: the stand-in fills it, so
/// that an accessor that reads the word wider shows.
std::int64_t paramArgument(const Property& property) {
    // A word of 3 goes out as 0xA5A5A5A500000003. The cast to 32 bits stops a negative word from
    // spreading its sign over the marker: -1 gives 0xA5A5A5A5FFFFFFFF.
    constexpr std::uint64_t kUndefinedHalf = 0xA5A5A5A5'00000000;
    return static_cast<std::int64_t>(kUndefinedHalf | static_cast<std::uint32_t>(property.fieldOffset));
}

std::vector<Value> accessorArguments(const Property& property, std::vector<Value> arguments) {
    // This condition must match the one in accessorOf, or callMethod would hold the arguments
    // against the wrong parameters.
    if (!property.shared) arguments.insert(arguments.begin(), paramArgument(property));
    return arguments;
}

Value readProperty(const Property& property, const Value& self) {
    const std::string type = lowerCase(property.type);
    if (property.getter) {
        Method getter = accessorOf(property, property.getter, {});
        getter.resultType = type;
        return callMethod(getter, self, accessorArguments(property, {}));
    }
    if (!self.cell()) refuseCall(property.name, {});
    std::uint64_t bits = 0;
    // Without a getter the value is a field, and fields start right after the Cell header. Eight
    // bytes are copied whatever the type; fromNative narrows them.
    std::memcpy(&bits, reinterpret_cast<const char*>(self.cell() + 1) + property.fieldOffset, sizeof bits);
    // The field keeps its reference and fromNative takes one over, so an object needs another.
    if (kindOf(type) == Kind::Object) lockObject(reinterpret_cast<Cell*>(bits));
    return fromNative(bits, type);
}

void writeProperty(const Property& property, const Value& self, const Value& value) {
    if (!property.setter) throw std::logic_error(property.name + " is read-only");
    const Method setter = accessorOf(property, property.setter, {{.type = lowerCase(property.type)}});
    callMethod(setter, self, accessorArguments(property, {value}));
}

}  // namespace

Value Value::callWith(const char* name, Arguments arguments) const {
    const ClassTable& type = classOf(*this, name);
    const bool sharedOnly = kind_ == Kind::Class;
    if (const Method* method = bestOverload(&type, lowerCase(name), arguments, sharedOnly)) {
        return callMethod(*method, *this, arguments);
    }
    if (arguments.size() > 0)
        refuseCall(type.name + "." + name, arguments, overloadsOf(&type, lowerCase(name), sharedOnly));
    // Without arguments, a name that fits no method may still be a property or a constant, so the
    // call becomes a read.
    return get(name);
}

Value Value::get(const char* name) const {
    const ClassTable& type = classOf(*this, name);
    // Declared properties come first, then constants, then the names in the object's payload,
    // which are looked up in lower case; an earlier match hides a later one.
    if (const Property* property = findNamed(&type, &ClassTable::properties, name))
        return readProperty(*property, *this);
    if (const Constant* constant = findNamed(&type, &ClassTable::constants, name)) return constant->value;
    if (const auto* payload = payloadOf<Payload>(cell()); payload && payload->properties.contains(lowerCase(name))) {
        return payload->properties.at(lowerCase(name));
    }
    refuseCall(type.name + "." + name, {}, overloadsOf(&type, lowerCase(name), kind_ == Kind::Class));
}

void Value::set(const char* name, const Value& value) const {
    const ClassTable& type = classOf(*this, name);
    const Property* property = findNamed(&type, &ClassTable::properties, name);
    if (!property) refuseCall(type.name + "." + name, {&value, 1});
    writeProperty(*property, *this, value);
}

// The caller has picked the method, so no overload is searched, but callMethod still checks the
// arguments. The read and write below likewise skip the search by name.
Value Host::invoke(const Method& method, const Value& self, const std::vector<Value>& arguments) const {
    return callMethod(method, self, arguments);
}

Value Host::read(const Property& property, const Value& self) const {
    return readProperty(property, self);
}

void Host::write(const Property& property, const Value& self, const Value& value) const {
    writeProperty(property, self, value);
}

}  // namespace standin
