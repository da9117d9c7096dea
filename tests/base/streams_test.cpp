/*
 * Checks the memory and file streams, the text encodings and the compressors. Streams remember a
 * failure instead of reporting it at each write, so the tests ask afterwards, through failed() or
 * the result of close().
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>

#include "engine/base/compression.h"
#include "engine/base/encoding.h"
#include "engine/base/stream.h"
#include "platform/platform.h"
#include "tests/support/files.h"

namespace qlx {
namespace {

TEST(MemoryStream, GrowsAndRemembersALoss) {
    ostrstream out;
    out << "x=" << -12 << ';';
    out.writeString(nullptr);
    EXPECT_STREQ(out.terminate(), "x=-12;");
    EXPECT_EQ(out.capacity(), 8000u);
    // Six characters are already there, so 8006 no longer fit in 8000 and the capacity doubles.
    out << std::string(8000, '.');
    EXPECT_EQ(out.capacity(), 16000u);

    ostrstream large;
    large.write(std::string(20000, '.').data(), 20000);
    EXPECT_EQ(large.capacity(), 20000u);  // doubling 0 would not make room
    large.put('.');
    EXPECT_EQ(large.capacity(), 40000u);

    // The source holds a single byte, so the refusal must come before any copying. The loss also
    // discards what was written earlier, until rewind() starts afresh.
    out.write("", INT_MAX);
    EXPECT_TRUE(out.failed());
    EXPECT_TRUE(out.block().empty());
    out.rewind();
    EXPECT_FALSE(out.failed());
}

TEST(FileStream, WritesUnderANameOutsideAscii) {
    const test::TemporaryFile file("-Größe-図.bin");
    ofstream out(file.name());
    out << "a\n";
    EXPECT_TRUE(out.close());
    // Two bytes mean that the newline was not expanded to a carriage return and line feed.
    EXPECT_EQ(std::filesystem::file_size(test::pathOfUtf8(file.name())), 2u);
}

TEST(FileStream, ReportsAFileThatCannotBeWritten) {
    for (const char* name : {"/no/such/folder/file", ""}) {
        ofstream out(name);
        out << "lost";
        EXPECT_FALSE(out.close()) << name;
    }
}

TEST(FileStream, ReportsAFullDisk) {
    // Wine maps /dev/full to a file that takes every byte, so only a real POSIX system shows a full disk this way.
    if (!platform::windowsDirectory().empty()) GTEST_SKIP() << "/dev/full is a device of POSIX systems";
    ofstream out("/dev/full");
    out << "lost";
    EXPECT_FALSE(out.close());
}

TEST(Encoding, ConvertsBetweenUtf8AndUtf16) {
    // Each half of a surrogate pair is written as its own three-byte sequence.
    EXPECT_EQ(utf16ToUtf8(u"Aé€😀"), "A\xC3\xA9\xE2\x82\xAC\xED\xA0\xBD\xED\xB8\x80");
    // Reading accepts the four-byte form as well as the two halves; a stray A9 is taken as that
    // character, and a five-byte sequence becomes one replacement character.
    EXPECT_EQ(utf8ToUtf16("\xF0\x9F\x98\x80\xED\xA0\xBD\xED\xB8\x80\xA9\xF8\x88\x80\x80\x80"), u"😀😀©\uFFFD");
    EXPECT_FALSE(utf8ToUtf16("\xC3\x28"));
    EXPECT_FALSE(utf8ToUtf16("\xE2\x82"));
    EXPECT_EQ(multiByteToWide("caf\xE9s"), u"cafés");
}

TEST(Encoding, WritesBase64) {
    EXPECT_EQ(base64Encode("") + base64Encode("a") + base64Encode("ab") + base64Encode("abc\xFF"), "YQ==YWI=YWJj/w==");
}

TEST(Compression, ZlibReadsBothFramings) {
    const std::string text = "to be or not to be, to be or not to be";
    for (std::string packed : {*zlibCompress(text, 9), *gzipCompress(text, 9)}) {
        std::string unpacked(text.size(), '\0');
        z_stream stream{};
        inflateInit2(&stream, 15 + 32);  // either header
        stream.next_in = reinterpret_cast<Bytef*>(packed.data());
        stream.avail_in = static_cast<uInt>(packed.size());
        stream.next_out = reinterpret_cast<Bytef*>(unpacked.data());
        stream.avail_out = static_cast<uInt>(unpacked.size());
        // The end is reached only once the checksum behind the data has matched too.
        EXPECT_EQ(inflate(&stream, Z_FINISH), Z_STREAM_END);
        inflateEnd(&stream);
        EXPECT_EQ(unpacked, text);
    }
    // An empty text takes a 10-byte header, 2 bytes of deflate data and an 8-byte trailer.
    EXPECT_EQ(gzipCompress("", 9)->size(), 20u);
    EXPECT_EQ(zlibBound(1000), 1023u);
}

}  // namespace
}  // namespace qlx
