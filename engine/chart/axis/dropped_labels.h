#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/text/font/sized_font_face.h"

namespace qlx {

/// The labels that the walk of an axis dropped beside a mark, kept to the end of the walk as the labels shown are: a
/// large glyph lives only while some text shows it, so labels that share one, each dropped in turn, would each render
/// it again. What they keep takes no room from a label laid out later: should a glyph of it find too little room left,
/// they let go, and the label is laid out again.
template <class Box>
class DroppedLabels {
public:
    /// The label that `make` makes and lays out.
    template <class Make>
    std::unique_ptr<Box> make(Make make) {
        const int64_t crowdedOut = glyphsCrowdedOut();
        std::unique_ptr<Box> box = make();
        if (boxes_.empty() || glyphsCrowdedOut() == crowdedOut) return box;
        box.reset();  // and with it the glyphs that it holds, drawn or not
        boxes_.clear();
        return make();
    }

    void keep(std::unique_ptr<Box> box) { boxes_.push_back(std::move(box)); }

private:
    std::vector<std::unique_ptr<Box>> boxes_;
};

}  // namespace qlx
