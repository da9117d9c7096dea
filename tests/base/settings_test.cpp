/*
 * Checks process-wide settings, the resource lookup and the image header readers. Settings and the
 * font loader are global state, so tests that change them put back the default where later tests
 * could notice.
 */
#include "engine/base/settings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/base/image_format.h"
#include "engine/base/module_resources.h"
#include "engine/base/resources.h"
#include "engine/base/text_anti_alias.h"

namespace qlx {
namespace {

using namespace std::string_literals;

std::string asText(const ByteBuffer& bytes) {
    return {bytes.begin(), bytes.end()};
}

TEST(Settings, AreParsedAndFallBackToTheirDefaults) {
    setSetting("@FileLimit", "1e6");
    // Text is read as a floating-point number and then rounded, so 2.5 becomes 3.
    setSetting("@PixelLimit", "2.5");
    EXPECT_EQ(getFileLimit(), 1'000'000);
    EXPECT_EQ(getPixelLimit(), 3);
    // Null and an empty string both bring the default back.
    setSetting("@FileLimit", nullptr);
    setSetting("@PixelLimit", "");
    EXPECT_EQ(getFileLimit(), 200'000'000);
    EXPECT_EQ(getPixelLimit(), 125'000'000);

    char buffer[kSettingBufferSize];
    setSetting("long", std::string(5000, 'x').c_str());
    EXPECT_TRUE(getSetting("long", buffer));
    EXPECT_EQ(std::strlen(buffer), 2047u);
    // The limit was cleared above; a missing setting also empties the buffer, which still held the
    // long text.
    EXPECT_FALSE(getSetting("@FileLimit", buffer));
    EXPECT_STREQ(buffer, "");
}

TEST(TextAntiAlias, ReadsTheSetting) {
    const std::pair<const char*, int> cases[] = {
        {"", 5},
        {" AntiAlias ,,\tNoHint", 0x40001},
        {"cleartypemono,1.8", 0x2D04},
        {"2.2,cleartypecolor,autohint,precisehint", 0x133705},
        {"nativehint,1.8,unknown", 0x10005},
        {"cleartype,1.8", 3},
        {"cleartypecolor,20", 0xFFC5},
    };
    // With the two modes that keep it, the number is stored times 25 in the second-lowest byte:
    // 1.8 gives 45, or 0x2D, and 20 stops at 0xFF. Plain cleartype drops it.
    for (const auto& [text, word] : cases) EXPECT_EQ(parseTextAntiAlias(text), word) << text;

    setSetting("@TextAA", "2.2,cleartypecolor,autohint,precisehint");
    // The automatic mode takes the setting without its number byte: 0x133705 becomes 0x130005.
    // Explicit modes ignore the setting.
    EXPECT_EQ(textCreationMode(kAutoAntiAlias), 0x130005);
    EXPECT_EQ(textCreationMode(kCompatAntiAlias), 2);
    EXPECT_EQ(textCreationMode(kClearType), 4);
    setSetting("@TextAA", nullptr);
}

TEST(Resources, ComeFromTheTableBeforeTheLoader) {
    setFontLoader([](const char* id, void* (*allocate)(int), char** data, int* length) {
        // The string literal makes this compare contents rather than pointers.
        if (id != "known"s) return false;
        *length = 6;
        *data = static_cast<char*>(std::memcpy(allocate(6), "loaded", 6));
        return true;
    });
    setResourceGlobal("known", MemBlock("table", 5));
    EXPECT_EQ(asText(loadResourceData("known")), "table");
    // An empty block takes the entry out of the table, which lets the loader be asked.
    setResourceGlobal("known", MemBlock());
    EXPECT_EQ(asText(loadResourceData("known")), "loaded");
    for (const char* id : {"", "other", "font/none", "bitmap/1", "/no such module/font/1"}) {
        EXPECT_EQ(asText(loadResourceData(id)), "") << id;
    }
    setFontLoader(nullptr);
}

TEST(Resources, ModuleIdsNameModuleTypeAndResource) {
    const auto parsed = [](const char* id) {
        const auto name = parseModuleResourceId(id);
        return name ? name->module + '|' + name->type + '|' + name->name : "none";
    };
    // Known type names become numbers whatever their case, and a numeric bitmap name gets a # as
    // well, while other names stay as written.
    EXPECT_EQ(parsed("FONT/ABC"), "|#8|ABC");
    EXPECT_EQ(parsed("/my.dll/bitmap/101"), "my.dll|#2|#101");
    EXPECT_EQ(parsed("10/28672"), "|#10|28672");
    EXPECT_EQ(parsed("data/12a/b"), "|data|12a/b");
    EXPECT_EQ(parsed("/my.dll/bitmap"), "none");
    EXPECT_EQ(parsed("plain"), "none");
}

TEST(ImageHeaders, GiveTheSizeOnlyWhenWhole) {
    const std::pair<int, std::string> headers[] = {
        {kPNG, "\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\1\2\0\0\0\3"s},
        {kGIF, "GIF89a\2\1\3\0"s},
        {kBMP, "BM"s + std::string(16, '\0') + "\2\1\0\0\3\0\0\0"s},
        {kJPG, "\xFF\xD8\xFF\xC4\0\4\xFF\xC0\xFF\xFF\xC2\0\x11\x08\0\3\1\2"s},
    };
    // The width 258 is 0x0102, so reading it in the wrong byte order would give 513. The JPEG's
    // first segment carries FF C0 as data, so it must be skipped by its length.
    for (const auto& [format, bytes] : headers) {
        EXPECT_EQ(imageFormatOf(bytes), format);
        EXPECT_EQ(imageSizeOf(bytes).width, 258) << format;
        EXPECT_EQ(imageSizeOf(bytes).height, 3) << format;
        for (size_t size = 0; size < bytes.size(); ++size) EXPECT_EQ(imageSizeOf(bytes.substr(0, size)).width, 0);
    }
    // The scan marker FF DA ends the search, so the frame header behind it does not count.
    EXPECT_EQ(imageSizeOf("\xFF\xD8\xFF\xDA\0\2\xFF\xC0\0\x11\x08\0\3\1\2"s).width, 0);
}

}  // namespace
}  // namespace qlx
