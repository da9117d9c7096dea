# The fuzz build (the preset fuzz): Clang's coverage for libFuzzer, with `fuzzer-no-link` among the sanitizers, and the
# fuzz targets linked with libFuzzer (fuzz/CMakeLists.txt).

option(QUELPLOT_FUZZ "Link the fuzz targets with libFuzzer (needs Clang)" OFF)

if(NOT QUELPLOT_SANITIZERS MATCHES "fuzzer")
    return()
endif()

add_compile_options(-fsanitize-coverage-ignorelist=${PROJECT_SOURCE_DIR}/tools/fuzz_coverage_ignorelist.txt)

# The loops over pixels and over series compare indices and values that they compute, which no input byte sets as
# such: tracing those comparisons for the fuzzer (each checked index among them) would only make a warp, a blur or a
# smoothing some twenty to seventy times slower. The picture writers and the glyph filters loop in the same way over
# pixels and coverage that the engine made, the plugin runtime's picture code over the engine's own pictures, and the
# stand-in host's picture stores copy the plugin's pixels from one store to another.
file(GLOB untraced_loops CONFIGURE_DEPENDS
    engine/raster/*.cpp engine/raster/brushes/*.cpp engine/data/*.cpp engine/raster/codecs/*_writer.cpp
    engine/text/font/glyph_bitmap.cpp
    plugin/runtime/bmp_rows.cpp plugin/runtime/picture_editor.cpp plugin/runtime/picture_pixels.cpp
    host/pictures.cpp)
set_source_files_properties(${untraced_loops} PROPERTIES COMPILE_OPTIONS -fno-sanitize-coverage=trace-cmp)
