// A host program on Linux that names its fonts as a Windows program does, by the files of the Windows font folder, with
// FONTPATH unset. The font driver reads the environment once a process, so the CTest entries plugin_without_fontpath
// (the system's fonts) and plugin_without_default_font (the DejaVu faces alone) run these in processes of their own.
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <numeric>
#include <string>

#include "tests/support/files.h"
#include "tests/support/host_test.h"
#include "tests/support/program.h"

namespace qlx::test {
namespace {

using namespace standin;

class WithoutFontPath : public HostTest {
protected:
    /// The folder named by the variable, which the entry that runs the test sets; empty where it is not set.
    static std::string folderOf(const char* variable) {
        const char* folder = std::getenv(variable);
        return folder && !std::getenv("FONTPATH") ? std::string(folder) + "/" : std::string();
    }

    /// The pixels of a chart with a title in the default bold font, axis labels and a legend in the default font, and
    /// a text in `textFont`. `defaultFonts`, normal, bold, italic and bold italic, replace the chart's own unless
    /// empty.
    std::vector<std::uint32_t> draw(const std::array<std::string, 4>& defaultFonts, const std::string& textFont) {
        const Value chart = host.create("QlpXYChartXRV", 240, 160);
        if (!defaultFonts[0].empty()) {
            chart.call("setDefaultFonts", defaultFonts[0], defaultFonts[1], defaultFonts[2], defaultFonts[3]);
        }
        chart.call("setPlotArea", 40, 30, 180, 90);
        chart.call("addTitle", "Quarterly sales");
        chart.call("addLegend", 50, 30, false);
        chart.call("addBarLayer", Doubles{3, 5, 2}, Color{0x3366CC}, "Sales");
        chart.call("xAxis").call("setLabels", Strings{"Q1", "Q2", "Q3"});
        chart.call("addText", 4, 140, "Fonts Wg", textFont, 10.0);
        return pictureData(chart.call("makeChartPicture")).pixels;
    }
};

/// How many pixels of two pictures of one size differ.
std::ptrdiff_t differing(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    EXPECT_EQ(a.size(), b.size());
    return std::inner_product(a.begin(), a.begin() + std::min(a.size(), b.size()), b.begin(), std::ptrdiff_t{0},
                              std::plus<>(), std::not_equal_to<>());
}

/// The file of the face that the system's font configuration gives for a pattern, as fc-match tells it; empty where it
/// tells none.
std::string standInOf(const std::string& pattern) {
    const TemporaryFile answer("stand-in.txt");
    const int code = runProgram("/bin/sh", {"-c", "fc-match -f '%{file}' \"$0\" >\"$1\"", pattern, answer.name()});
    return code == 0 ? answer.read() : std::string();
}

// The faces that the font configuration gives for Arial, Times New Roman and Courier New (fc-match), which stand in
// for them with their metrics: Debian's lists them with their metric aliases, Liberation first, and the first of those
// that the system has is taken. A font that is found nowhere is replaced by the default font, as on Windows.
TEST_F(WithoutFontPath, TheFontFilesOfWindowsDrawAsTheirStandIns) {
    if (folderOf("QUELPLOT_LIBERATION").empty()) GTEST_SKIP() << "runs with FONTPATH unset and QUELPLOT_LIBERATION set";
    const std::array<std::string, 4> standIns = {standInOf("Arial"), standInOf("Arial:bold"), standInOf("Arial:italic"),
                                                 standInOf("Arial:bold:italic")};
    const std::string serif = standInOf("Times New Roman");
    const std::string mono = standInOf("Courier New:bold:italic");
    for (const std::string& file : {standIns[0], standIns[1], standIns[2], standIns[3], serif, mono}) {
        ASSERT_THAT(file, testing::StartsWith("/")) << "fc-match names no file";
    }

    const std::vector<std::uint32_t> byStandIns = draw(standIns, standIns[0]);
    EXPECT_GT(differing(byStandIns, draw({serif, serif, serif, serif}, serif)), 0) << "the stand-ins are opened";
    EXPECT_EQ(differing(draw({}, ""), byStandIns), 0) << "a chart that names no font";

    const std::pair<std::string, std::string> texts[] = {
        {"nosuchfont.ttf", standIns[0]},
        {"ARIALBD.TTF", standIns[1]},
        {"arialbd.ttf italic", standIns[1] + " italic"},
        {"times.ttf", serif},
        {"courbi.ttf", mono},
    };
    for (const auto& [font, standIn] : texts)
        EXPECT_EQ(differing(draw(standIns, font), draw(standIns, standIn)), 0) << font;
}

// Where the system has no face of the default font's family, text draws in its sans-serif face: with the DejaVu faces
// alone, DejaVu Sans (fc-match sans-serif).
TEST_F(WithoutFontPath, WithoutTheDefaultFontTextDrawsInTheSansSerifFace) {
    const std::string dejaVu = folderOf("QUELPLOT_DEJAVU");
    if (dejaVu.empty()) GTEST_SKIP() << "runs with FONTPATH unset and QUELPLOT_DEJAVU set";
    const std::string sansSerif = dejaVu + "DejaVuSans.ttf";
    const std::array<std::string, 4> standIns = {sansSerif, sansSerif, sansSerif, sansSerif};

    const std::string serif = dejaVu + "DejaVuSerif.ttf";
    const std::vector<std::uint32_t> bySansSerif = draw(standIns, sansSerif);
    EXPECT_GT(differing(bySansSerif, draw({serif, serif, serif, serif}, serif)), 0) << "the faces are opened";
    EXPECT_EQ(differing(draw({}, ""), bySansSerif), 0);
    EXPECT_EQ(differing(draw({}, "nosuchfont.ttf"), bySansSerif), 0);
}

// The faces of one collection are told apart by their index, though each is found by its family: here the font
// configuration gives DejaVu Sans for "MS UI Gothic", face 1 of msgothic.ttc, and DejaVu Serif for "MS PGothic",
// face 2.
TEST_F(WithoutFontPath, TheFacesOfACollectionStandInByTheirIndex) {
    const std::string dejaVu = folderOf("QUELPLOT_DEJAVU");
    if (dejaVu.empty()) GTEST_SKIP() << "runs with FONTPATH unset and QUELPLOT_DEJAVU set";
    const std::string sans = dejaVu + "DejaVuSans.ttf";
    const std::string serif = dejaVu + "DejaVuSerif.ttf";
    const std::array<std::string, 4> standIns = {sans, sans, sans, sans};

    EXPECT_EQ(differing(draw(standIns, "msgothic.ttc|1"), draw(standIns, sans)), 0);
    EXPECT_EQ(differing(draw(standIns, "msgothic.ttc|2"), draw(standIns, serif)), 0);
    EXPECT_EQ(differing(draw(standIns, "msgothic.ttc|1 bold"), draw(standIns, sans + " bold")), 0);
    EXPECT_EQ(differing(draw(standIns, "msgothic.ttc|2 bold"), draw(standIns, serif + " bold")), 0);
}

}  // namespace
}  // namespace qlx::test
