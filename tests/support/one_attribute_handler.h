#pragma once

#include <string>
#include <utility>

#include "engine/interact/image_map_handler.h"

namespace qlx::test {

/// Stands on a hot spot whose one attribute, "title", is `text`: a template that a chart resolving a dynamic area
/// fills in, and which then holds the chart's answer.
struct OneAttribute final : ImageMapHandler {
    explicit OneAttribute(std::string title) : text(std::move(title)) {}

    int getHotSpot(double, double, BaseChart*) override { return 1; }
    const char* getKey(int i) override { return i == 0 ? "title" : nullptr; }
    const char* getValue(int) override { return text.c_str(); }
    const char* getValue(const char*) override { return text.c_str(); }
    void setValue(int, const char* value) override { text = value; }

    std::string text;
};

}  // namespace qlx::test
