// Runs every Xojo example of docs/guide.md through the stand-in host, each in a host of its own. An example writes
// its pictures into `outputFolder` (the build folder's guide/), and a comment `' => ...` on a line states what that
// line gives, which the run checks; an example that does neither shows nothing and fails.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <set>

#include "tests/support/files.h"
#include "tests/support/host_test.h"
#include "tests/support/xojo_runner.h"

namespace qlx::test {
namespace {

namespace fs = std::filesystem;

struct Example {
    std::string file;     ///< Of the source tree.
    std::string heading;  ///< Of the section that holds it.
    int line;             ///< Of its first line of code in the guide.
    std::string code;
};

void PrintTo(const Example& example, std::ostream* out) {
    *out << example.file << ":" << example.line << " (" << example.heading << ")";
}

/// The ```xojo blocks of a Markdown file, in order.
std::vector<Example> examplesOf(const std::string& file) {
    std::vector<Example> examples;
    std::ifstream in(pathOfUtf8(sourcePath(file)));
    std::string heading = "Top";
    Example* open = nullptr;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        if (open) {
            if (line.starts_with("```")) {
                open = nullptr;
            } else {
                open->code += line + "\n";
            }
        } else if (line.starts_with("```xojo")) {
            open = &examples.emplace_back(Example{file, heading, number + 1, ""});
        } else if (line.starts_with("#")) {
            heading = line.substr(line.find_first_not_of("# "));
        }
    }
    return examples;
}

std::string testName(const testing::TestParamInfo<Example>& info) {
    std::string name;
    for (const char c : info.param.heading) {
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    }
    return name + "_" + std::to_string(info.param.line);
}

class GuideExample : public HostTest, public testing::WithParamInterface<Example> {
protected:
    // Once for both files' suites, so that the second does not remove the pictures of the first.
    static void SetUpTestSuite() {
        [[maybe_unused]] static const bool cleared = [] {
            fs::remove_all(pathOfUtf8(outputFolder()));
            return fs::create_directories(pathOfUtf8(outputFolder()));
        }();
    }

    static std::string outputFolder() { return buildPath("guide"); }

    /// Each file name once in the guide, so that no example passes on another's picture.
    static std::set<std::string>& filesNamed() {
        static std::set<std::string> names;
        return names;
    }
};

TEST_P(GuideExample, RunsAndShowsWhatItSays) {
    const Example& example = GetParam();
    xojo::Runner runner(host);
    runner.predeclare("outputFolder", standin::folderItem(outputFolder()));
    try {
        runner.run(xojo::parseScript(example.code, example.line));
    } catch (const xojo::ScriptError& error) {
        FAIL() << example.file << ", " << error.what();
    }
    for (const std::string& path : runner.childPaths()) {
        EXPECT_TRUE(filesNamed().insert(path).second) << path << " is named by an earlier example too";
        std::error_code error;
        EXPECT_TRUE(fs::exists(pathOfUtf8(path)) && fs::file_size(pathOfUtf8(path), error) > 0)
            << "the example writes nothing into " << path;
    }
    EXPECT_TRUE(!runner.childPaths().empty() || runner.checksPassed() > 0)
        << "the example neither writes a file nor states a result with ' =>";
}

INSTANTIATE_TEST_SUITE_P(Guide, GuideExample, testing::ValuesIn(examplesOf("docs/guide.md")), testName);
// Twelve everyday charts, written from the README, the reference and the guide alone by someone who had not read the
// code; they keep the documents sufficient for such work.
INSTANTIATE_TEST_SUITE_P(EverydayCharts, GuideExample, testing::ValuesIn(examplesOf("tests/guide/everyday_charts.md")),
                         testName);

}  // namespace
}  // namespace qlx::test
