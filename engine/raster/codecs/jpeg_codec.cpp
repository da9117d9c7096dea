/*
 * Reads and writes JPEG through libjpeg. A `JpegSession` owns the library's struct and turns its
 * fatal errors into a false result of `run`, by a long jump. `MemorySource` feeds the decompressor
 * from memory, and `StreamDestination` carries the compressor's output to a stream. A jump runs no
 * destructors, so `readJPG` and `writeJPG` make their bitmaps and vectors outside the calls to
 * `run`, and the lambdas keep only plain locals.
 */
#include <cstdio>  // jpeglib.h needs FILE.

// clang-format off
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

#include "engine/base/stream.h"
#include "engine/raster/codecs/image_bytes.h"
#include "engine/raster/codecs/image_readers.h"
#include "engine/raster/codecs/image_writers.h"
#include "engine/raster/codecs/long_jump.h"
#include "engine/raster/pixel.h"

namespace qlx {
namespace {

using namespace raster;

/// A compressor or decompressor of libjpeg. Its messages are dropped, and its errors end `run`.
template <class Codec>
class JpegSession {
public:
    JpegSession() {
        codec.err = jpeg_std_error(&errors_);
        codec.client_data = &onError_;
        // The library requires that this handler does not return. It finds the jump buffer through
        // `client_data`, which, like `err`, survives the clearing of the struct in
        // `jpeg_create_*`.
        errors_.error_exit = [](j_common_ptr self) { std::longjmp(*static_cast<std::jmp_buf*>(self->client_data), 1); };
        errors_.output_message = [](j_common_ptr) {};
    }
    ~JpegSession() { jpeg_destroy(reinterpret_cast<j_common_ptr>(&codec)); }
    // The codec points to the error manager and the jump buffer of this very object, so a copy
    // would refer to the wrong ones.
    JpegSession(const JpegSession&) = delete;
    JpegSession& operator=(const JpegSession&) = delete;

    /// All calls of the library go through here; see `runUnlessJumped`.
    bool run(const std::function<void()>& calls) { return runUnlessJumped(onError_, calls); }

    // Zeroed, so that `jpeg_destroy` finds no memory manager and does nothing if creation never
    // got that far.
    Codec codec{};

private:
    jpeg_error_mgr errors_{};
    std::jmp_buf onError_;
};

/// Offers the whole input at once. Unlike the library's own source, it takes an early end for an error.
struct MemorySource : jpeg_source_mgr {
    // The bytes are borrowed and must outlive the decompression.
    explicit MemorySource(MemBlock bytes) : jpeg_source_mgr{} {
        next_input_byte = reinterpret_cast<const JOCTET*>(bytes.data);
        bytes_in_buffer = bytes.size();
        init_source = term_source = [](j_decompress_ptr) {};
        fill_input_buffer = runDry;
        skip_input_data = skip;
        resync_to_restart = jpeg_resync_to_restart;
    }

    static boolean runDry(j_decompress_ptr codec) {
        // Leaves through `error_exit`, so the return below only satisfies the signature.
        ERREXIT(codec, JERR_INPUT_EMPTY);
        return FALSE;
    }

    static void skip(j_decompress_ptr codec, long count) {
        if (count <= 0) return;
        // With 10 bytes left, a skip of 12 ends the run here, before the subtraction could wrap
        // around.
        if (static_cast<size_t>(count) > codec->src->bytes_in_buffer) runDry(codec);
        codec->src->next_input_byte += count;
        codec->src->bytes_in_buffer -= static_cast<size_t>(count);
    }
};

class StreamDestination : public jpeg_destination_mgr {
public:
    explicit StreamDestination(ostream& out) : jpeg_destination_mgr{}, out_(out) {
        init_destination = [](j_compress_ptr codec) { of(codec).pass(0); };
        empty_output_buffer = [](j_compress_ptr codec) -> boolean {
            // The library calls this with the buffer full and wants all of it written, whatever
            // `free_in_buffer` says.
            of(codec).pass(kBufferSize);
            return TRUE;
        };
        // Only the used front is written: with 8000 bytes free, that is 192.
        term_destination = [](j_compress_ptr codec) { of(codec).pass(kBufferSize - codec->dest->free_in_buffer); };
    }

private:
    static constexpr size_t kBufferSize = 8192;

