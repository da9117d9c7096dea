/*
 * Maps a file name and face index of the Windows font folder to the family and style of the font.
 * The answer comes from one constant table, searched row by row with no state that changes, so
 * calls need no order and threads can share it. The views in an answer point to string literals
 * and stay valid for the whole run.
 */
#include "engine/text/font/windows_font_files.h"

#include <algorithm>
#include <array>

#include "engine/base/ascii.h"
#include "engine/text/font/font_driver.h"

namespace qlx {
namespace {

// One face of one file. Name and index together are the key, since a collection can have several
// rows, and the search takes the first match: a new row has to differ from the others in one of
// the two.
struct WindowsFontFile {
    std::string_view name;
    // 0 for a file with a single face; "arial.ttf" with index 1 therefore finds nothing.
    int index;
    // The index can select the style as well as the family: in "meiryo.ttc", 1 is the italic of
    // Meiryo and 2 the regular Meiryo UI.
    WindowsFontFace face;
};

constexpr int kRegular = 0;
constexpr int kBold = kFontBold;
constexpr int kItalic = kFontItalic;
// Both bits at once, so a test for either flag alone succeeds too.
constexpr int kBoldItalic = kFontBold | kFontItalic;

// The fonts that charts name by their files, among them those of the fallback lists. A system with others than the
// Windows fonts may have faces of the same metrics under other families, which its font configuration gives for these
// (Liberation Sans for Arial, Carlito for Calibri).
constexpr std::array kWindowsFontFiles = std::to_array<WindowsFontFile>({
    {"arial.ttf", 0, {"Arial", kRegular}},
    {"arialbd.ttf", 0, {"Arial", kBold}},
    {"ariali.ttf", 0, {"Arial", kItalic}},
    {"arialbi.ttf", 0, {"Arial", kBoldItalic}},
    {"times.ttf", 0, {"Times New Roman", kRegular}},
    {"timesbd.ttf", 0, {"Times New Roman", kBold}},
    {"timesi.ttf", 0, {"Times New Roman", kItalic}},
    {"timesbi.ttf", 0, {"Times New Roman", kBoldItalic}},
    {"cour.ttf", 0, {"Courier New", kRegular}},
    {"courbd.ttf", 0, {"Courier New", kBold}},
    {"couri.ttf", 0, {"Courier New", kItalic}},
    {"courbi.ttf", 0, {"Courier New", kBoldItalic}},
    {"verdana.ttf", 0, {"Verdana", kRegular}},
    {"verdanab.ttf", 0, {"Verdana", kBold}},
    {"verdanai.ttf", 0, {"Verdana", kItalic}},
    {"verdanaz.ttf", 0, {"Verdana", kBoldItalic}},
    {"tahoma.ttf", 0, {"Tahoma", kRegular}},
    {"tahomabd.ttf", 0, {"Tahoma", kBold}},
    {"georgia.ttf", 0, {"Georgia", kRegular}},
    {"georgiab.ttf", 0, {"Georgia", kBold}},
    {"georgiai.ttf", 0, {"Georgia", kItalic}},
    {"georgiaz.ttf", 0, {"Georgia", kBoldItalic}},
    {"trebuc.ttf", 0, {"Trebuchet MS", kRegular}},
    {"trebucbd.ttf", 0, {"Trebuchet MS", kBold}},
    {"trebucit.ttf", 0, {"Trebuchet MS", kItalic}},
    {"trebucbi.ttf", 0, {"Trebuchet MS", kBoldItalic}},
    {"segoeui.ttf", 0, {"Segoe UI", kRegular}},
    {"segoeuib.ttf", 0, {"Segoe UI", kBold}},
    {"segoeuii.ttf", 0, {"Segoe UI", kItalic}},
    {"segoeuiz.ttf", 0, {"Segoe UI", kBoldItalic}},
    {"calibri.ttf", 0, {"Calibri", kRegular}},
    {"calibrib.ttf", 0, {"Calibri", kBold}},
    {"calibrii.ttf", 0, {"Calibri", kItalic}},
    {"calibriz.ttf", 0, {"Calibri", kBoldItalic}},
    {"cambria.ttc", 0, {"Cambria", kRegular}},
    {"cambria.ttc", 1, {"Cambria Math", kRegular}},
    {"cambriab.ttf", 0, {"Cambria", kBold}},
    {"cambriai.ttf", 0, {"Cambria", kItalic}},
    {"cambriaz.ttf", 0, {"Cambria", kBoldItalic}},
    {"consola.ttf", 0, {"Consolas", kRegular}},
    {"consolab.ttf", 0, {"Consolas", kBold}},
    {"consolai.ttf", 0, {"Consolas", kItalic}},
    {"consolaz.ttf", 0, {"Consolas", kBoldItalic}},
    {"msyh.ttc", 0, {"Microsoft YaHei", kRegular}},
    {"msyh.ttc", 1, {"Microsoft YaHei UI", kRegular}},
    {"msyhbd.ttc", 0, {"Microsoft YaHei", kBold}},
    {"msyhbd.ttc", 1, {"Microsoft YaHei UI", kBold}},
    {"msjh.ttc", 0, {"Microsoft JhengHei", kRegular}},
    {"msjh.ttc", 1, {"Microsoft JhengHei UI", kRegular}},
    {"msjhbd.ttc", 0, {"Microsoft JhengHei", kBold}},
    {"msjhbd.ttc", 1, {"Microsoft JhengHei UI", kBold}},
    {"simsun.ttc", 0, {"SimSun", kRegular}},
    {"simsun.ttc", 1, {"NSimSun", kRegular}},
    {"mingliu.ttc", 0, {"MingLiU", kRegular}},
    {"mingliu.ttc", 1, {"PMingLiU", kRegular}},
    {"mingliu.ttc", 2, {"MingLiU_HKSCS", kRegular}},
    {"msgothic.ttc", 0, {"MS Gothic", kRegular}},
    {"msgothic.ttc", 1, {"MS UI Gothic", kRegular}},
    {"msgothic.ttc", 2, {"MS PGothic", kRegular}},
    {"meiryo.ttc", 0, {"Meiryo", kRegular}},
    {"meiryo.ttc", 1, {"Meiryo", kItalic}},
    {"meiryo.ttc", 2, {"Meiryo UI", kRegular}},
    {"meiryo.ttc", 3, {"Meiryo UI", kItalic}},
    {"meiryob.ttc", 0, {"Meiryo", kBold}},
    {"meiryob.ttc", 1, {"Meiryo", kBoldItalic}},
    {"meiryob.ttc", 2, {"Meiryo UI", kBold}},
    {"meiryob.ttc", 3, {"Meiryo UI", kBoldItalic}},
    {"malgun.ttf", 0, {"Malgun Gothic", kRegular}},
    {"malgunbd.ttf", 0, {"Malgun Gothic", kBold}},
    {"gulim.ttc", 0, {"Gulim", kRegular}},
    {"gulim.ttc", 1, {"GulimChe", kRegular}},
    {"gulim.ttc", 2, {"Dotum", kRegular}},
    {"gulim.ttc", 3, {"DotumChe", kRegular}},
});

}  // namespace

std::optional<WindowsFontFace> findWindowsFontFace(std::string_view fileName, int index) {
    const auto file = std::ranges::find_if(kWindowsFontFiles, [&](const WindowsFontFile& each) {
        // The cheap comparison comes first. The name is compared as a whole, so a directory in
        // front of it or another extension prevents a match: "cambria.ttc" is listed,
        // "cambria.ttf" is not.
        return each.index == index && equalsIgnoringCase(each.name, fileName);
    });
    // Styles that the table leaves out, such as an italic Tahoma, end here as well, and no other
    // style is put in their place.
    if (file == kWindowsFontFiles.end()) return std::nullopt;
    return file->face;
}

}  // namespace qlx
