#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/base/ref.h"

namespace qlx {

class DrawArea;

/// What a back end asks of the display list that it renders.
class RenderOwner {
public:
    virtual ~RenderOwner() = default;

    /// The value of an output option, or null when it is not set.
    virtual const char* getOption(std::string_view name) const = 0;

    /// The bytes of a file or resource, found as the drawing surface finds it. Empty when it cannot be read.
    virtual std::vector<uint8_t> readFile(const char* path) = 0;

    /// A named image as a drawing surface, or null when it cannot be loaded.
    virtual Ref<DrawArea> loadImage(const char* name) = 0;

    /// An option as a decimal number; `fallback` when it is not set or empty.
    double getOptionNumber(std::string_view name, double fallback) const;

    /// The same, but a number that is not above 0 also gives `fallback`.
    double getPositiveOption(std::string_view name, double fallback) const;
};

}  // namespace qlx
