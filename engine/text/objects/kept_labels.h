#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/text/font/sized_font_face.h"

namespace qlx {

/// Labels laid out one after another, kept while the others are laid out: a large glyph lives only while some text
/// shows it, so labels that share one, each let go in turn, would each render it again. A label is kept only where
/// its layout made such a glyph, since any other glyph that it shows is kept by the font or by a label kept before.
/// They take no glyph from a label laid out after them: should a glyph of it find too little room left beside theirs,
/// they let go and it is laid out again; and one whose own glyphs crowded another out is not kept, since it would keep
/// that glyph empty for the labels after it. It judges by this thread's counts (`glyphsCrowdedOut`, `largeGlyphsMade`),
/// so text that other threads lay out meanwhile changes nothing of what it keeps.
template <class Box>
class KeptLabels {
public:
    /// The label that `make` makes and lays out.
    template <class Make>
    std::unique_ptr<Box> make(Make make) {
        int64_t crowdedOut = glyphsCrowdedOut();
        int64_t madeLarge = largeGlyphsMade();
        std::unique_ptr<Box> box = make();
        if (!boxes_.empty() && glyphsCrowdedOut() != crowdedOut) {
            box.reset();  // and with it the glyphs that it holds, drawn or not
            boxes_.clear();
            crowdedOut = glyphsCrowdedOut();
            madeLarge = largeGlyphsMade();
            box = make();
        }
        lastIsKept_ = glyphsCrowdedOut() == crowdedOut && largeGlyphsMade() != madeLarge;
        return box;
    }

    /// Keeps the label that `make` made last, where it holds a glyph that only texts hold.
    void keep(std::unique_ptr<Box> box) {
        if (lastIsKept_) boxes_.push_back(std::move(box));
    }

private:
    std::vector<std::unique_ptr<Box>> boxes_;
    bool lastIsKept_ = false;
};

}  // namespace qlx
