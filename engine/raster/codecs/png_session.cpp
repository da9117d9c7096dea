/*
 * Creates and frees the structures of libpng for reading or writing, with an error handler that
 * jumps to the buffer armed last.
 */
#include "engine/raster/codecs/png_session.h"

namespace qlx::raster {
namespace {

[[noreturn]] void jumpOut(png_structp png, png_const_charp) {
    std::longjmp(*static_cast<std::jmp_buf*>(png_get_error_ptr(png)), 1);
}

void ignoreWarning(png_structp, png_const_charp) {}

}  // namespace

PngSession::PngSession(Mode mode) : mode_(mode) {
    runUnlessJumped(onError_, [this] {
        const auto create = mode_ == Mode::kRead ? png_create_read_struct : png_create_write_struct;
        // libpng keeps the address of `onError_`, so a session has to stay where it was made.
        png = create(PNG_LIBPNG_VER_STRING, &onError_, jumpOut, ignoreWarning);
        // Stays null when `png` could not be made, and `run` then refuses its calls.
        info = png_create_info_struct(png);
    });
}

PngSession::~PngSession() {
    if (mode_ == Mode::kRead) {
        png_destroy_read_struct(&png, &info, nullptr);
    } else {
        png_destroy_write_struct(&png, &info);
    }
}

}  // namespace qlx::raster
