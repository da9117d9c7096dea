// Runs the guide's Xojo through the stand-in host:
//
//     xojo::Runner runner(host);
//     runner.predeclare("outputFolder", standin::folderItem(folder));
//     runner.run(xojo::parseScript(text, firstLine));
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
