/*
 * Builds renderers for tests and reads their pixels back in forms that a matcher prints legibly. A
 * test makes a renderer, blank or preloaded with words, draws on it, then takes the whole bitmap
 * as words, one row as transparencies, or a sketch of letters.
 */
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/raster/draw_bmp.h"

namespace qlx::test {

// The top byte of a word is its transparency, so these five, with zero there, are opaque.
inline constexpr Color kBlack = 0x000000;
inline constexpr Color kWhite = 0xFFFFFF;
inline constexpr Color kRed = 0xFF0000;
inline constexpr Color kGreen = 0x00FF00;
inline constexpr Color kBlue = 0x0000FF;

using Colors = std::vector<Color>;
using Ints = std::vector<int>;
using Doubles = std::vector<double>;
using Rows = std::vector<std::string>;

inline std::unique_ptr<DrawBMP> makeRenderer(int width, int height, Color background = kTransparent) {
    std::unique_ptr<DrawBMP> renderer = createDrawBMP(nullptr, nullptr);
    renderer->setSize(width, height, background);
    return renderer;
}

/// A renderer that holds the given words.
inline std::unique_ptr<DrawBMP> makeRenderer(int width, const Colors& pixels) {
    // The height follows from the count: 1200 words at width 40 make 30 rows. The count must be a
    // multiple of the width, which must not be zero.
    std::unique_ptr<DrawBMP> renderer = makeRenderer(width, static_cast<int>(pixels.size()) / width);
    renderer->drawBitmap(Ints(pixels.begin(), pixels.end()), width, 0, 0);
    return renderer;
}

inline Colors pixelsOf(const DrawBMP& renderer) {
    const IntArray words = renderer.getPixels();
    return {words.begin(), words.end()};
}

/// On a transparent background, this is what a shape left uncovered.
inline Ints transparenciesOfRow(const DrawBMP& renderer, int y) {
    Ints values;
    for (int x = 0; x < renderer.getWidth(); ++x) values.push_back(static_cast<int>(renderer.getPixel(x, y) >> 24));
    return values;
}

inline char letterOf(Color color) {
    // The whole word is compared, so a translucent black gives '+', not '#'.
    switch (color) {
        case kTransparent: return '.';
        case kBlack: return '#';
        case kWhite: return 'w';
        case kRed: return 'r';
        case kGreen: return 'g';
        case kBlue: return 'b';
        default: return '+';
    }
}

/// A letter a pixel: '.' transparent, '#' black, the initial of white or a primary colour, '+' anything else.
inline Rows sketchOf(const DrawBMP& renderer) {
    Rows rows(renderer.getHeight());
    for (int y = 0; y < renderer.getHeight(); ++y) {
        for (int x = 0; x < renderer.getWidth(); ++x) rows[y] += letterOf(renderer.getPixel(x, y));
    }
    return rows;
}

}  // namespace qlx::test
