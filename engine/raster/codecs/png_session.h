#pragma once

#include <png.h>

#include "engine/raster/codecs/long_jump.h"

namespace qlx::raster {

/// The structures of libpng for one image. Its messages are dropped, and its errors end `run`.
class PngSession {
public:
    enum class Mode { kRead, kWrite };

    explicit PngSession(Mode mode);
    ~PngSession();
    PngSession(const PngSession&) = delete;
    PngSession& operator=(const PngSession&) = delete;

    /// All calls of the library go through here; see `runUnlessJumped`.
    bool run(const std::function<void()>& calls) { return info && runUnlessJumped(onError_, calls); }

    png_structp png = nullptr;
    png_infop info = nullptr;

private:
    Mode mode_;
    std::jmp_buf onError_;
};

}  // namespace qlx::raster
