// The guide's interpreter: what it runs, what it refuses, and that a comment `' => ...` that does not hold fails.
#include <gmock/gmock.h>

#include "tests/support/host_test.h"
#include "tests/support/xojo_runner.h"

namespace qlx::test {
namespace {

// The table below uses a null `fault` nowhere: the loop looks at its first character to tell a
// script that must run from one that must fail.
struct Case {
    const char* script;
    const char* fault;  ///< What the error says, with its line; empty if the script runs.
};

class XojoRunnerTest : public HostTest {
protected:
    /// The fault's message; empty if the script runs.
    std::string faultOf(const char* script) {
        // A new runner for each script, so that no variable of one case is known to the next; the
        // host is shared by all cases of the test.
        xojo::Runner runner(host);
        try {
            // Parsing and running both stand inside the try, so a fault found at either stage
            // comes back as the same kind of message.
            runner.run(xojo::parseScript(script));
        } catch (const xojo::ScriptError& error) {
            return error.what();
        }
        return "";
    }
};

// In the loop script, a holds 1, 2.5 and 4, and Step 2 visits indexes 0 and 2, hence 5. A stated
// number holds to the decimals it is written with: 33.33 fits 33.333333333333336, 33.34 does not.
// Adding 10 to 3, 1, 2 puts 12 at index 2. String positions count characters, not bytes: "/>" is
// found at 3, so Left takes 5, and the length is 7 although "ä" takes two bytes in UTF-8.
TEST_F(XojoRunnerTest, RunsTheSubsetAndChecksWhatLinesSay) {
    const Case cases[] = {
        {"Var a() As Double = Array(1, 2.5)\n"
         "a.Add(4)\n"
         "Var total As Double\n"
         "For i As Integer = a.LastIndex DownTo 0\n",
         "line 4: expected 'to' before 'DownTo'"},
        {"Var a() As Double = Array(1, 2.5)\n"
         "a.Add(4)\n"
         "Var total As Double\n"
         "For i As Integer = 0 To a.LastIndex Step 2 // the first and the last\n"
         "  total = total + a(i)\n"
         "Next\n"
         "Var shown As Double = total ' => 5\n"
         "Var third As Double = 100 / 3 ' => 33.33\n"
         "Var joined As String = \"a\" + _\n"
         "  \"\"\"b\"\"\" ' => \"a\"\"b\"\"\"\n",
         ""},
        {"Var third As Double = 100 / 3 ' => 33.34\n", "line 1: gives 33.333333333333336 where the comment says 33.34"},
        {"Var isLarge As Boolean = 3 > 2 And Not (1 = 1) ' => True\n",
         "line 1: gives False where the comment says True"},
        {"Var chart As New QlpXYChartXRV(200, 100)\nchart.addLineLayer\n", "line 2: the result is dropped"},
        {"Var chart As New QlpXYChartXRV(200, 100)\nCall chart.addLineLayer(\"x\")\n",
         "line 2: no member fits QlpXYChartXRV.addLineLayer(String)"},
        {"Var chart As QlpXYChartXRV\nchart.swapXY\n", "line 2: raises NilObjectException"},
        {"Var chart As QlpXYChartXRV\n"
         "Try\n"
         "  chart.swapXY\n"
         "Catch error As OutOfBoundsException\n"
         "Catch error As RuntimeException\n"
         "  Var said As String = error.Message ' => nil\n"
         "End Try\n",
         ""},
        {"Var chart As New QlpPieChartXRV(200, 100)\nVar layer As QlpBarLayerXRV = chart\n",
         "line 2: a QlpPieChartXRV is not a qlpbarlayerxrv"},
        {"Var kind As Integer = QlpBaseChartXRV.kTopLeft ' => 7\n"
         "Var values() As Double = Array(3.0, 1.0, 2.0)\n"
         "Var sorted As New QlpArrayXRV(values)\n"
         "sorted.addValue(10)\n"
         "Var result() As Double = sorted.Values\n"
         "Var last As Double = result(2) ' => 12\n"
         "If result.Count = 3 Then last = 0 ' => 0\n",
         ""},
        {"Var s As String = \"Mär/>cd\"\n"
         "Var head As String = s.Left(s.IndexOf(\"/>\") + 2) ' => \"Mär/>\"\n"
         "Var n As Integer = s.Length ' => 7\n"
         "Var m As Double = Max(2, 3.5) ' => 3.5\n",
         ""},
        {"If True Then\n  Var x As Integer = 1\n", "line 1: the block has no End If"},
        {"Var a() As Integer = Array(1)\nVar b As Integer = a(1)\n", "line 2: raises OutOfBoundsException"},
    };
    for (const Case& each : cases) {
        // Names the script in a failure, since every case reports from the same two expectations.
        SCOPED_TRACE(each.script);
        if (*each.fault) {
            EXPECT_THAT(faultOf(each.script), testing::HasSubstr(each.fault));
        } else {
            // Compared for equality, because an empty substring would be found in any message and
            // a failing script would pass.
            EXPECT_EQ(faultOf(each.script), "");
        }
    }
}

}  // namespace
}  // namespace qlx::test
