// Runs a script's tree. Scalars and objects are the host's own values; arrays belong to the script and become host
// arrays of their declared type for each call.
#include "tests/support/xojo_runner.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <map>

#include "host/tables.h"
#include "tests/support/files.h"

namespace qlx::test::xojo {
namespace {

using standin::Value;
using Kind = Value::Kind;

// An array is held by shared_ptr, so two script variables can name one ArrayData and an Add
// through either is seen through both. The element type is kept apart from the elements, so an
// empty array still knows what it holds.
struct ArrayData {
    std::string elementType;  ///< In lower case: "double", "string", "qlpaxisxrv".
    std::vector<Value> elements;
};

// A wrapper of its own, so that a Datum can tell a caught exception from a host value. The script
// can read its message and error number, but cannot assign it or pass it on.
struct Caught {
    standin::HostException exception;
};

/// What an expression gives: a host value, an array or a caught exception.
using Datum = std::variant<Value, std::shared_ptr<ArrayData>, std::shared_ptr<Caught>>;

// The type is fixed at declaration. Assignments convert the new value to it before it replaces the
// datum.
struct Variable {
    std::string type;  ///< Of the elements, for an array; in lower case.
    Datum datum;
};

/// An exception that the host raised, on its way to a `Catch` or out of the script.
struct Raised {
    // The line is that of the statement or expression that raised it, and stays the same while the
    // exception passes out through enclosing blocks.
    standin::HostException exception;
    int line;
};

using standin::lowerCase;

bool isNumber(const Value& value) {
    return value.kind() == Kind::Integer || value.kind() == Kind::Double;
}

// The shortest digits that read back as the same number: 0.1 gives "0.1" and 3.0 gives "3".
// std::to_chars writes no terminating zero, so the text is built from the two ends.
std::string numberText(double number) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, number).ptr;
    return {buffer, end};
}

// Text for error messages only. An array shows its element type and size, as in "double() of 3",
// and a string is quoted so that an empty one can still be seen.
std::string describe(const Datum& datum) {
    if (const auto* array = std::get_if<std::shared_ptr<ArrayData>>(&datum)) {
        return (*array)->elementType + "() of " + std::to_string((*array)->elements.size());
    }
    if (std::holds_alternative<std::shared_ptr<Caught>>(datum)) return "an exception";
    const Value& value = std::get<Value>(datum);
    switch (value.kind()) {
        case Kind::Integer: return std::to_string(value.asInteger());
        case Kind::Double: return numberText(value.asDouble());
        case Kind::Boolean: return value.asBoolean() ? "True" : "False";
        case Kind::String: return "\"" + value.asString() + "\"";
        default: return value.typeName();
    }
}

/// Whether the class of a host exception or object is `type` or one of its subclasses, as the host's tables say.
bool isA(const standin::Host& host, const std::string& className, const std::string& type) {
    // Only the wanted type is put in lower case here; the class name goes to classNamed as the
    // host spells it.
    return host.classNamed(className).isA(lowerCase(type));
}

}  // namespace

struct Runner::State {
    // Held by reference, so the host must outlive the Runner that owns this state.
    const standin::Host& host;
    // Starts with one empty outermost scope. Predeclared variables go there, and as a run opens a
    // scope of its own on top, they outlast the script's variables and are seen by the next run.
    std::vector<std::map<std::string, Variable>> scopes{1};
    std::vector<std::string> childPaths{};
    // Never reset, so it adds up over several runs. A checked line inside a loop counts once per
    // round.
    int checksPassed = 0;

    // ---- Variables

    Variable* find(const std::string& name) {
        // Searches from the innermost scope outwards. Names are stored in lower case, so the
        // lookup ignores case. A null result means that no open scope has the name.
        for (auto scope = scopes.rbegin(); scope != scopes.rend(); ++scope) {
            if (const auto found = scope->find(lowerCase(name)); found != scope->end()) return &found->second;
        }
        return nullptr;
    }

    void declare(const std::string& name, Variable variable, int line) {
        // Looks through the open scopes, not just the innermost, so an inner block cannot hide an
        // outer variable. Two blocks that follow one another may use the same name, since the
        // first scope is gone by then.
        if (find(name)) throw ScriptError(line, name + " is declared already");
        scopes.back().emplace(lowerCase(name), std::move(variable));
    }

    /// Runs `action` in a scope of its own.
    template <class Action>
    void inScope(Action action) {
        scopes.emplace_back();
        // The scope must also go when the action throws. A Catch block runs after the failed body,
        // and would otherwise find the body's variables still declared.
        try {
            action();
        } catch (...) {
            scopes.pop_back();
            throw;
        }
        scopes.pop_back();
    }

    // ---- Types

    static Value defaultOf(const std::string& type) {
        // The literal's C++ type selects the kind of the Value, so the 64-bit integer and the
        // double have to be spelled out.
        if (type == "integer") return std::int64_t{0};
        if (type == "double") return 0.0;
        if (type == "boolean") return false;
        if (type == "string") return std::string();
        if (type == "color") return standin::Color{0};
        // Classes, dates and Variant start out with an empty Value, as no object exists yet.
        return {};
    }

