/*
 * Deflates a whole input in one zlib call, at the end of a string first grown to the largest size
 * expected and then cut to what was written. For gzip the header and trailer are put around a raw
 * deflate stream here, while zlib writes its own.
 */
#include "engine/base/compression.h"

#define ZLIB_CONST
#include <zlib.h>

#include <climits>
#include <cstdint>
#include <ctime>

namespace qlx {
namespace {

constexpr int kZlibWindowBits = 15;
// A negative number makes zlib leave out its header and checksum.
constexpr int kRawWindowBits = -15;
constexpr int kMemoryLevel = 8;

const Bytef* zlibBytes(std::string_view data) {
    return reinterpret_cast<const Bytef*>(data.data());
}

bool appendDeflated(std::string& out, std::string_view data, int level, int windowBits) {
    // A size beyond 32 bits would be cut by the casts to uInt, here and in the checksum.
    if (data.size() > INT_MAX) return false;
    const std::size_t start = out.size();
    out.resize(start + zlibBound(data.size()));

    z_stream stream{};
    if (deflateInit2(&stream, level, Z_DEFLATED, windowBits, kMemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK) return false;
    stream.next_in = zlibBytes(data);
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data() + start);
    stream.avail_out = static_cast<uInt>(out.size() - start);
    const bool finished = deflate(&stream, Z_FINISH) == Z_STREAM_END;
    out.resize(start + stream.total_out);
    deflateEnd(&stream);
    return finished;
}

// Low byte first, bits above 32 dropped: 0x01020304 goes out as 04 03 02 01.
void appendLittleEndian32(std::string& out, std::uint64_t value) {
    for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>(value >> shift);
}

}  // namespace

std::optional<std::string> zlibCompress(std::string_view data, int level) {
    std::string out;
    if (!appendDeflated(out, data, level, kZlibWindowBits)) return std::nullopt;
    return out;
}

std::optional<std::string> gzipCompress(std::string_view data, int level) {
    // The length is given because the literal holds a zero byte, which would end it early.
    std::string out("\x1F\x8B\x08\x00", 4);  // signature, deflate, no flags
    out.reserve(gzipBound(data.size()));
    appendLittleEndian32(out, static_cast<std::uint64_t>(std::time(nullptr)));
    out += "\x02\xFF";  // best compression, unknown system
    if (!appendDeflated(out, data, level, kRawWindowBits)) return std::nullopt;
    appendLittleEndian32(out, crc32(0, zlibBytes(data), static_cast<uInt>(data.size())));
    appendLittleEndian32(out, data.size());
    return out;
}

}  // namespace qlx