    static StreamDestination& of(j_compress_ptr codec) { return *static_cast<StreamDestination*>(codec->dest); }

    /// Hands the front of the buffer to the stream, and all of it back to the library.
    void pass(size_t count) {
        if (count > 0) out_.write(buffer_.data(), count);
        next_output_byte = buffer_.data();
        free_in_buffer = kBufferSize;
    }

    ostream& out_;
    std::array<JOCTET, kBufferSize> buffer_;
};

}  // namespace

std::optional<Bitmap> readJPG(MemBlock bytes) {
    MemorySource source(bytes);
    JpegSession<jpeg_decompress_struct> session;
    jpeg_decompress_struct& codec = session.codec;
    // The header has a run of its own, so that the size can be checked before the image is
    // allocated.
    const bool hasHeader = session.run([&] {
        jpeg_create_decompress(&codec);
        // Set after the creation, which clears the struct.
        codec.src = &source;
        jpeg_read_header(&codec, TRUE);
        // Must follow `jpeg_read_header`, which chooses a default output space.
        codec.out_color_space = JCS_RGB;
        jpeg_calc_output_dimensions(&codec);
    });
    if (!hasHeader || !isAcceptableImageSize(codec.output_width, codec.output_height)) return std::nullopt;

    Bitmap image(static_cast<int>(codec.output_width), static_cast<int>(codec.output_height));
    std::vector<JSAMPLE> samples(static_cast<size_t>(image.width()) * 3);
    const bool hasPixels = session.run([&] {
        jpeg_start_decompress(&codec);
        for (int y = 0; y < image.height(); ++y) {
            JSAMPROW rgb = samples.data();
            // Gives exactly one row, since the source ends the run instead of suspending; the
            // count needs no test.
            jpeg_read_scanlines(&codec, &rgb, 1);
            for (int x = 0; x < image.width(); ++x, rgb += 3) image.at(x, y) = packColor(0, rgb[0], rgb[1], rgb[2]);
        }
        jpeg_finish_decompress(&codec);
    });
    if (!hasPixels) return std::nullopt;
    return image;
}

// The header states the number without including libjpeg. The library itself refuses longer sides,
// which makes `run` return false.
static_assert(kMaxJpegSide == JPEG_MAX_DIMENSION);

bool writeJPG(ostream& out, BitmapView image, const OutputSettings& settings, int quality) {
    StreamDestination destination(out);
    JpegSession<jpeg_compress_struct> session;
    jpeg_compress_struct& codec = session.codec;
    std::vector<JSAMPLE> samples(static_cast<size_t>(image.width) * 3);
    const bool written = session.run([&] {
        jpeg_create_compress(&codec);
        codec.dest = &destination;
        codec.image_width = static_cast<JDIMENSION>(image.width);
        codec.image_height = static_cast<JDIMENSION>(image.height);
        codec.input_components = 3;
        codec.in_color_space = JCS_RGB;
        // Needs the input colour space, and resets quality and scan order, so it stands between
        // the two.
        jpeg_set_defaults(&codec);
        if (quality >= 0) jpeg_set_quality(&codec, quality, TRUE);
        if (settings.interlace) jpeg_simple_progression(&codec);
        jpeg_start_compress(&codec, TRUE);
        for (int y = 0; y < image.height; ++y) {
            JSAMPROW rgb = samples.data();
            packRgb({image.row(y), static_cast<size_t>(image.width)}, rgb);
            jpeg_write_scanlines(&codec, &rgb, 1);
        }
        jpeg_finish_compress(&codec);
    });
    // A failed stream does not stop the library, so it is asked separately.
    return written && !out.failed();
}

}  // namespace qlx