    /// The value as a variable or element of the type (in lower case) holds it, as assigning it in Xojo does.
    Value converted(const Value& value, const std::string& type, int line) const {
        const auto refuse = [&] { throw ScriptError(line, "a " + value.typeName() + " is not a " + type); };
        // An Integer widens here, so a Double variable given 3 holds a Double, and later
        // arithmetic on it is done in doubles.
        if (type == "double" && isNumber(value)) return value.asDouble();
        if (type == "integer" && isNumber(value)) {
            // Truncated, and held within the range of an Integer as the host does for its arguments.
            constexpr double kLargestInteger = 9e18;
            // NaN becomes 0 and the rest is clamped before the cast, because casting a double
            // outside the range of int64 is undefined. 2.9 gives 2, -2.9 gives -2 and 1e300 gives
            // 9e18. An Integer is returned untouched, since a trip through double would lose
            // digits above 2^53.
            const double number = std::isnan(value.asDouble()) ? 0 : value.asDouble();
            return value.kind() == Kind::Integer
                       ? value
                       : Value(static_cast<std::int64_t>(std::clamp(number, -kLargestInteger, kLargestInteger)));
        }
        // Numbers for a numeric type have returned above, so what is left must match by name: a
        // String is not turned into a number, nor a number into a String. An empty value is
        // refused for these types too.
        if (type == "integer" || type == "double" || type == "boolean" || type == "string" || type == "color") {
            if (lowerCase(value.typeName()) != type) refuse();
            return value;
        }
        // Variant takes a value unchanged, and nil fits a class type. This has to come before the
        // class check, because nil has no class to look up.
        if (type == "variant" || value.isNil()) return value;
        // The cell is tested first, so that the host's tables are asked only about objects. A
        // subclass fits a variable of its base class.
        if (!value.cell() || !isA(host, value.typeName(), type)) refuse();
        return value;
    }

    Datum converted(const Datum& datum, const Variable& variable, bool isArray, int line) const {
        const bool givesArray = std::holds_alternative<std::shared_ptr<ArrayData>>(datum);
        // Arrays and single values are never turned into each other, not even for an array of one
        // element.
        if (givesArray != isArray) {
            throw ScriptError(line, describe(datum) + " is given to " + (isArray ? "an array" : "a single value"));
        }
        if (!isArray) {
            if (std::holds_alternative<std::shared_ptr<Caught>>(datum))
                throw ScriptError(line, "an exception is no value");
            return converted(std::get<Value>(datum), variable.type, line);
        }
        const auto& array = std::get<std::shared_ptr<ArrayData>>(datum);
        // With the same element type the array itself is handed over, so both variables then share
        // it. With another type a converted copy is made: an Integer array given to a Double()
        // variable becomes independent of its source.
        if (array->elementType == variable.type) return array;
        auto copy = std::make_shared<ArrayData>(ArrayData{variable.type, {}});
        for (const Value& element : array->elements) copy->elements.push_back(converted(element, variable.type, line));
        return copy;
    }

    // ---- Crossing into the host

    Value hostArray(const ArrayData& array, int line) const {
        const std::string& type = array.elementType;
        // Builds a vector whose element type is whatever `read` returns, so one loop serves the
        // typed arrays below, and the Value made from the vector gets the matching array type.
        const auto each = [&](auto read) {
            std::vector<decltype(read(Value()))> elements;
            for (const Value& element : array.elements) elements.push_back(read(element));
            return elements;
        };
        if (type == "double") return each([](const Value& v) { return v.asDouble(); });
        if (type == "integer") return each([](const Value& v) { return v.asInteger(); });
        if (type == "string") return each([](const Value& v) { return v.asString(); });
        if (type == "color") {
            return each([](const Value& v) { return standin::Color{static_cast<std::uint32_t>(v.asInteger())}; });
        }
        if (type == "boolean" || type == "variant") throw ScriptError(line, "the host takes no " + type + "() here");
        // Element types are kept in lower case, but the array is built under a class name in the
        // host's spelling. The two date types are spelled here; other names come from the host's
        // tables, which ignore the script's case.
        const std::string className = type == "datetime" ? "DateTime"
                                      : type == "date"   ? "Date"
                                                         : host.classNamed(type).name;
        return standin::arrayOf(className, array.elements);
    }

    Datum fromHost(const Value& result, int line) const {
        const std::string type = result.typeName();
        // The elements are copied into a new script array, so what the script does to it later
        // does not reach the host's result. Dropping the last two characters of "Double()" leaves
        // the element type "double".
        if (type == "Double()" || type == "Integer()") {
            auto array = std::make_shared<ArrayData>(ArrayData{lowerCase(type.substr(0, type.size() - 2)), {}});
            if (type == "Double()") {
                for (const double x : result.asDoubles()) array->elements.emplace_back(x);
            } else {
                for (const std::int64_t n : result.asIntegers()) array->elements.emplace_back(n);
            }
            return array;
        }
        // Other array types stop the script here, so that a host array never passes for a single
        // value.
        if (type.ends_with("()")) throw ScriptError(line, "a " + type + " cannot be read here");
        return result;
    }

    /// Whether some overload of the member takes its parameter at `index` by reference.
    static bool takesByRef(const standin::ClassTable* type, const std::string& member, std::size_t index) {
        // Walks from the class up through its base classes, as a method may be inherited. A null
        // table ends the loop at once and gives false.
        for (; type; type = type->super) {
            // Overloads share one lower-case name, so equal_range yields the positions in
            // `methods` of the whole set. One overload with a by-reference parameter at this place
            // is enough.
            const auto [first, last] = type->methodsByName.equal_range(lowerCase(member));
            for (auto entry = first; entry != last; ++entry) {
                const auto& parameters = type->methods[entry->second].parameters;
                if (index < parameters.size() && parameters[index].byRef) return true;
            }
        }
        return false;
    }

