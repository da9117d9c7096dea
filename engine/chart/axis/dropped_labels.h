#pragma once

#include <memory>
#include <vector>

#include "engine/base/limits.h"
#include "engine/text/font/sized_font_face.h"

namespace qlx {

/// The labels that the walk of an axis dropped beside a mark, kept to the end of the walk as the labels shown are: a
/// large glyph lives only while some text shows it, so labels that share one, each dropped in turn, would each render
/// it again. Once the large glyphs alive take half of the room that they have together, the kept labels let go of
/// theirs, so that a label shown later still finds room for its own.
template <class Box>
class DroppedLabels {
public:
    void keep(std::unique_ptr<Box> box) {
        boxes_.push_back(std::move(box));
        if (largeGlyphBytesAlive() > kMaxLargeGlyphBytes / 2) boxes_.clear();
    }

private:
    std::vector<std::unique_ptr<Box>> boxes_;
};

}  // namespace qlx
