#pragma once

#include <span>
#include <string_view>

#include "engine/base/draw_area.h"

namespace qlx::test {

/// A small drawing of one primitive of the drawing surface, in the cases that tell its geometry apart.
struct PrimitiveScene {
    std::string_view name;
    int width;
    int height;
    void (*draw)(DrawArea& area);
};

std::span<const PrimitiveScene> primitiveScenes();

}  // namespace qlx::test