    /// The arguments as the host gets them. A String variable goes by reference where the member takes one so; a
    /// Double array gets back what the member wrote into it.
    struct Arguments {
        // In the order of the call's parameters. The host gets a span over this vector, so the
        // Arguments must stay alive until the call has returned.
        std::vector<Value> values;
        // Pairs the script's array with the position of its host copy in `values`, which is where
        // copyBack reads what the member wrote.
        std::vector<std::pair<std::shared_ptr<ArrayData>, std::size_t>> doubleArrays;
    };

    // `first` is the operand where the arguments begin: 1 for a member call, whose operand 0 is
    // the callee, and 0 for a constructor. The parameter index is therefore i - first.
    Arguments arguments(const std::vector<Expression>& operands, std::size_t first, const standin::ClassTable* type,
                        const std::string& member) {
        Arguments result;
        for (std::size_t i = first; i < operands.size(); ++i) {
            const Expression& operand = operands[i];
            // Only a bare variable name can go by reference. An array element, a literal or a
            // computed string is evaluated below and passed as a value.
            Variable* variable = operand.kind == Expression::Kind::Name ? find(operand.text) : nullptr;
            if (variable && variable->type == "string" && std::holds_alternative<Value>(variable->datum) &&
                takesByRef(type, member, i - first)) {
                // Refers to the Value inside the variable. Going through evaluate would give a
                // copy, and what the member writes would be lost.
                result.values.push_back(standin::byRef(std::get<Value>(variable->datum)));
                continue;
            }
            const Datum datum = evaluate(operand);
            if (const auto* array = std::get_if<std::shared_ptr<ArrayData>>(&datum)) {
                // The size is taken before the push below, so it is the very index that the host
                // array is about to get.
                if ((*array)->elementType == "double") result.doubleArrays.emplace_back(*array, result.values.size());
                result.values.push_back(hostArray(**array, operand.line));
            } else {
                result.values.push_back(scalarOf(datum, operand.line));
            }
        }
        return result;
    }

    static void copyBack(const Arguments& given) {
        // Runs only after the call has returned; when the host raises an exception, the script's
        // array keeps its old elements. The length may have changed, so the elements are replaced
        // as a whole.
        for (const auto& [array, index] : given.doubleArrays) {
            const standin::Doubles written = given.values[index].asDoubles();
            array->elements.assign(written.begin(), written.end());
        }
    }

    /// Makes the host's refusals, which a compiler would report, faults of the script's line.
    template <class Action>
    static auto atLine(int line, Action action) {
        // Only std::logic_error is turned into a ScriptError; other exceptions pass through
        // unchanged.
        try {
            return action();
        } catch (const std::logic_error& refused) {
            throw ScriptError(line, refused.what());
        }
    }

    // ---- Expressions

    static Value scalarOf(const Datum& datum, int line) {
        // The gate for places that need one host value: operands, indexes, conditions and assigned
        // elements. An array or a caught exception stops the script here, with a description of
        // what was found.
        if (!std::holds_alternative<Value>(datum)) throw ScriptError(line, describe(datum) + " is no single value");
        return std::get<Value>(datum);
    }

    Value scalar(const Expression& expression) { return scalarOf(evaluate(expression), expression.line); }

    Datum evaluate(const Expression& e) {
        switch (e.kind) {
            case Expression::Kind::Literal: return atLine(e.line, [&] { return standin::literalValue(e.text); });
            case Expression::Kind::Text: return Value(e.text);
            case Expression::Kind::Name: return named(e);
            // The empty last argument is a null call, which tells `member` that the name stands
            // without parentheses.
            case Expression::Kind::Member: return member(e, e.operands[0], {});
            case Expression::Kind::Call: return call(e);
            case Expression::Kind::Unary: return unary(e.text, scalar(e.operands[0]), e.line);
            case Expression::Kind::Binary: return binary(e);
            case Expression::Kind::New: return made(e);
        }
        throw ScriptError(e.line, "unknown expression");
    }

    Datum named(const Expression& e) {
        // The script's own variables come first, then built-in functions, then the host's shared
        // names, so a variable hides a built-in of the same name. For an array the returned datum
        // still points to the same elements.
        if (Variable* variable = find(e.text)) return variable->datum;
        // A built-in named without parentheses runs with no values. Each one here needs at least
        // one, so this ends in its own message, such as "Str takes a number".
        if (const auto* function = builtIn(e.text)) return (*function)({}, e.line);
        return atLine(e.line, [&] {
            try {
                // The host's refusal is replaced by one that names the identifier, and atLine then
                // adds the line.
                return host.shared(e.text.c_str());
            } catch (const std::logic_error&) {
                throw std::logic_error(e.text + " is not declared");
            }
        });
    }

