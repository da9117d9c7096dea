#pragma once

#include <memory>

#include "engine/base/shape.h"

namespace qlx {

/// A drawing surface as the icon of a legend key, which keeps it alive. Null for a null `picture`.
std::unique_ptr<Shape> createDrawAreaShape(DrawArea* picture);

}  // namespace qlx
