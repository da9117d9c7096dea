// Puts images through the engine's codecs for codecs_judge.py. A raw file is width, height and the pixel words.
//
//     raster_images decode IMAGE RAW
//     raster_images encode RAW IMAGE FORMAT INTERLACE TRANSPARENT_COLOR PALETTE_MODE DITHER_METHOD
//
// The exit code is 1 when the codec refuses.

#include <cstring>

#include "engine/base/image_format.h"
#include "engine/base/stream.h"
#include "engine/raster/codecs/image_readers.h"
#include "engine/raster/codecs/image_writers.h"
#include "tests/support/files.h"

namespace {

using namespace qlx;

// Writes two ints and then the pixels, with no padding between. encode reads the same bytes back
// as Color words, so an int and a Color must have the same size. A refused image writes nothing.
bool decode(const std::string& file, ostream& out) {
    const std::optional<Bitmap> image = readImage(file, imageFormatOf(file));
    if (!image) return false;
    const int size[] = {image->width(), image->height()};
    out.write(size, sizeof size);
    out.write(image->all().data(), image->all().size_bytes());
    return true;
}

// The writer is chosen by name, and any name not tested for ends at the BMP writer.
bool encode(const std::string& raw, ostream& out, std::string_view format, const OutputSettings& settings) {
    std::vector<Color> words(raw.size() / sizeof(Color));
    // Copied rather than cast, as the characters of a string need not be aligned for Color.
    std::memcpy(words.data(), raw.data(), words.size() * sizeof(Color));
    // The view only points into words, which therefore has to outlive the writer's call.
    const BitmapView image{&words[2], static_cast<int>(words[0]), static_cast<int>(words[1])};
    if (format == "png") return writePNG(out, image, settings);
    // This encoder gets the pixels and the size alone, so the settings have no effect on it.
    if (format == "block") return encodePNG(out, image.pixels, image.width, image.height);
    if (format == "gif") return writeGIF(out, image, settings);
    if (format == "jpg") return writeJPG(out, image, settings, 95);
    return writeBMP(out, image, settings, format == "alpha-bmp" ? std::optional(2.0) : std::nullopt);
}

}  // namespace

int main(int count, char** arguments) {
    // The program name counts too: 4 is a decode with two files, 9 an encode with its five
    // settings. The count alone picks the direction below.
    if (count != 4 && count != 9) return 2;
    const std::string input = test::readWholeFile(arguments[2]);
    ofstream out(arguments[3]);
    const auto number = [&](int index) { return parseInt(arguments[index]); };
    const bool done = count == 4 ? decode(input, out)
                                 : encode(input, out, arguments[4],
                                          {.interlace = number(5) != 0,
                                           .transparentColor = static_cast<Color>(number(6)),
                                           .paletteMode = number(7),
                                           .ditherMethod = number(8)});
    // The file is closed here rather than by its destructor, so that a failing close also gives
    // exit code 1.
    return done && out.close() ? 0 : 1;
}