    /// `object.name`, or `object.name(arguments)` when `call` is given.
    Datum member(const Expression& e, const Expression& objectExpression, const Expression* call) {
        // The object is evaluated once, before the arguments. What it turns out to be decides the
        // path: arrays, exceptions, strings and the child of a folder are answered here, and the
        // rest goes to the host.
        const Datum object = evaluate(objectExpression);
        const std::string name = lowerCase(e.text);
        // Operand 0 of a call is the callee, so the arguments number one less than the operands.
        const std::size_t count = call ? call->operands.size() - 1 : 0;
        if (const auto* array = std::get_if<std::shared_ptr<ArrayData>>(&object)) {
            return arrayMember(**array, name, call, e.line);
        }
        if (const auto* caught = std::get_if<std::shared_ptr<Caught>>(&object)) {
            if (name == "message" && !call) return Value((*caught)->exception.message);
            if (name == "errornumber" && !call) return Value((*caught)->exception.errorNumber);
            throw ScriptError(e.line, "an exception has no member " + e.text);
        }
        const Value& value = std::get<Value>(object);
        if (value.kind() == Kind::String) return stringMember(value.asString(), name, call, e.line);
        // Answered here and not by the host, so that the path can be recorded. Parent and child
        // are joined as filesystem paths, and the result is a new FolderItem for the joined path.
        if (value.typeName() == "FolderItem" && name == "child" && count == 1) {
            const std::string child = scalar(call->operands[1]).asString();
            const std::string path = utf8Of(pathOfUtf8(value.get("NativePath").asString()) / pathOfUtf8(child));
            childPaths.push_back(path);
            return standin::folderItem(path);
        }
        // The table serves only to find by-reference parameters. A shared class is looked up by
        // the name written in the script, an object by its own type. Other values have none, and
        // their arguments then go by value.
        const standin::ClassTable* type = value.kind() == Kind::Class ? &host.classNamed(objectExpression.text)
                                          : value.cell()              ? &host.classNamed(value.typeName())
                                                                      : nullptr;
        Arguments given = call ? arguments(call->operands, 1, type, e.text) : Arguments{};
        const Value result =
            atLine(e.line, [&] { return value.callWith(e.text.c_str(), std::span<const Value>(given.values)); });
        // Has to follow the call, when the host's copies hold what was written.
        copyBack(given);
        return fromHost(result, e.line);
    }

    /// The few members of Xojo's String that the examples use; lengths and positions count characters.
    Datum stringMember(const std::string& text, const std::string& name, const Expression* call, int line) {
        // UTF-8 continuation bytes have the form 10xxxxxx, so counting the other bytes counts
        // characters. "é" takes two bytes and counts as one.
        const auto characterAt = [&](std::size_t byte) {  // the number of characters before a byte
            return static_cast<std::int64_t>(std::ranges::count_if(text.begin(),
                                                                   text.begin() + static_cast<std::ptrdiff_t>(byte),
                                                                   [](char c) { return (c & 0xC0) != 0x80; }));
        };
        const std::size_t arguments = call ? call->operands.size() - 1 : 0;
        if (name == "length" && arguments == 0) return Value(characterAt(text.size()));
        if (name == "indexof" && arguments == 1) {
            // The search gives a byte offset, which is then counted in characters. In "aéb", "b"
            // is found at byte 3, and the answer is 2.
            const std::size_t found = text.find(scalar(call->operands[1]).asString());
            return Value(found == std::string::npos ? std::int64_t{-1} : characterAt(found));
        }
        if (name == "left" && arguments == 1) {
            const std::int64_t count = converted(scalar(call->operands[1]), "integer", line).asInteger();
            std::size_t end = 0;
            // Stops at the first byte of the character after the last one wanted, so a character
            // is never cut in two. For 2 of "aéb", `end` passes a and both bytes of é and stops at
            // b, byte 3, giving "aé". A count beyond the length gives the whole text.
            for (std::int64_t started = 0; end < text.size(); ++end) {
                if ((text[end] & 0xC0) != 0x80 && started++ == count) break;
            }
            return Value(text.substr(0, end));
        }
        throw ScriptError(line, "a String has no member " + name + " of these arguments");
    }

    Datum arrayMember(ArrayData& array, const std::string& name, const Expression* call, int line) {
        const auto count = static_cast<std::int64_t>(array.elements.size());
        // An empty array gives -1, so a For from 0 to LastIndex does not run its body.
        if (!call && name == "lastindex") return Value(count - 1);
        if (!call && name == "count") return Value(count);
        if (call && name == "add" && call->operands.size() == 2) {
            // The element takes the array's type, so adding 3 to a Double array stores a Double.
            // The empty Value returned lets Add stand as a statement without Call.
            array.elements.push_back(converted(scalar(call->operands[1]), array.elementType, line));
            return Value();
        }
        throw ScriptError(line, "an array has no member " + name + " of these arguments");
    }

    // Gives a reference into the array: `call` copies from it to read, and an assignment writes
    // through it. The reference holds only until the array next changes its size.
    Value& element(ArrayData& array, const Expression& call) {
        if (call.operands.size() != 2) throw ScriptError(call.line, "an array takes one index");
        const Value index = scalar(call.operands[1]);
        // A Double is refused and not truncated, even when it is a whole number.
        if (index.kind() != Kind::Integer) throw ScriptError(call.line, "an index is an Integer");
        if (index.asInteger() < 0 || index.asInteger() >= std::ssize(array.elements)) {
            // Thrown as Raised and not as ScriptError, so that a Try in the script can catch it as
            // it would an exception from the host. With 3 elements, 0 to 2 are valid and 3 raises.
            throw Raised{
                {"OutOfBoundsException", "index " + std::to_string(index.asInteger()) + " is outside the array", 0},
                call.line};
        }
        return array.elements[static_cast<std::size_t>(index.asInteger())];
    }

    Datum call(const Expression& e) {
        const Expression& callee = e.operands[0];
        if (callee.kind == Expression::Kind::Member) return member(callee, callee.operands[0], &e);
        if (callee.kind != Expression::Kind::Name) throw ScriptError(e.line, "this cannot be called");
        // Parentheses after a variable are an index. Variables are looked up before built-ins here
        // too, and one that holds no array is an error, not a reason to look further.
        if (Variable* variable = find(callee.text)) {
            auto* array = std::get_if<std::shared_ptr<ArrayData>>(&variable->datum);
            if (!array) throw ScriptError(e.line, callee.text + " is no array and no method");
            return element(**array, e);
        }
        const auto* function = builtIn(callee.text);
        if (!function) throw ScriptError(e.line, callee.text + " is not declared");
        std::vector<Value> values;
        // Built-ins take single values only, so an array argument is refused before the function
        // runs.
        for (std::size_t i = 1; i < e.operands.size(); ++i) values.push_back(scalar(e.operands[i]));
        return (*function)(values, e.line);
    }

