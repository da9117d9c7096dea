#pragma once

#include <memory>
#include <vector>

#include "engine/raster/bitmap.h"
#include "engine/raster/source_view.h"

namespace qlx::raster {

/// The lines of a picture, rows or columns, that a warp may still read while it writes over the picture one line after
/// another, in order. The warp thus keeps beside its result only the lines that it writes before it has read them for
/// the last time, and those that it reads next: for most warps a band of the picture, not a copy of it.
class HeldLines {
public:
    enum class Axis { kRows, kColumns };

    /// The lines that one step reads, from `first` to `last`; none when `first` lies after `last`.
    struct Reach {
        int first;
        int last;
    };
    static constexpr Reach kReadsNothing{1, 0};

    /// The steps write the lines from `firstStep` on, one each, and `reaches[i]` is what step `firstStep + i` reads.
    HeldLines(const Bitmap& picture, Axis axis, int firstStep, std::vector<Reach> reaches);

    /// Before step `step` writes its line: holds what it reads, taken from the picture as it is, and what later steps
    /// read of the lines that it writes. Steps come in order; a step may be asked for again before the next.
    SourceView view(int step, const Bitmap& picture);

private:
    int lineCount() const;
    /// Takes `count` lines of the picture from `first` on into the held lines.
    void take(const Bitmap& picture, int first, int count);
    SourceView viewOfHeld() const;

    Axis axis_;
    int firstStep_;
    std::vector<Reach> held_;  ///< At each step, the lines to hold: the reaches of the step and of the later ones.
    int capacity_ = 0;         ///< In lines.
    int slotOfFirst_ = 0;      ///< The line in the first place of `lines_`.
    int lastHeld_ = -1;        ///< The last line taken, or passed over as read by no later step.
    /// Row by row, `capacity_` pixels a row when they are columns; unset until taken.
    std::unique_ptr<Color[]> lines_;
    int width_;
    int height_;
};

}  // namespace qlx::raster
