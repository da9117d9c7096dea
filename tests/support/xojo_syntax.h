// The subset of Xojo that the guide's examples are written in, as a tree: variables and arrays, `New`, calls,
// properties, class constants and shared members, arithmetic and comparisons, `If`, `For`, `For Each` and `Try`.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace qlx::test::xojo {

/// A fault of a script, at the line of the text that holds it.
struct ScriptError : std::runtime_error {
    ScriptError(int where, const std::string& message)
        : std::runtime_error("line " + std::to_string(where) + ": " + message), line(where) {}

    int line;
};

struct Expression {
    enum class Kind {
        Literal,  ///< `text` as written: 12, 2.5, &hFF, &c336699, True, Nil.
        Text,     ///< A string literal; `text` holds its characters.
        Name,     ///< A variable, a class or a built-in function.
        Member,   ///< `operands[0].text`.
        Call,     ///< `operands[0](operands[1...])`: a call, or an array's element.
        Unary,    ///< `text` is "-" or "not".
        Binary,   ///< `text` is the operator in lower case: "+", "<=", "mod", "and".
        New,      ///< `New text(operands...)`.
    };

    Kind kind;
    int line;
    std::string text;
    std::vector<Expression> operands{};
};

struct Statement;
using Block = std::vector<Statement>;

/// `Var name[()] As type [= value]`, `Var name(size) As type` and `Var name As New type(...)`.
struct Declare {
    std::string name;
    std::string type;
    bool isArray = false;
    std::optional<Expression> size;  ///< The last index of a sized array.
    std::optional<Expression> value;
};

struct Assign {
    Expression target;
    Expression value;
};

/// A call whose result, if any, is dropped: `Call chart.makeChart(...)` or `layer.setLineWidth(2)`.
struct Invoke {
    Expression call;
    bool explicitCall;  ///< Written with `Call`, which a result needs.
};

struct If {
    std::vector<std::pair<Expression, Block>> branches;
    Block otherwise;
};

struct For {
    std::string variable;
    std::string type;
    Expression first;
    Expression last;
    std::optional<Expression> step;
    Block body;
};

struct ForEach {
    std::string variable;
    std::string type;
    Expression array;
    Block body;
};

struct Catch {
    std::string variable;  ///< Empty for a bare `Catch`.
    std::string type;      ///< Empty for any exception.
    Block body;
};

struct Try {
    Block body;
    std::vector<Catch> catches;
};

struct Statement {
    int line;
    /// What a comment `' => ...` on the line says that the line gives.
    std::optional<std::string> expected;
    std::variant<Declare, Assign, Invoke, If, For, ForEach, Try> action;
};

/// Parses a script whose first line is line `firstLine` of its file. Throws `ScriptError`.
Block parseScript(std::string_view text, int firstLine = 1);

}  // namespace qlx::test::xojo