    Datum made(const Expression& e) {
        const std::string type = lowerCase(e.text);
        std::vector<Value> values;
        if (type == "date" || type == "datetime") {
            // Fields left out keep these defaults, so 2024 and 3 alone give 2024, 3, 1, 0, 0, 0.
            // Month and day start at 1 because there is no month or day 0.
            int fields[6] = {0, 1, 1, 0, 0, 0};
            if (e.operands.empty() || e.operands.size() > 6) throw ScriptError(e.line, "a date takes 1 to 6 numbers");
            for (std::size_t i = 0; i < e.operands.size(); ++i) {
                fields[i] = static_cast<int>(converted(scalar(e.operands[i]), "integer", e.line).asInteger());
            }
            // Both makers take the same six numbers, so one call below serves either type.
            const auto make = type == "date" ? standin::date : standin::dateTime;
            return make(fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]);
        }
        // The class is passed on as a pointer because atLine returns by value, and a reference
        // would be copied. An unknown class is reported here, before the arguments are evaluated.
        Arguments given =
            arguments(e.operands, 0, atLine(e.line, [&] { return &host.classNamed(e.text); }), "constructor");
        const Value object =
            atLine(e.line, [&] { return host.createWith(e.text.c_str(), std::span<const Value>(given.values)); });
        copyBack(given);
        return object;
    }

    static Value unary(const std::string& op, const Value& operand, int line) {
        // An Integer stays an Integer under a minus, so it can still be an index.
        if (op == "-" && operand.kind() == Kind::Integer) return Value(-operand.asInteger());
        if (op == "-" && operand.kind() == Kind::Double) return Value(-operand.asDouble());
        if (op == "not" && operand.kind() == Kind::Boolean) return Value(!operand.asBoolean());
        // On an Integer, Not flips the bits: Not 5 is -6.
        if (op == "not" && operand.kind() == Kind::Integer) return Value(~operand.asInteger());
        throw ScriptError(line, op + " does not apply to a " + operand.typeName());
    }

    Value binary(const Expression& e) {
        const std::string& op = e.text;
        const Value left = scalar(e.operands[0]);
        if ((op == "and" || op == "or") && left.kind() == Kind::Boolean) {  // as Xojo, the right side only if needed
            // The left side settles the result when it is False for And or True for Or. Otherwise
            // the result is that of the right side, so True And x gives x. Integers skip this
            // block and are joined bit by bit below.
            if (left.asBoolean() == (op == "or")) return left;
            const Value right = scalar(e.operands[1]);
            if (right.kind() != Kind::Boolean)
                throw ScriptError(e.line, op + " joins a Boolean and a " + right.typeName());
            return right;
        }
        const Value right = scalar(e.operands[1]);
        if (op == "=" || op == "<>" || op == "<" || op == ">" || op == "<=" || op == ">=") {
            // One ordering serves the six operators: negative, zero or positive for less, equal or
            // greater.
            const int order = compare(left, right, e.line);
            if (op == "=") return order == 0;
            if (op == "<>") return order != 0;
            if (op == "<") return order < 0;
            if (op == ">") return order > 0;
            return op == "<=" ? order <= 0 : order >= 0;
        }
        // Both sides must be strings. A number beside a string is refused below, so a script has
        // to write Str.
        if (op == "+" && left.kind() == Kind::String && right.kind() == Kind::String) {
            return left.asString() + right.asString();
        }
        if (!isNumber(left) || !isNumber(right)) {
            throw ScriptError(e.line, op + " does not join a " + left.typeName() + " and a " + right.typeName());
        }
        const bool integers = left.kind() == Kind::Integer && right.kind() == Kind::Integer;
        if (integers &&
            (op == "+" || op == "-" || op == "*" || op == "\\" || op == "mod" || op == "and" || op == "or")) {
            const std::int64_t a = left.asInteger(), b = right.asInteger();
            // Integer division by zero is undefined in C++, so it is tested first and raised as an
            // exception that the script can catch. Division with "/" has no such test, as it is
            // done in doubles.
            if ((op == "\\" || op == "mod") && b == 0)
                throw Raised{{"DivisionByZeroException", "division by zero", 0}, e.line};
            if (op == "+") return a + b;
            if (op == "-") return a - b;
            if (op == "*") return a * b;
            if (op == "\\") return a / b;
            // The remainder takes the sign of the left side, as in C++: -7 mod 3 is -1.
            if (op == "mod") return a % b;
            return op == "and" ? (a & b) : (a | b);
        }
        // One Double among the operands makes the result a Double. "\" and "mod" have no case
        // below, so they are refused unless both sides are Integers.
        const double a = left.asDouble(), b = right.asDouble();
        if (op == "+") return a + b;
        if (op == "-") return a - b;
        if (op == "*") return a * b;
        if (op == "/") return a / b;
        if (op == "^") return std::pow(a, b);
        throw ScriptError(e.line, op + " does not join a " + left.typeName() + " and a " + right.typeName());
    }

    /// Strings compare as Xojo's `=` does, without regard to case; objects by identity.
    static int compare(const Value& left, const Value& right, int line) {
        // An Integer and a Double compare as doubles, so 2 equals 2.0.
        if (isNumber(left) && isNumber(right)) {
            return left.asDouble() < right.asDouble() ? -1 : left.asDouble() > right.asDouble() ? 1 : 0;
        }
        if (left.kind() == Kind::String && right.kind() == Kind::String) {
            return lowerCase(left.asString()).compare(lowerCase(right.asString()));
        }
        if (left.kind() == right.kind() && (left.kind() == Kind::Boolean || left.kind() == Kind::Color)) {
            return left.is(right) ? 0 : 1;
        }
        // Nil may be compared with an object, so a script can test whether a variable holds one.
        // The 1 here only means "not the same".
        if ((left.isNil() || left.cell()) && (right.isNil() || right.cell())) return left.is(right) ? 0 : 1;
        throw ScriptError(line, "a " + left.typeName() + " is compared with a " + right.typeName());
    }

    // ---- Built-in functions

    using Function = std::function<Datum(const std::vector<Value>&, int)>;

    static const Function* builtIn(const std::string& name) {
        // Built on the first call and kept until the program ends, so the returned pointers stay
        // valid. The keys are in lower case to match the lookup below. Null means that there is no
        // such function.
        static const std::map<std::string, Function> kFunctions = [] {
            std::map<std::string, Function> functions;
            functions["array"] = [](const std::vector<Value>& values, int line) -> Datum {
                if (values.empty()) throw ScriptError(line, "Array needs an element");
                bool anyDouble = false;
                for (const Value& value : values) anyDouble = anyDouble || value.kind() == Kind::Double;
                auto array = std::make_shared<ArrayData>();
                // The first value sets the element type, except that a Double anywhere makes a
                // list that starts with a number a Double array: Array(1, 2.5) is "double", not
                // "integer".
                array->elementType = anyDouble && isNumber(values[0]) ? "double" : lowerCase(values[0].typeName());
                array->elements = values;
                return array;
            };
            functions["str"] = [](const std::vector<Value>& values, int line) -> Datum {
                if (values.size() != 1 || !isNumber(values[0])) throw ScriptError(line, "Str takes a number");
                return Value(values[0].kind() == Kind::Integer ? std::to_string(values[0].asInteger())
                                                               : numberText(values[0].asDouble()));
            };
            const auto math = [&](const char* name, double (*f)(double)) {
                // The function pointer and the name are captured by value, as the stored function
                // outlives this setup. The name points to a string literal, which lasts as long as
                // the program.
                functions[name] = [f, name](const std::vector<Value>& values, int line) -> Datum {
                    if (values.size() != 1 || !isNumber(values[0]))
                        throw ScriptError(line, std::string(name) + " takes a number");
                    // The result is a Double even for an Integer, so it needs an Integer variable
                    // to hold it before it can be an index.
                    return Value(f(values[0].asDouble()));
                };
            };
            math("abs", [](double x) { return std::abs(x); });
            math("sqrt", [](double x) { return std::sqrt(x); });
            math("sin", [](double x) { return std::sin(x); });
            math("cos", [](double x) { return std::cos(x); });
            math("exp", [](double x) { return std::exp(x); });
            math("log", [](double x) { return std::log(x); });
            // Halves go away from zero: 2.5 gives 3 and -2.5 gives -3.
            math("round", [](double x) { return std::round(x); });
            math("floor", [](double x) { return std::floor(x); });
            math("ceiling", [](double x) { return std::ceil(x); });
            for (const char* name : {"max", "min"}) {
                functions[name] = [name](const std::vector<Value>& values, int line) -> Datum {
                    if (values.size() != 2 || !isNumber(values[0]) || !isNumber(values[1])) {
                        throw ScriptError(line, std::string(name) + " takes two numbers");
                    }
                    // Both sides are read as doubles, so Max(1, 2) gives a Double as well.
                    const double a = values[0].asDouble(), b = values[1].asDouble();
                    return Value(std::string_view(name) == "max" ? std::max(a, b) : std::min(a, b));
                };
            }
            return functions;
        }();
        const auto found = kFunctions.find(lowerCase(name));
        return found == kFunctions.end() ? nullptr : &found->second;
    }

    // ---- Statements

    void run(const Block& block) {
        // The scope belongs to one pass through the block. A loop body can therefore declare the
        // same variable in each round.
        inScope([&] {
            for (const Statement& statement : block) execute(statement);
        });
    }

    void execute(const Statement& statement) {
        // The type of the action picks the `perform` overload. A host exception gets its line from
        // the innermost statement around it: from there on it travels as Raised, which the execute
        // calls further out do not catch.
        try {
            std::visit([&](const auto& action) { perform(action, statement); }, statement.action);
        } catch (const standin::HostException& raised) {
            throw Raised{raised, statement.line};
        }
    }

    void perform(const Declare& declaration, const Statement& statement) {
        Variable variable{lowerCase(declaration.type), Value()};
        if (declaration.value) {
            // The value is evaluated before the name is declared, so an initializer cannot refer
            // to its own variable.
            variable.datum = converted(evaluate(*declaration.value), variable, declaration.isArray, statement.line);
        } else if (declaration.isArray) {
            auto array = std::make_shared<ArrayData>(ArrayData{variable.type, {}});
            // The size given is the last index, not the count: 3 makes four elements, 0 to 3.
            // Without a size, or with -1, the array is empty.
            const std::int64_t last =
                declaration.size ? converted(scalar(*declaration.size), "integer", statement.line).asInteger() : -1;
            // The floor of 0 comes before the cast, since a negative count would become a huge
            // unsigned one.
            array->elements.assign(static_cast<std::size_t>(std::max<std::int64_t>(last + 1, 0)),
                                   defaultOf(variable.type));
            variable.datum = array;
        } else {
            variable.datum = defaultOf(variable.type);
        }
        // Copied first because the variable is moved into its scope on the next line. The check
        // then sees the value as stored, after conversion.
        const Datum result = variable.datum;
        declare(declaration.name, std::move(variable), statement.line);
        check(statement, result);
    }

    void perform(const Assign& assign, const Statement& statement) {
        const Expression& target = assign.target;
        // The right side is evaluated before the target, so a call in the value runs before a call
        // in the index.
        Datum value = evaluate(assign.value);
        if (target.kind == Expression::Kind::Name) {
            Variable* variable = find(target.text);
            if (!variable) throw ScriptError(statement.line, target.text + " is not declared");
            // A Variable has no flag for arrays; what it holds now tells. A declared array holds
            // an ArrayData from the start, even when empty, so this works for the first assignment
            // too.
            const bool isArray = std::holds_alternative<std::shared_ptr<ArrayData>>(variable->datum);
            variable->datum = converted(value, *variable, isArray, statement.line);
            // The check is to see what was stored: 2.7 assigned to an Integer is checked as 2.
            value = variable->datum;
        } else if (target.kind == Expression::Kind::Member) {
            const Value object = scalar(target.operands[0]);
            // The value goes to the host's object as it is, without conversion here. The check
            // below looks at this value, not at the property read back.
            const Value given = scalarOf(value, statement.line);
            atLine(statement.line, [&] { object.set(target.text.c_str(), given); });
        } else if (Variable* array =
                       target.kind == Expression::Kind::Call && target.operands[0].kind == Expression::Kind::Name
                           ? find(target.operands[0].text)
                           : nullptr;
                   array && std::holds_alternative<std::shared_ptr<ArrayData>>(array->datum)) {
            Value& slot = element(*std::get<std::shared_ptr<ArrayData>>(array->datum), target);
            // Nothing is evaluated between taking the slot and writing to it, so the array cannot
            // change its size in between and the reference stays good.
            slot = converted(scalarOf(value, statement.line), array->type, statement.line);
            value = slot;
        } else {
            throw ScriptError(statement.line, "this cannot be assigned to");
        }
        check(statement, value);
    }

    void perform(const Invoke& invoke, const Statement& statement) {
        const Datum result = evaluate(invoke.call);
        // Only an empty value may be dropped silently, as after Add on an array. An array or any
        // other value needs Call, so that a script does not lose a result by mistake.
        const bool givesNothing = std::holds_alternative<Value>(result) && std::get<Value>(result).isNil();
        if (!givesNothing && !invoke.explicitCall) {
            throw ScriptError(statement.line, "the result is dropped: write Call before it, or keep it");
        }
        check(statement, result);
    }

    void perform(const If& branching, const Statement&) {
        for (const auto& [condition, body] : branching.branches) {
            const Value holds = scalar(condition);
            if (holds.kind() != Kind::Boolean) throw ScriptError(condition.line, "If takes a Boolean");
            // The first branch that holds ends the statement, and later conditions are not
            // evaluated.
            if (holds.asBoolean()) return run(body);
        }
        run(branching.otherwise);
    }

    void perform(const For& loop, const Statement& statement) {
        const std::string type = lowerCase(loop.type);
        if (type != "integer" && type != "double")
            throw ScriptError(statement.line, "For counts an Integer or a Double");
        // The limit and the step are evaluated once, before the counter exists. Changes that the
        // body makes to variables used in them do not alter the loop.
        const double last = scalar(loop.last).asDouble();
        const double step = loop.step ? scalar(*loop.step).asDouble() : 1;
        // With a step of 0 the counter would never pass the limit.
        if (step == 0) throw ScriptError(statement.line, "Step is 0");
        // The counter has a scope around the loop, while `run` opens a fresh one for the body in
        // each round. The counter thus survives the rounds and is gone after the loop.
        inScope([&] {
            declare(loop.variable, {type, converted(scalar(loop.first), type, statement.line)}, statement.line);
            for (;;) {
                const double counter = scalarOf(find(loop.variable)->datum, statement.line).asDouble();
                // The sign of the step decides which side of the limit is the end, and the limit
                // itself is included. From 3 to 1 by -1 runs for 3, 2 and 1 and ends at 0; from 1
                // to 0 by 1 does not run.
                if (step > 0 ? counter > last : counter < last) break;
                run(loop.body);
                Variable& variable = *find(loop.variable);
                variable.datum = converted(Value(counter + step), type, statement.line);
            }
        });
    }

    void perform(const ForEach& loop, const Statement& statement) {
        // Holds a share of the array, so the elements live on even if the body assigns another
        // array to the variable.
        const Datum over = evaluate(loop.array);
        const auto* array = std::get_if<std::shared_ptr<ArrayData>>(&over);
        if (!array) throw ScriptError(statement.line, "For Each takes an array");
        const std::string type = lowerCase(loop.type);
        for (const Value& element : (*array)->elements) {
            inScope([&] {
                // The variable is a converted copy, so assigning to it leaves the array as it was.
                // It is declared anew for each element, in a scope that ends with the round.
                declare(loop.variable, {type, converted(element, type, statement.line)}, statement.line);
                run(loop.body);
            });
        }
    }

    void perform(const Try& attempt, const Statement&) {
        try {
            // The body's scopes are closed before a handler runs, so the handler sees only the
            // variables from outside the Try. Only Raised is caught: a ScriptError passes through,
            // and a script cannot hide its own faults.
            run(attempt.body);
        } catch (const Raised& raised) {
            for (const Catch& handler : attempt.catches) {
                // A handler without a type takes any exception. Handlers are tried in order and
                // the first that fits wins, so one for a base class hides those for its subclasses
                // further down.
                if (!handler.type.empty() && !isA(host, raised.exception.className, handler.type)) continue;
                inScope([&] {
                    if (!handler.variable.empty()) {
                        declare(handler.variable, {lowerCase(handler.type), std::make_shared<Caught>(raised.exception)},
                                raised.line);
                    }
                    run(handler.body);
                });
                return;
            }
            // No handler fits: the same exception goes on to an enclosing Try with its first line
            // intact.
            throw;
        }
    }

    // ---- What a line says that it gives

    void check(const Statement& statement, const Datum& result) {
        // Statements without an expectation are not counted, so the total shows how many comments
        // were really compared.
        if (!statement.expected) return;
        const std::string& expected = *statement.expected;
        if (!holds(result, expected, statement.line)) {
            throw ScriptError(statement.line, "gives " + describe(result) + " where the comment says " + expected);
        }
        ++checksPassed;
    }

    /// A number holds to the decimals that it shows, and an integer written &h... exactly; True and False as they
    /// stand; a text in quotes exactly, as a Xojo literal; any other text where the result contains it.
    static bool holds(const Datum& result, const std::string& expected, int line) {
        const auto* value = std::get_if<Value>(&result);
        if (!value) throw ScriptError(line, "' => checks a single value");
        const std::string word = lowerCase(expected);
        // These words are recognised in any case and only match a Boolean; a String that reads
        // "True" does not hold.
        if (word == "true" || word == "false")
            return value->kind() == Kind::Boolean && value->asBoolean() == (word == "true");
        if (expected.size() >= 2 && expected.front() == '"' && expected.back() == '"') {
            std::string text;
            // The loop leaves out the outer quotes. At a quote inside it keeps one and skips the
            // next character, so "a""b" is compared as a"b.
            for (std::size_t i = 1; i + 1 < expected.size(); ++i) {
                text += expected[i];
                if (expected[i] == '"') ++i;  // "" stands for one quote
            }
            return value->kind() == Kind::String && value->asString() == text;
        }
        if (word.starts_with("&h")) {
            // Compared as integers, because a double would lose the low digits of a large value. A
            // Double result does not hold, even when equal.
            return value->kind() == Kind::Integer && value->asInteger() == standin::literalValue(word).asInteger();
        }
        double number = 0;
        const auto [end, error] = std::from_chars(expected.data(), expected.data() + expected.size(), number);
        // The whole text must read as a number. Something like "3 items" falls through to the
        // search in a string at the end.
        if (error == std::errc() && end == expected.data() + expected.size()) {
            if (!isNumber(*value)) return false;
            // The last digit shown, before any exponent, sets the unit of the comparison.
            const std::string_view digits(expected.data(), std::min(expected.find_first_of("eE"), expected.size()));
            // Counts the digits after the point: "3.14" has 2, so the result may differ by 0.005.
            // 3.1416 holds and 3.146 does not. A whole number such as "12" allows 0.5.
            const auto point = digits.find('.');
            const int decimals = point == digits.npos ? 0 : static_cast<int>(digits.size() - point - 1);
            int exponent = 0;
            if (digits.size() < expected.size()) {
                const char* first = expected.data() + digits.size() + 1;
                // std::from_chars accepts a minus but no plus, so the plus is skipped.
                std::from_chars(*first == '+' ? first + 1 : first, expected.data() + expected.size(), exponent);
            }
            const double scale = std::pow(10.0, exponent);
            // Half a unit of the last digit shown, scaled by the exponent: "1.5e3" allows 0.5 *
            // 0.1 * 1000 = 50, so 1540 holds. The tiny factor lets a result exactly half a unit
            // away pass despite rounding.
            return std::abs(value->asDouble() - number) <= 0.5 * std::pow(10.0, -decimals) * scale * (1 + 1e-9);
        }
        // This search respects case, unlike the script's own "=". A result that is not a String
        // does not hold.
        return value->kind() == Kind::String && value->asString().find(expected) != std::string::npos;
    }
};

Runner::Runner(const standin::Host& host) : state_(std::make_unique<State>(State{.host = host})) {}

// Defined here because State is complete only in this file, and the unique_ptr needs the full type
// to delete it.
Runner::~Runner() = default;

void Runner::predeclare(const std::string& name, const Value& value) {
    state_->declare(name, {lowerCase(value.typeName()), value}, 0);
}

void Runner::run(const Block& script) {
    try {
        state_->run(script);
    } catch (const Raised& raised) {
        // Raised is known only in this file, so an exception that no Try caught leaves as a
        // ScriptError with its line. Callers have one type to handle for both kinds of failure.
        throw ScriptError(raised.line, "raises " + std::string(raised.exception.what()));
    }
}

const std::vector<std::string>& Runner::childPaths() const {
    // In the order in which the script asked for them, repeats included, and gathered over all
    // runs of this Runner. The reference is valid as long as the Runner lives.
    return state_->childPaths;
}

int Runner::checksPassed() const {
    return state_->checksPassed;
}

}  // namespace qlx::test::xojo
