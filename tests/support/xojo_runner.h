// Runs the guide's Xojo through the stand-in host:
//
//     xojo::Runner runner(host);
//     runner.predeclare("outputFolder", standin::folderItem(folder));
//     runner.run(xojo::parseScript(text, firstLine));
//
// It runs `Var` and `Dim` of one variable (arrays too, empty or sized, and `As New`), assignment, `Call`, `If` with
// `ElseIf` and `Else` (or on one line), `For` with `To` and `Step`, `For Each`, `Try` with `Catch`; the operators
// `+ - * / \ Mod ^ And Or Not`, the comparisons and `+` between strings; `&h` and `&c` literals; the functions
// `Array`, `Str`, `Abs`, `Sqrt`, `Sin`, `Cos`, `Exp`, `Log`, `Round`, `Floor`, `Ceiling`, `Max` and `Min`; an array's
// `Add`, `Count` and `LastIndex`; a String's `Length`, `IndexOf` of one argument and `Left`; `New Date` and
// `New DateTime`; a FolderItem's `Child`; an exception's `Message` and `ErrorNumber`; and every class, member and
// constant of the plugin. It lacks `While`, `Do ... Loop` (with or without `Until`), `Select Case`, `Exit`,
// `Continue`, `Const`, `Is`, `&` between strings, methods and classes of the script's own, an array's `Remove`,
// `RemoveAt`, `Insert`, `IndexOf` and `Sort`, a String's `Split`, `Mid`, `Right` and `Replace`, `Val`, `Format`,
// `TextOutputStream`, `FolderItem.Length` and Xojo's other classes: a script that uses them fails with the line
// that holds them. docs/guide.md says the same to its readers.
#pragma once

#include <memory>

#include "host/host.h"
#include "tests/support/xojo_syntax.h"

namespace qlx::test::xojo {

/// The variables of one script, and what it did. Its host values die with it.
class Runner {
public:
    explicit Runner(const standin::Host& host);
    Runner(const Runner&) = delete;
    Runner& operator=(const Runner&) = delete;
    ~Runner();

    /// A variable that the script uses without declaring it, such as the folder that it writes into.
    void predeclare(const std::string& name, const standin::Value& value);

    /// Runs the statements. Throws `ScriptError` for what Xojo would not compile, for an exception that the script
    /// does not catch, and for a line whose result is not what its `' =>` comment says.
    void run(const Block& script);

    /// The paths of the folder items that the script made with `Child`, in order.
    const std::vector<std::string>& childPaths() const;
    /// How many `' =>` comments held.
    int checksPassed() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace qlx::test::xojo
